/*
 * Walks the elements of a data file from the root down and hands the names in them to the caller's
 * sink, each with its kind and the element that gives it. For each element the walk checks the
 * numbers first, then holds its attributes against one table of naming keys, then applies the
 * extra rules for parts, chats and achievements, and last goes into the children. Whether a name
 * exists is left to the sink. A fault in the form of an entry, such as a part's setting that
 * cannot be read, is raised here through the entry's Fail, which ends the walk.
 */
#include "NamesInData.h"

#include <array>

#include "NumbersInData.h"
#include "core/DataNumbers.h"
#include "core/ImageRemap.h"
#include "core/PartRegistry.h"
#include "engine/storage/Xml.h"
#include "story/DialogFactory.h"

namespace QuillonAdventures {
namespace {

constexpr int MostGoldAwarded = 1'000'000;

// An attribute, tag or part setting whose value is a name, or several joined by commas.
struct NamingKey {
    std::string_view Element;
    // Matched anywhere within the key and with its case, while Element must match whole: "Sound"
    // fits any tag whose name contains it.
    std::string_view KeyFragment;
    NameKind Kind;
    // Put before each name of the list, so that a bare icon name becomes a path or an
    // "Atlas,sprite" pair.
    std::string_view Prefix = {};
};

// The rows do not exclude each other, and each one that fits hands on its names. A property's Icon
// "Axe" is therefore given twice, as the resource "Skins/Axe" and as the sprite
// "TownRadialAtlas,Axe", and the sink sees both.
constexpr NamingKey NamingKeys[] = {
    {"object", "Inherits", NameKind::Blueprint},
    {"object", "Blueprint", NameKind::Blueprint},
    {"table", "Name", NameKind::Table},
    {"level", "Encounters", NameKind::Table},
    {"level", "Music", NameKind::Sound},
    {"level", "Builders", NameKind::Generator},
    {"chat", "Music", NameKind::Sound},
    {"givequest", "ID", NameKind::Quest},
    {"completequest", "ID", NameKind::Quest},
    {"quest", "Dungeon", NameKind::Dungeon},
    {"class", "Building", NameKind::Blueprint},
    {"building", "ID", NameKind::Blueprint},
    {"villager", "ID", NameKind::Blueprint},
    {"property", "Building", NameKind::Blueprint},
    {"property", "Icon", NameKind::Resource, "Skins/"},
    {"property", "Icon", NameKind::Sprite, "TownRadialAtlas,"},
    {"tag", "Animation_", NameKind::Animation},
    {"tag", "Sound", NameKind::Sound},
    {"tag", "Part", NameKind::Part},
    {"tag", "Hunts", NameKind::Blueprint},
    {"tag", "PlacementVillagers", NameKind::Blueprint},
    {"part", "Animation", NameKind::Animation},
    {"part", "Sound", NameKind::Sound},
    {"part", "Table", NameKind::Table},
    {"part", "Creature", NameKind::Blueprint},
    {"part", "Object", NameKind::Blueprint},
    {"part", "BombActor", NameKind::Blueprint},
    {"part", "Building", NameKind::Blueprint},
};

// The result points into the given vector and is null when no setting has that name.
const PartSetting* FindSetting(const std::vector<PartSetting>& settings, std::string_view name) {
    const auto found = std::ranges::find(settings, name, &PartSetting::Name);
    return found == settings.end() ? nullptr : &*found;
}

class NameWalk {
public:
    explicit NameWalk(const NameSink& named) : named_(named) {}

    void Visit(const engine::XmlNode& node) {
        CheckNumbersIn(node);
        const std::string_view element = node.Name();
        if (element == "tag" || element == "noinherittag") {
            // A tag is keyed by what its Name attribute holds, not by the attribute's own name,
            // and both tag elements share the "tag" rows.
            VisitValue(node, "tag", node.String("Name"), node.String("Value"));
        } else {
            for (const auto& [key, value] : node.Attributes()) VisitValue(node, element, key, value);
        }
        if (element == "part") VisitPart(node);
        if (element == "chat") VisitChat(node);
        if (element == "achievement") VisitTest(node);
        for (const engine::XmlNode& child : node.Children()) Visit(child);
    }

private:
    void VisitValue(const engine::XmlNode& node, std::string_view element, std::string_view key,
                    const std::string& value) {
        // The first rule that fits takes the whole value, so the order matters. Remaps and awards
        // have a syntax of their own, and a sprite must be caught before the table, whose split at
        // commas would cut "BaseAtlas1,vase" in two. Sprites are listed with ';' instead, and only
        // the start of the list is tested.
        if (key.ends_with("ImageRemap")) return VisitRemap(node, value);
        if (key == "Awards") return VisitAwards(node, value);
        if (IsSpriteName(value)) {
            for (const std::string& name : engine::Split(value, ';')) Name(NameKind::Sprite, name, node);
            return;
        }
        for (const NamingKey& naming : NamingKeys) {
            if (naming.Element != element || !engine::Contains(key, naming.KeyFragment)) continue;
            for (const std::string& name : engine::SplitNonEmpty(value, ',')) {
                Name(naming.Kind, std::string(naming.Prefix) + name, node);
            }
        }
    }

