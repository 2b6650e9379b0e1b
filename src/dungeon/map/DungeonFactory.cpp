/*
 * Reads the dungeon catalogue from XML into a table that is filled on first use and then shared by
 * all lookups. Each dungeon node becomes one blueprint, checked attribute by attribute, with its
 * level nodes stored by level number. Levels start from their dungeon's size, so the dungeon's own
 * attributes have to be read before its levels. A blueprint enters the table only once it has been
 * read completely.
 */
#include "dungeon/map/DungeonFactory.h"

#include "core/DataNumbers.h"
#include "core/rules/Dice.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"

namespace QuillonAdventures {
namespace {

constexpr std::string_view DungeonResource = "Data/Dungeons";

// Empty until the first load is attempted; afterwards it holds a table, even if nothing could be
// read.
std::optional<DungeonFactory::Table> Catalogue;

constexpr int MostLevels = 99;
constexpr int MostReward = 10'000;  // of one kind, for one win
constexpr float LargestGoldMultiplier = 100;

// The one or two numbers of an attribute such as "24,20" or "2-3"; none when it is absent or empty.
std::vector<int> ReadNumbers(const engine::XmlNode& node, std::string_view attribute, char separator) {
    const std::string text = node.String(attribute);
    std::vector<int> numbers;
    if (text.empty()) return numbers;
    const std::vector<std::string> pieces = engine::Split(text, separator);
    if (pieces.size() > 2) node.Fail(fmt::format("{}=\"{}\" has more than two numbers", attribute, text));
    for (const std::string& piece : pieces) {
        const std::optional<int> number = engine::TryParseInt(piece);
        // One bad piece fails the whole attribute; a partial list is never returned.
        if (!number) node.Fail(fmt::format("{}=\"{}\" is not made of whole numbers", attribute, text));
        numbers.push_back(*number);
    }
    return numbers;
}

DungeonRewardRange ReadReward(const engine::XmlNode& node, std::string_view attribute) {
    const std::vector<int> ends = ReadNumbers(node, attribute, '-');
    // An absent attribute leaves the defaults of DungeonRewardRange, which are 2 to 3 and not
    // zero. A dungeon that should give nothing of a kind has to say "0".
    if (ends.empty()) return {};
    // A single number is both ends: "5" always rolls 5, while "2-3" rolls 2 or 3.
    const DungeonRewardRange range{ends[0], ends.size() > 1 ? ends[1] : ends[0]};
    CheckIn(node, attribute, range.Low, 0, MostReward);
    // The low end is the lower limit for the high one, so "5-2" is refused and Roll gets its ends
    // in order.
    CheckIn(node, attribute, range.High, range.Low, MostReward);
    return range;
}

void ReadSize(const engine::XmlNode& node, int& width, int& height) {
    const std::vector<int> size = ReadNumbers(node, "Size", ',');
    // Without the attribute, width and height keep what the caller put there: the defaults for a
    // dungeon, the dungeon's sides for a level.
    if (size.empty()) return;
    if (size.size() < 2) node.Fail("Size needs a width and a height");
    for (const int side : size) {
        CheckIn(node, "Size", side, DungeonLevelBlueprint::SmallestSide, DungeonLevelBlueprint::LargestSide);
    }
    width = size[0];
    height = size[1];
}

DungeonLevelBlueprint ReadLevel(const engine::XmlNode& node, const DungeonBlueprint& dungeon) {
    DungeonLevelBlueprint level{
        .Name = node.String("Name"),
        .Level = IntIn(node, "Level", 1, MostLevels),
        .Width = dungeon.Width,
        .Height = dungeon.Height,
        .Builders = node.String("Builders"),
        .Encounters = node.String("Encounters"),
        .Jars = node.String("Jars"),
        .Items = node.String("Items"),
        .Music = node.String("Music"),
    };
    // Replaces the inherited sides only if the level gives its own: in a dungeon of 24,20 a level
    // without Size is 24 by 20 too.
    ReadSize(node, level.Width, level.Height);
    CheckDiceIn(node, "Jars", level.Jars, MostCopies);
    return level;
}

DungeonBlueprint ReadDungeon(const engine::XmlNode& node) {
    DungeonBlueprint dungeon;
    dungeon.Name = node.Required("Name");
    dungeon.Title = node.String("Title");
    // This number is not compared with the level nodes found below, so FindLevel can return null
    // for a level within it.
    dungeon.Levels = IntIn(node, "Levels", 0, MostLevels);
    dungeon.GoldMultiplier = FloatIn(node, "GoldMultiplier", 0, LargestGoldMultiplier);
    dungeon.WinJewel = ReadReward(node, "WinJewel");
    dungeon.Gold = ReadReward(node, "Gold");
    dungeon.Ore = ReadReward(node, "Ore");
    dungeon.Lumber = ReadReward(node, "Lumber");
    ReadSize(node, dungeon.Width, dungeon.Height);
    if (const engine::XmlNode text = node.Child("text")) dungeon.Text = text.Text();
    for (const engine::XmlNode& child : node.Children("level")) {
        const DungeonLevelBlueprint level = ReadLevel(child, dungeon);
        // emplace keeps the level that was there, so of two with the same number the first one
        // counts and the second is only logged.
        if (!dungeon.LevelBlueprints.emplace(level.Level, level).second)
            Log::Info("Bad levelbuleprint {}", level.Level);
    }
    return dungeon;
}

}  // namespace

int DungeonRewardRange::Roll() const { return Rules::Random(Low, High); }

// The pointer leads into this blueprint's own map, so it must not outlive the blueprint.
const DungeonLevelBlueprint* DungeonBlueprint::FindLevel(int level) const {
    const auto found = LevelBlueprints.find(level);
    return found == LevelBlueprints.end() ? nullptr : &found->second;
}

void DungeonFactory::LoadBlueprints() {
    if (Catalogue) return;
    // The table is created before the file is read, so a failed load leaves an empty catalogue and
    // is not tried again at each lookup.
    Catalogue.emplace();
    if (const std::optional<std::string> xml = engine::Resources::LoadText(DungeonResource)) {
        LoadDungeons(*xml, *Catalogue);
    } else {
        Log::Error("Could not load Dungeons.xml...");
    }
}

const DungeonFactory::Table& DungeonFactory::Dungeons() {
    LoadBlueprints();
    return *Catalogue;
}

const DungeonBlueprint* DungeonFactory::Find(std::string_view id) { return Dungeons().Find(id); }

void DungeonFactory::LoadDungeons(std::string_view xml, Table& dungeons, RepeatedName repeated) {
    // A fault ends the reading here, but the dungeons stored before it stay in the table.
    engine::Guarded("", [&] {
        const engine::XmlDocument document = engine::XmlDocument::Parse(xml, DungeonResource);
        for (const engine::XmlNode& node : document.Root().Descendants("dungeon")) {
            const DungeonBlueprint dungeon = ReadDungeon(node);
            // The check has to precede the assignment, which would overwrite the earlier dungeon.
            // With Replaces that is wanted, and the whole blueprint is exchanged, not merged.
            if (repeated == RepeatedName::IsFault && dungeons.Contains(dungeon.Name)) node.Fail("this name is taken");
            dungeons[dungeon.Name] = dungeon;
        }
    });
}

}  // namespace QuillonAdventures
