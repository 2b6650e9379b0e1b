#include "engine/render/Atlas.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Records.h"
#include "engine/storage/ResourceCache.h"
#include "engine/storage/Resources.h"

namespace engine {

Atlas::Atlas(const std::filesystem::path& file, bool withPages) : name_(file.stem().string()) {
    float scale = 1;
    std::vector<Texture*> pages;
    std::vector<Vector2> pageSizes;  // as baked, which a damaged page no longer tells
    Records records(file);
    for (std::string_view kind; !(kind = records.NextBeforeEnd()).empty();) {
        if (kind == "scale") {
            scale = records.Number();
            continue;
        }
        if (kind == "page") {
            const std::string_view page = records.Word();
            pageSizes.push_back(records.Pair());
            pages.push_back(withPages
                                ? &Texture::LoadFile(file.parent_path() / page, scale, glm::ivec2(pageSizes.back()))
                                : nullptr);
            continue;
        }
        // An opaque picture is a sprite whose every texel is: what lies behind it where it is painted cannot show.
        if (kind != "sprite" && kind != "opaque") records.Fail(fmt::format("unknown setting \"{}\"", kind));
        const bool opaque = kind == "opaque";

        const auto page = static_cast<std::size_t>(std::abs(records.Number()));
        if (page >= pages.size()) records.Fail("unknown page");
        const Rect texels = records.Area();
        const Vector2 trim = records.Pair(), full = records.Pair();
        elements_.push_back({.Name = records.Rest(),
                             .Size = full / scale,
                             .Trimmed = FractionOf(full, Rect::Between(trim, trim + texels.Size())),
                             .Coords = FractionOf(pageSizes[page], texels),
                             .Page = pages[page],
                             .Opaque = opaque});
        indices_.emplace(elements_.back().Name, elements_.size() - 1);
    }
}

void Atlas::Check(std::string_view resourcePath) {
    const auto file = Resources::Locate(resourcePath, ".atlas");
    if (!file) throw Error("There is no atlas \"{}\"", resourcePath);
    [[maybe_unused]] const Atlas index(*file, false);
}

const Atlas* Atlas::Find(std::string_view resourcePath) {
    static ResourceCache<Atlas> atlases;
    return atlases.Find(resourcePath, [&] {
        const auto file = Resources::Locate(resourcePath, ".atlas");
        return file ? std::make_unique<Atlas>(*file) : nullptr;
    });
}

int Atlas::IndexOf(std::string_view name) const {
    const auto found = indices_.find(name);
    return found == indices_.end() ? -1 : found->second;
}

const AtlasElement* Atlas::Element(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &elements_[index];
}

}  // namespace engine
