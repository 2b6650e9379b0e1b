#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "ui/framework/Commands.h"

namespace QuillonAdventures {

// An entry that a part offers for its actor's pie menu.
struct RadialAction {
    std::string Icon;  // the path of a plain image
    std::string Command;
    std::string Input;  // an action that chooses it too, or empty
};

struct PieMenuItem {
    std::string Input;
    std::string command;
    engine::Texture* icon = nullptr;
    std::string tooltip;
};

// A row of icon buttons that pops up at its object.
class PieMenu : public engine::Component {
public:
    bool mainMenu = true;  // opens when the pointer is let go over the object
    std::string menuName = "PieMenu";
    std::vector<PieMenuItem> menuItems;
    float speed = 24;
    float spacing = 256;
    engine::Ref<engine::Sprite> Sprite;  // pulses while the menu is open

    void SetItems(const std::vector<RadialAction>& actions);
    bool bActive() const { return state_ == State::Open; }
    float Scale() const { return scale_; }
    void OnSelect(std::string_view command);

    void Start() override;
    void Update() override;
    void OnMouseUp() override;

private:
    friend class PieMenuManager;
    enum class State { Hidden, Growing, Open, Shrinking };

    void Shrink();
    void Animate();

    State state_ = State::Hidden;
    float scale_ = 0;
    float pulseTime_ = 0;
};

// Draws the scene's pie menus and turns a choice into a command.
class PieMenuManager : public engine::Component {
public:
    static PieMenuManager& Instance();

    CommandEvent OnCommand;

    void Show(PieMenu* menu);
    void Hide(PieMenu& menu);
    void CloseAll();
    bool ShowingMenu() const;                           // one is fully open
    bool bActive() const { return !display_.empty(); }  // one is growing, open or shrinking

    // Where a button is, about the menu's origin with y down.
    static engine::Rect ButtonArea(int index, int count);

    void Update() override;
    void LateUpdate() override;
    void OnOverlay() override;

private:
    std::vector<PieMenu*> Menus() const;
    void DrawMenu(PieMenu& menu);
    void DrawGlyph(const std::string& action, engine::Rect button);
    void Choose(PieMenu& menu, std::string command);

    std::vector<engine::Ref<PieMenu>> display_;
};

// A receiver for trying menus out.
class MenuItemActions : public engine::Component {
public:
    void OnSelect(std::string_view command) { Log::Info("A Menu Command Received: {}", command); }
};

}  // namespace QuillonAdventures
