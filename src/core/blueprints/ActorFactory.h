#pragma once

#include <filesystem>
#include <string_view>

#include "core/blueprints/ActorBlueprint.h"

namespace QuillonAdventures {

class Actor;

// Holds the blueprints of "Data/Blueprints" and builds actors from them.
class ActorFactory {
public:
    // Reads the file, the first time only.
    static void LoadBlueprints();

    // Adds the blueprints of one XML document. A faulty entry is logged and skipped.
    static void ReadBlueprints(std::string_view xml);

    // Adds those of every "ObjectBlueprints_*.xml" in a folder. Each replaces any blueprint of its name, though not
    // in the children that have already inherited from it.
    static void LoadMods(const std::filesystem::path& folder);

    // Empties the catalogue, so that LoadBlueprints reads the file again.
    static void ForgetBlueprints();

    // In file order. Records stay where they are for the whole run.
    static const std::vector<const ActorBlueprint*>& Blueprints();

    // Both give null for an unknown name; GetBlueprint also logs it as an error.
    static const ActorBlueprint* FindBlueprint(std::string_view name);
    static const ActorBlueprint* GetBlueprint(std::string_view name);

    // A finished actor that stands nowhere yet. Null, with an error logged, for an unknown blueprint or part.
    static Actor* CreateActor(std::string_view blueprint);
    static Actor* CreateObject(std::string_view blueprint) { return CreateActor(blueprint); }
};

}  // namespace QuillonAdventures
