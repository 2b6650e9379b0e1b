/*
 * Pops up a row of icon buttons at a scene object and turns a click or an input action into a
 * command. Show starts a hidden menu growing and puts it in display_. LateUpdate then steps its
 * scale and drops it once it is hidden again, while OnOverlay draws whatever is listed. Input seen
 * in Update and clicks seen while drawing both end in Choose. The state and scale live in each
 * PieMenu, but the manager, its friend, drives them.
 */
#include "ui/framework/PieMenu.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Rules.h"
#include "engine/base/Time.h"
#include "engine/input/Gestures.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/scene/Camera.h"
#include "ui/framework/InputManager.h"

namespace QuillonAdventures {

namespace {

constexpr float PieButtonWidth = 82;
constexpr float PieButtonHeight = 78;
constexpr float PieBoxHeight = 88;
constexpr engine::Border PieSkinBorder{16, 16, 16, 16};
constexpr Color PieHoverTint{1, 0.88f, 0.55f, 1};

float FullPieScale() { return Rules::IsSmallFormFactor() ? 1.7f : 1; }

void DrawCentered(engine::Texture& picture, Vector2 center, float scale) {
    const Vector2 half = Vector2(picture.Width(), picture.Height()) * scale / 2.0f;
    engine::Overlay::Picture(Rect::Between(center - half, center + half), picture);
}

}  // namespace

// The fields change order here: the input comes first in a PieMenuItem. An icon that is not found
// leaves a null pointer, and DrawMenu then draws the button without a picture.
void PieMenu::SetItems(const std::vector<RadialAction>& actions) {
    menuItems.clear();
    for (const RadialAction& action : actions) {
        menuItems.push_back({action.Input, action.Command, engine::Texture::Find(action.Icon)});
    }
}

void PieMenu::OnSelect(std::string_view command) {
    if (command == menuName) PieMenuManager::Instance().Show(this);
}

void PieMenu::Start() {
    if (!mainMenu) return;
    for (const auto& component : Owner().Components()) {
        const auto* other = dynamic_cast<const PieMenu*>(component.get());
        if (other && other != this && other->mainMenu) {
            Log::Error("Only one PieMenu should be marked as Main Menu per game object.");
        }
    }
}

void PieMenu::Update() {
    if (!bActive()) return;
    pulseTime_ += engine::Time::Delta();
    // One pulse lasts a second: brightness is 0.5 at its start, 1 after half a second and about
    // 0.5 again at its end.
    const float brightness = 0.5f + 0.5f * std::sin(std::fmod(pulseTime_, 1.0f) * 3.14f);
    if (Sprite) Sprite->SetColor({brightness, brightness, brightness, 1});
}

void PieMenu::OnMouseUp() {
    if (mainMenu) PieMenuManager::Instance().Show(this);
}

// Keeps the present scale, so a menu caught half grown shrinks from there. The sprite goes back to
// white because Update stops pulsing it once the state is no longer Open.
void PieMenu::Shrink() {
    state_ = State::Shrinking;
    if (Sprite) Sprite->SetColor(Colors::White);
}

// The clamps make the comparisons with the end values exact. At speed 24 and 60 frames a second a
// step is 0.4, so a menu of full scale 1 goes 0.4, 0.8, 1 and is open in the third frame.
void PieMenu::Animate() {
    const float step = speed * engine::Time::Delta();
    if (state_ == State::Growing) {
        scale_ = std::min(scale_ + step, FullPieScale());
        if (scale_ == FullPieScale()) state_ = State::Open;
    } else if (state_ == State::Shrinking) {
        scale_ = std::max(scale_ - step, 0.0f);
        if (scale_ == 0) state_ = State::Hidden;
    }
}

PieMenuManager& PieMenuManager::Instance() {
    static SceneLocal<PieMenuManager*> instance;
    if (!instance.Get()) instance = &engine::Object::Create("PieMenuManager").Add<PieMenuManager>();
    return *instance;
}

void PieMenuManager::Show(PieMenu* menu) {
    // A menu that is still shrinking is refused too. Since LateUpdate unlists a menu in the pass
    // that hides it, this keeps a menu from being listed twice.
    if (!menu || menu->state_ != PieMenu::State::Hidden) return;
    // The others shrink before the new menu joins the list, or it would be shrunk as well.
    for (PieMenu* other : Menus()) other->Shrink();
    menu->state_ = PieMenu::State::Growing;
    display_.emplace_back(menu);
}

void PieMenuManager::Hide(PieMenu& menu) {
    if (menu.state_ != PieMenu::State::Hidden) menu.Shrink();
}

// Touches fully open menus only; one that is still growing goes on to open.
void PieMenuManager::CloseAll() {
    for (PieMenu* menu : Menus()) {
        if (menu->bActive()) menu->Shrink();
    }
}

bool PieMenuManager::ShowingMenu() const { return std::ranges::any_of(Menus(), &PieMenu::bActive); }

Rect PieMenuManager::ButtonArea(int index, int count) {
    // Centres the row on the origin: of three buttons, the left edges are at -124, -42 and 40.
    return {PieButtonWidth * (index - count / 2.0f) - 1, 5, PieButtonWidth, PieButtonHeight};
}

void PieMenuManager::Update() {
    for (PieMenu* menu : Menus()) {
        const auto pressed = std::ranges::find_if(menu->menuItems, [](const PieMenuItem& item) {
            return !item.Input.empty() && InputManager::GetInputDown(item.Input);
        });
        if (pressed != menu->menuItems.end()) Choose(*menu, pressed->command);
    }
}

void PieMenuManager::LateUpdate() {
    // Animating comes before the removal, so a menu that reaches scale 0 leaves the list in the
    // same frame. Entries whose object is gone leave with it.
    for (PieMenu* menu : Menus()) menu->Animate();
    std::erase_if(display_, [](const auto& menu) { return !menu || menu->state_ == PieMenu::State::Hidden; });
}

void PieMenuManager::OnOverlay() {
    for (PieMenu* menu : Menus()) DrawMenu(*menu);
    if (ShowingMenu() && engine::Overlay::PressedElsewhere()) {
        CloseAll();
        engine::Gestures::DropNextTap();
    }
}

// Those whose objects still exist.
std::vector<PieMenu*> PieMenuManager::Menus() const {
    std::vector<PieMenu*> menus;
    for (const auto& menu : display_) {
        if (menu) menus.push_back(menu.Get());
    }
    return menus;
}

void PieMenuManager::DrawMenu(PieMenu& menu) {
    if (menu.scale_ <= 0) return;
    const Vector2 origin = engine::Camera::Main().WorldToScreen(menu.Owner().Position());
    // Flips y, as the overlay counts it downwards: on a screen 1080 high, 300 becomes 780. The
    // scale is part of the transform, so the sizes below are unscaled.
    const engine::Overlay::Transform transform({origin.x, engine::Screen::Height() - origin.y}, menu.scale_);

    const int count = std::ssize(menu.menuItems);
    const float width = PieButtonWidth * count;
    engine::Overlay::Box({-width / 2, 0, width, PieBoxHeight}, engine::Texture::Load("Skins/box"), PieSkinBorder);
    engine::Texture& pointer = engine::Texture::Load("Skins/background_box_arrow_up");
    DrawCentered(pointer, {0, pointer.Height() / 2 - 8}, 1);

    // The choice is copied and carried out after the loop, because a command handler may change
    // menuItems while `item` still refers into it.
    std::optional<std::string> chosen;
    for (int i = 0; i < count; ++i) {
        const PieMenuItem& item = menu.menuItems[i];
        const Rect area = ButtonArea(i, count);
        engine::Overlay::Box(area, engine::Texture::Load("Skins/button"), PieSkinBorder,
                             engine::Overlay::Hovered(area) ? PieHoverTint : Colors::White);
        if (item.icon) DrawCentered(*item.icon, area.Center(), 1);
        DrawGlyph(item.Input, area);
        // On a small form factor clicks count from scale 1, before the menu has reached its full
        // 1.7.
        if (engine::Overlay::Button(area) && menu.scale_ >= 1) chosen = item.command;
    }
    if (chosen) Choose(menu, *chosen);
}

void PieMenuManager::DrawGlyph(const std::string& action, Rect button) {
    if (action.empty() || !InputManager::ControllerConnected()) return;
    const std::string sprite = InputManager::GetControllerSpriteForInput(action);
    if (sprite.empty()) return;
    // Turns an atlas name into a texture path: "BaseAtlas1,name" becomes "Skins/name". A missing
    // texture just leaves the button without a glyph.
    if (engine::Texture* glyph = engine::Texture::Find(engine::ReplaceAll(sprite, "BaseAtlas1,", "Skins/"))) {
        // Half size, centred 12 below the button's lower edge.
        DrawCentered(*glyph, {button.Center().x, button.Max().y + 12}, 0.5f);
    }
}

// Takes the command by value, so it outlives a handler that refills the menu's items. Presses are
// cleared and the menu set shrinking before the handlers run, so a menu opened by one of them is
// not shrunk here.
void PieMenuManager::Choose(PieMenu& menu, std::string command) {
    InputManager::ClearPresses();
    menu.Shrink();
    OnCommand(command);
    engine::Gestures::DropNextTap();
}

}  // namespace QuillonAdventures
