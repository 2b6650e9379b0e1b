/*
 * Reads encounter tables from XML and rolls them into lists of blueprint names. Load builds a tree
 * of items for each table and keeps it by name in Encounters, so Init or Load has to run before a
 * lookup can succeed. Generate sends an EncounterWalk down that tree, through groups and into
 * other tables found by name, and the walk appends names as its dice allow. The same walk can
 * instead list the objects that a table names, without rolling. Numbers are checked on loading but
 * rolled afresh for each walk.
 */
#include "dungeon/run/EncounterManager.h"

#include <algorithm>

#include "core/DataNumbers.h"
#include "core/Prelude.h"
#include "core/rules/Dice.h"
#include "engine/base/Strings.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"

namespace QuillonAdventures {
namespace {

// At this cap it takes more than 200,000 members to overflow the int total in PickOne.
constexpr int MostWeight = 10'000;  // of one member of a group that picks one

std::string TextOr(const engine::XmlNode& node, std::string_view attribute, const char* fallback) {
    const std::string text = node.String(attribute);
    // An attribute that is present but empty also gets the fallback.
    return text.empty() ? fallback : text;
}

std::vector<EncounterItem> ReadEncounterItems(const engine::XmlNode& parent) {
    std::vector<EncounterItem> items;
    for (const engine::XmlNode& node : parent.Children()) {
        EncounterItem item;
        if (node.Name() == "table") {
            item.Type = EncounterItem::Kind::Table;
        } else if (node.Name() == "group") {
            item.Type = EncounterItem::Kind::Group;
            // Lowered here because the walk compares styles in lower case.
            item.Style = engine::ToLower(node.String("Style"));
            item.Items = ReadEncounterItems(node);
        } else if (node.Name() != "object") {
            // Other elements are passed over without an error.
            continue;
        }
        item.Name = node.String("Name");
        item.Blueprint = node.String("Blueprint");
        item.Number = TextOr(node, "Number", "1");
        item.Chance = TextOr(node, "Chance", "100");
        // Read now, so that a bad one is found with its line rather than at some roll.
        CheckDiceIn(node, "Number", item.Number, MostCopies);
        // "50,25" means two separate chances, so each one has to lie within 0 to 100.
        for (const std::string& chance : engine::SplitNonEmpty(item.Chance, ',')) {
            const std::optional<int> percent = engine::TryParseInt(chance);
            if (!percent) node.Fail(fmt::format("bad value \"{}\" for Chance", item.Chance));
            CheckIn(node, "Chance", *percent, 0, 100);
        }
        item.Weight = IntIn(node, "Weight", 0, MostWeight, item.Weight);
        items.push_back(std::move(item));
    }
    return items;
}

// Goes through an encounter and the tables that it names, gathering blueprint names.
class EncounterWalk {
public:
    // `tables`, when given, gets for each name the table whose entry yielded it.
    explicit EncounterWalk(std::vector<std::string>& names, std::vector<std::string>* tables = nullptr)
        : Names_(names), Tables_(tables) {}

    void Roll(const EncounterInfo& encounter) { Enter(encounter, &EncounterWalk::RollItem); }
    void List(const EncounterInfo& encounter) { Enter(encounter, &EncounterWalk::ListItem); }

private:
    // Rolling and listing differ only in `visit`; both need the guard against loops and the
    // table's name in errors.
    void Enter(const EncounterInfo& encounter, void (EncounterWalk::*visit)(const EncounterItem&)) {
        // Open_ holds the tables being walked, outermost first. Meeting one of them again would
        // never end, so that branch is dropped. Naming a table twice side by side is fine, since
        // the first visit has been popped by then.
        if (std::ranges::count(Open_, &encounter) > 0) {
            Log::Error("Encounter table {} names itself", encounter.Name);
            return;
        }
        Open_.push_back(&encounter);
        try {
            for (const EncounterItem& item : encounter.Items) (this->*visit)(item);
        } catch (const engine::Error& error) {
            // Each open table adds its name, so an error in B reached through A reads
            // "Data/Encounters: A: Data/Encounters: B: ...".
            throw engine::Error("Data/Encounters: {}: {}", encounter.Name, error.what());
        }
        // An error skips this, which does no harm because it ends the whole walk.
        Open_.pop_back();
    }

    // A group's Number repeats its whole list of chances; any other's counts the copies for each success.
    void RollItem(const EncounterItem& item) {
        if (item.Type == EncounterItem::Kind::Object && item.Blueprint.empty()) {
            Log::Error("NULL blueprint: Data/Encounters: an object of the table {} names none", Open_.back()->Name);
        }
        // With Number "2" and Chance "100,50", a group makes four tries, two in each of two
        // rounds. An object makes two tries and adds 2 copies for each success.
        const int rounds = item.Type == EncounterItem::Kind::Group ? Rules::Roll(item.Number) : 1;
        for (int round = 0; round < rounds; ++round) {
            for (const std::string& chance : engine::SplitNonEmpty(item.Chance, ',')) {
                if (Rules::Chance(engine::ParseInt(chance))) Yield(item);
            }
        }
    }

