// Fingers on the town: panning, zooming and tapping.
#include <algorithm>

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/run/ActorPhysics.h"
#include "engine/base/Strings.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/scene/Collider.h"
#include "presentation/Bone.h"
#include "presentation/SpriteManager.h"
#include "town/TownController.h"
#include "town/buildings/BuildingMenu.h"
#include "town/decorate/ViewDecorate.h"
#include "town/map/TownCell.h"
#include "town/map/TownMap.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

namespace {

// Limits for the camera's Size, which is half the height of the view: from 384 units of town, top
// to bottom, up to 768. A smaller Size means a closer look.
constexpr float NearestZoom = 192;
constexpr float FarthestZoom = 384;

// What brings low..high inside min..max. When it cannot fit, the upper ends meet.
float ShiftInto(float low, float high, float min, float max) {
    // With limits 0 and 100, a span of 50 to 120 gives -20, one of -10 to 90 gives 10, and one
    // that fits gives 0.
    if (high > max) return max - high;
    return low < min ? min - low : 0;
}

Actor* BuildingPaintedAt(engine::Object object, Vector2 worldPoint) {
    // The tag leads from a picked object to its actor. Objects without one, such as the ground,
    // and dead buildings give null.
    const auto* tag = object.Get<HitTestTag>();
    const auto* picture = object.Get<engine::Drawable>();
    if (!tag || !tag->ParentActor || !tag->ParentActor->HasPart("Building") || tag->ParentActor->Dead) return nullptr;
    // The pixel test comes last, for pictures that are shown. A tap on an empty corner of the
    // picture so falls through to whatever lies behind it.
    return picture && picture->Enabled && SpriteManager::PixelPerfectHitTest(worldPoint, object) ? tag->ParentActor
                                                                                                 : nullptr;
}

}  // namespace

// The ground stays under the finger at any zoom.
void TownController::PanCamera(Vector2 fingerDelta) {
    // Size is half the visible height, hence the 2. With a Size of 300 on a screen 600 high, one
    // screen unit is one world unit; zoomed in to 200 it is two thirds of one.
    const float unitsPerScreenUnit = 2 * MainCamera().Size / engine::Screen::Height();
    // The camera moves against the finger, which makes the ground follow it.
    MainCamera().Owner().Move({-fingerDelta * unitsPerScreenUnit, 0});
    ClampMainCamera();
}

// A view wider or taller than the town reaches past its right or top edge and keeps its left or bottom edge on it.
void TownController::ClampMainCamera() {
    const Rect seen = MainCamera().VisibleArea();
    // For a town from 0 to 1000 and a view 1200 wide, the limit becomes 1200. A view from 50 to
    // 1250 is then moved by -50 and one from -100 to 1100 by 100, and both end with their left
    // edge at 0.
    const Vector2 reach = glm::max(Bounds.Max(), Bounds.Min() + seen.Size());
    MainCamera().Owner().Move(
        {ShiftInto(seen.x, seen.Max().x, Bounds.x, reach.x), ShiftInto(seen.y, seen.Max().y, Bounds.y, reach.y), 0});
}

Vector2i TownController::CheckTileHit(Vector2 screenPosition) const {
    return Map->CellAt(MainCamera().ScreenToWorld(screenPosition));
}

void TownController::OnGestureFingerDown(int finger, Vector2 position) { Views->OnFingerDown(finger, position); }

void TownController::OnGestureDragBegin(Vector2 position, Vector2) { Views->OnDragBegin(position); }

void TownController::OnGestureDragEnd(Vector2 position) { Views->OnDragEnd(position); }

void TownController::OnGestureDragMove(Vector2 position, Vector2 delta) {
    // The views get each drag first; the camera takes what they leave, and just while the world is
    // showing.
    if (!Views->OnDragMove(position, delta) && ShowsWorld()) PanCamera(delta);
}

void TownController::OnGestureSwipe(Vector2 start, engine::SwipeDirection direction, float velocity) {
    Views->OnSwipe(start, direction, velocity);
}

