#include "core/ImageRemap.h"
#include "core/PartRegistry.h"
#include "engine/storage/Xml.h"
#include "playtest/content/Ledger.h"
#include "presentation/animation/SpriterAnimationManager.h"
#include "story/DialogFactory.h"

namespace QuillonAdventures::Playtest {
namespace {

constexpr std::string_view DataFiles[] = {"Achivements", "Blueprints", "Buildings", "Classes",     "Dialogs",
                                          "Dungeons",    "Encounters", "Quests",    "VillagerChat"};

// An attribute, tag or part setting whose value is a name, or several joined by commas.
struct NamingKey {
    std::string_view Element;
    std::string_view KeyFragment;
    ContentKind Kind;
    std::string_view Prefix = {};
};

constexpr NamingKey NamingKeys[] = {
    {"object", "Inherits", ContentKind::Blueprint},
    {"object", "Blueprint", ContentKind::Blueprint},
    {"table", "Name", ContentKind::Table},
    {"level", "Encounters", ContentKind::Table},
    {"level", "Music", ContentKind::Sound},
    {"chat", "Music", ContentKind::Sound},
    {"givequest", "ID", ContentKind::Quest},
    {"completequest", "ID", ContentKind::Quest},
    {"class", "Building", ContentKind::Blueprint},
    {"building", "ID", ContentKind::Blueprint},
    {"villager", "ID", ContentKind::Blueprint},
    {"property", "Icon", ContentKind::Resource, "Skins/"},
    {"property", "Icon", ContentKind::Sprite, "TownRadialAtlas,"},
    {"tag", "Animation_", ContentKind::Animation},
    {"tag", "Sound", ContentKind::Sound},
    {"tag", "Part", ContentKind::Part},
    {"tag", "Hunts", ContentKind::Blueprint},
    {"tag", "PlacementVillagers", ContentKind::Blueprint},
    {"part", "Animation", ContentKind::Animation},
    {"part", "Sound", ContentKind::Sound},
    {"part", "Table", ContentKind::Table},
    {"part", "Creature", ContentKind::Blueprint},
    {"part", "Object", ContentKind::Blueprint},
    {"part", "BombActor", ContentKind::Blueprint},
};

class DataChecker {
public:
    explicit DataChecker(Ledger& ledger) : ledger_(ledger) {}

    void Check(const engine::XmlNode& node) {
        const std::string_view element = node.Name();
        if (element == "tag" || element == "noinherittag") {
            CheckValue(node, "tag", node.String("Name"), node.String("Value"));
        } else {
            for (const auto& [key, value] : node.Attributes()) CheckValue(node, element, key, value);
        }
        if (element == "part") CheckPart(node);
        for (const engine::XmlNode& child : node.Children()) Check(child);
    }

private:
    void CheckValue(const engine::XmlNode& node, std::string_view element, std::string_view key,
                    const std::string& value) {
        if (key.ends_with("ImageRemap")) return CheckRemap(node, value);
        if (key == "Awards") return CheckAwards(node, value);
        if (IsSpriteName(value)) {
            for (const std::string& name : engine::Split(value, ';')) Require(ContentKind::Sprite, name, node);
            return;
        }
        for (const NamingKey& naming : NamingKeys) {
            if (naming.Element != element || !engine::Contains(key, naming.KeyFragment)) continue;
            for (const std::string& name : engine::SplitNonEmpty(value, ',')) {
                Require(naming.Kind, std::string(naming.Prefix) + name, node);
            }
        }
    }

    // "-" is no part, "*Random" is any monster and "#name" is a table to draw one from.
    void Require(ContentKind kind, const std::string& name, const engine::XmlNode& node) {
        if (name == "-" || name == "*Random") return;
        if (name.starts_with('#')) return ledger_.Require(ContentKind::Table, name.substr(1), node.Where());
        ledger_.Require(kind, name, node.Where());
    }

    void CheckRemap(const engine::XmlNode& node, std::string_view remap) {
        for (const auto& [image, replacement] : ParseImageRemap(remap)) {
            Require(ContentKind::Sprite, image, node);
            Require(ContentKind::Sprite, replacement.FullSpritePath(), node);
        }
    }

    void CheckAwards(const engine::XmlNode& node, std::string_view awards) {
        for (const std::string& award : engine::Split(awards, ';')) {
            if (award.starts_with("I:") || award.starts_with("M:") || award.starts_with("B:")) {
                Require(ContentKind::Blueprint, award.substr(2), node);
            }
        }
    }

    void CheckPart(const engine::XmlNode& node) {
        const std::string name = node.Required("Name");
        Require(ContentKind::Part, name, node);
        const PartInfo* part = PartRegistry::Find(name);
        if (!part) return;

        for (const auto& [key, value] : node.Attributes()) {
            const auto field = std::ranges::find(part->Fields, key, &PartSetting::Name);
            if (field != part->Fields.end()) {
                engine::Guarded(node.Where() + ": ", [&] { field->Write(*part->Make(), value); });
            } else if (key != "Name" && !std::ranges::count(part->Properties, key, &PartSetting::Name)) {
                Log::Error("{}: the part has no setting \"{}\"", node.Where(), key);
            }
        }
        if (name == "Jar" && node.Has("N")) {
            for (const int shard : {1, 2, 3}) {
                Require(ContentKind::Sprite, fmt::format("BaseAtlas1,vase_{}_particle_{}", node.Int("N"), shard), node);
            }
        }
    }

    Ledger& ledger_;
};

}  // namespace

void RequireNamesInData(Ledger& ledger) {
    for (const std::string_view file : DataFiles) {
        const auto document = engine::XmlDocument::Load(fmt::format("Data/{}", file));
        if (!document) throw engine::Error("There is no Data/{}", file);
        DataChecker(ledger).Check(document->Root());
    }

    DialogFactory::LoadBlueprints();
    for (const auto& [id, dialog] : DialogFactory::Dialogs()) {
        if (dialog.Chat.empty()) Log::Error("The dialog {} has no lines", id);
        for (const ChatBlueprint& line : dialog.Chat) ledger.Require(ContentKind::Resource, line.Portrait(), id);
    }

    for (const std::string& id : ledger.Names(ContentKind::Animation)) {
        const SpriterAnimation& animation = SpriterAnimationManager::GetAnimation(id);
        if (animation.MainlineKeys.empty() || animation.Files.empty()) Log::Error("The animation {} is empty", id);
        for (const SpriterFile& file : animation.Files) ledger.Require(ContentKind::Sprite, file.SpriterManagerID, id);
    }
}

}  // namespace QuillonAdventures::Playtest
