/*
 * Lets the player aim an ability and hands the target to a callback. Shape and the callbacks have
 * to be set before the view is entered, and LeaveView drops the callbacks again, so they serve a
 * single visit. Taps, compass and keys all arrive in OnCommand; Select turns them into a cell, an
 * area or a line and highlights it, and OnOk or Cancel ends the aiming. Selected is Nowhere until
 * a target is accepted, and bOKFired_ stops a second firing.
 */
#include "ui/dungeon/ViewTargetedAbility.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Strings.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "presentation/SpriteManager.h"
#include "ui/dungeon/Compass.h"
#include "ui/dungeon/TileNames.h"
#include "ui/framework/Controls.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {
namespace {

using AimShape = TargetedAbilityShape;

bool IsAreaShape(AimShape shape) { return shape == AimShape::Circle || shape == AimShape::Square; }

Vector2i AimOrigin() {
    const Cell& cell = *AdventureController::Player()->CurrentCell();
    return {cell.x, cell.y};
}

// A callback may leave the view, which drops it.
template <class Callback, class... Args>
void CallCopyOf(Callback callback, Args... args) {
    if (callback) callback(args...);
}

}  // namespace

void ViewTargetedAbility::CreateControls() {
    AddTickButton(*Panel, "OKButton", BotLeft, {10, 10, 0}, "Command-Ok");
    AddCrossButton(*Panel, "CancelButton", BotLeft, {135, 10, 0}, "Command-Back");
    Compass{.CentreCommand = "DownCommand-Back", .ArrowCommand = "DownCommand-Target", .CentreScale = 1}.AddTo(*this);
}

void ViewTargetedAbility::EnterView() {
    bOKFired_ = false;
    Selected = Nowhere;
    // Aiming at a cell starts beside the hero. Select may refuse that cell, for instance when it
    // is not visible, and then Selected stays Nowhere.
    if (Shape == AimShape::Cell) Select(AimOrigin().x + 1, AimOrigin().y);
}

// A direction is chosen on the compass alone, a cell there or by a tap, and the other shapes by taps alone.
void ViewTargetedAbility::OnEnabled() {
    const engine::Object centre = (*this)["Wait"].Element("ButtonFace");
    if (Shape == AimShape::Direction) {
        SpriteManager::SetSprite(centre, "TownUIAtlas1,cross");
        centre.SetName("DownCommand-Back");
        (*this)["OKButton"].Disable();
        (*this)["CancelButton"].Disable();
    } else if (Shape == AimShape::Cell) {
        SpriteManager::SetSprite(centre, "TownUIAtlas1,tick");
        centre.SetName("DownCommand-Target_");
    } else {
        // The compass goes and the two buttons stay. Direction keys still reach these shapes
        // through Update and OnCompass.
        for (const auto& [id, control] : Controls()) {
            if (!id.ends_with("Button")) control->Disable();
        }
    }
}

void ViewTargetedAbility::LeaveView() {
    ClearHighlights();
    OnSelected = nullptr;
    OnSelectedDirection = nullptr;
    OnCancelled = nullptr;
    Ability = nullptr;
    bOKFired_ = false;
}

void ViewTargetedAbility::Update() {
    ViewControl& ok = (*this)["OKButton"];
    if (const bool chosen = Selected != Nowhere; chosen != ok.bEnabled) chosen ? ok.Enable() : ok.Disable();

    constexpr std::pair<const char*, const char*> Keys[] = {
        {"North", "TargetN"}, {"West", "TargetW"}, {"East", "TargetE"}, {"South", "TargetS"},
        {"Wait", "Target_"},  {"Accept", "Ok"},    {"Back", "Cancel"}};
    // One action at most is carried out per update, the first in the table's order. The loop stops
    // there because the command may have left the view.
    for (const auto& [action, command] : Keys) {
        if (!InputManager::GetInputDown(action)) continue;
        OnCommand(command);
        break;
    }
}

bool ViewTargetedAbility::OnCommand(std::string_view command) {
    if (command == "Ok") {
        OnOk();
    } else if (command == "Cancel" || command == "Back") {
        Cancel();
    } else if (const auto tile = ParseTileCommand(command)) {
        OnTileTapped(*tile);
    } else if (const auto direction = engine::AfterPrefix(command, "Target")) {
        OnCompass(*direction);
    } else if (const auto name = engine::AfterPrefix(command, "Ability_")) {
        if (auto* ability = AdventureController::Controller()->PlayerClass->FindAbility(*name)) ability->OnClicked();
    } else {
        return false;
    }
    return true;
}

// A second tap on the middle of an area confirms it.
void ViewTargetedAbility::OnTileTapped(Vector2i tile) {
    if (IsAreaShape(Shape) && tile == Selected) return OnOk();
    Select(tile.x, tile.y);
}

