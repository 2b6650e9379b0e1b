// The "content" command. That no picture is blank is the baker's concern: it refuses to make one.

#include "core/blueprints/ActorFactory.h"
#include "dungeon/map/DungeonFactory.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisFile.h"
#include "engine/render/Material.h"
#include "engine/render/Plate.h"
#include "engine/render/Template.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"
#include "playtest/Commands.h"
#include "playtest/content/Ledger.h"
#include "presentation/SoundManager.h"

namespace QuillonAdventures::Playtest {
namespace {

// About three percent of full scale.
constexpr int QuietestAudiblePeak = 1000;  // of 32767

// Decodes the clip piece by piece and stops at the first loud enough sample, so only quiet clips
// are read to the end.
bool IsAudible(const engine::AudioClip& clip) {
    engine::VorbisFile file(clip.File());
    std::vector<std::int16_t> samples(8192);
    while (file.Read(samples) > 0) {
        // The whole buffer is scanned even after a short read. What is left over at its end comes
        // from the read before, which was already found too quiet, or is still zero.
        if (std::ranges::max(samples) >= QuietestAudiblePeak) return true;
    }
    return false;
}

void CheckSoundsAreHeard(const Ledger& ledger) {
    for (const std::string& name : ledger.Names(ContentKind::Sound)) {
        const engine::AudioClip* clip = SoundManager::GetClip(name);
        if (!clip) {
            Log::Error("The sound {} cannot be played", name);
        } else if (!IsAudible(*clip)) {
            Log::Error("The sound {} is silent", name);
        }
    }
}

// Templates, fonts and materials name pictures of their own.
void LoadPrefabs(Ledger& ledger) {
    for (const std::string& path : ledger.Names(ContentKind::Resource)) {
        // Resource names are stocked without their extension, so the kind of file is found by
        // asking which extension exists for the path.
        const auto is = [&](std::string_view extension) { return engine::Resources::Locate(path, extension); };
        engine::Guarded(path + ": ", [&] {
            if (is(".material")) {
                const engine::Texture* image = engine::Material::Load(path).Image;
                // The stock holds names without "@2x", so the mention must drop it too or it would
                // match nothing.
                if (image) ledger.Mention(engine::ReplaceAll(image->Name(), "@2x", ""));
            } else if (is(".template") || is(".font")) {
                const engine::Object made = engine::Instantiate(path);
                const auto* plate = made.Get<engine::Plate>();
                // Both the plate and its picture may be absent. The object is made only to read
                // this name and is destroyed straight after.
                if (plate && plate->Picture()) ledger.Mention(plate->Picture()->Name);
                made.Destroy();
            }
        });
    }
}

// Tiles and a level's own actors are chosen by code, so the surest check is to build every level.
int BuildEveryLevel(Driver& driver) {
    int levels = 0;
    DungeonFactory::LoadBlueprints();
    for (const auto& [id, dungeon] : DungeonFactory::Dungeons()) {
        // Each dungeon gets a new game at its own difficulty, which all its levels then share.
        driver.NewGame(DifficultyOf(id));
        for (const auto& [number, level] : dungeon.LevelBlueprints) {
            // The count of errors before and after tells whether this level raised any: 3 before
            // and 5 after prints the line that names the level. The level is counted either way.
            const std::size_t errors = driver.Logged.Errors.size();
            engine::Guarded("", [&] { driver.EnterDungeon(id, "Farmer", number); });
            if (driver.Logged.Errors.size() > errors) fmt::print(stderr, "  in level {} of {}\n", number, id);
            ++levels;
        }
    }
    return levels;
}

// A blueprint needs just one of these tags to be an item; a name without a blueprint is none.
bool IsItem(const std::string& name) {
    const ActorBlueprint* blueprint = ActorFactory::FindBlueprint(name);
    const auto tags = {"IsWeapon", "IsArmor", "IsAccessory", "IsConsumable"};
    return blueprint && std::ranges::any_of(tags, [&](const char* tag) { return blueprint->HasTag(tag); });
}

// Atlas pages and font images are left out, since they are used through their sprites and letters
// and not by their own path.
bool IsPlainImage(const std::string& path) {
    return !path.starts_with("_Atlases/") && !path.starts_with("Fonts/") && engine::Texture::Find(path);
}

int ListUnused(const Ledger& ledger) {
    using enum ContentKind;
    int unused = 0;
    for (const ContentKind kind : {Dialog, Blueprint, Sprite, Resource, Animation, Sound}) {
        for (const std::string& name : ledger.Names(kind)) {
            if (ledger.IsUsed(kind, name)) continue;
            // Blueprints that are not items, and resources that are not plain images, are passed
            // over: that nothing names them is no sign that they are unused.
            if ((kind == Blueprint && !IsItem(name)) || (kind == Resource && !IsPlainImage(name))) continue;
            fmt::print("Nothing uses the {} \"{}\"\n", NameOf(kind), name);
            ++unused;
        }
    }
    return unused;
}

}  // namespace

// The order matters. Second looks depend on which sprites are already used, so they follow the
// names from code and data, and LoadPrefabs must add its mentions before ListUnused reads the
// ledger. Building the levels comes last; it reports through the driver's log and adds nothing to
// the ledger.
void CheckContent(Driver& driver, Report& report, const std::filesystem::path& sourceFolder) {
    Ledger ledger;
    RequireComputedNames(ledger);
    CheckTheGamesList(RequireNamesInCode(ledger, sourceFolder), NamesWrittenInCode());
    RequireNamesInData(ledger);
    RequireSecondLooks(ledger);
    LoadPrefabs(ledger);
    CheckSoundsAreHeard(ledger);

    report.Number("names", ledger.RequiredCount());
    report.Number("unused", ListUnused(ledger));
    report.Number("levels", BuildEveryLevel(driver));
}

}  // namespace QuillonAdventures::Playtest
