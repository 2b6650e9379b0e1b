#include "core/rules/SavedValues.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/DataNumbers.h"
#include "core/GameState.h"
#include "core/Ticks.h"
#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "core/rules/Economy.h"
#include "core/rules/SaveSlots.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"
#include "heroes/ClassManager.h"
#include "story/TownStory.h"
#include "town/TownController.h"
#include "town/buildings/BuildingManager.h"
#include "town/jobs/JobStatus.h"
#include "town/map/TownMap.h"
#include "town/quests/QuestFactory.h"
#include "town/quests/QuestManager.h"

namespace QuillonAdventures::Rules {
namespace {

constexpr int Largest = std::numeric_limits<int>::max();
constexpr int FirstStage = 0;
constexpr std::size_t LongestShown = 40;  // of a value, in a message
constexpr std::size_t ChangesShown = 5;

// A key that ends in '*' stands for every key that begins with the rest, one that begins with '*' for every key that
// ends with the rest, and one that does both for every key that holds what is between.
bool Names(std::string_view pattern, std::string_view key) {
    if (pattern.size() > 1 && pattern.starts_with('*') && pattern.ends_with('*')) {
        return key.find(pattern.substr(1, pattern.size() - 2)) != key.npos;
    }
    if (pattern.ends_with('*')) return key.starts_with(pattern.substr(0, pattern.size() - 1));
    if (pattern.starts_with('*')) return key.ends_with(pattern.substr(1));
    return key == pattern;
}

struct NumberRange {
    std::string_view Key;
    int Least = 0, Most = 1;
    // What the key takes beyond the range, if anything, and what that is called.
    bool (*AlsoTakes)(int) = nullptr;
    std::string_view Also;

