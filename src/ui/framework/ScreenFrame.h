#pragma once

#include <string_view>

namespace QuillonAdventures {

class View;

// A frame round the whole screen, made of one corner and two kinds of edge piece.
struct ScreenFrame {
    std::string_view Prefix;  // of the ids: "ULC", "Top0", "Left3" and so on follow it
    std::string_view Corner;
    std::string_view LongSide;   // along the top and bottom
    std::string_view ShortSide;  // along the left and right
    float SideInset = 0;
    float Depth = 0;

    void AddTo(View& view) const;
};

}  // namespace QuillonAdventures
