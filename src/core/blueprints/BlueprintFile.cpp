// The half of ActorFactory that reads and keeps the blueprints.

#include <deque>

#include "core/DataNumbers.h"
#include "core/blueprints/ActorFactory.h"
#include "core/rules/Preferences.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"

namespace QuillonAdventures {
namespace {

// The source name given for blueprint text that is read through ReadBlueprints, a caller's own
// text included.
constexpr std::string_view BlueprintResource = "Data/Blueprints";
constexpr std::string_view SupportAddress = "support@quillon.example";

// Records owns the blueprints, while InOrder and ByName point into it. A replaced blueprint leaves
// both of these but stays in Records, so a pointer taken earlier holds good until ForgetBlueprints
// empties the deque.
struct BlueprintLibrary {
    bool Loaded = false;
    // Off only while LoadBlueprints runs with bInherit false; entries then keep their parent's
    // name but copy nothing from it.
    bool Inherit = true;
    // Rises when a name gets a new record or the library is emptied, not on a plain addition, so a
    // kept value that differs shows that pointers looked up before may be out of date.
    std::uint64_t Edition = 1;
    std::deque<ActorBlueprint> Records;  // a deque, so that they never move
    std::vector<const ActorBlueprint*> InOrder;
    engine::StringMap<const ActorBlueprint*> ByName;
} Library;

// The settings are written over any that the entry has inherited.
void ReadPartEntry(const engine::XmlNode& node, OrderedMap<GamePartBlueprint>& entries) {
    const std::string name = node.Required("Name");
    GamePartBlueprint& entry = entries[name];
    entry.Name = name;
    for (const auto& [key, value] : node.Attributes()) {
        // Name selects the entry and stays out of its parameters. A parameter that the node leaves
        // out keeps its inherited value.
        if (key != "Name") entry.Parameters[key] = value;
    }
}

// A long value may be written as the element's text. One without attributes says nothing.
void ReadTag(const engine::XmlNode& node, TextTable& tags) {
    if (node.Attributes().empty()) return;
    const std::string value = node.String("Value");
    tags[node.Required("Name")] = value == "[val]" ? node.Text() : value;
}

// Merges attribute by attribute into an inherited record of the same name. Unlike a part's
// parameters, the record keeps the Name attribute as well.
void ReadPropertyRecord(const engine::XmlNode& node, OrderedMap<TextTable>& records) {
    if (node.Attributes().empty()) return;
    TextTable& record = records[node.Required("Name")];
    for (const auto& [key, value] : node.Attributes()) record[key] = value;
}

InventoryObject ReadInventoryObject(const engine::XmlNode& node) {
    const auto given = [&](std::string_view attribute) { return !node.String(attribute).empty(); };
    InventoryObject item;
    item.Blueprint = node.String("Blueprint");
    if (given("Number")) item.Number = node.String("Number");
    CheckDiceIn(node, "Number", item.Number);
    item.Chance = IntIn(node, "Chance", 0, 100, item.Chance);
    // The text must be exactly "true" here, whereas the flags below go through Bool, and only when
    // the attribute has text.
    item.BoostModChance = node.String("BoostModChance") == "true";
    item.NoEquip = given("NoEquip") && node.Bool("NoEquip");
    item.NoSell = given("NoSell") && node.Bool("NoSell");
    item.NotReal = given("NotReal") && node.Bool("NotReal");
    return item;
}

// Copies the parent as it stands at this moment, so the parent has to be read first, and replacing
// it later leaves its children as they were. The parent already holds what it inherited, so one
// copy brings in the whole chain. A mod may replace a blueprint and name that same blueprint as
// its parent, because the old record is still the one found here.
ActorBlueprint InheritedContent(const engine::XmlNode& node) {
    const std::string parentName = node.String("Inherits");
    ActorBlueprint blueprint;
    if (parentName.empty()) return blueprint;
    blueprint.Inherits = parentName;
    if (!Library.Inherit) return blueprint;
    if (const ActorBlueprint* parent = ActorFactory::FindBlueprint(parentName)) {
        blueprint = *parent;
        // The copy brought the parent's own Inherits with it, so the name is set again. Builders
        // and noinherit tags stay with the blueprint that declares them.
        blueprint.Inherits = parentName;
        blueprint.Builders.Clear();
        blueprint.NoinheritTags.Clear();
    } else {
        Log::Error("{} inherits from an unknown blueprint: {}", node.Where(), parentName);
    }
    return blueprint;
}

ActorBlueprint ReadBlueprint(const engine::XmlNode& node) {
    ActorBlueprint blueprint = InheritedContent(node);
    blueprint.Name = node.Required("Name");
    for (const engine::XmlNode& child : node.Children()) {
        const std::string_view kind = child.Name();
        if (kind == "part") ReadPartEntry(child, blueprint.Parts);
        if (kind == "builder") ReadPartEntry(child, blueprint.Builders);
        if (kind == "tag") ReadTag(child, blueprint.Tags);
        if (kind == "noinherittag") ReadTag(child, blueprint.NoinheritTags);
        if (kind == "property") ReadPropertyRecord(child, blueprint.Properties);
        // Goes after any inherited items, so a child adds to its parent's inventory and does not
        // replace it.
        if (kind == "inventoryobject") blueprint.Inventory.push_back(ReadInventoryObject(child));
    }
    // Comes after the children are read, so that the Christmas image wins even over an
    // Image_Default that the entry sets itself.
    if (Rules::IsChristmas() && blueprint.HasTag("Image_Christmas")) {
        blueprint.Tags["Image_Default"] = blueprint.GetTag("Image_Christmas");
    }
    return blueprint;
}

enum class IfNameIsTaken { Refuse, Replace };

void AddToLibrary(const engine::XmlNode& node, IfNameIsTaken rule) {
    const ActorBlueprint* older = ActorFactory::FindBlueprint(node.Required("Name"));
    if (older && rule == IfNameIsTaken::Refuse) node.Fail("this name is taken");
    // The blueprint is read in full before the library changes, so if reading throws, the older
    // record stays in use.
    const ActorBlueprint& blueprint = Library.Records.emplace_back(ReadBlueprint(node));
    if (older) {
        std::erase(Library.InOrder, older);
        ++Library.Edition;
    }
    Library.InOrder.push_back(&blueprint);
    Library.ByName.insert_or_assign(blueprint.Name, &blueprint);
}

// Every "object" from the first "objects" on, in document order.
void CollectObjects(const engine::XmlNode& node, bool& begun, std::vector<engine::XmlNode>& objects) {
    // The flag is shared by the whole walk and stays set, so an "object" after the end of the
    // "objects" element counts too, as does one nested in another.
    if (node.Name() == "objects") begun = true;
    if (node.Name() == "object" && begun) objects.push_back(node);
    for (const engine::XmlNode& child : node.Children()) CollectObjects(child, begun, objects);
}

void ReadDocument(std::string_view xml, std::string_view source, IfNameIsTaken rule) {
    engine::Guarded("", [&] {
        const engine::XmlDocument document = engine::XmlDocument::Parse(xml, source);
        bool begun = false;
        std::vector<engine::XmlNode> objects;
        CollectObjects(document.Root(), begun, objects);
        for (const engine::XmlNode& node : objects) {
            // Each object gets a guard of its own inside the one for parsing, to confine a failure
            // to the object that caused it.
            engine::Guarded("", [&] { AddToLibrary(node, rule); });
        }
    });
}

}  // namespace

void ActorFactory::LoadBlueprints() {
    if (!Library.Loaded) LoadBlueprints(true, false, false);
}

// Pointers got earlier from FindBlueprint or Blueprints must not be used after this, as the old
// records are destroyed. Mods are read after the main data, since they replace what is already
// there.
void ActorFactory::LoadBlueprints(bool bInherit, bool /*bCallLoadBlueprint*/, bool bLoadMods) {
    ForgetBlueprints();
    // Set before reading, so that the overload without arguments does not try a failed load again
    // on each call.
    Library.Loaded = true;
    Library.Inherit = bInherit;
    if (const std::optional<std::string> xml = engine::Resources::LoadText(BlueprintResource)) {
        ReadBlueprints(*xml);
        if (bLoadMods) LoadMods(std::filesystem::current_path());
    } else {
        Log::Error("Could not load Blueprints.xml...");
    }
    Library.Inherit = true;
}

void ActorFactory::LoadBlueprints(std::string_view xml) {
    ForgetBlueprints();
    Library.Loaded = true;
    ReadBlueprints(xml);
}

void ActorFactory::ReadBlueprints(std::string_view xml) { ReadDocument(xml, BlueprintResource, IfNameIsTaken::Refuse); }

// The error_code forms make an unreadable folder end the loop instead of throwing. Directory order
// is unspecified, so when two files define the same name, the one that happens to be read last
// wins.
void ActorFactory::LoadMods(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
        const std::string name = file->path().filename();
        // "ObjectBlueprints_Ice.xml" is read, but "ObjectBlueprints.xml" is not.
        if (!name.starts_with("ObjectBlueprints_") || !name.ends_with(".xml")) continue;
        ReadDocument(engine::Files::Read(file->path(), engine::Files::Kind::Data), name, IfNameIsTaken::Replace);
    }
}

// Edition goes up here and is not reset, so a number seen before the library was emptied does not
// come back.
void ActorFactory::ForgetBlueprints() {
    Library.Loaded = false;
    Library.InOrder.clear();
    Library.ByName.clear();
    Library.Records.clear();
    ++Library.Edition;
}

std::uint64_t ActorFactory::Edition() { return Library.Edition; }

const std::vector<const ActorBlueprint*>& ActorFactory::Blueprints() { return Library.InOrder; }

// Gives null for an unknown name without logging, which lets AddToLibrary use it to test whether a
// name is taken.
const ActorBlueprint* ActorFactory::FindBlueprint(std::string_view name) {
    const auto found = Library.ByName.find(name);
    return found == Library.ByName.end() ? nullptr : found->second;
}

const ActorBlueprint* ActorFactory::GetBlueprint(std::string_view name) {
    const ActorBlueprint* blueprint = FindBlueprint(name);
    if (!blueprint) Log::Error("Unknown blueprint (tell {} the following text): {}", SupportAddress, name);
    return blueprint;
}

}  // namespace QuillonAdventures
