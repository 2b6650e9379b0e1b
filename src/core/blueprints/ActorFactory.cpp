#include "core/blueprints/ActorFactory.h"

#include <unordered_map>
#include <utility>

#include "core/Actor.h"
#include "core/IPart.h"
#include "presentation/Skeleton.h"

namespace QuillonAdventures {
namespace {

// A setting that cannot be read keeps its default.
void WriteSetting(IPart& part, const PartSetting& setting, const std::string& text) {
    try {
        setting.Write(part, text);
    } catch (const std::exception& error) {
        Log::Error("Field write failed Blueprint={} Name={} Value={} : {}", part.ParentObject().Blueprint, setting.Name,
                   text, error.what());
    }
}

// How to make one part of a blueprint: its class, and each setting that the blueprint gives, fields first.
struct PartRecipe {
    const PartInfo* Type = nullptr;
    std::vector<std::pair<const PartSetting*, const std::string*>> Settings;
};

void AddSettings(PartRecipe& recipe, const std::vector<PartSetting>& settings, const GamePartBlueprint& entry) {
    for (const PartSetting& setting : settings) {
        if (const std::string* text = entry.Parameters.Find(setting.Name)) recipe.Settings.emplace_back(&setting, text);
    }
}

// Every class is looked up first, so that no part registers on an actor that will never be finished. Gives the
// recipes in the order of the parts, or nothing.
std::vector<PartRecipe> Recipes(const ActorBlueprint& blueprint) {
    std::vector<PartRecipe> recipes;
    recipes.reserve(blueprint.Parts.size());
    for (const auto& [name, entry] : blueprint.Parts) {
        const PartInfo* type = PartRegistry::Require(name);
        if (!type) return {};
        PartRecipe& recipe = recipes.emplace_back(PartRecipe{type, {}});
        AddSettings(recipe, type->Fields, entry);
        AddSettings(recipe, type->Properties, entry);
    }
    if (blueprint.Parts.Contains("ActorPhysics")) return recipes;
    Log::Error("Data/Blueprints: {} has no ActorPhysics, so it cannot be an actor", blueprint.Name);
    return {};
}

// The recipes of the catalogue's records, worked out at the first actor of each. A record that cannot be made is
// not kept, so that every request for it is logged as before.
const std::vector<PartRecipe>& CachedRecipes(const ActorBlueprint& blueprint) {
    static std::unordered_map<const ActorBlueprint*, std::vector<PartRecipe>> known;
    static std::uint64_t edition = 0;
    if (edition != ActorFactory::Edition()) {
        known.clear();
        edition = ActorFactory::Edition();
    }
    if (const auto found = known.find(&blueprint); found != known.end()) return found->second;
    static std::vector<PartRecipe> failed;
    failed = Recipes(blueprint);
    if (failed.empty()) return failed;
    return known.emplace(&blueprint, std::move(failed)).first->second;
}

Actor* Build(const ActorBlueprint& blueprint, const std::vector<PartRecipe>& recipes) {
    if (recipes.empty()) return nullptr;
    Actor* actor = Make<Actor>();
    actor->Blueprint = blueprint.Name;
    for (const auto& [name, value] : blueprint.Props) actor->Property[name] = value;
    for (const PartRecipe& recipe : recipes) {
        IPart* part = recipe.Type->Make();
        part->SetParentObject(*actor);
        for (const auto& [setting, text] : recipe.Settings) WriteSetting(*part, *setting, *text);
        actor->AddPart(part);
        if (recipe.Type->FinalizeBuild) recipe.Type->FinalizeBuild(*part);
    }
    return actor;
}

}  // namespace

Actor* ActorFactory::CreateObject(const ActorBlueprint& blueprint, int /*bonusModChance*/, int /*setModNumber*/) {
    return Build(blueprint, Recipes(blueprint));
}

Actor* ActorFactory::CreateActor(std::string_view name) {
    const ActorBlueprint* blueprint =
        engine::Contains(name, "{") ? GetBlueprint(engine::ReplaceAll(name, "{mod:1}", "")) : GetBlueprint(name);
    if (blueprint) return CreateActor(*blueprint);
    ++ObjectsCreated;
    return nullptr;
}

Actor* ActorFactory::CreateActor(const ActorBlueprint& record) {
    ++ObjectsCreated;
    Actor* actor = Build(record, CachedRecipes(record));
    if (!actor) return nullptr;

    const std::string* image = record.Tags.Find("Image_Default");
    actor->InitSkeleton(!image || image->empty() ? "BaseAtlas1,Blank" : *image);
    actor->FireEvent("ObjectCreated");
    if (record.HasTag("SpawnFlipped")) actor->GetSkeleton().SetFlip(SkeletonAnimationFlipSetting::Flipped);
    return actor;
}

}  // namespace QuillonAdventures
