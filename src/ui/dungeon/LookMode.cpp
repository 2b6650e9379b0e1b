/*
 * Lets the player inspect buttons and dungeon cells with a looking glass. There are two modes: tap
 * looking, switched on and off, and drag looking, which lasts as long as the drag. Keys, touches
 * and drags all end in LookAt, which moves the glass, asks InspectButtons and then InspectDungeon
 * what lies there, and shows or closes the details pane. The inspectors pass their text through
 * the shared Details member and return the title. StopLooking ends both modes and removes glass
 * and pane.
 */
#include <algorithm>

#include "core/Actor.h"
#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "dungeon/map/Cell.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Collider.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "presentation/SpriteManager.h"
#include "ui/dungeon/TileNames.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {
namespace {

std::vector<engine::Object> InterfaceUnder(Vector2 screenPoint) {
    // Pick works in world coordinates, so the screen point first goes through the interface camera
    // and not the dungeon's.
    return engine::Pick(engine::Camera::Interface().ScreenToWorld(screenPoint));
}

// The details pane counts as well.
bool IsOnLookButton(Vector2 screenPoint) {
    return std::ranges::any_of(InterfaceUnder(screenPoint),
                               [](engine::Object hit) { return engine::Contains(hit.Name(), "Look"); });
}

// Two levels give "1: ...", "2: ...", a blank line and the description. An ability without level
// lines gives the description alone, with no blank line before it.
std::string DescribeAbility(const BaseAdventuringAbility& ability) {
    std::string text;
    int level = 0;
    for (const std::string& line : ability.GetLevelTextLines()) text += fmt::format("{}: {}\n", ++level, line);
    return text + (level > 0 ? "\n" : "") + ability.GetDescription();
}

// A fighter goes before what lies at its feet; otherwise the last to arrive wins.
Actor* MostNotable(const Cell& cell) {
    Actor* found = nullptr;
    for (Actor* actor : cell.Actors) {
        if (!actor->Visible() || !actor->HasTag("Look")) continue;
        // A potion that arrives after a foe is passed over, since only the foe has Combat. A foe
        // after a potion replaces it, and of two foes the later one stays.
        if (!found || actor->HasPart("Combat") || !found->HasPart("Combat")) found = actor;
    }
    return found;
}

}  // namespace

// Changes only the flag and the button's picture. Removing the glass is left to StopLooking.
void ViewDungeon::SetbTapLooking(bool looking) {
    bTapLooking_ = looking;
    Child<ButtonControl>("Look").SetImage(looking ? "BaseAtlas1,button_investigate_selected"
                                                  : "AdventureUIAtlas1,button_investigate");
}

// The glass is dragged off its button.
void ViewDungeon::SetbDragLooking(bool looking) {
    bDragLooking_ = looking;
    Child<ButtonControl>("Look").Sprite().SetColor(looking ? Colors::Clear : Colors::White);
}

// By key or controller, which have no pointer: the glass starts beside the hero.
void ViewDungeon::ToggleLooking() {
    // A second press switches looking off again.
    if (bTapLooking_) return StopLooking();
    SetbTapLooking(true);
    const Cell& here = *AdventureController::Player()->CurrentCell();
    const Cell* east = here.GetCellFromDirection("E");
    // With no cell to the east, as at the edge of the map, the glass starts on the hero's own
    // cell.
    LookAtCell(east ? *east : here);
}

// Ends either mode without asking which is on. Both setters are needed, because one restores the
// button's picture and the other its colour.
void ViewDungeon::StopLooking() {
    SetbTapLooking(false);
    SetbDragLooking(false);
    CloseLookingGlass();
}

void ViewDungeon::LookAtCell(const Cell& cell) {
    // Tells OnMove that the glass already has a place, so the next direction steps on from LastPos
    // and does not start again at the hero.
    bFocused_ = true;
    LookAt(engine::Camera::Main().WorldToScreen(cell.Center));
}