    bool Takes(int number) const { return (number >= Least && number <= Most) || (AlsoTakes && AlsoTakes(number)); }
};

// What the game itself stores under these keys. The rest, which play does not read as numbers, stay as they are.
constexpr NumberRange NumberRanges[] = {
    // Nothing is spent below nothing.
    {"Gold", 0, Largest},
    {"Jewel", 0, Largest},
    {"Lumber", 0, Largest},
    {"Ore", 0, Largest},
    {"Ingot", 0, Largest},
    {"Planks", 0, Largest},
    // Counters, bosses beaten among them, and the ids that counters hand out.
    {"_BID", 0, Largest},
    {"_RID", 0, Largest},
    {"Count_*", 0, Largest},
    {"N_Die", 0, Largest},
    {"N_Fled", 0, Largest},
    {"N_Adv", 0, Largest},
    {"Ick1", 0, Largest},
    {"Goat1", 0, Largest},
    {"UPG_*", 0, TopUpgradeLevel},
    {"TownTutorialStage", FirstStage, TownStory::FinalStage, TownStory::IsStage, "another stage of the story"},
    {"*_Level", 1, ClassManager::TopLevel},     // a class's town level
    {"Level_*", 1, BuildingManager::TopLevel},  // a building's
    {"ConsumableTutorial", 0, 2},
    {"QS_*", 0, QuestManager::LastStage},  // a quest's stage
    // Switches, and wins and unlocks, which are stored as 1.
    {"Gore"},
    {"EnableShake"},
    {"Running"},
    {"Yule"},
    {"DW_*"},
    {"U_*"},
    {"Shown*"},
    {"*_MegaAward"},
    {"*_MegaChest"},
    {"*_Reveal"},
    {"JobDone_*"},
    {"Think_*"},
};

enum class Kind { Villager, Building, Item, Quest };

constexpr std::array<std::string_view, 4> KindNames{"villager", "building", "item", "quest"};

// A text of entries joined by Separator, each of which names a thing of one kind: the whole entry, after its Opening
// if it has one, or else its field at Field when fields are joined by FieldSeparator.
struct NameList {
    std::string_view Key;
    char Separator;
    Kind Holds;
    char FieldSeparator = 0;
    std::size_t Field = 0;
    char Opening = 0;
};

constexpr NameList NameLists[] = {
    {"UnlockedVillagers", ',', Kind::Villager},
    {"Buildings", ',', Kind::Building, '.', 2},  // x.y.blueprint.id
    {"UnlockedItems", ',', Kind::Item},
    {"ItemInventory", '~', Kind::Item},
    {"ConsumableInventory", ',', Kind::Item, ':', 0},  // item:count
    {"CompletedQuests", ',', Kind::Quest},
    {"ActiveQuests", ']', Kind::Quest, 0, 0, '['},  // [id][id]
};

// A text that is one of a few. Any other is taken as the one that play has always taken in its place.
struct Choice {
    std::string_view Key;
    std::vector<std::string_view> Options;
    std::string_view Fallback;
    bool (*AlsoTakes)(std::string_view) = nullptr;  // a text beyond the options that play reads as one of them
};

// The town reads a choice by the option's letter that it holds, as an older game wrote "5A".
bool HoldsOneOption(std::string_view text) { return (text.find('A') != text.npos) != (text.find('B') != text.npos); }

const Choice Choices[] = {
    {"Difficulty", {"Easy", "Hard", "Savage"}, "Hard"},
    {"Handedness", {"Left", "Right"}, "Right"},
    // A class's ability chosen at a level: one of the two offered. None at all is asked for again in the town.
    {"*_Sel_*", {"A", "B"}, "", HoldsOneOption},
};

template <class Entry, std::size_t Count>
const Entry* EntryFor(const Entry (&table)[Count], std::string_view key) {
    const auto found = std::ranges::find_if(table, [key](const Entry& entry) { return Names(entry.Key, key); });
    return found == std::end(table) ? nullptr : &*found;
}

bool IsOfKind(const ActorBlueprint& blueprint, Kind kind) {
    switch (kind) {
        case Kind::Villager: return blueprint.Parts.Contains("TownBrain");
        case Kind::Building: return blueprint.Parts.Contains("Building");
        case Kind::Item:
            return std::ranges::any_of(std::array{"IsWeapon", "IsArmor", "IsAccessory", "IsConsumable"},
                                       [&](const char* tag) { return blueprint.HasTag(tag); });
        case Kind::Quest: return false;
    }
    return false;
}

// The kinds whose catalogue has been read, found once for each check.
class Catalogue {
public:
    Catalogue() {
        for (std::size_t kind = 0; kind < KindNames.size(); ++kind) {
            read_[kind] =
                static_cast<Kind>(kind) == Kind::Quest
                    ? !QuestFactory::Quests.empty()
                    : std::ranges::any_of(ActorFactory::Blueprints(), [kind](const ActorBlueprint* blueprint) {
                          return IsOfKind(*blueprint, static_cast<Kind>(kind));
                      });
        }
        // As the town reads its jobs: the first of each id.
        for (const ActorBlueprint* blueprint : ActorFactory::Blueprints()) {
            for (const auto& [name, job] : blueprint->Properties) {
                if (!name.starts_with("Job") || !job.Contains("ID")) continue;
                const std::optional<std::int64_t> ticks = JobStatus::ParseDuration(job.Get("Duration"));
                jobs_.emplace(job.At("ID"), ticks ? static_cast<double>(*ticks) / Ticks::PerSecond : 0.0);
            }
        }
    }

    // How long a job of the town takes, in seconds; none for a job that is not the town's. While no job is read, as in
    // a test of the rules alone, any job takes the longest that the data allows.
    std::optional<double> JobSeconds(std::string_view job) const {
        if (jobs_.empty()) return LongestWait;
        const auto found = jobs_.find(job);
        if (found == jobs_.end()) return std::nullopt;
        return found->second;
    }

