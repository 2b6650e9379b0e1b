#include "bake/art/Packer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <span>

#include "bake/support/Text.h"

namespace bake {
namespace {

// A page is decoded whole before it goes to the card, beside the card's copy: half as high, half the memory at once.
constexpr int WidestPage = 2048, HighestPage = 1024;
constexpr int LargestPicture = 4096;  // one too big for a common page gets a page to itself
constexpr int SmallestPage = 32;
constexpr int Padding = 4;

// Cells start on multiples of the padding, so that the first mipmaps never mix two pictures.
int CellSide(int side) { return (side + 3 * Padding - 1) / Padding * Padding; }

bool Fit(std::span<stbrp_rect> cells, int width, int height) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    return stbrp_pack_rects(&context, cells.data(), cells.size());
}

// The longest run at the front that fits one page.
std::span<stbrp_rect> Pageful(std::span<stbrp_rect> cells) {
    size_t fits = 0, tooMany = cells.size() + 1;
    while (tooMany - fits > 1) {
        const size_t tried = (fits + tooMany) / 2;
        (Fit(cells.first(tried), WidestPage, HighestPage) ? fits : tooMany) = tried;
    }
    if (std::max(cells[0].w, cells[0].h) > LargestPicture) Fail("{} x {} texels fit no page", cells[0].w, cells[0].h);
    return cells.first(std::max<size_t>(fits, 1));
}

// Lays the cells out compactly, on a page no larger than they need.
Image SmallestPageFor(std::span<stbrp_rect> cells) {
    int width = SmallestPage, height = SmallestPage;
    while (!Fit(cells, width, height)) (width > height ? height : width) *= 2;
    width = height = 0;
    for (const auto& cell : cells) {
        width = std::max(width, cell.x + cell.w);
        height = std::max(height, cell.y + cell.h);
    }
    return Image(width, height);
}

}  // namespace

Packing Pack(const std::vector<Image>& pictures) {
    std::vector<stbrp_rect> cells;
    for (const auto& picture : pictures) {
        cells.push_back({.id = int(cells.size()), .w = CellSide(picture.Width), .h = CellSide(picture.Height)});
    }

    Packing packing{.Spots = std::vector<Packing::Spot>(pictures.size())};
    for (std::span<stbrp_rect> rest = cells; !rest.empty();) {
        const auto run = Pageful(rest);
        Image page = SmallestPageFor(run);
        for (const auto& cell : run) {
            const auto& spot = packing.Spots[cell.id] = {int(packing.Pages.size()), cell.x + Padding, cell.y + Padding};
            page.Paste(pictures[cell.id], spot.X, spot.Y, Padding);
        }
        packing.Pages.push_back(std::move(page));
        rest = rest.subspan(run.size());
    }
    return packing;
}

}  // namespace bake
