#include "Catalogues.h"

#include <algorithm>
#include <set>

#include "NamesInCode.h"
#include "NamesInData.h"
#include "core/PartRegistry.h"
#include "core/blueprints/ActorFactory.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/map/LevelGenerator.h"
#include "dungeon/run/EncounterManager.h"
#include "engine/render/Atlas.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"
#include "frontend/AchivementManager.h"
#include "heroes/ClassManager.h"
#include "presentation/SpriteManager.h"
#include "presentation/animation/SpriterAnimationManager.h"
#include "story/DialogFactory.h"
#include "town/buildings/BuildingManager.h"
#include "town/quests/QuestFactory.h"
#include "town/villagers/VillagerChatManager.h"

namespace QuillonAdventures {

// What the names are looked up against once every file has been read, as one names the entries of another.
struct DataFilesRead {
    DungeonFactory::Table Dungeons;
    DialogFactory::Table Dialogs;
    std::vector<engine::XmlDocument> Documents;
};

namespace {

// What the check reads that the game keeps nowhere: the names of the data are looked up in it too.
using CheckedEntries = DataFilesRead;

struct DataFile {
    const char* Name;
    bool Xml;
    // Reads its entries as the game does, from the text; anything wrong is logged as an error.
    void (*ReadEntries)(std::string_view text, CheckedEntries& checked);
};

constexpr DataFile DataFiles[] = {
    {"Blueprints", true, [](std::string_view text, CheckedEntries&) { ActorFactory::LoadBlueprints(text); }},
    {"Dungeons", true,
     [](std::string_view text, CheckedEntries& checked) { DungeonFactory::LoadDungeons(text, checked.Dungeons); }},
    {"Encounters", true, [](std::string_view text, CheckedEntries&) { EncounterManager::Load(text); }},
    {"Classes", true, [](std::string_view text, CheckedEntries&) { ClassManager::Load(std::string(text)); }},
    {"Buildings", true, [](std::string_view text, CheckedEntries&) { BuildingManager::Load(text); }},
    {"Quests", true, [](std::string_view text, CheckedEntries&) { QuestFactory::Load(text); }},
    {"Dialogs", true,
     [](std::string_view text, CheckedEntries& checked) { checked.Dialogs = DialogFactory::LoadDialogs(text); }},
    {"VillagerChat", true, [](std::string_view text, CheckedEntries&) { VillagerChatManager::Load(text); }},
    {"Achivements", true, [](std::string_view text, CheckedEntries&) { AchivementManager::Load(text); }},
    {"Credits", false, [](std::string_view, CheckedEntries&) {}}};

// The first error that `read` logs, with the rest held back: they follow from it, as a child's from its missing
// parent.
template <class Read>
void ThrowFirstError(Read read) {
    std::vector<std::string> errors, warnings;
    {
        const Log::Recorder log;
        engine::Guarded("", read);
        errors = log.Errors;
        warnings = log.Warnings;
    }
    if (!errors.empty()) throw engine::Error("{}", errors.front());
    for (const std::string& warning : warnings) Log::Warning("{}", warning);
}

// Names are looked up against what the files hold now, and every atlas index is read once for it.
class Lookup {
public:
    explicit Lookup(const CheckedEntries& checked) : checked_(checked) {
        for (std::string& id : SpriterAnimationManager::ManifestIds()) animations_.insert(std::move(id));
    }

