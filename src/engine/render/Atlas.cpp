#include "engine/render/Atlas.h"

#include <memory>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Records.h"
#include "engine/storage/ResourceCache.h"
#include "engine/storage/Resources.h"

namespace engine {
Atlas::Atlas(const std::filesystem::path& file, bool withPages) : name_(file.stem().string()) {
    float scale = 1;
    std::vector<Texture*> pages;
    std::vector<Vector2> pageSizes;  // as baked, which a damaged page no longer tells
    Records records(file, Files::Kind::Atlas);
    for (std::string_view kind; !(kind = records.NextBeforeEnd()).empty();) {
        if (kind == "scale") {
            scale = records.Number(Records::LeastScale, Records::MostScale, "scale");
            continue;
        }
        if (kind == "page") {
            const std::string_view page = records.Word();
            records.SetEntry(kind, page);
            const int width = records.Whole(1, Records::LargestPicture, "width");
            pageSizes.emplace_back(width, records.Whole(1, Records::LargestPicture, "height"));
            // A page that is damaged is left out in play, but one that the index names wrongly is there to be found.
            // Whatever stands there under that name is read as a picture, and refused as one should it be none.
            if (!withPages && !Files::Exists(file.parent_path() / page)) {
                records.Fail(fmt::format("there is no picture \"{}\"", Printable(page)));
            }
            pages.push_back(withPages
                                ? &Texture::LoadFile(file.parent_path() / page, scale, glm::ivec2(pageSizes.back()))
                                : nullptr);
            continue;
        }
        // An opaque picture is a sprite whose every texel is: what lies behind it where it is painted cannot show.
        if (kind != "sprite" && kind != "opaque") records.FailUnknown(kind);
        const bool opaque = kind == "opaque";

        // Its name comes last, and every number is held to what it names.
        const std::string_view name = records.RestAfter(9);
        if (name.empty()) records.Fail("a sprite has no name");
        // A name is never blank at either end, so a line whose end was overwritten with blanks is not taken whole.
        if (name.front() == ' ' || name.back() == ' ') {
            records.Fail(fmt::format("the sprite name \"{}\" begins or ends with a blank", Printable(name)));
        }
        records.SetEntry("sprite", name);
        const auto whole = [&](int least, float most, std::string_view what) {
            return static_cast<float>(records.Whole(least, static_cast<int>(most), what));
        };
        const auto page = static_cast<std::size_t>(whole(0, Records::LargestPicture, "page"));
        if (page >= pages.size()) records.Fail(fmt::format("there is no page {}", page));
        const Vector2 pageSize = pageSizes[page];
        const float x = whole(0, pageSize.x, "left edge"), y = whole(0, pageSize.y, "top edge");
        const Rect texels{x, y, whole(0, pageSize.x - x, "width"), whole(0, pageSize.y - y, "height")};
        const Vector2 trim{whole(0, Records::LargestPicture, "trimmed left"),
                           whole(0, Records::LargestPicture, "trimmed top")};
        const Vector2 full{whole(1, Records::LargestPicture, "untrimmed width"),
                           whole(1, Records::LargestPicture, "untrimmed height")};
        if (trim.x + texels.width > full.x || trim.y + texels.height > full.y) {
            records.Fail("what is kept lies outside the untrimmed picture");
        }
        elements_.push_back({.Name = std::string(name),
                             .Size = full / scale,
                             .Trimmed = FractionOf(full, Rect::Between(trim, trim + texels.Size())),
                             .Coords = FractionOf(pageSize, texels),
                             .Page = pages[page],
                             .Opaque = opaque});
        indices_.emplace(elements_.back().Name, elements_.size() - 1);
    }
}

void Atlas::Check(std::string_view resourcePath) {
    if (!ReadIndex(resourcePath)) throw Error("There is no atlas \"{}\"", resourcePath);
}

const Atlas* Atlas::ReadIndex(std::string_view resourcePath) {
    // Each index read is kept with the size and time of its file, so that the checks at the start, which follow one
    // another through the atlases, read each file once, and one changed since is read again.
    struct Read {
        std::uintmax_t Size = 0;
        std::filesystem::file_time_type Time;
        std::unique_ptr<Atlas> Index;
    };
    static std::mutex guard;
    static StringMap<Read> read;

    const auto file = Resources::Locate(resourcePath, ".atlas");
    if (!file) return nullptr;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*file, error);
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(*file, error);
    const std::scoped_lock lock(guard);
    Read& entry = read[file->string()];
    if (!entry.Index || error || entry.Size != size || entry.Time != time) {
        entry.Index.reset();
        entry.Index = std::make_unique<Atlas>(*file, false);
        entry.Size = size;
        entry.Time = time;
    }
    return entry.Index.get();
}

const Atlas* Atlas::Find(std::string_view resourcePath) {
    // Kept by the file found, so that an atlas of another resource folder is never taken for it.
    static ResourceCache<Atlas> atlases;
    const auto file = Resources::Locate(resourcePath, ".atlas");
    const std::string key = file ? file->string() : std::string(resourcePath);
    return atlases.Find(key, [&] { return file ? std::make_unique<Atlas>(*file) : nullptr; });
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
