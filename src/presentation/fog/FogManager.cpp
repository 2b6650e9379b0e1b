/*
 * Keeps the scene's fog layers and lit actors, and passes level, sight, removal and frame events
 * to the layers in the order they were created. A fog of war over cells that another one already
 * covers follows that one; otherwise it may take up the cover of the fog just cleared. For that,
 * clearing comes first, then creating, and BeginLevel last, since it forgets the cleared fog.
 */
#include "presentation/fog/FogManager.h"

#include "core/Actor.h"
#include "presentation/fog/FogLayer.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures::FogManager {
namespace {

SceneLocal<std::vector<FogLayer*>> Layers;
SceneLocal<std::vector<Actor*>> LitActors;
SceneLocal<engine::Object> LastFog;  // the first fog of war just cleared, whose cover the next may take up

const FogOfWarLayer* FogOfWarOver(Vector2i cells) {
    for (const FogLayer* layer : Layers.Get()) {
        const auto* fog = dynamic_cast<const FogOfWarLayer*>(layer);
        if (fog && fog->Cells() == cells) return fog;
    }
    return nullptr;
}

FogLayer& AddLayer(engine::Object object, Vector2i cells, FogLayerType type) {
    if (type == FogLayerType::Clouds) return object.Add<CloudLayer>(cells);
    if (type == FogLayerType::Darkness) return object.Add<DarknessLayer>(cells);
    const FogOfWarLayer* sameCells = FogOfWarOver(cells);
    FogOfWarLayer* last = nullptr;
    // The handle is emptied as it is read, so one cleared cover goes to one new fog at most. A fog
    // that follows another does not touch it.
    if (const engine::Object left = sameCells ? engine::Object{} : std::exchange(LastFog.Get(), {})) {
        last = left.Get<FogOfWarLayer>();
    }
    return object.Add<FogOfWarLayer>(cells, sameCells, last);
}

}  // namespace

void CreateFogObject(int cellsWide, int cellsHigh, float z, std::string_view image, FogLayerType type) {
    FogLayer& layer = AddLayer(engine::Object::Create("__!fog"), {cellsWide, cellsHigh}, type);
    Log::Info("{}x{}", cellsWide, cellsHigh);
    layer.Spread(image, type == FogLayerType::FogOfWar ? Vector3(0, -12, z + 100) : Vector3(0, 0, z));
    Layers->push_back(&layer);
}

void ClearFogObjects() {
    for (const FogLayer* layer : std::exchange(Layers.Get(), {})) {
        const auto* fog = dynamic_cast<const FogOfWarLayer*>(layer);
        if (fog && !LastFog.Get()) LastFog = fog->Owner();
        layer->Owner().Destroy();
    }
    LitActors->clear();
}

void BeginLevel() {
    LastFog = engine::Object{};
    for (FogLayer* layer : Layers.Get()) layer->BeginLevel();
}

void CellVisChange(int x, int y, bool visible) {
    for (FogLayer* layer : Layers.Get()) layer->CellVisChange(x, y, visible);
}

void AddObject(Actor& actor) {
    if (actor.HasTag("Lit") && std::ranges::count(LitActors.Get(), &actor) == 0) LitActors->push_back(&actor);
}

void RemoveActor(Actor& actor) {
    for (FogLayer* layer : Layers.Get()) layer->ObjectRemoved(actor);
    std::erase(LitActors.Get(), &actor);
}

void FrameUpdate() {
    const ViewManager* views = ViewManager::Manager;
    if (!views || !views->IsCurrent("Dungeon")) return;

    std::vector<Actor*>& lit = LitActors;
    // RemoveActor erases from this same list, so it is walked from the end: with three actors and
    // the second dead, the third moves to index 1, but it was checked already and index 0 comes
    // next.
    for (std::size_t i = lit.size(); i-- > 0;) {
        if (lit[i]->Dead) RemoveActor(*lit[i]);
    }
    for (FogLayer* layer : Layers.Get()) layer->FrameUpdate(lit);
}

}  // namespace QuillonAdventures::FogManager