void TownController::OnGesturePinchMove(Vector2, Vector2, float delta) {
    if (ShowsWorld()) {
        // A positive delta brings the town closer. At the limit the rest is dropped: 200 less 20
        // gives 192.
        MainCamera().Size = std::clamp(MainCamera().Size - delta, NearestZoom, FarthestZoom);
    } else if (Views->CurrentView) {
        Views->CurrentView->OnWheel(delta);
    }
}

void TownController::OnGestureTap(Vector2 position) {
    // A tap goes to one taker, in this order: the open view, a villager's bubble, a building, the
    // ground.
    if (Views->OnTap(position) || !ShowsWorld()) return;
    const Vector2 point = MainCamera().ScreenToWorld(position);
    for (const engine::Object object : engine::Pick(point)) {
        // Bubbles carry their command as the object's name. Other names give false, and the next
        // object under the finger is tried.
        if (PerformClickCommand(object.Name())) return InputManager::ClearPresses();
    }
    // The ground is usually hit as well when a building is, so the building has to be asked first.
    if (const Hit hit = HitTest(point); hit.Building) {
        ClickBuilding(*hit.Building);
    } else if (hit.Ground) {
        const Vector2i cell = Map->CellAt(point);
        OnTileclick(cell.x, cell.y);
    }
}

TownController::Hit TownController::HitTest(Vector2 worldPoint) {
    // The smaller z is nearer the viewer. Comparing depths makes the result independent of the
    // order in which Pick lists the objects, except that the first of two at equal depth wins.
    const auto depth = [](const Actor* building) { return building->pPhysics()->Position().z; };
    Hit hit;
    for (const engine::Object object : engine::Pick(worldPoint)) {
        hit.Ground |= engine::Contains(object.Name(), "tileiso");
        Actor* building = BuildingPaintedAt(object, worldPoint);
        if (building && (!hit.Building || depth(building) < depth(hit.Building))) hit.Building = building;
    }
    return hit;
}

bool TownController::PerformClickCommand(std::string_view command) {
    const auto clickBubble = [&](std::string_view prefix, std::string_view event) {
        // What follows the prefix is the villager's ID. If no such villager is left, the result is
        // false and the tap goes on to whatever else lies there.
        const std::optional<std::string> id = engine::AfterPrefix(command, prefix);
        Actor* villager = id ? VillagersByID.Get(*id) : nullptr;
        if (!villager || villager->bDestroyed) return false;
        villager->FireEvent(event);
        return true;
    };
    return clickBubble("TapCommand-ClickThoughtBubble:", "ThoughtBubbleClicked") ||
           clickBubble("TapCommand-ClickQuestBubble:", "QuestBubbleClicked");
}

void TownController::ClickBuilding(Actor& building) {
    // While decorating, the click belongs to that view: the building gets no event and opens no
    // menu.
    if (IsCurrentView("Decorate")) return Views->GetView<ViewDecorate>()->ClickBuilding(&building);
    // A part of the building can end the click here by making the event return false.
    if (!building.FireEvent("OnClickBuilding")) return;
    if (Rules::BuildingBeingBuilt(building.ID)) {
        // A building under construction has no menu. A tap completes it once its time is up and
        // does nothing before that.
        if (Rules::BuildBuiltSecondsRemaining(building.ID) <= 0) Rules::FinishBuildingConstruction(building.ID, true);
    } else if (BuildingMenu::Open(building, "GetRadialActions")) {
        // Noted just when a menu has really opened, because OnCommand applies the chosen entry to
        // this building.
        LastMenuActor = &building;
        InputManager::ClearPresses();  // the "Accept" that opened the menu does nothing more
    }
}

void TownController::OnTileclick(int x, int y) {
    // A tap that misses the painted building but lands on its cell still counts as a click on it.
    // The cell must be on the map; OnGestureTap comes here after a hit on the ground mesh.
    if (Actor* building = Map->GetCell(x, y)->Building) {
        ClickBuilding(*building);
    } else if (IsCurrentView("Decorate")) {
        Views->GetView<ViewDecorate>()->ClickTile(x, y);
    }
}

}  // namespace QuillonAdventures
