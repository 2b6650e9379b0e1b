#pragma once

#include "ui/framework/ViewControl.h"

namespace engine {
class Texture;
}

namespace QuillonAdventures {

class Cell;

// The level at one dot a cell. A touch moves it between its corner and, four times as large, the middle of the screen.
class MinimapControl : public ViewControl {
public:
    static constexpr int CellsAcross = 32;
    static constexpr Color UnexploredDot{0.16f, 0.09f, 0.17f, 0.7f}, GroundDot{0.39f, 0.27f, 0.3f, 1},
        WallDot{0.91f, 0.81f, 0.62f, 1};
    static constexpr Color HeroDot{0.3f, 1, 1, 1}, FoeDot{1, 0.25f, 0.22f, 1}, StairsDot{1, 0.35f, 1, 1},
        ChestDot{1, 0.85f, 0, 1}, ShrineDot{0.35f, 1, 0.25f, 1};

    MinimapControl(ViewControlAnchor corner, Vector3 offset, float scale);

    static Color ColorOf(const Cell* cell);

    void Create() override;
    bool OnCommand(std::string_view command) override;
    void UpdateMap();

private:
    const ViewControlAnchor Corner_;
    const Vector3 OriginalOffset_;
    const float Scale_;
    engine::Texture* MapTexture_ = nullptr;
    bool bBig_ = false;
};

}  // namespace QuillonAdventures