    bool Takes(Kind kind, std::string_view name) const {
        if (!read_[static_cast<std::size_t>(kind)]) return true;
        if (kind == Kind::Quest) return QuestFactory::Quests.Contains(name);
        const ActorBlueprint* blueprint = ActorFactory::FindBlueprint(name);
        return blueprint && IsOfKind(*blueprint, kind);
    }

private:
    std::array<bool, KindNames.size()> read_{};
    std::map<std::string, double, std::less<>> jobs_;
};

std::string Shown(std::string_view text) {
    return text.size() > LongestShown ? fmt::format("\"{}...\"", text.substr(0, LongestShown))
                                      : fmt::format("\"{}\"", text);
}

// The list without the entries that name something of another kind, which go to `dropped`.
std::string KeptEntries(const NameList& list, const std::string& text, const Catalogue& catalogue,
                        std::vector<std::string>& dropped) {
    std::vector<std::string> kept;
    for (std::string& entry : engine::Split(text, list.Separator)) {
        std::string_view name = entry;
        if (list.Opening && name.starts_with(list.Opening)) name.remove_prefix(1);
        std::vector<std::string> fields;
        if (list.FieldSeparator) {
            // An entry too short to name anything is left to its reader, which skips it.
            fields = engine::Split(name, list.FieldSeparator);
            name = list.Field < fields.size() ? std::string_view(fields[list.Field]) : std::string_view();
        }
        if (name.empty() || catalogue.Takes(list.Holds, name)) {
            kept.push_back(std::move(entry));
        } else {
            dropped.emplace_back(name);
        }
    }
    return engine::Join(kept, std::string(1, list.Separator));
}

std::string ChoiceList(const Choice& choice) {
    std::vector<std::string> options(choice.Options.begin(), choice.Options.end());
    const std::string last = options.back();
    options.pop_back();
    return fmt::format("{} or {}", engine::Join(options, ", "), last);
}

bool Chooses(const Choice& choice, std::string_view text) {
    return text == choice.Fallback || std::ranges::count(choice.Options, text) > 0 ||
           (choice.AlsoTakes && choice.AlsoTakes(text));
}

void RequireShortText(std::string_view key, std::string_view text) {
    if (text.size() > LongestSavedText) {
        throw engine::Error("{} holds {} bytes, where no game keeps more than {}", key, text.size(), LongestSavedText);
    }
}

// The town's records, each a text of entries, held to what play writes there and to one another: an entry that play
// could not have written is dropped, and a time later than the longest wait that play sets is brought back to it, so
// that no record is logged on every visit or frame, or keeps a menu shut for years.
class Records {
public:
    Records(GameState& state, const Catalogue& catalogue, std::vector<std::string>& changes)
        : state_(state), catalogue_(catalogue), changes_(changes), now_(Ticks::Now()) {}

    void Check() {
        CheckBuildings();
        CheckEndTimes();
        CheckJobs();
        CheckQuests();
        CheckNodes();
        CheckGround();
    }

private:
    GameState& state_;
    const Catalogue& catalogue_;
    std::vector<std::string>& changes_;
    std::int64_t now_;
    bool knowsBuildings_ = false;
    std::map<std::string, std::string, std::less<>> buildings_;  // by id, its blueprint

    // What `judge` says of an entry that it drops (and empties) or rewrites; nothing of one that stays as it is.
    using Judge = std::function<std::string(std::string& entry)>;

    // Each entry of the text between separators is judged; the empty ones that the game's own texts begin or end with
    // stay.
    void Sift(std::string_view key, char separator, const Judge& judge) {
        const std::string* text = state_.Strings().Find(key);
        if (!text) return;
        std::vector<std::string> kept;
        bool changed = false;
        for (std::string& entry : engine::Split(*text, separator)) {
            const std::string before = entry;
            const std::string verdict = entry.empty() ? std::string() : judge(entry);
            if (!verdict.empty()) {
                changes_.push_back(fmt::format("{} {} {}", key, Shown(before), verdict));
                changed = true;
                if (entry.empty()) continue;
            }
            kept.push_back(std::move(entry));
        }
        if (changed) state_.SetString(key, engine::Join(kept, std::string(1, separator)));
    }

    static std::string Drop(std::string& entry, std::string_view why) {
        entry.clear();
        return fmt::format("{}, and is dropped", why);
    }

    // The latest that a wait begun now, of so many seconds, can end.
    std::int64_t Latest(double seconds) const { return now_ + static_cast<std::int64_t>(seconds * Ticks::PerSecond); }

    void CheckBuildings() {
        knowsBuildings_ = state_.Strings().Contains("Buildings");
        Sift("Buildings", ',', [&](std::string& entry) {
            const std::vector<std::string> fields = engine::Split(entry, '.');
            if (fields.size() != 4 || !engine::TryParseInt(fields[0]) || !engine::TryParseInt(fields[1])) {
                return Drop(entry, "is not a building such as 2.9.Farm.5");
            }
            const int x = engine::ParseInt(fields[0]), y = engine::ParseInt(fields[1]);
            // A building stands where there is a cell south of it, two rows down.
            if (x < 0 || x >= TownController::MapWidth || y < 2 || y >= 2 * TownController::MapHeight) {
                return Drop(entry, "stands off the town's grid or on its southern rim");
            }
            if (!buildings_.emplace(fields[3], fields[2]).second) return Drop(entry, "takes another building's id");
            return std::string();
        });
    }

