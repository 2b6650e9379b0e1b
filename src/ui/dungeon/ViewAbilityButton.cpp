/*
 * Shows an ability as an icon with its cost and level, and lets a real button follow the ability's
 * selection. Create builds blank layers, then fills them through Ability_OnToggled and
 * ShowCostAndLevel, which later run again on a toggle and on every update. A real button also
 * drops a selection that can no longer be paid for, and slides to show which ability is selected.
 * The ability holds a callback into the button, so DestroyElements has to cut that tie before the
 * button goes.
 */
#include "ui/dungeon/ViewAbilityButton.h"

#include "dungeon/run/AdventureController.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "presentation/SpriteManager.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {

ViewAbilityButton::ViewAbilityButton(BaseAdventuringAbility& ability, ViewControlAnchor anchor, Vector3 offset,
                                     bool real, int slot)
    : ViewControl(anchor, offset),
      Ability(&ability),
      Command("Command-Ability_" + ability.GetCommand()),
      baseOffset_(offset),
      bReal_(real),
      slot_(slot) {}

void ViewAbilityButton::Create() {
    constexpr float IconScale = 0.92f, KeyboardScale = 0.75f;
    const engine::Object face =
        AddElement("ButtonFace", SpriteManager::CreateCollidableSprite("AdventureUIAtlas1,icon_skill_bg"));
    // The face's name is the command that a tap gives, so a mere picture keeps its plain name.
    if (bReal_) face.SetName(Command);
    Width = face.Require<engine::Sprite>().Width();
    Height = face.Require<engine::Sprite>().Height();
    const auto addLayer = [&](std::string_view id, Vector3 at) {
        const engine::Object layer =
            AddElement(id, SpriteManager::CreateSprite(BlankSprite, engine::Anchor::MiddleCenter));
        layer.SetParent(face, at);
        return layer;
    };
    addLayer("AbilityIcon", {0, 2, -5}).SetLocalScale({IconScale, IconScale, 1});
    addLayer("ButtonStamina", {0, -42, -6});

    const bool keyboard = bReal_ && ViewDungeon::CompassSize == ViewDungeon::KeyboardLayout;
    if (keyboard) {
        face.SetLocalScale({KeyboardScale, KeyboardScale, 1});
        AddKeyTab();
    }
    if (Ability->bCanLevel)
        AddTab("LevelTab", "AdventureUIAtlas1,skill_level_bg", TopRight,
               keyboard ? Vector3(-6, -6, -8) : Vector3(4, 2, -8));
    if (bReal_) {
        // Old listeners go first, so creating the button again does not leave two of them. The new
        // one captures this button and must not outlive it.
        Ability->ClearOnToggled();
        Ability->AddOnToggled([this] { Ability_OnToggled(); });
    }
    // The icon layer is still blank, so the first picture is set by hand instead of waiting for a
    // toggle.
    Ability_OnToggled();
    ShowCostAndLevel();
}

// Gives the tab's text.
engine::Object ViewAbilityButton::AddTab(std::string_view id, std::string_view sprite, ViewControlAnchor corner,
                                         Vector3 offset) {
    auto& tab = Add<ViewImage>(id, sprite, corner, offset);
    const engine::Object text = tab.AddElement("Text", NewText(Smaller));
    text.SetParent(tab.Element("ButtonFace"), {0, 1, -1});
    return text;
}

// With no controller glyph for the slot, the tab shows a key number counted from 1, so slot 0
// reads "1".
void ViewAbilityButton::AddKeyTab() {
    const std::string glyph = InputManager::GetControllerSpriteForInput(ViewDungeon::AbilityAction(slot_));
    if (glyph.empty()) {
        AddTab("KeyTab", "AdventureUIAtlas1,skill_pckey_bg", TopLeft, {4, -6, -8})
            .Require<engine::Text>()
            .SetText(std::to_string(slot_ + 1));
    } else {
        Add<ViewImage>("KeyTab", glyph, TopLeft, Vector3(-12, 10, -8), 0.75f);
    }
}

void ViewAbilityButton::Ability_OnToggled() {
    const std::string lit = Ability->GetSprite();
    // The ability may name its highlighted picture. Only a real, selected button keeps it; the
    // others strip the suffix to get the plain one.
    SpriteManager::SetSprite(Element("AbilityIcon"),
                             bReal_ && Ability->IsSelected() ? lit : engine::ReplaceAll(lit, "_highlight", ""));
}

void ViewAbilityButton::ShowCostAndLevel() const {
    if (HasChild("LevelTab"))
        (*this)["LevelTab"].Element("Text").Require<engine::Text>().SetText(std::to_string(Ability->Level));
    const int cost = Ability->GetStaminaCost();
    const bool affordable = AdventureController::Controller()->Stamina() >= cost;
    // A cost of 2 with 1 stamina left gives "icon_no_stamina_2". A cost of 0 shows a blank.
    const std::string stars = cost == 0    ? std::string(BlankSprite)
                              : affordable ? fmt::format("AdventureUIAtlas1,icon_stamina_{}", cost)
                                           : fmt::format("AdventureUIAtlas1,icon_no_stamina_{}", cost);
    SpriteManager::SetSpriteCheck(Element("ButtonStamina"), stars);
}

void ViewAbilityButton::Update() {
    ShowCostAndLevel();
    if (!bReal_) return;
    AdventureController& run = *AdventureController::Controller();
    // This comes before Slide, so a button that loses its selection here also jumps back in the
    // same update.
    if (Ability->IsSelected() && run.Stamina() < Ability->GetStaminaCost()) run.SelectDefaultMelee();
    Slide();
}

// Out towards the middle of the screen, and back in one jump.
void ViewAbilityButton::Slide() {
    constexpr float Reach = 24, Speed = 400;
    // A button in the right corner moves left, any other moves right. At this speed the way out
    // takes about 0.06 seconds.
    const Vector3 out = baseOffset_ + Vector3(Anchor == BotRight ? -Reach : Reach, 0, 0);
    const Vector3 next =
        Ability->IsSelected() ? engine::MoveTowards(Offset, out, Speed * engine::Time::Delta()) : baseOffset_;
    // Layout runs only when the offset has really changed, not on every update.
    if (std::exchange(Offset, next) != next) InternalLayout();
}

void ViewAbilityButton::DestroyElements() {
    // Only the button that the ability points to may cut the tie. A picture of the same ability,
    // or a button already replaced, would otherwise silence the one still in use.
    if (Ability->Button == this) {
        Ability->ClearOnToggled();
        Ability->Button = nullptr;
    }
    ViewControl::DestroyElements();
}

}  // namespace QuillonAdventures
