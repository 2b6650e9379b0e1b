/*
 * Builds the strip along the top of the dungeon screen and keeps its figures current. AddTopBar
 * makes the controls under fixed names by which the other methods find them again, so it has to
 * run first. UpdateTopBar polls the run and rewrites level and damage only when they differ from
 * the values last shown, while the stamina pips change only when ShowStamina or ShowStaminaCost is
 * called.
 */
#include "dungeon/run/AdventureController.h"
#include "engine/tween/Tween.h"
#include "presentation/effects/Temporary.h"
#include "ui/dungeon/HealthControl.h"
#include "ui/dungeon/ViewAdventureResource.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/dungeon/XPControl.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {
namespace {

constexpr int StaminaPips = 5;
constexpr float PipSpacing = 49, PipMargin = 10;
// The middles of the tabs that hang under the experience bar, from the screen's top corners.
constexpr Vector2 DamageTab{422, -74}, LevelTab{-322, -74};

std::string PipId(int pip) { return fmt::format("Stamina{}", pip); }
std::string PipPulseId(int pip) { return fmt::format("StaminaPulse{}", pip); }

// Centres the text on the tab. The text goes in first because the offsets depend on the label's
// size: 60 wide on the tab at 422, a left-anchored label starts at 392, and a right-anchored one
// on the tab at -322 ends at -292.
void WriteOnTab(ViewLabel& label, Vector2 tab, std::string_view text) {
    label.SetText(text);
    label.Offset.x = tab.x + (label.Anchor == View::TopLeft ? -label.Width : label.Width) / 2;
    label.Offset.y = tab.y + label.Height / 2;
    label.InternalLayout();
}

// A copy of the pip as it was swells and fades.
void BurstPip(const ViewImage& pip) {
    constexpr float Seconds = 1;
    const engine::Object face = pip.Element("ButtonFace");
    // The burst is a clone, so the pip itself can take its new picture at once while the old one
    // fades.
    const engine::Object burst = face.Clone();
    burst.SetPosition(face.Position() + Vector3(0, 0, -4));
    engine::Tween::ScaleTo(burst, {2, 2, 1}, Seconds);
    engine::Tween::FadeTo(burst, 0, Seconds, {engine::Ease::OutCubic});
    Temporary::Add(burst, Seconds);
}

}  // namespace

void ViewDungeon::AddTopBar() {
    Add<ButtonControl>("System", "AdventureUIAtlas1,button_menu", TopLeft, Vector3(0, 0, -5), "Command-CommandSystem");
    auto& ribbon = Add<ViewImage>("Extender1", "AdventureUIAtlas1,top_bar_generic_tile", TopLeft, Vector3(0, 7, -3));
    ribbon.SetSize(160, ribbon.Height);

    const auto& corner =
        Add<ViewImage>("XPGoldBar", "AdventureUIAtlas1,top_bar_left_corner", TopLeft, Vector3(150, 5, -240));
    Add<XPControl>("XPBar", corner.Width + 40, 302, 110);
    Add<ViewImage>("Extender4", "AdventureUIAtlas1,top_bar_right-corner", engine::Anchor::MiddleLeft, TopRight,
                   Vector3(-279, 0, 0));
    Add<ViewLabel>("LevelTicker", "Lvl. 1", Small, TopRight, Vector3(0, 0, -250)).SetBrown();
    Add<ViewImage>("DamageSword", "AdventureUIAtlas1,menu_icon_sword", TopLeft, Vector3(338, -48, -451))
        .SetScale(0.7f, 0.7f);
    Add<ViewLabel>("DamageTicker", "1-1", Small, TopLeft, Vector3(0, 0, -450)).SetBrown();
    Add<ViewAdventureResource>("GoldCount", "Gold", TopLeft, Vector3(250, -72, -250), false);
    // No ordinary level or damage is -1, so the next UpdateTopBar replaces the placeholder texts.
    lastLevel_ = lastLowDamage_ = lastHighDamage_ = -1;

    Add<HealthControl>("Health", TopRight, Vector3(0, 0, 0));
    for (int pip = 0; pip < StaminaPips; ++pip) {
        // Pips run from the right edge inwards: pip 0 stands at -10 and pip 4 at -206.
        const float x = -PipMargin - PipSpacing * pip;
        Add<ViewImage>(PipId(pip), "AdventureUIAtlas1,top_bar_stamina_tile_full", TopRight, Vector3(x, -51, -3));
        Add<ViewImage>(PipPulseId(pip), "AdventureUIAtlas1,menu_icon_stamina_bright", TopRight,
                       Vector3(x - 3, -55, -5));
    }
}

void ViewDungeon::UpdateTopBar() {
    const AdventureController& run = *AdventureController::Controller();
    // The exchange stores the new level and compares the old one in a single step, so the label is
    // laid out again only after a change.
    if (std::exchange(lastLevel_, run.Level) != run.Level) {
        WriteOnTab(Child<ViewLabel>("LevelTicker"), LevelTab, fmt::format("lvl {}", run.Level));
    }
    if (run.GetDisplayLowerDamage() != lastLowDamage_ || run.GetDisplayUpperDamage() != lastHighDamage_)
        UpdateDamageTicker();
}

void ViewDungeon::UpdateDamageTicker() {
    const AdventureController& run = *AdventureController::Controller();
    lastLowDamage_ = run.GetDisplayLowerDamage();
    lastHighDamage_ = run.GetDisplayUpperDamage();
    const std::string range = fmt::format("{}-{}", lastLowDamage_, lastHighDamage_);
    // The font scale is set before WriteOnTab measures the label. "1-9" keeps the full size, while
    // "3-12" has four characters and shrinks to 0.85.
    WriteOnTab(Child<ViewLabel>("DamageTicker").SetFontScale(range.size() > 3 ? 0.85f : 1), DamageTab, range);
}

void ViewDungeon::ShowStamina(int stamina, int maxStamina) const {
    // With 2 stamina of 3, pips 0 and 1 are full, pip 2 is empty and pips 3 and 4 are blank.
    for (int i = 0; i < StaminaPips; ++i) {
        auto& pip = Child<ViewImage>(PipId(i));
        const std::string_view wanted = i >= maxStamina ? ViewControl::BlankSprite
                                        : i < stamina   ? "AdventureUIAtlas1,top_bar_stamina_tile_full"
                                                        : "AdventureUIAtlas1,top_bar_stamina_tile";
        // Unchanged pips are skipped, so that only those gained or lost burst. The burst has to
        // come before the new picture, since it copies the old one.
        if (pip.Image() == wanted) continue;
        if (pip.bEnabled) BurstPip(pip);
        pip.SetImageNoSize(wanted);
    }
}

// The pips that the selected ability would spend shine white; all shine red when they are too few.
void ViewDungeon::ShowStaminaCost(int stamina, int cost) const {
    for (int i = 0; i < StaminaPips; ++i) {
        auto& pulse = Child<ViewImage>(PipPulseId(i));
        // The spent pips are the last full ones: with 4 stamina and a cost of 2, pips 2 and 3
        // shine white. With 1 stamina and a cost of 3 the lower bound falls to -2, so pip 0 alone
        // shines, in red.
        const bool spent = pulse.bEnabled && i >= stamina - cost && i < stamina;
        pulse.Sprite().SetColor(!spent ? Colors::Clear : stamina < cost ? Colors::Red : Colors::White);
    }
}

Vector3 ViewDungeon::ExperienceBarPosition() const { return (*this)["XPBar"]["Frame"].Position(); }

}  // namespace QuillonAdventures
