#include "engine/render/Texture.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <numbers>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Gpu.h"
#include "engine/storage/Files.h"
#include "engine/storage/ResourceCache.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

constexpr int Channels = Bitmap::Channels;
constexpr int WidestAtlasPage = 2048, HighestAtlasPage = 1024;

// With the shader's bias of -0.55, the card reads a smaller mipmap than the picture itself only where it measures
// more than 2^1.05, about 2.07, texels a pixel (it takes the nearest level). A picture never drawn with more than 2^0.9
// needs none: a tenth of a level to spare, for the card's rounding.
constexpr float MipmappedFrom = 1.866f;

// Where the file gives at least this many texels for each pixel on screen, the mipmap of half the size alone is held, a
// quarter of the memory. From 2^1.05 on the card reads that one anyway, and it draws the very same pixels; short of
// that, a little softer than the whole picture would.
constexpr float HalvedFrom = std::numbers::sqrt2_v<float>;

// A picture that no frame has shown for so long is let go, as the view that showed it is likely gone: half a minute.
// One of this size or smaller costs less to keep than to read again.
constexpr int FramesUnshown = 30 * 60;
constexpr std::size_t SmallTexels = 512 * 512;

// A whole decoded atlas page is the largest thing the game holds at once, so one picture is decoded at a time. Its
// pixels then wait for a frame to take them to the card, and a frame that is being painted takes none: so that the
// pages of a new scene do not pile up beside each other and beside the card's copies, the next picture is begun only
// while what waits comes to less than a page with it, or when a frame waits for that picture.
constexpr std::size_t MostWaiting = std::size_t{WidestAtlasPage} * HighestAtlasPage * Channels;

struct {
    std::mutex Lock;
    std::condition_variable Changed;
    bool Busy = false;
    int Fresh = 0;            // pictures sent for, and not yet decoded, that are not on the card
    std::size_t Waiting = 0;  // bytes decoded and not yet on the card
} decoders;

// Pictures not on the card are counted from when they are sent for until they are decoded or no longer wanted.
void CountFresh(int change) {
    {
        const std::lock_guard lock(decoders.Lock);
        decoders.Fresh += change;
    }
    decoders.Changed.notify_all();
}

struct FreshEnds {
    explicit FreshEnds(bool fresh) : fresh_(fresh) {}
    ~FreshEnds() {
        if (fresh_) CountFresh(-1);
    }
    FreshEnds(const FreshEnds&) = delete;
    FreshEnds& operator=(const FreshEnds&) = delete;

private:
    bool fresh_;
};

// The decoder, taken once it is free and `mayStart` holds, unless `abandoned` holds first; then it is not taken.
class Decoding {
public:
    template <class MayStart, class Abandoned>
    Decoding(MayStart mayStart, Abandoned abandoned) {
        std::unique_lock lock(decoders.Lock);
        decoders.Changed.wait(lock, [&] { return abandoned() || (!decoders.Busy && mayStart()); });
        taken_ = decoders.Busy = !abandoned();
    }
    ~Decoding() {
        if (!taken_) return;
        {
            const std::lock_guard lock(decoders.Lock);
            decoders.Busy = false;
        }
        decoders.Changed.notify_all();
    }
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;

    bool Taken() const { return taken_; }

private:
    bool taken_ = false;
};

// Sets a flag that a decoding thread may be waiting on.
void Tell(bool& flag, bool value) {
    {
        const std::lock_guard lock(decoders.Lock);
        flag = value;
    }
    decoders.Changed.notify_all();
}

ResourceCache<Texture> textures;

}  // namespace

Texture* Texture::Find(std::string_view resourcePath) {
    return textures.Find(Resources::Key(resourcePath), [&]() -> std::unique_ptr<Texture> {
        if (const auto file = Resources::Locate(resourcePath, "@2x.png")) return std::make_unique<Texture>(*file, 2);
        if (const auto file = Resources::Locate(resourcePath, ".png")) return std::make_unique<Texture>(*file, 1);
        return nullptr;
    });
}

Texture& Texture::Load(std::string_view resourcePath) {
    if (Texture* texture = Find(resourcePath)) return *texture;
    throw Error("There is no image \"{}\"", resourcePath);
}

Texture& Texture::LoadFile(const std::filesystem::path& file, float scale, glm::ivec2 texels) {
    return *textures.Find(file.string(), [&] { return std::make_unique<Texture>(file, scale, texels); });
}

std::vector<const Texture*> Texture::AllLoaded() { return textures.All<const Texture*>(); }

std::vector<Texture*> Texture::All() { return textures.All(); }

bool Texture::IsReady() const {
    using namespace std::chrono_literals;
    return prepared_.valid() && prepared_.wait_for(0s) == std::future_status::ready;
}

Texture::Decoded::Waiting::Waiting(std::size_t bytes) : bytes_(bytes) {
    const std::lock_guard lock(decoders.Lock);
    decoders.Waiting += bytes_;
}

