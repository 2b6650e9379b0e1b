#pragma once

#include "ui/framework/ViewControl.h"

namespace engine {
class Texture;
}

namespace QuillonAdventures {

class Cell;
class Map;

// The level at one dot a cell, drawn as large as its frame allows. A touch moves it between its corner and, four times
// as large, the middle of the screen.
class MinimapControl : public ViewControl {
public:
    static constexpr int CellsAcross = 32;  // the most the frame holds

    // The square of cells the frame shows: the level's rock-free part and a cell of rock round it, the shorter side
    // centred.
    struct Window {
        int X = 0, Y = 0, Side = CellsAcross;
        bool operator==(const Window&) const = default;
    };
    static Window WindowOn(const Map& map);

    static constexpr Color UnexploredDot{0.07f, 0.07f, 0.07f, 0.85f}, GroundDot{0.25f, 0.25f, 0.25f, 1},
        WallDot{1, 1, 1, 1};
    static constexpr Color HeroDot{0, 1, 1, 1}, FoeDot{1, 0, 0, 1}, StairsDot{1, 0, 1, 1}, ChestDot{1, 1, 0, 1},
        ShrineDot{0, 1, 0, 1};

    MinimapControl(ViewControlAnchor corner, Vector3 offset, float scale);

    static Color ColorOf(const Cell* cell);

    void Create() override;
    bool OnCommand(std::string_view command) override;
    void UpdateMap();

private:
    const ViewControlAnchor corner_;
    const Vector3 originalOffset_;
    const float Scale_;
    engine::Texture* mapTexture_ = nullptr;
    int shownSide_ = CellsAcross;
    bool bBig_ = false;
};

}  // namespace QuillonAdventures