// "_" is the compass's centre.
void ViewTargetedAbility::OnCompass(const std::string& direction) {
    // With nothing selected, as when a direction is aimed, OnOk cancels instead.
    if (direction == "_") return OnOk();
    if (Shape == AimShape::Direction) return CallCopyOf(OnSelectedDirection, direction);
    // Cells and areas move on from the last selection, so pressing an arrow twice goes two steps.
    // Lines are measured from the hero each time, so the second press gives the same cell again,
    // which SelectLine takes as a confirmation.
    const bool roams = Shape == AimShape::Cell || IsAreaShape(Shape);
    const Vector2i from = roams && Selected != Nowhere ? Selected : AimOrigin();
    const Vector2i step = Rules::DirectionOffset(direction);
    Select(from.x + step.x, from.y + step.y);
}

void ViewTargetedAbility::Cancel() {
    // The callback has to run before the view changes, since LeaveView clears it.
    engine::Guarded("exception cancelling targeting ", [&] { CallCopyOf(OnCancelled); });
    Manager->SetView("Dungeon");
}

void ViewTargetedAbility::OnOk() {
    if (bOKFired_) return;
    if (!OnSelected || Selected == Nowhere) return Cancel();
    // A single cell may be refused, and another chosen.
    if (Shape != AimShape::Cell) {
        // From here on Select and further confirmations are ignored until the view is left or
        // entered again.
        bOKFired_ = true;
        ClearHighlights();
    }
    CallCopyOf(OnSelected, Selected.x, Selected.y);
}

void ViewTargetedAbility::OnDirection(const std::string& direction) {
    if (!std::exchange(bOKFired_, true)) CallCopyOf(OnSelectedDirection, direction);
}

void ViewTargetedAbility::Select(int x, int y) {
    const Cell* cell = AdventureController::CurrentMap_()->GetCell(x, y);
    if (bOKFired_ || !cell || !cell->Visible() || Shape == AimShape::Direction) return;
    if (Shape == AimShape::Cell) {
        Selected = {x, y};
        Highlight({Selected});
    } else if (IsAreaShape(Shape)) {
        SelectArea({x, y});
    } else {
        SelectLine({x, y});
    }
}

void ViewTargetedAbility::SelectArea(Vector2i centre) {
    Selected = centre;
    std::vector<Vector2i> cells;
    // The lower bounds stop at 1; cells beyond the far edges are left for Highlight to skip.
    // Radius 2 around (2, 6) gives x from 1 to 4 and y from 4 to 8.
    for (int x = std::max(centre.x - Radius, 1); x <= centre.x + Radius; ++x) {
        for (int y = std::max(centre.y - Radius, 1); y <= centre.y + Radius; ++y) cells.push_back({x, y});
    }
    Highlight(cells);
}

// Choosing the same direction twice confirms it.
void ViewTargetedAbility::SelectLine(Vector2i towards) {
    const Vector2i hero = AimOrigin();
    const int dx = towards.x - hero.x, dy = towards.y - hero.y;
    const int stepX = dx > 0 ? 1 : dx < 0 && dy <= 0 ? -1 : 0;
    const int stepY = dy > 0 ? 1 : dy < 0 && stepX == 0 ? -1 : 0;
    // Exactly one axis may step. The hero's own cell gives neither, and an offset of (2, 2) gives
    // both, so these choose nothing, while (3, 0) gives the step (1, 0).
    if ((stepX == 0) == (stepY == 0)) return;
    // The cell next to the hero stands for the whole direction, and it is what OnSelected
    // receives, however far away the tap was.
    const Vector2i first{hero.x + stepX, hero.y + stepY};
    if (first == Selected) return OnOk();

    Selected = first;
    SelectedSquares.clear();
    // "ahead" runs along the chosen axis and "aside" across it; a negative "ahead" lies behind the
    // hero.
    const auto take = [&](int ahead, int aside) {
        const Vector2i cell{hero.x + (stepX != 0 ? stepX * ahead : aside),
                            hero.y + (stepY != 0 ? stepY * ahead : aside)};
        if (AdventureController::CurrentMap_()->Contains(cell.x, cell.y)) SelectedSquares.push_back(cell);
    };
    for (int ahead = 1; ahead <= Range; ++ahead) {
        // A cone starts one cell wide and widens by one on each side per step, up to Radius. With
        // Range 3 and Radius 1 it has 1 + 3 + 3 cells, where a line has 3 + 3 + 3.
        const int spread = Shape == AimShape::Cone ? std::min(Radius, ahead - 1) : Radius;
        for (int aside = -spread; aside <= spread; ++aside) {
            take(ahead, aside);
            if (Shape == AimShape::MirroredLine) take(-ahead, aside);
        }
    }
    Highlight(SelectedSquares);
}

void ViewTargetedAbility::Highlight(const std::vector<Vector2i>& cells) {
    ClearHighlights();
    for (const Vector2i at : cells) {
        const Cell* cell = AdventureController::CurrentMap_()->GetCell(at.x, at.y);
        if (!cell) continue;
        highlights_.push_back(SpriteManager::CreateReusableSprite("AdventureUIAtlas1,range_target"));
        highlights_.back().SetPosition(cell->Center + Vector3(0, -24, -100));
    }
}

void ViewTargetedAbility::ClearHighlights() {
    // The sprites are reusable ones, so each is given back and then forgotten; a second call finds
    // an empty list and releases nothing twice.
    for (const engine::Object& highlight : highlights_) SpriteManager::ReleaseSprite(highlight);
    highlights_.clear();
}

}  // namespace QuillonAdventures
