#include "core/rules/SavedValues.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "core/GameState.h"
#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "core/rules/Economy.h"
#include "engine/base/Strings.h"
#include "heroes/ClassManager.h"
#include "story/TownStory.h"
#include "town/buildings/BuildingManager.h"
#include "town/quests/QuestFactory.h"

namespace QuillonAdventures::Rules {
namespace {

constexpr int Largest = std::numeric_limits<int>::max();
constexpr int FirstStage = 0;
constexpr std::size_t LongestShown = 40;  // of a value, in a message
constexpr std::size_t ChangesShown = 5;

// A key that ends in '*' stands for every key that begins with the rest, and one that begins with '*' for every key
// that ends with the rest.
bool Names(std::string_view pattern, std::string_view key) {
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
};

const Choice Choices[] = {
    {"Difficulty", {"Easy", "Hard", "Savage"}, "Hard"},
    {"Handedness", {"Left", "Right"}, "Right"},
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
    }

    bool Takes(Kind kind, std::string_view name) const {
        if (!read_[static_cast<std::size_t>(kind)]) return true;
        if (kind == Kind::Quest) return QuestFactory::Quests.Contains(name);
        const ActorBlueprint* blueprint = ActorFactory::FindBlueprint(name);
        return blueprint && IsOfKind(*blueprint, kind);
    }

private:
    std::array<bool, KindNames.size()> read_{};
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

bool Chooses(const Choice& choice, std::string_view text) { return std::ranges::count(choice.Options, text) > 0; }

void RequireShortText(std::string_view key, std::string_view text) {
    if (text.size() > LongestSavedText) {
        throw engine::Error("{} holds {} bytes, where no game keeps more than {}", key, text.size(), LongestSavedText);
    }
}

}  // namespace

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
    return std::string(text);
}

}  // namespace QuillonAdventures::Rules