    // The most that a building of the town takes to build: its blueprint's, or else the longest the data allows.
    double BuildSeconds(std::string_view id) const {
        const auto found = buildings_.find(id);
        const ActorBlueprint* blueprint =
            found == buildings_.end() ? nullptr : ActorFactory::FindBlueprint(found->second);
        return blueprint && blueprint->HasTag("BuildTime") ? blueprint->GetFloatTag("BuildTime") : LongestWait;
    }

    void CheckEndTimes() {
        Sift("BCTimes", ',', [&](std::string& entry) {
            const std::vector<std::string> fields = engine::Split(entry, '=');
            const std::optional<std::int64_t> end = fields.size() == 2 ? Ticks::TryParse(fields[1]) : std::nullopt;
            if (!end) return Drop(entry, "is not a building's id and the time its building ends");
            if (knowsBuildings_ && !buildings_.contains(fields[0])) return Drop(entry, "names no building of the town");
            const std::int64_t latest = Latest(BuildSeconds(fields[0]));
            if (*end <= latest) return std::string();
            entry = fmt::format("{}={}", fields[0], latest);
            return std::string("ends later than any building takes, so ends as soon as that");
        });
    }

    void CheckJobs() {
        std::set<std::string, std::less<>> busy;
        Sift("RunningJobs", '|', [&](std::string& entry) {
            std::optional<JobStatus> job = JobStatus::Parse(entry);
            if (!job) return Drop(entry, "is not a job such as Farm1:id:time:building");
            const std::optional<double> takes = catalogue_.JobSeconds(job->JobTypeID());
            if (!takes) return Drop(entry, "is no job of the town");
            if (knowsBuildings_ && !buildings_.contains(job->BuildingID)) {
                return Drop(entry, "runs at no building of the town");
            }
            if (!busy.insert(job->BuildingID).second) return Drop(entry, "runs at a building busy with another job");
            const std::int64_t latest = Latest(*takes);
            if (job->EndTime <= latest) return std::string();
            job->EndTime = latest;
            entry = job->Seralize().substr(1);
            return std::string("ends later than its job takes, so ends as soon as that");
        });
    }

    void CheckQuests() {
        const std::vector<std::string> completed = engine::SplitNonEmpty(state_.GetString("CompletedQuests", ""), ',');
        std::set<std::string, std::less<>> active;
        Sift("ActiveQuests", ']', [&](std::string& entry) {
            const std::string_view quest = std::string_view(entry).substr(entry.starts_with('[') ? 1 : 0);
            if (std::ranges::count(completed, quest) > 0) return Drop(entry, "is completed already");
            if (!active.emplace(quest).second) return Drop(entry, "is listed twice");
            return std::string();
        });
    }

    void CheckNodes() {
        Sift("RNodes", ',', [&](std::string& entry) {
            std::vector<std::string> fields = engine::Split(entry, '-');
            const std::optional<std::int64_t> due = fields.size() == 4 ? Ticks::TryParse(fields[1]) : std::nullopt;
            if (!due) return Drop(entry, "is not a treasure such as 5-time-Gold-Y");
            const std::int64_t latest = Latest(LongestWait);
            if (*due <= latest) return std::string();
            fields[1] = std::to_string(latest);
            entry = engine::Join(fields, "-");
            return std::string("comes back later than any treasure does, so comes back as soon as that");
        });
    }

    void CheckGround() {
        const std::string* ground = state_.Strings().Find("TownGround");
        if (!ground) return;
        constexpr std::size_t Cells = TownController::MapWidth * 2 * TownController::MapHeight;
        std::string kept = ground->substr(0, Cells);
        const auto unknown = std::ranges::count_if(kept, [](char tile) { return !TownMap::KnowsTile(tile); });
        std::ranges::replace_if(
            kept, [](char tile) { return !TownMap::KnowsTile(tile); }, GrassTile);
        if (kept == *ground) return;
        changes_.push_back(fmt::format("TownGround of {} letters, {} of no ground, now holds {} of grass and ground",
                                       ground->size(), unknown, kept.size()));
        state_.SetString("TownGround", kept);
    }

