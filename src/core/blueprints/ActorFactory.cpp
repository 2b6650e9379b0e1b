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

// Every class is looked up first, so that no part registers on an actor that will never be finished.
bool CanBuild(const ActorBlueprint& blueprint) {
    for (const auto& [name, entry] : blueprint.Parts) {
        if (!PartRegistry::Require(name)) return false;
    }
    if (blueprint.Parts.Contains("ActorPhysics")) return true;
    Log::Error("Data/Blueprints: {} has no ActorPhysics, so it cannot be an actor", blueprint.Name);
    return false;
}

void AttachPart(Actor& actor, const GamePartBlueprint& entry) {
    const PartInfo& type = *PartRegistry::Find(entry.Name);
    IPart* part = type.Make();
    part->SetParentObject(actor);
    WriteSettings(*part, type.Fields, entry);
    WriteSettings(*part, type.Properties, entry);
    actor.AddPart(part);
    if (type.FinalizeBuild) type.FinalizeBuild(*part);
}

}  // namespace

Actor* ActorFactory::CreateObject(const ActorBlueprint& blueprint, int /*bonusModChance*/, int /*setModNumber*/) {
    if (!CanBuild(blueprint)) return nullptr;
    Actor* actor = Make<Actor>();
    actor->Blueprint = blueprint.Name;
    for (const auto& [name, value] : blueprint.Props) actor->Property[name] = value;
    for (const auto& [partName, entry] : blueprint.Parts) AttachPart(*actor, entry);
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