Texture::Decoded::Waiting::~Waiting() {
    if (bytes_ == 0) return;
    {
        const std::lock_guard lock(decoders.Lock);
        decoders.Waiting -= bytes_;
    }
    decoders.Changed.notify_all();
}

void Texture::Await() { Tell(awaited_, true); }

void Texture::LetGo() {
    if (gpuName_ != 0 || prepared_.valid()) letGo_ = true;
}

// Pixels still being read are left until they are there: letting them go would wait for the reading.
// Of the last scene's, one still being read goes all the same, as a new scene's pictures would pile up beside it.
void Texture::UnloadUnused() {
    for (Texture* texture : All()) {
        const bool lastScene = std::exchange(texture->lastScene_, false);
        if (std::exchange(texture->drawn_, false)) {
            texture->framesUnshown_ = 0;
            continue;
        }
        ++texture->framesUnshown_;
        if (!texture->IsHeld()) continue;
        if (lastScene) {
            texture->Unload();
            continue;
        }
        if (texture->prepared_.valid() && !texture->IsReady()) continue;
        const bool small = static_cast<std::size_t>(texture->texels_.x) * texture->texels_.y <= SmallTexels;
        if (texture->letGo_ || (texture->framesUnshown_ >= FramesUnshown && !small)) texture->Unload();
    }
}

void Texture::UnloadImages() {
    for (Texture* texture : textures.All()) {
        texture->drawn_ = false;
        if (!texture->file_.empty()) texture->Unload();
    }
}

void Texture::LeaveScene() {
    for (Texture* texture : textures.All()) {
        texture->drawn_ = false;
        texture->lastScene_ = !texture->file_.empty();
    }
}

Texture::Texture(int width, int height, Filter filter, Color fill) : texels_(width, height), filter_(filter) {
    const std::size_t size = static_cast<std::size_t>(width) * height * Channels;
    const auto bytes = Premultiplied(fill);
    // Clear and white canvases, the usual ones, are a single byte over and over, and are written only once.
    if (std::ranges::count(bytes, bytes[0]) == Channels) {
        canvas_.assign(size, bytes[0]);
        endDirtyRow_ = texels_.y;
    } else {
        canvas_.resize(size);
        Fill(fill);
    }
}

// Read whole and checked when it is named, but decoded only once drawn.
Texture::Texture(std::filesystem::path file, float scale, glm::ivec2 texels)
    : file_(std::move(file)), scale_(scale), texels_(texels) {
    try {
        const std::string bytes = Files::Read(file_, Files::Kind::Picture);
        const glm::ivec2 size = Bitmap::PngSize(bytes, file_.string());
        if (texels.x != 0 && texels.y != 0 && size != texels) {
            throw Error("The picture {} is {}x{} texels where its index gives {}x{}", file_.string(), size.x, size.y,
                        texels.x, texels.y);
        }
        texels_ = size;
        Bitmap::CheckPng(bytes, file_.string());
    } catch (const Error& error) {
        LeaveOut(error.what());
    }
}

Texture::~Texture() { Unload(); }

void Texture::Unload() {
    Gpu::Release(*this);
    // A copy still waiting for its turn is not read at all.
    if (prepared_.valid()) Tell(abandoned_, true);
    prepared_ = {};
    Tell(abandoned_, false);
    painted_ = {};
    letGo_ = false;
    framesUnshown_ = 0;
}

void Texture::SetPixel(int x, int y, Color color) {
    if (canvas_.empty() || x < 0 || y < 0 || x >= texels_.x || y >= texels_.y) return;
    const int row = texels_.y - 1 - y;
    const auto bytes = Premultiplied(color);
    std::ranges::copy(bytes, &canvas_[(static_cast<std::size_t>(row) * texels_.x + x) * Channels]);
    firstDirtyRow_ = firstDirtyRow_ == endDirtyRow_ ? row : std::min(firstDirtyRow_, row);
    endDirtyRow_ = std::max(endDirtyRow_, row + 1);
}

void Texture::SetPixels(int x, int y, std::span<const Color> colors) {
    if (canvas_.empty() || y < 0 || y >= texels_.y) return;
    const int from = std::max(x, 0), to = std::min(x + static_cast<int>(colors.size()), texels_.x);
    if (from >= to) return;
    const int row = texels_.y - 1 - y;
    std::uint8_t* texel = &canvas_[(static_cast<std::size_t>(row) * texels_.x + from) * Channels];
    for (const Color color : colors.subspan(from - x, to - from)) {
        const auto bytes = Premultiplied(color);
        texel = std::ranges::copy(bytes, texel).out;
    }
    firstDirtyRow_ = firstDirtyRow_ == endDirtyRow_ ? row : std::min(firstDirtyRow_, row);
    endDirtyRow_ = std::max(endDirtyRow_, row + 1);
}