    // "-" is no part, "*Random" is any monster and "#name" is a table to draw one from.
    void Name(NameKind kind, const std::string& name, const engine::XmlNode& node) {
        if (name == "-" || name == "*Random") return;
        // The mark overrides the kind asked for: "#Loot" in a setting that names a blueprint is
        // handed on as the table "Loot".
        if (name.starts_with('#')) return named_(NameKind::Table, name.substr(1), node);
        named_(kind, name, node);
    }

    void VisitRemap(const engine::XmlNode& node, std::string_view remap) {
        for (const auto& [image, replacement] : ParseImageRemap(remap)) {
            Name(NameKind::Sprite, image, node);
            Name(NameKind::Sprite, replacement.FullSpritePath(), node);
        }
    }

    void VisitAwards(const engine::XmlNode& node, std::string_view awards) {
        for (const std::string& award : engine::Split(awards, ';')) {
            // Two characters are cut, so "B:Farm" gives "Farm". An award with another prefix, gold
            // apart, hands on nothing.
            if (award.starts_with("I:") || award.starts_with("M:") || award.starts_with("B:")) {
                Name(NameKind::Blueprint, award.substr(2), node);
            }
            if (const auto gold = engine::AfterPrefix(award, "G:")) {
                const std::optional<int> amount = engine::TryParseInt(*gold);
                // Fail throws, so the amount is known to hold a value when the range is checked.
                if (!amount) node.Fail(fmt::format("bad value \"{}\" for gold in Awards", *gold));
                CheckIn(node, "the gold in Awards", *amount, 0, MostGoldAwarded);
            }
        }
    }

    // A line shows its speaker's portrait, or that of the feeling shown; a speaker is known by a portrait of their
    // own, whichever the line shows.
    void VisitChat(const engine::XmlNode& node) {
        const ChatBlueprint line{.Speaker = node.String("Speaker"), .Emote = node.String("Emote")};
        // The portrait is asked of a copy that holds the speaker alone, so the line's Emote cannot
        // change it.
        if (!line.Speaker.empty()) Name(NameKind::Resource, ChatBlueprint{.Speaker = line.Speaker}.Portrait(), node);
        Name(NameKind::Resource, line.Portrait(), node);
    }

    // Such as "D:Woods1,Farmer" or "D?:Woods1_Hard": the dungeon stands after the colon, and the class after it.
    void VisitTest(const engine::XmlNode& node) {
        const std::string test = node.String("Test");
        const std::size_t colon = test.find(':');
        if (colon == test.npos) node.Fail(fmt::format("Test=\"{}\" names no dungeon", test));
        const std::vector<std::string> named = engine::Split(std::string_view(test).substr(colon + 1), ',');
        // "D:Woods1,Farmer" is cut after its colon into "Woods1" and "Farmer"; "D?:Woods1_Hard"
        // leaves one piece, and no class is looked up.
        Name(NameKind::Dungeon, named[0], node);
        if (named.size() > 1) Name(NameKind::Class, named[1], node);
    }

    void VisitPart(const engine::XmlNode& node) {
        const std::string name = node.Required("Name");
        Name(NameKind::Part, name, node);
        const PartInfo* part = PartRegistry::Find(name);
        // An unknown part has already been handed to the sink by name, and without its record
        // there are no settings to hold the attributes against.
        if (!part) return;

        for (const auto& [key, value] : node.Attributes()) {
            if (key == "Name") continue;
            // Where a field and a property share a name, the field is the one that is read.
            const PartSetting* setting = FindSetting(part->Fields, key);
            if (!setting) setting = FindSetting(part->Properties, key);
            if (!setting) node.Fail(fmt::format("the part has no setting \"{}\"", key));
            try {
                // Read only for the error it may throw, which is thrown again through the node so
                // that it tells which entry is wrong.
                setting->Read(value);
            } catch (const engine::Error& error) {
                node.Fail(error.what());
            }
        }
        // These sprite names stand nowhere whole in the data: N="2" gives
        // "BaseAtlas1,vase_2_particle_1" up to "..._3".
        if (name == "Jar" && node.Has("N")) {
            for (const int shard : {1, 2, 3}) {
                Name(NameKind::Sprite, fmt::format("BaseAtlas1,vase_{}_particle_{}", node.Int("N"), shard), node);
            }
        }
    }

    const NameSink& named_;
};

}  // namespace

std::string_view NameOf(NameKind kind) {
    // The words stand in the order of NameKind, which indexes them. A kind added in the enum's
    // middle needs its word at the same place, or those after it are misnamed; one past the end
    // makes at() throw.
    constexpr std::array names{"sprite", "resource", "animation", "sound",   "blueprint", "part",
                               "table",  "dialog",   "quest",     "dungeon", "class",     "generator"};
    return names.at(static_cast<std::size_t>(kind));
}

bool IsSpriteName(std::string_view text) {
    const std::string_view atlas = text.substr(0, text.find(','));
    // Without a comma the atlas is the whole text, and "BaseAtlas1," has nothing after it: 10 + 1
    // >= 11, so both are refused. A space or an equals sign before the comma marks prose or a list
    // of settings.
    if (atlas.size() + 1 >= text.size() || engine::Contains(atlas, " ") || engine::Contains(atlas, "=")) return false;
    // Both spellings count as an atlas, and one atlas that has neither is named outright.
    return engine::Contains(atlas, "Atlas") || engine::Contains(atlas, "Altas") || atlas == "dararazoz_animation";
}

void ForEachNameIn(const engine::XmlNode& root, const NameSink& named) { NameWalk(named).Visit(root); }

}  // namespace QuillonAdventures
