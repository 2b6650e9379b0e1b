/*
 * Builds a frame round the screen from images added to a view, turning one corner sprite four ways
 * and filling the edges with repeated pieces. The number of pieces follows from the screen size at
 * the time of the call, so another size needs the old pieces removed and AddTo called again.
 */
#include "ui/framework/ScreenFrame.h"

#include "ui/framework/View.h"
#include "ui/framework/controls/ViewImage.h"

namespace QuillonAdventures {

void ScreenFrame::AddTo(View& view) const {
    using enum ViewControlAnchor;
    constexpr float CornerSize = 184;
    constexpr float LongSideThickness = 176;
    constexpr float LongSideLength = 82;
    constexpr float ShortSideLength = 100;

    const auto add = [&](std::string_view name, std::string_view sprite, ViewControlAnchor anchor, Vector2 offset,
                         float degrees) -> ViewImage& {
        const std::string id = fmt::format("{}{}", Prefix, name);
        return view.Add<ViewImage>(id, sprite, anchor, Vector3(offset, Depth)).Turn(degrees);
    };

    add("ULC", Corner, TopLeft, {}, 0);
    add("URC", Corner, TopRight, {}, 270);

    // The pieces are stretched a little, so that a whole number of them fills each edge.
    const float across = ViewControl::ScreenWidth() - 2 * CornerSize;
    // With a width of 1280, 912 is left between the corners: 11 pieces, each about 82.9 long
    // instead of 82. If not even one piece fits, the loop does not run and nothing is divided by
    // zero.
    const int piecesAcross = static_cast<int>(across / LongSideLength);
    for (int i = 0; i < piecesAcross; ++i) {
        const float length = across / piecesAcross;
        const Vector2 offset(CornerSize + length * i, 0);
        for (ViewImage* piece : {&add(fmt::format("Top{}", i), LongSide, TopLeft, offset, 270),
                                 &add(fmt::format("Bot{}", i), LongSide, BotLeft, offset, 90)}) {
            // These pieces are turned a quarter, so the sprite's height runs along the edge. The
            // control's Width and Height are given as seen on screen, since anchoring works with
            // them.
            piece->Sprite().SetHeight(length);
            piece->Width = length;
            piece->Height = LongSideThickness;
        }
    }

    const float up = ViewControl::ScreenHeight() - 2 * CornerSize;
    const int piecesUp = static_cast<int>(up / ShortSideLength);
    for (int i = 0; i < piecesUp; ++i) {
        const float length = up / piecesUp;
        // Counted upwards from the bottom, to which both side pieces are anchored.
        const float y = CornerSize + length * i;
        for (ViewImage* piece : {&add(fmt::format("Left{}", i), ShortSide, BotLeft, {SideInset, y}, 0),
                                 &add(fmt::format("Right{}", i), ShortSide, BotRight, {-SideInset, y}, 180)}) {
            piece->SetSize(piece->Width, length);
        }
    }

    add("LLC", Corner, BotLeft, {}, 90);
    add("LRC", Corner, BotRight, {}, 180);
}

}  // namespace QuillonAdventures