void ViewDungeon::LookAt(Vector2 screenPoint) {
    constexpr float GlassDepth = -1200;  // over the buttons, under the details
    // The clamped point is what is kept, so pressing on against the screen's edge builds up no
    // hidden distance, and the first step back moves the glass at once.
    LastPos = glm::clamp(screenPoint, Vector2(0), engine::Screen::Size());
    if (!lookingGlass_)
        lookingGlass_ = SpriteManager::CreateSprite("BaseAtlas1,investigate_icon", engine::Anchor::MiddleCenter);
    lookingGlass_.SetPosition({Vector2(engine::Camera::Interface().ScreenToWorld(LastPos)), Depth + GlassDepth});

    // Buttons are asked first because they lie over the dungeon; a cell beneath one is not
    // described while the button has a title to give.
    std::optional<std::string> title = InspectButtons(LastPos);
    if (!title) title = InspectDungeon(LastPos);
    // Something with a title but no text opens no pane, and closes one left from the previous
    // point.
    if (title && !Details.empty()) {
        MoveDetails(LastPos, Details, *title);
    } else {
        CloseDetails();
    }
}

// Both set the Details of what they find, and give its title.
std::optional<std::string> ViewDungeon::InspectButtons(Vector2 screenPoint) {
    const AdventureController& run = *AdventureController::Controller();
    for (const engine::Object& hit : InterfaceUnder(screenPoint)) {
        // An item slot for which no blueprint is found gives null, and the search goes on with the
        // next object under the point.
        if (const ActorBlueprint* item =
                hit.Name() == "Command-Item" ? ActorFactory::FindBlueprint(run.ItemSlot()) : nullptr) {
            // A button is no actor, so the one looked at before is let go.
            LookingAt = nullptr;
            Details = item->GetTag("Text");
            return item->GetTag("DisplayName");
        }
        const auto command = engine::AfterPrefix(hit.Name(), "Command-Ability_");
        if (const BaseAdventuringAbility* ability = command ? run.PlayerClass->FindAbility(*command) : nullptr) {
            LookingAt = nullptr;
            bLookedAtAbility = true;
            // The ability with an empty ID is the plain attack and gets fixed words in place of
            // its own name and description.
            const bool melee = ability->GetID().empty();
            Details = melee ? "Deals base damage to an enemy next to you." : DescribeAbility(*ability);
            return melee ? "Melee Attack" : ability->GetName();
        }
    }
    return std::nullopt;
}

std::optional<std::string> ViewDungeon::InspectDungeon(Vector2 screenPoint) {
    const Cell* cell = CellAtScreenPoint(screenPoint);
    Actor* actor = cell ? MostNotable(*cell) : nullptr;
    // Details keeps its old text here; LookAt tests the title first, so that text is not shown.
    if (!actor) return std::nullopt;
    LookingAt = actor;
    Details = actor->GetTag("Look");
    return actor->DisplayName();
}