void Texture::SetTexels(int x, int y, std::span<const std::uint8_t> bytes) {
    if (canvas_.empty() || y < 0 || y >= texels_.y) return;
    const int count = static_cast<int>(bytes.size() / Channels);
    const int from = std::max(x, 0), to = std::min(x + count, texels_.x);
    if (from >= to) return;
    const int row = texels_.y - 1 - y;
    std::memcpy(&canvas_[(static_cast<std::size_t>(row) * texels_.x + from) * Channels], &bytes[(from - x) * Channels],
                static_cast<std::size_t>(to - from) * Channels);
    firstDirtyRow_ = firstDirtyRow_ == endDirtyRow_ ? row : std::min(firstDirtyRow_, row);
    endDirtyRow_ = std::max(endDirtyRow_, row + 1);
}

void Texture::Fill(Color color) {
    const auto bytes = Premultiplied(color);
    for (std::size_t i = 0; i < canvas_.size(); i += Channels) std::memcpy(&canvas_[i], bytes.data(), Channels);
    firstDirtyRow_ = 0;
    endDirtyRow_ = texels_.y;
}

void Texture::LeaveOut(std::string_view why) {
    if (std::exchange(damaged_, true)) return;
    Log::Error("{}, so it is left out", why);
    texels_ = glm::max(texels_, 1);
}

// Of the size that it had when it was named, or refused before its texels are made.
Bitmap Texture::Decode() const {
    if (damaged_) return Bitmap::Clear(texels_);
    return Bitmap::Decode(file_, texels_);
}

// A software driver takes many times longer to make mipmaps than this does.
Texture::Decoded Texture::DecodeMipmaps(bool halved, bool mipmapped, bool sharper) const {
    const FreshEnds ends(!sharper);
    const std::size_t bytes = static_cast<std::size_t>(texels_.x) * texels_.y * Channels / (halved ? 4 : 1);
    // A sharper copy of a picture on the card waits until every picture that is not has been read: frames wait for
    // those, and have the old copy meanwhile.
    const auto mayStart = [&] {
        if (sharper) return awaited_ || decoders.Fresh == 0;
        return awaited_ || decoders.Waiting == 0 || decoders.Waiting + bytes <= MostWaiting;
    };
    const Decoding decoding(mayStart, [&] { return abandoned_; });
    if (!decoding.Taken()) return {};
    Mipmaps mipmaps;
    mipmaps.push_back(halved ? Decode().Halved() : Decode());
    if (mipmapped) AddMipmaps(mipmaps);
    std::size_t decoded = 0;
    for (const Bitmap& mipmap : mipmaps)
        decoded += static_cast<std::size_t>(mipmap.Size().x) * mipmap.Size().y * Channels;
    return {std::move(mipmaps), Decoded::Waiting(decoded)};
}

void Texture::AddMipmaps(Mipmaps& mipmaps) const {
    if (backdrop_) return;
    while (mipmaps.back().Size() != glm::ivec2(1)) mipmaps.push_back(mipmaps.back().Halved());
}

void Texture::Read(bool halved, bool mipmapped) {
    mipmapping_ = halved || mipmapped || backdrop_;
    Tell(awaited_, false);
    const bool sharper = gpuName_ != 0;
    if (!sharper) CountFresh(1);
    prepared_ = std::async(std::launch::async, &Texture::DecodeMipmaps, this, halved, mipmapping_, sharper);
}

void Texture::Prepare(float texelsPerPixel, float mostTexelsPerPixel) {
    if (file_.empty() || damaged_) return;
    const bool even = texels_.x % 2 == 0 && texels_.y % 2 == 0;
    const bool small = mostTexelsPerPixel >= MipmappedFrom;
    if (prepared_.valid()) {
        mipmapping_ |= small;  // made as it goes to the card, if the copy on its way lacks them
    } else if (gpuName_ == 0) {
        Read(even && texelsPerPixel >= HalvedFrom, small);
    } else if (halved_ && texelsPerPixel < HalvedFrom) {
        Read(false, small);
    } else if (!mipmapped_ && small) {
        Gpu::Release(*this);
        Read(false, true);
    }
}

bool Texture::IsPainted(int x, int y) {
    if (x < 0 || y < 0 || x >= texels_.x || y >= texels_.y) return false;
    if (damaged_) return false;
    if (painted_.empty()) {
        const Decoding decoding([] { return true; }, [] { return false; });
        // A file whose every chunk is whole may still not inflate: it is told of once, and left out from then on.
        try {
            const Bitmap bitmap = Decode();
            painted_.resize(static_cast<std::size_t>(texels_.x) * texels_.y);
            for (std::size_t i = 0; i < painted_.size(); ++i) painted_[i] = bitmap.Texel(0, 0)[i * Channels + 3] > 0;
        } catch (const std::exception& error) {
            LeaveOut(error.what());
            return false;
        }
    }
    return painted_[static_cast<std::size_t>(y) * texels_.x + x];
}

}  // namespace engine
