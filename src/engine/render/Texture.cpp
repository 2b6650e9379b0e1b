#include "engine/render/Texture.h"

#include <stb/stb_image.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Gpu.h"
#include "engine/storage/ResourceCache.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

constexpr int Channels = 4;

ResourceCache<Texture> textures;

}  // namespace

Texture* Texture::Find(std::string_view resourcePath) {
    return textures.Find(resourcePath, [&]() -> std::unique_ptr<Texture> {
        if (const auto file = Resources::Locate(resourcePath, "@2x.png")) return std::make_unique<Texture>(*file, 2);
        if (const auto file = Resources::Locate(resourcePath, ".png")) return std::make_unique<Texture>(*file, 1);
        return nullptr;
    });
}

Texture& Texture::Load(std::string_view resourcePath) {
    if (Texture* texture = Find(resourcePath)) return *texture;
    throw Error("There is no image \"{}\"", resourcePath);
}

Texture& Texture::LoadFile(const std::filesystem::path& file, float scale) {
    return *textures.Find(file.string(), [&] { return std::make_unique<Texture>(file, scale); });
}

std::vector<const Texture*> Texture::AllLoaded() { return textures.All<const Texture*>(); }

void Texture::UnloadUnused() {
    for (Texture* texture : textures.All()) {
        if (!std::exchange(texture->drawn_, false)) texture->Unload();
    }
}

Texture::Texture(int width, int height, Filter filter, Color fill)
    : texels_(width, height), filter_(filter), canvas_(static_cast<std::size_t>(width) * height * Channels) {
    Fill(fill);
}

Texture::Texture(std::filesystem::path file, float scale) : file_(std::move(file)), scale_(scale) {
    if (!stbi_info(file_.c_str(), &texels_.x, &texels_.y, nullptr)) throw Error("{} is not an image", file_.string());
}

Texture::~Texture() { Unload(); }

void Texture::Unload() {
    Gpu::Release(*this);
    painted_ = {};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (canvas_.empty() || x < 0 || y < 0 || x >= texels_.x || y >= texels_.y) return;
    const int row = texels_.y - 1 - y;
    const auto bytes = Premultiplied(color);
    std::ranges::copy(bytes, &canvas_[(static_cast<std::size_t>(row) * texels_.x + x) * Channels]);
    firstDirtyRow_ = firstDirtyRow_ == endDirtyRow_ ? row : std::min(firstDirtyRow_, row);
    endDirtyRow_ = std::max(endDirtyRow_, row + 1);
}

void Texture::Fill(Color color) {
    const auto bytes = Premultiplied(color);
    for (std::size_t i = 0; i < canvas_.size(); i += Channels) std::memcpy(&canvas_[i], bytes.data(), Channels);
    firstDirtyRow_ = 0;
    endDirtyRow_ = texels_.y;
}

Texture::Pixels Texture::Decode() const {
    glm::ivec2 size;
    Pixels pixels(stbi_load(file_.c_str(), &size.x, &size.y, nullptr, Channels), stbi_image_free);
    if (!pixels || size != texels_) throw Error("The image {} is damaged", file_.string());
    std::uint8_t* const end = pixels.get() + static_cast<std::size_t>(size.x) * size.y * Channels;
    for (std::uint8_t* texel = pixels.get(); texel != end; texel += Channels) {
        if (texel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) texel[channel] = (texel[channel] * texel[3] + 127) / 255;
    }
    return pixels;
}

bool Texture::IsPainted(int x, int y) {
    if (x < 0 || y < 0 || x >= texels_.x || y >= texels_.y) return false;
    if (painted_.empty()) {
        const Pixels pixels = Decode();
        painted_.resize(static_cast<std::size_t>(texels_.x) * texels_.y);
        for (std::size_t i = 0; i < painted_.size(); ++i) painted_[i] = pixels.get()[i * Channels + 3] > 0;
    }
    return painted_[static_cast<std::size_t>(y) * texels_.x + x];
}

}  // namespace engine