// The pane opens from the point towards the middle of the screen, and is as tall as what it says.
void ViewDungeon::MoveDetails(Vector2 screenPoint, std::string_view text, std::string_view title) {
    constexpr float Margin = 25, TextTop = 95, TextRoom = 120, WrapMargin = 40;
    const bool phone = Rules::IsSmallFormFactor();
    const float halfHeight = ViewControl::ScreenHeight() / 2, halfWidth = ViewControl::ScreenWidth() / 2;
    // Turns screen pixels into view units by the ratio of heights. With a view 800 high on a
    // screen of 1600, (1000, 600) becomes (500, 300).
    const Vector2 point = screenPoint * (ViewControl::ScreenHeight() / engine::Screen::Height());
    const float width = phone ? halfWidth : halfWidth - 50, tallest = halfHeight - 50;

    // The pane is made once and then reused while the glass moves; the lines after this block
    // fill, size and place it each time.
    if (!HasChild("LookDetails")) {
        const ViewLabelSize size = phone ? Medium : Small;
        auto& pane = Add<ImagePanelControl>("LookDetails", "GenericDialog", BotLeft, Vector3(point, 0),
                                            "LookDetailsPane", width, tallest);
        pane.Add<ViewLabel>("Title", "", size, TopCenter, Vector3(0, -Margin, -1)).SetBrown();
        pane.Add<ViewLabel>("Text", "", size, TopLeft, Vector3(Margin, -TextTop, -1)).Font().Align =
            engine::TextAlign::Left;
        pane.Enable();
    }
    auto& pane = Child<ImagePanelControl>("LookDetails");
    pane.Child<ViewLabel>("Title").SetWrappedText(title, width - WrapMargin);
    auto& body = pane.Child<ViewLabel>("Text");
    body.SetWrappedText(text, width - WrapMargin);
    // The text has to be wrapped before this, since its height decides the pane's: 80 units of
    // text make a pane of 200.
    pane.SetSize(width, body.Height + TextRoom);

    // A pane taller than half the screen less 50 is shifted back across the middle. With a half
    // height of 400 the limit is 350, so a pane of 400 gets -50: from a point at 200 its bottom
    // sits at 150. The next line limits the shift so that, from a point at 30, the bottom stops at
    // 0.
    float lift = pane.Height > tallest ? tallest - pane.Height : 0;
    if (lift + point.y < 0) lift = -point.y;
    // The offset is the pane's lower left corner, so a point in the right or upper half has the
    // pane's width or height taken off, and the pane opens to the left or downwards.
    const float x = point.x < halfWidth ? point.x : point.x - width;
    const float y = point.y < halfHeight ? point.y + lift : point.y - pane.Height - lift;
    pane.Offset = {x - xOffset, y, -1500};
    pane.InternalLayout();
}

void ViewDungeon::CloseDetails() { Panel->RemoveChild("LookDetails"); }

void ViewDungeon::CloseLookingGlass() {
    bFocused_ = false;
    LookingAt = nullptr;
    // The handle is emptied as the sprite is destroyed, so the next LookAt sees none and makes a
    // new glass.
    std::exchange(lookingGlass_, {}).Destroy();
    CloseDetails();
}

// While looking, the glass moves instead of the hero.
bool ViewDungeon::OnMove(std::string_view direction) {
    constexpr float Step = 64;
    // True leaves the move to the hero; false, further down, says that the glass has used it.
    if (!bTapLooking_) return true;
    if (bFocused_) {
        const Vector2i way = Rules::DirectionOffset(direction);
        // Steps 64 pixels on the screen, not one cell, so the glass can also reach the buttons.
        // The first move after looking was switched on by tap goes to the cell next to the hero
        // instead.
        LookAt(LastPos + Step * Vector2(way.x, way.y));
    } else {
        const Cell& here = *AdventureController::Player()->CurrentCell();
        const Cell* next = here.GetCellFromDirection(direction);
        LookAtCell(next ? *next : here);
    }
    return false;
}

bool ViewDungeon::OnFingerDown(int, Vector2 position) {
    // Outside tap looking the touch is not claimed. Within it, a touch on the button or the pane
    // ends looking, and one elsewhere moves the glass.
    if (!bTapLooking_) return false;
    if (IsOnLookButton(position)) {
        StopLooking();
    } else {
        LookAt(position);
    }
    return true;
}

bool ViewDungeon::OnDragBegin(Vector2 position) {
    if (!bTapLooking_ && IsOnLookButton(position)) SetbDragLooking(true);
    // Places the glass at once, without waiting for the first movement, and returns false when
    // neither mode is on.
    return OnDragMove(position, {});
}

bool ViewDungeon::OnDragMove(Vector2 position, Vector2) {
    if (!bTapLooking_ && !bDragLooking_) return false;
    LookAt(position);
    return true;
}

bool ViewDungeon::OnDragEnd(Vector2) {
    // Releasing ends only drag looking; in tap looking the glass stays where the drag left it.
    if (!bDragLooking_) return false;
    StopLooking();
    return true;
}

}  // namespace QuillonAdventures
