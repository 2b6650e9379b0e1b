#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/blueprints/ActorBlueprint.h"

namespace QuillonAdventures {

class Actor;

// Holds the blueprints of "Data/Blueprints" and builds actors from them.
class ActorFactory {
public:
    // Counts the requests to make an actor by name, made or not.
    static inline std::int64_t ObjectsCreated = 0;

    // Reads the file, the first time only.
    static void LoadBlueprints();

    // Reads the file again, in place of what was read before. Without bInherit, "Inherits" passes nothing on;
    // with bLoadMods, the mods of the working folder follow (see LoadMods). bCallLoadBlueprint changes nothing.
    static void LoadBlueprints(bool bInherit, bool bCallLoadBlueprint, bool bLoadMods);

    // Reads the text in place of what was read before, as the file.
    static void LoadBlueprints(std::string_view xml);

    // Adds the blueprints of one XML document. A faulty entry is logged and skipped.
    static void ReadBlueprints(std::string_view xml);

    // Adds those of every "ObjectBlueprints_*.xml" in a folder. Each replaces any blueprint of its name, though not
    // in the children that have already inherited from it.
    static void LoadMods(const std::filesystem::path& folder);

    // Empties the catalogue and frees its records, so that LoadBlueprints reads the file again.
    static void ForgetBlueprints();

    // Changes whenever a record may have gone or been replaced: one kept from an earlier edition must be looked up
    // again by name.
    static std::uint64_t Edition();

    // In file order. Records stay where they are until the catalogue is emptied.
    static const std::vector<const ActorBlueprint*>& Blueprints();

    // Both give null for an unknown name; GetBlueprint also logs it as an error.
    static const ActorBlueprint* FindBlueprint(std::string_view name);
    static const ActorBlueprint* GetBlueprint(std::string_view name);

    // A finished actor that stands nowhere yet. Null, with an error logged, for an unknown blueprint or part.
    // The numbers of the longer forms change nothing.
    static Actor* CreateActor(std::string_view blueprint);
    // As CreateActor, from a record of the catalogue that has already been found by its name.
    static Actor* CreateActor(const ActorBlueprint& record);
    static Actor* CreateObject(std::string_view blueprint, int /*bonusModChance*/ = 0) {
        return CreateActor(blueprint);
    }

    // An actor with its properties and parts but no picture yet, not yet told "ObjectCreated".
    static Actor* CreateObject(const ActorBlueprint& blueprint, int bonusModChance, int setModNumber);
};

}  // namespace QuillonAdventures
