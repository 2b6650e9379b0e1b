#pragma once

#include <vector>

#include "bake/art/Image.h"

namespace bake {

// Pictures laid out on pages, each surrounded by copies of its edge texels.
struct Packing {
    struct Spot {
        int Page = 0, X = 0, Y = 0;
    };

    std::vector<Image> Pages;
    std::vector<Spot> Spots;  // one for each picture
};

// Pictures that are neighbours in the list share a page where they can, since pages load on first use.
Packing Pack(const std::vector<Image>& pictures);

}  // namespace bake
