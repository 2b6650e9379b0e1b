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
    // The big map lies in front of every part of the screen beneath it, the top bar's figures too, and dims them.
    static constexpr float BigDepth = -700, VeilDepth = BigDepth + 40;

    // The square of cells the frame shows: the level's rock-free part and a cell of rock round it, the shorter side
    // centred.
    struct Window {
        int X = 0, Y = 0, Side = CellsAcross;
        bool operator==(const Window&) const = default;
    };
    static Window WindowOn(const Map& map);

    // Painted in the game's own colours: cream rooms and cool dark walls on plum, as an explorer's sketch.
    static constexpr Color UnexploredDot{0.22f, 0.125f, 0.227f, 0.85f}, GroundDot{0.984f, 0.925f, 0.784f, 1},
        WallDot{0.11f, 0.373f, 0.447f, 1};
    static constexpr Color HeroDot{0.255f, 0.459f, 0.816f, 1}, FoeDot{0.933f, 0.333f, 0.282f, 1},
        StairsDot{0.478f, 0.333f, 0.741f, 1}, ChestDot{0.933f, 0.651f, 0.196f, 1}, ShrineDot{0.318f, 0.635f, 0.314f, 1};

    MinimapControl(ViewControlAnchor corner, Vector3 offset, float scale);

    static Color ColorOf(const Cell* cell);

    void Create() override;
    bool OnCommand(std::string_view command) override;
    void UpdateMap();

    // The dark veil behind the big map, with the key to its colours; the screen adds it, hidden.
    static void AddVeil(ViewControl& screen);

private:
    const ViewControlAnchor corner_;
    const Vector3 originalOffset_;
    const float Scale_;
    engine::Texture* mapTexture_ = nullptr;
    int shownSide_ = CellsAcross;
    bool bBig_ = false;
};

}  // namespace QuillonAdventures
