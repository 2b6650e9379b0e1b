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
