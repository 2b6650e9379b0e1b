/*
 * Turns the sprites into atlases or single images. AddPictures has them all rendered into the
 * cache first, leaves out those that fail, and groups the rest by atlas. It then registers one job
 * for each atlas or plain image, with a recipe text and a closure that reads the rendered PNGs
 * back through RenderPng.
 */
#include <algorithm>

#include "bake/Steps.h"
#include "bake/art/Packer.h"
#include "bake/art/Render.h"

namespace bake {
namespace {

// Trimming leaves a clear rim, or extruding the edge would smear the drawing outwards.
constexpr int ClearRim = 2;

// A visible part 20 wide at 10 gives a box 24 wide at 8, cut off where the image ends.
Box TrimmedBox(const Image& image) {
    const Box visible = image.VisibleBox();
    const int left = std::max(0, visible.X - ClearRim), top = std::max(0, visible.Y - ClearRim);
    return {left, top, std::min(image.Width, visible.X + visible.Width + ClearRim) - left,
            std::min(image.Height, visible.Y + visible.Height + ClearRim) - top};
}

Resources MakeAtlas(const std::string& name, const std::vector<const Sprite*>& sprites, const Cache& cache) {
    struct Cutting {
        size_t Picture;
        Box Kept;
        int FullWidth, FullHeight;
        bool Opaque;  // every texel kept, so that the game need not draw what lies behind it
    };
    std::vector<Image> pictures;
    // Trimmed is part of the key, since one drawing may be wanted both trimmed and whole.
    std::map<std::pair<std::string, bool>, Cutting> cuttings;  // sprites that look the same share their texels
    for (const Sprite* sprite : sprites) {
        if (cuttings.contains({sprite->Key, sprite->Trimmed})) continue;
        const Image full = Image::FromPng(RenderPng(*sprite, cache));
        // The area counts, not the sides, so 64 by 16 is tiny too and stays whole.
        const bool tiny = full.Width * full.Height <= 32 * 32;
        const Box kept = sprite->Trimmed && !tiny ? TrimmedBox(full) : Box{0, 0, full.Width, full.Height};
        const bool blank = full.VisibleBox().Width == 0;  // it gets no texels, so that showing it loads no page
        pictures.push_back(full.Cropped(kept));
        // Judged after cropping: a trimmed picture can pass only if its visible part touches all
        // four sides of the image, as otherwise some clear rim is kept.
        const bool opaque =
            !blank && std::ranges::all_of(pictures.back().Texels, [](const Texel& texel) { return texel.A == 255; });
        cuttings[{sprite->Key, sprite->Trimmed}] = {pictures.size() - 1, blank ? Box{} : kept, full.Width, full.Height,
                                                    opaque};
    }

    const Packing packing = Pack(pictures);
    Resources resources;
    // One scale serves the whole atlas; AddPictures keeps out sprites that differ.
    std::string index = fmt::format("scale {}\n", sprites.front()->Scale);
    for (const auto& page : packing.Pages) {
        // So far the resources hold nothing but pages, so their count is the page's number. The
        // index must therefore be added after this loop.
        const std::string file = fmt::format("{}.{}.png", name, resources.size());
        index += fmt::format("page {} {} {}\n", file, page.Width, page.Height);
        resources["_Atlases/" + file] = page.ToCompactPng();
    }
    for (const Sprite* sprite : sprites) {
        // Sprites that share a cutting still get a line each, with the same spot but their own
        // name.
        const auto& [picture, kept, fullWidth, fullHeight, opaque] = cuttings.at({sprite->Key, sprite->Trimmed});
        const auto& spot = packing.Spots[picture];
        index += fmt::format("{} {} {} {} {} {} {} {} {} {} {}\n", opaque ? "opaque" : "sprite", spot.Page, spot.X,
                             spot.Y, kept.Width, kept.Height, kept.X, kept.Y, fullWidth, fullHeight, sprite->Name);
    }
    index += "end\n";  // the game tells an index cut short at a line's end by its missing last line
    resources["_Atlases/" + name + ".atlas"] = index;
    return resources;
}

void AddAtlas(const Kitchen& kitchen, const std::string& name, const std::vector<const Sprite*>& sprites) {
    std::string recipe = "atlas ended, marking opaque pictures " + name;
    for (const Sprite* sprite : sprites)
        recipe += fmt::format("\n{} {} {}", sprite->Key, sprite->Trimmed, sprite->Name);
    // The list is copied into the job, but its pointers and the cache are not, so the art and the
    // store must outlive the job.
    kitchen.Output.Add(name, recipe, [=, &cache = kitchen.Store] { return MakeAtlas(name, sprites, cache); });
}

void AddPlainImage(const Kitchen& kitchen, const Sprite& sprite) {
    if (sprite.Scale != 1 && sprite.Scale != 2) Fail("a plain image has a scale of 1 or 2");
    const std::string path = sprite.Name + (sprite.Scale == 2 ? "@2x.png" : ".png");
    // The capture refers to the sprite in the art itself, so it stays good after this function
    // returns.
    kitchen.Output.Add(sprite.Where(), path + sprite.Key, [path, &sprite, &cache = kitchen.Store] {
        return Resources{{path, Image::FromPng(RenderPng(sprite, cache)).ToCompactPng()}};
    });
}

}  // namespace

void AddPictures(const Kitchen& kitchen) {
    std::vector<const Sprite*> all;
    for (const auto& sprite : kitchen.Art.Sprites()) all.push_back(&sprite);

    std::map<std::string, std::vector<const Sprite*>> atlases;
    // The order of the sprites survives rendering, so an atlas lists its members as the art does.
    for (const Sprite* sprite : RenderAll(all, kitchen.Store, kitchen.Faults)) {
        // A fault here costs one sprite its place, and the others go on. The first member sets the
        // scale of its atlas.
        kitchen.Faults.Try(sprite->Where(), [&] {
            if (sprite->Atlas.empty()) return AddPlainImage(kitchen, *sprite);
            auto& members = atlases[sprite->Atlas];
            if (!members.empty() && members.front()->Scale != sprite->Scale) {
                Fail("its scale differs from that of {}, in the same atlas", members.front()->Where());
            }
            members.push_back(sprite);
        });
    }
    for (const auto& [name, sprites] : atlases) AddAtlas(kitchen, name, sprites);
}

}  // namespace bake
