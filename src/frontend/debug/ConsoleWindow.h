#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace QuillonAdventures {

class DebugConsole;

// Draws the console over the scene and takes its typing. Right Alt or right Control with F12 opens and closes it.
class ConsoleWindow : public engine::Component {
public:
    explicit ConsoleWindow(DebugConsole& console) : console_(console) {}

    void Update() override;
    void OnOverlay() override;

private:
    enum Tab { LogTab, CopyTab, WatchTab, TabCount };

    struct Line {
        std::string Text;
        engine::Color Color;
    };

    void FollowDrag();
    void RefreshLines();
    void AddWrapped(const std::string& text, Color color);
    void DrawLines();
    void DrawBottomControls();
    void Submit();

    DebugConsole& console_;
    Vector2 corner_{5, 5};
    std::optional<Vector2> grip_;  // where the title bar is held
    int tab_ = LogTab;
    std::array<float, TabCount> scroll_{};
    std::vector<Line> lines_;  // of the present tab
    bool linesStale_ = true;
    std::string input_;
};

}  // namespace QuillonAdventures
