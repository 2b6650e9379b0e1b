#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace QuillonAdventures {

class DebugConsole;

// Draws the console over the scene and takes its typing. Right Alt or right Control with F12 opens and closes it.
// Its places are in units of the window, from its top left corner.
class ConsoleWindow : public engine::Component {
public:
    explicit ConsoleWindow(DebugConsole& console) : console_(console) {}

    void Update() override;
    void OnOverlay() override;

    static constexpr Rect scrollRect{10, 20, 280, 162};
    static constexpr Rect inputRect{10, 288, 228, 24};
    static constexpr Rect enterRect{240, 288, 50, 24};
    static constexpr Rect toolbarRect{16, 216, 266, 25};
    static constexpr std::array<std::string_view, 3> tabs{"Log", "Copy Log", "Watch Vars"};

    Rect _windowRect{5, 5, 300, 350};
    Rect _fakeWindowRect{0, 0, 300, 350};
    Rect _fakeDragRect{0, 0, 300 - 32, 24};
    bool dragging = false;
    Vector2 _logScrollPos, _rawLogScrollPos, _watchVarsScrollPos;
    float _guiScale = 1;
    bool _scaled = false;
    std::string _inputString;
    int toolbarIndex = 0;  // 0 Log, 1 Copy Log, 2 Watch Vars
    float innerHeight = 0;

private:
    struct Line {
        std::string Text;
        engine::Color Color;
        std::string Value;  // a watched value, right-aligned
    };

    Vector2& ScrollPos();
    void FollowDrag();
    void RefreshLines();
    void AddWrapped(const std::string& text, Color color, std::string value = {});
    void DrawLines();
    void DrawBottomControls();
    void Submit();

    DebugConsole& console_;
    Vector2 grip_;             // where the title bar is held
    std::vector<Line> lines_;  // of the present tab
    bool linesStale_ = true;
};

}  // namespace QuillonAdventures
