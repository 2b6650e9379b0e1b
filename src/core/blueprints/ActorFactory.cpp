#include "core/blueprints/ActorFactory.h"

#include "core/Actor.h"
#include "core/IPart.h"
#include "presentation/Skeleton.h"

namespace QuillonAdventures {
namespace {

// A setting that cannot be read keeps its default.
void WriteSettings(IPart& part, const std::vector<PartSetting>& settings, const GamePartBlueprint& entry) {
    for (const PartSetting& setting : settings) {
        const std::string* text = entry.Parameters.Find(setting.Name);
        if (!text) continue;
        try {
            setting.Write(part, *text);
        } catch (const std::exception& error) {
            Log::Error("Field write failed Blueprint={} Name={} Value={} : {}", part.ParentObject().Blueprint,
                       setting.Name, *text, error.what());
        }
    }
}

// Every class is looked up first, so that no part registers on an actor that will never be finished. Gives the
// classes in the order of the parts, or nothing.
std::vector<const PartInfo*> PartTypes(const ActorBlueprint& blueprint) {
    std::vector<const PartInfo*> types;
    types.reserve(blueprint.Parts.size());
    for (const auto& [name, entry] : blueprint.Parts) {
        const PartInfo* type = PartRegistry::Require(name);
        if (!type) return {};
        types.push_back(type);
    }
    if (blueprint.Parts.Contains("ActorPhysics")) return types;
    Log::Error("Data/Blueprints: {} has no ActorPhysics, so it cannot be an actor", blueprint.Name);
    return {};
}

void AttachPart(Actor& actor, const PartInfo& type, const GamePartBlueprint& entry) {
    IPart* part = type.Make();
    part->SetParentObject(actor);
    WriteSettings(*part, type.Fields, entry);
    WriteSettings(*part, type.Properties, entry);
    actor.AddPart(part);
    if (type.FinalizeBuild) type.FinalizeBuild(*part);
}

}  // namespace

Actor* ActorFactory::CreateObject(const ActorBlueprint& blueprint, int /*bonusModChance*/, int /*setModNumber*/) {
    const std::vector<const PartInfo*> types = PartTypes(blueprint);
    if (types.empty()) return nullptr;
    Actor* actor = Make<Actor>();
    actor->Blueprint = blueprint.Name;
    for (const auto& [name, value] : blueprint.Props) actor->Property[name] = value;
    auto type = types.begin();
    for (const auto& [partName, entry] : blueprint.Parts) AttachPart(*actor, **type++, entry);
    return actor;
}

Actor* ActorFactory::CreateActor(std::string_view name) {
    ++ObjectsCreated;
    const ActorBlueprint* blueprint =
        engine::Contains(name, "{") ? GetBlueprint(engine::ReplaceAll(name, "{mod:1}", "")) : GetBlueprint(name);
    Actor* actor = blueprint ? CreateObject(*blueprint, 0, 0) : nullptr;
    if (!actor) return nullptr;

    const std::string image = blueprint->GetTag("Image_Default");
    actor->InitSkeleton(image.empty() ? "BaseAtlas1,Blank" : image);
    actor->FireEvent("ObjectCreated");
    if (blueprint->HasTag("SpawnFlipped")) actor->GetSkeleton().SetFlip(SkeletonAnimationFlipSetting::Flipped);
    return actor;
}

}  // namespace QuillonAdventures
