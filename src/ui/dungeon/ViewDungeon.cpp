/*
 * Runs the dungeon screen: it builds the controls around the map, turns input into commands, and
 * passes those on to the run, its abilities or another view. Update polls the mouse and some
 * inputs, AnyKeyDown handles the other keys, and most of both end in the Manager's commands or
 * views. OnCommand is where the screen's own commands are carried out, in an order that lets
 * looking around block ordinary play. Controls are found again by name, so the names given in the
 * Add methods are relied on by the later ones.
 */
#include "ui/dungeon/ViewDungeon.h"

#include <cmath>

#include "core/Actor.h"
#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "heroes/consumables/ViewUseItem.h"
#include "presentation/ViewEffects.h"
#include "story/tutorials/Tutorial1Manager.h"
#include "ui/dungeon/Compass.h"
#include "ui/dungeon/MinimapControl.h"
#include "ui/dungeon/TileNames.h"
#include "ui/dungeon/ViewAbilityButton.h"
#include "ui/framework/Controls.h"
#include "ui/framework/controls/ViewAnimation.h"

namespace QuillonAdventures {
namespace {

bool IsLeftHanded() { return Rules::GetHandedness() == "Left"; }

// Offsets are written for the right hand.
Vector3 Handed(Vector3 offset) { return IsLeftHanded() ? Vector3(-offset.x, offset.y, offset.z) : offset; }
ViewControlAnchor AbilityCorner() { return IsLeftHanded() ? View::BotRight : View::BotLeft; }

AdventureController& PlayedRun() { return *AdventureController::Controller(); }

}  // namespace

// The melee slot has an input name of its own; any other slot is named by its number.
std::string ViewDungeon::AbilityAction(int slot) {
    return slot == BaseAdventuringClass::MeleeSlot ? "Select Melee" : fmt::format("Ability {}", slot);
}

void ViewDungeon::CreateControls() {
    constexpr float OutOfSight = 10000;
    // The size is read first because the ability buttons and the compass choose their form by it.
    // UpdateAbilityControls and SetItem come last, as they look up controls made above.
    CompassSize = engine::Settings::GetInt("CompassSize", MediumLayout);
    xOffset = CompassSize == HiddenLayout ? OutOfSight : 0;
    AddAbilityButtons();
    AddItemButton();
    AddSideButtons();
    AddCompass();
    AddTopBar();
    AddLevelUpButton();
    UpdateAbilityControls();
    SetItem(PlayedRun().ItemSlot());
}

void ViewDungeon::AddAbilityButtons() {
    constexpr float Margin = 24, Spacing = 128;
    auto& panel = Add<ViewPanel>("AbilityPanel", ViewPanelScrolling::Neither, AbilityCorner());
    int slot = 0;
    for (BaseAdventuringAbility* ability : PlayedRun().PlayerClass->GetAbilities()) {
        // Buttons stack upwards from the corner, at heights 24, 152, 280 and so on.
        const Vector3 offset = Handed({Margin, Margin + Spacing * slot, 0});
        // The ability keeps a pointer to its button, which UpdateAbilityControls uses and the
        // button clears when its elements are destroyed.
        ability->Button = &panel.Add<ViewAbilityButton>(fmt::format("Ability{}Button", slot), *ability, AbilityCorner(),
                                                        offset, true, slot);
        ++slot;
    }
}

void ViewDungeon::AddItemButton() {
    auto& button = Add<ButtonControl>("ItemButton", "AdventureUIAtlas1,icon_skill_button", AbilityCorner(),
                                      Handed({180, 32, 1}), "Command-Item");
    // Frame and picture give the same command, so a tap on either one counts.
    auto& item = button.Add<ButtonControl>("Item", "BaseItemAtlas1,RedPotion", MidCenter, Vector3(0, 2, -2),
                                           "Command-Item", 0.56f);
    item.Add<ViewLabel>("ItemText", "", Tiny, MidCenter, Vector3(0, -68, -2));
}

void ViewDungeon::AddSideButtons() {
    const bool phone = Rules::IsSmallFormFactor();
    const ViewControlAnchor corner = IsLeftHanded() ? TopLeft : TopRight;
    const float scale = phone ? 1.5f : 1;
    Add<ButtonControl>("Look", "BaseAtlas1,Look", corner,
                       Handed(phone ? Vector3(-160, -120, -1) : Vector3(-20, -240, -1)), "TapCommand-CommandLook",
                       scale)
        .AddControllerHotkey("Look");
    Add<ButtonControl>("Inv", "BaseAtlas1,InventoryButton", corner,
                       Handed(phone ? Vector3(-10, -120, 0) : Vector3(-20, -140, -1)), "TapCommand-Inventory", scale)
        .AddControllerHotkey("Inventory");
    MinimapControl::AddVeil(*Panel);
    Add<MinimapControl>("Minimap", corner, Handed(phone ? Vector3(-60, -310, -1) : Vector3(-180, -186, -1)),
                        phone ? 0.75f : 1);
}

void ViewDungeon::AddCompass() {
    Compass compass{.CentreCommand = "DownCommand-CommandWait",
                    .ArrowCommand = "DownCommand-CommandMove",
                    .OnLeft = IsLeftHanded(),
                    .OffScreen = CompassSize >= KeyboardLayout,
                    .Glows = true};
    // These tests build on one another, so their order matters. The large layout scales arrows and
    // centre to 1.55, and a phone then raises the centre alone to 1.70. From the small layout on
    // the centre is 1, or 1.15 on a phone.
    if (CompassSize == LargeLayout) compass.Scale = compass.CentreScale = 1.55f;
    if (CompassSize == SmallLayout) compass.Scale = 0.95f;
    if (CompassSize >= SmallLayout) compass.CentreScale = 1;
    if (Rules::IsSmallFormFactor()) compass.CentreScale += 0.15f;
    compass.AddTo(*this);
    (*this)["Wait"].AddControllerHotkey("Wait");
}

void ViewDungeon::AddLevelUpButton() {
    constexpr Vector2 Reach{135, 55};  // any further, and it would take taps meant for the compass
    // Both parts start hidden; Update shows them once there are upgrade points to spend.
    Add<ViewAnimationButton>("LevelUp", "level up/level up", BotCenter, Vector3(0, 116, -1000), "Level Up", Reach.x,
                             Reach.y, "Command-LevelUp")
        .SetHidden(true);
    const std::string glyph = InputManager::GetControllerSpriteForInput("Level Up");
    Add<ViewImage>("LevelUpButton", glyph.empty() ? ViewControl::BlankSprite : glyph, BotCenter, Vector3(0, 10, 0))
        .SetHidden(true);
}

void ViewDungeon::OnRecreate() {
    // Freshly made controls hold placeholders, so damage and stamina are written again at once.
    UpdateDamageTicker();
    PlayedRun().UpdateStaminaGlobes();
}

void ViewDungeon::OnEnabled() {
    // A glow may have been cut off halfway when the screen was left, so all of them start dark.
    for (const std::string& direction : Rules::OrdinalDirections) ViewControl::SetAlpha(GlowOf(direction), 0);
    // LeaveView only hides the looking glass, so a look that was under way goes on here.
    if (lookingGlass_) lookingGlass_.SetDrawn(true);
    PlayedRun().PulseStaminaGlobes();
}

void ViewDungeon::LeaveView() {
    Tutorial1Manager::DestroyTutorialArrow("ConsumableTutorialArrow");
    // None of these is a control, and all would lie over the next screen.
    ViewEffects::DismissScreenTexts();
    if (lookingGlass_) lookingGlass_.SetDrawn(false);
    if (const engine::Object title = PlayedRun().LevelText) title.SetActive(false);  // with its ribbon
}

void ViewDungeon::Update() {
    // The right button starts and ends a look, but is ignored during a drag look. Both ways return
    // early, so the rest of this update is left out.
    if (!bDragLooking_ && InputManager::GetMouseButtonDown(engine::Input::RightButton)) {
        if (bTapLooking_) return StopLooking();
        SetbTapLooking(true);
        return LookAt(engine::Input::MousePosition());
    }

    UpdateTopBar();
    for (const char* id : {"LevelUp", "LevelUpButton"}) (*this)[id].SetHidden(PlayedRun().UpgradePoints < 1);
    PulseGlow();
    if (InputManager::GetInputDown("System")) Manager->SetView("System");
    if (InputManager::GetInputDown("Use Item")) Manager->FireCommand("Item");
}

bool ViewDungeon::OnCommand(std::string_view command) {
    // Inventory and Look are tested before the block below, so they still work while the player is
    // looking around.
    if (engine::Contains(command, "Inventory")) {
        Manager->SetView("Inventory");
        return true;
    }
    if (engine::Contains(command, "Look")) {
        SetbTapLooking(!bTapLooking_);
        if (!bTapLooking_) {
            // The glass goes, but what it found stays up to be read.
            SetbDragLooking(false);
            // The member is emptied before the glass is destroyed, so LeaveView and OnEnabled do
            // not reach for a dead object.
            std::exchange(lookingGlass_, {}).Destroy();
        }
        return true;
    }
    // While looking, a move command goes to OnMove and every other one is swallowed, so a tap on a
    // tile or an ability does nothing.
    if (bTapLooking_ || bDragLooking_) {
        if (const auto direction = engine::AfterPrefix(command, "CommandMove")) OnMove(*direction);
        return true;
    }

    // With no item carried the dialog does not open, and the command goes on to the tests below.
    if (engine::Contains(command, "Item") && OpenItemDialog()) return true;
    if (const auto tile = ParseTileCommand(command)) {
        BaseAdventuringAbility* ability = PlayedRun().SelectedAbility();
        // Without a selected ability the tap counts as handled; otherwise the ability decides.
        return !ability || ability->OnTileClicked(tile->x, tile->y);
    }
    if (const auto name = engine::AfterPrefix(command, "Ability_")) {
        if (BaseAdventuringAbility* ability = PlayedRun().PlayerClass->FindAbility(*name)) ability->OnClickedInternal();
        return true;
    }
    return false;
}

bool ViewDungeon::OpenItemDialog() {
    // The first tutorial moves from step 1 to 2 even if no item is carried, while the second
    // starts only once the dialog has opened.
    if (Rules::GetGamestateInt("ConsumableTutorial") == 1) {
        Tutorial1Manager::DestroyTutorialArrow("ConsumableTutorialArrow");
        Rules::SetGamestateInt("ConsumableTutorial", 2);
    }
    if (PlayedRun().ItemSlot().empty()) return false;
    ViewUseItem& dialog = *Manager->GetView<ViewUseItem>();
    dialog.SetItem(PlayedRun().ItemSlot());
    dialog.InventoryItem = true;
    // Presses are cleared before the popup appears, so the one that opened it does not act inside
    // it as well.
    InputManager::ClearPresses();
    Manager->ShowViewAsPopup("UseItem");
    if (Rules::GetGamestateInt("ConsumableTutorial2") == 0) Rules::SetGamestateInt("ConsumableTutorial2", 1);
    return true;
}

bool ViewDungeon::AnyKeyDown() {
    if (InputManager::GetKeyDown(engine::Key::Escape)) {
        // Escape first ends a look, and only without one does it open the system menu. Ending a
        // look is reported as not handled.
        if (bTapLooking_) {
            StopLooking();
            return false;
        }
        Manager->FireCommand("CommandSystem");
    } else if (InputManager::GetKeyDown(engine::Key::F2) && InputManager::GetModPlusKey(engine::Key::RightAlt)) {
        Manager->SetView("Debug");
    } else if (InputManager::GetInputDown("Inventory")) {
        Manager->FireCommand("Inventory");
    } else if (InputManager::GetInputDown("Look")) {
        ToggleLooking();
    } else if (InputManager::GetInputDown("Level Up")) {
        // The key counts as handled even when there are no points to spend.
        if (PlayedRun().UpgradePoints > 0) Manager->FireCommand("LevelUp");
    } else {
        return false;
    }
    return true;
}

void ViewDungeon::SetItem(std::string_view item) {
    ViewControl& button = (*this)["ItemButton"];
    // An empty name is not looked up. No item and an unknown one both hide the button.
    const ActorBlueprint* blueprint = item.empty() ? nullptr : ActorFactory::GetBlueprint(item);
    button.SetHidden(!blueprint);
    if (!blueprint) return;

    std::string name = blueprint->GetTag("DisplayName");
    // Three uses left add " (3 sips)"; a single use adds nothing.
    if (PlayedRun().UsesLeft > 1) name += fmt::format(" ({} sips)", PlayedRun().UsesLeft);
    button.Child<ButtonControl>("Item").SetImage(blueprint->GetTag("Image"));
    button["Item"].Child<ViewLabel>("ItemText").SetText(name);
    button.InternalLayout();
}

void ViewDungeon::UpdateAbilityControls() {
    for (BaseAdventuringAbility* ability : PlayedRun().PlayerClass->GetAbilities()) {
        // An ability that can be levelled stays hidden until its first level; one that cannot is
        // shown from the start. The pointer is null while the ability has no button.
        if (ability->Button) ability->Button->SetHidden(ability->bCanLevel && ability->Level < 1);
    }
}

void ViewDungeon::UpdateMinimap() const { Child<MinimapControl>("Minimap").UpdateMap(); }

void ViewDungeon::PunchInventoryButton() const {
    engine::Tween::PunchScale((*this)["Inv"].Element("ButtonFace"), {1.1f, 1.1f, 0}, 1);
}

bool ViewDungeon::OffersMove(std::string_view direction) const {
    // Whether the arrow is shown is itself the record of which moves are open.
    return !(*this)[fmt::format("Arrow{}1", direction)].bHidden();
}

engine::Object ViewDungeon::GlowOf(std::string_view direction) const {
    return (*this)[fmt::format("Arrow{}1Glow", direction)].Element("ButtonFace");
}

void ViewDungeon::GlowDirection(std::string_view direction) {
    if (direction == GlowDirection_) return;
    // PulseGlow touches only the current direction, so the old glow has to be darkened here or it
    // would stay lit. An empty direction ends the glow.
    if (!GlowDirection_.empty()) ViewControl::SetAlpha(GlowOf(GlowDirection_), 0);
    GlowDirection_ = direction;
}

// On for the first half of every second.
void ViewDungeon::PulseGlow() const {
    if (GlowDirection_.empty() || (*this)["Arrow" + GlowDirection_ + "1Glow"].bHidden()) return;
    // The sine peaks a quarter of a second in and is negative from the half, where the clamp holds
    // the glow at 0. An inactive view keeps it dark throughout.
    const float swell = std::sin(2 * engine::Pi * std::fmod(engine::Time::Now(), 1.0));
    ViewControl::SetAlpha(GlowOf(GlowDirection_), bActive() ? engine::Clamp01(swell) : 0);
}

void ViewDungeon::FlashArrow(std::string_view direction) const {
    // The glow jumps to full strength first, so the fade has something to start from.
    ViewControl::SetAlpha(GlowOf(direction), 1);
    engine::Tween::FadeTo(GlowOf(direction), 0, 0.1f);
}

}  // namespace QuillonAdventures