    // Each kind is looked up where the game finds it: a sprite in its atlas's index, a sound among the files.
    bool Exists(NameKind kind, const std::string& name) {
        switch (kind) {
            case NameKind::Sprite: return IsSprite(name);
            case NameKind::Resource:
                return name.starts_with("Fonts/") ? IsFont(name) : IsPicture(name) || IsResource(name);
            case NameKind::Animation: return animations_.contains(name);
            case NameKind::Sound: return engine::Resources::Locate("Sounds/" + name, ".ogg").has_value();
            case NameKind::Blueprint: return ActorFactory::FindBlueprint(name) != nullptr;
            case NameKind::Part: return PartRegistry::Find(name) != nullptr;
            case NameKind::Table: return EncounterManager::Find(name) != nullptr;
            case NameKind::Dialog: return checked_.Dialogs.Contains(name);
            case NameKind::Quest: return QuestFactory::Quests.Contains(name);
            // A quest or an achievement may name a dungeon of the world map, which is its "_Easy" one.
            case NameKind::Dungeon:
                return checked_.Dungeons.Contains(name) || checked_.Dungeons.Contains(name + "_Easy");
            case NameKind::Class: return ClassManager::Class.Contains(name);
            case NameKind::Generator: return ChoosesGenerator(name);
        }
        return false;
    }

private:
    bool IsSprite(std::string_view name) {
        const std::size_t comma = name.find(',');
        const std::string atlas(name.substr(0, comma));
        auto [index, added] = indexes_.try_emplace(atlas);
        if (added) index->second = SpriteManager::ReadIndex(atlas);
        return index->second && index->second->Element(name.substr(comma + 1));
    }

    static bool IsPicture(const std::string& path) {
        return engine::Resources::Locate(path, "@2x.png") || engine::Resources::Locate(path, ".png");
    }

    // A font is known by its letters, which its page alone does not give.
    static bool IsFont(const std::string& path) { return engine::Resources::Locate(path, ".font").has_value(); }

    // The code names a template or a material too, or a folder of them.
    static bool IsResource(const std::string& path) {
        return std::ranges::any_of(ResourceExtensions, [&](std::string_view extension) {
            return engine::Resources::Locate(path, extension).has_value();
        });
    }

    static constexpr std::string_view ResourceExtensions[] = {".template", ".material", ".xml", ".txt", ""};

    const CheckedEntries& checked_;
    std::set<std::string, std::less<>> animations_;
    engine::StringMap<const engine::Atlas*> indexes_;
};

void CheckNames(const engine::XmlNode& root, Lookup& lookup) {
    ForEachNameIn(root, [&](NameKind kind, const std::string& name, const engine::XmlNode& entry) {
        if (!lookup.Exists(kind, name)) entry.Fail(fmt::format("there is no {} \"{}\"", NameOf(kind), name));
    });
}

// The names that the code asks for by itself: the title's backdrop and tune, the world map, a cave's walls...
void CheckNamesInCode(Lookup& lookup) {
    ForEachNameInCode([&](NameKind kind, const std::string& name) {
        if (!lookup.Exists(kind, name))
            throw engine::Error("The game's code asks for the {} \"{}\", and there is none", NameOf(kind), name);
    });
}

}  // namespace

void LoadCatalogues() {
    for (const auto load :
         {ActorFactory::LoadBlueprints, DungeonFactory::LoadBlueprints, QuestFactory::LoadBlueprints,
          DialogFactory::LoadBlueprints, ClassManager::Init, BuildingManager::Init, EncounterManager::Init}) {
        engine::Guarded("", load);
    }
}

std::shared_ptr<const DataFilesRead> ReadDataFiles() {
    auto read = std::make_shared<DataFilesRead>();
    CheckedEntries& checked = *read;
    std::vector<engine::XmlDocument>& documents = read->Documents;
    for (const DataFile& file : DataFiles) {
        const std::string resource = fmt::format("Data/{}", file.Name);
        const std::optional<std::string> text = engine::Resources::LoadText(resource);
        if (!text || text->empty()) {
            throw engine::Error("Could not load {}.{}... ({} is missing or cannot be read)", file.Name,
                                file.Xml ? "xml" : "txt", resource);
        }
        if (file.Xml) documents.push_back(engine::XmlDocument::Parse(*text, resource));
        ThrowFirstError([&] { file.ReadEntries(*text, checked); });
    }
    return read;
}

void CheckNamesInData(const DataFilesRead& read) {
    Lookup lookup(read);
    for (const engine::XmlDocument& document : read.Documents) {
        ThrowFirstError([&] { CheckNames(document.Root(), lookup); });
    }
    CheckNamesInCode(lookup);
}

void CheckDataFiles() { CheckNamesInData(*ReadDataFiles()); }

}  // namespace QuillonAdventures