    static constexpr char GrassTile = '1';
};
}  // namespace

std::size_t LargestSave() { return engine::Files::LargestFile(engine::Files::Kind::Save); }

void RequireLoadable(const GameState& state, std::size_t bytes) {
    for (const auto& [key, value] : state.Strings()) RequireShortText(key, value);
    if (bytes > LargestSave()) {
        throw engine::Error("the game would take {} bytes, beyond the {} that a save may hold", bytes, LargestSave());
    }
}

void CheckSavedValues(GameState& state, std::string_view file) {
    std::vector<std::string> changes;
    std::vector<std::pair<std::string, int>> numbers;
    for (const auto& [key, value] : state.Ints()) {
        const NumberRange* range = EntryFor(NumberRanges, key);
        if (!range || range->Takes(value)) continue;
        numbers.emplace_back(key, std::clamp(value, range->Least, range->Most));
        changes.push_back(fmt::format("{} {} is now {}", key, value, numbers.back().second));
    }
    for (const auto& [key, value] : numbers) state.SetInt(key, value);

    const Catalogue catalogue;
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [key, value] : state.Strings()) {
        RequireShortText(key, value);
        if (const Choice* choice = EntryFor(Choices, key); choice && !Chooses(*choice, value)) {
            texts.emplace_back(key, choice->Fallback);
            changes.push_back(fmt::format("{} {} is now \"{}\"", key, Shown(value), choice->Fallback));
        }
        if (const NameList* list = EntryFor(NameLists, key)) {
            std::vector<std::string> dropped;
            std::string kept = KeptEntries(*list, value, catalogue, dropped);
            if (dropped.empty()) continue;
            texts.emplace_back(key, std::move(kept));
            for (const std::string& name : dropped) {
                const Kind kind = list->Holds;
                changes.push_back(fmt::format("{} is not {} {}, so {} no longer lists it", Shown(name),
                                              kind == Kind::Item ? "an" : "a",
                                              KindNames[static_cast<std::size_t>(kind)], key));
            }
        }
    }
    for (const auto& [key, value] : texts) state.SetString(key, value);
    Records(state, catalogue, changes).Check();

    if (changes.empty()) return;
    const std::size_t shown = std::min(changes.size(), ChangesShown);
    std::string told = engine::Join({changes.begin(), changes.begin() + static_cast<std::ptrdiff_t>(shown)}, "; ");
    if (changes.size() > shown) told += fmt::format("; and {} more", changes.size() - shown);
    Log::Warning("{} holds what the game never stores, and is set right: {}", file, told);
}

int SavedNumber(std::string_view key, std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    const bool whole = number >= Limits::min() && number <= Limits::max();
    const NumberRange* range = EntryFor(NumberRanges, key);
    if (range && (!whole || !range->Takes(static_cast<int>(number)))) {
        const std::string also = range->Also.empty() ? "" : fmt::format(" or {}", range->Also);
        throw engine::Error("{} takes {} to {}{}, not {}", key, range->Least, range->Most, also, number);
    }
    if (!whole) throw engine::Error("{} is beyond a 32-bit number", number);
    return static_cast<int>(number);
}

std::string SavedText(std::string_view key, std::string_view text) {
    RequireShortText(key, text);
    if (const Choice* choice = EntryFor(Choices, key); choice && !Chooses(*choice, text)) {
        throw engine::Error("{} takes {}, not {}", key, ChoiceList(*choice), Shown(text));
    }
    if (const NameList* list = EntryFor(NameLists, key)) {
        std::vector<std::string> dropped;
        KeptEntries(*list, std::string(text), Catalogue(), dropped);
        if (!dropped.empty()) {
            throw engine::Error("{} lists only each {}, and {} is none", key,
                                KindNames[static_cast<std::size_t>(list->Holds)], Shown(dropped.front()));
        }
    }
    if (const GameState* current = currentState()) {
        GameState with = *current;
        with.SetString(key, text);
        RequireLoadable(with, with.ToJson().size());
    }
    return std::string(text);
}

}  // namespace QuillonAdventures::Rules