    void Yield(const EncounterItem& item) {
        switch (item.Type) {
            case EncounterItem::Kind::Object: {
                // Dice may come out below zero, and insert would take a negative count as a huge
                // one.
                const int copies = std::max(Rules::Roll(item.Number), 0);
                Names_.insert(Names_.end(), copies, item.Blueprint);
                // Both lists grow by the same count, so an index means the same entry in each. The
                // table noted is the innermost one, not the one first asked for.
                if (Tables_) Tables_->insert(Tables_->end(), copies, Open_.back()->Name);
                break;
            }
            case EncounterItem::Kind::Table:
                if (const EncounterInfo* table = EncounterManager::Find(item.Name)) {
                    // Each pass rolls the table anew, so two copies of it can give different
                    // names.
                    for (int left = Rules::Roll(item.Number); left > 0; --left) Roll(*table);
                } else {
                    Log::Warning("Unknown encounter table: {}", item.Name);
                }
                break;
            case EncounterItem::Kind::Group:
                if (item.Style == "pickone") {
                    PickOne(item.Items);
                } else if (item.Style == "pickeach") {
                    // Every member is tried on its own Number and Chance.
                    for (const EncounterItem& member : item.Items) RollItem(member);
                }
                break;
        }
    }

    void PickOne(const std::vector<EncounterItem>& members) {
        int total = 0;
        for (const EncounterItem& member : members) total += member.Weight;
        // Covers an empty group and one whose weights are all 0, where there is nothing to draw
        // from.
        if (total <= 0) return;
        int draw = Rules::Random(0, total - 1);
        for (const EncounterItem& member : members) {
            // With weights 3 and 1 the draw runs from 0 to 3: 0 to 2 fall below zero at the first
            // member, 3 only at the second. A weight of 0 is never picked. The picked member must
            // still pass its own Chance.
            draw -= member.Weight;
            if (draw < 0) return RollItem(member);
        }
    }

    // Chance, Number and Weight are ignored, so even an object with a chance of 0 is listed.
    // Unknown tables are skipped in silence, unlike in Yield.
    void ListItem(const EncounterItem& item) {
        if (item.Type == EncounterItem::Kind::Object) {
            if (std::ranges::count(Names_, item.Blueprint) == 0) Names_.push_back(item.Blueprint);
        } else if (item.Type == EncounterItem::Kind::Group) {
            for (const EncounterItem& member : item.Items) ListItem(member);
        } else if (const EncounterInfo* table = EncounterManager::Find(item.Name)) {
            List(*table);
        }
    }

    std::vector<std::string>& Names_;
    std::vector<std::string>* Tables_;
    std::vector<const EncounterInfo*> Open_;
};

}  // namespace

std::string EncounterItem::ToString() const {
    if (Type == Kind::Object) return Blueprint;
    if (Type == Kind::Table) return "<Table>";
    std::string text = Style + " of [";
    // Each member is followed by a comma, the last too, as in "pickone of [Rat,Bat,]". Other
    // tables are not opened.
    for (const EncounterItem& member : Items) text += member.ToString() + ",";
    return text + "]";
}

std::vector<std::string> EncounterInfo::Generate() const {
    std::vector<std::string> names;
    EncounterWalk(names).Roll(*this);
    return names;
}

// Adds to what `names` already holds and skips names found there, so several encounters can be
// gathered into one list.
void EncounterInfo::GetEachUniqueObject(std::vector<std::string>& names) const { EncounterWalk(names).List(*this); }

std::vector<std::string> EncounterInfo::GetEachUniqueObjectRoot() const {
    std::vector<std::string> names;
    GetEachUniqueObject(names);
    return names;
}

void EncounterManager::Init() {
    static bool loaded = false;
    // The flag is set before loading, so a load that fails is not tried again.
    if (std::exchange(loaded, true)) return;
    if (const auto xml = engine::Resources::LoadText("Data/Encounters")) {
        Load(*xml);
    } else {
        Log::Error("Could not load Encounters.xml...");
    }
}

void EncounterManager::Load(std::string_view xml) {
    const auto document = engine::XmlDocument::Parse(xml, "Data/Encounters");
    for (const engine::XmlNode& node : document.Root().Descendants("encounter")) {
        const std::string name = node.Required("Name");
        // A later encounter of the same name replaces the earlier one.
        Encounters[name] = {name, ReadEncounterItems(node)};
    }
}

// The result points into Encounters and is not the caller's to free; null means that no table has
// the name.
const EncounterInfo* EncounterManager::Find(std::string_view name) {
    const auto found = Encounters.find(name);
    return found == Encounters.end() ? nullptr : &found->second;
}

std::vector<std::string> EncounterManager::Generate(std::string_view name) {
    if (const EncounterInfo* encounter = Find(name)) return encounter->Generate();
    // An unknown name asked for directly throws, while one met inside a table is only logged.
    throw engine::Error("Unknown encounter table: {}", name);
}

std::vector<EncounterRoll> EncounterManager::GenerateWithTables(std::string_view name) {
    const EncounterInfo* encounter = Find(name);
    if (!encounter) throw engine::Error("Unknown encounter table: {}", name);
    std::vector<std::string> names, tables;
    EncounterWalk(names, &tables).Roll(*encounter);
    std::vector<EncounterRoll> rolls;
    rolls.reserve(names.size());
    // Relies on the walk having kept both lists equally long.
    for (std::size_t i = 0; i < names.size(); ++i) rolls.push_back({std::move(names[i]), std::move(tables[i])});
    return rolls;
}

std::string EncounterManager::RollOneFrom(std::string_view name) {
    // The whole table is rolled and one name is taken from the result, copies included. An unknown
    // table throws here, while a roll that gives nothing is logged and returns an empty name.
    const std::vector<std::string> names = Generate(name);
    if (!names.empty()) return Rules::Pick(names);
    Log::Error("Encounter table {} rolled nothing", name);
    return {};
}

}  // namespace QuillonAdventures
