// Pictures on their way to the card, and off it.

#include <array>
#include <chrono>

#include "engine/render/GpuDevice.h"

namespace engine {

void Gpu::Release(Texture& texture) {
    if (texture.gpuName_ == 0) return;
    current_->gl_->DeleteTextures(1, &texture.gpuName_);
    ++current_->pixelsTaken_;
    texture.gpuName_ = 0;
    std::erase(current_->resident_, &texture);
}

void Gpu::UploadRead(std::vector<Texture*> pictures, const std::function<bool(const Texture&)>& taken) {
    for (Texture* texture : pictures) {
        if (!texture->IsReady() || !taken(*texture)) continue;
        Release(*texture);
        Upload(*texture);
    }
}

// Decoded pixels that wait for their turn would pile up, so while one picture is awaited the others not on the card go
// in as they come. The awaited one is left to its own upload, even once it is ready: taken here, it would be made a
// second time, empty. A sharper copy of a picture on the card waits for the start of a frame changed all over: taken in
// the middle of a frame, it would leave what was painted before with the old one.
void Gpu::Upload(Texture& texture) {
    using namespace std::chrono_literals;
    if (texture.prepared_.valid()) texture.Await();
    while (texture.prepared_.valid() && texture.prepared_.wait_for(1ms) != std::future_status::ready) {
        UploadRead(Texture::All(), [&](const Texture& other) { return &other != &texture && other.gpuName_ == 0; });
    }
    gl_->GenTextures(1, &texture.gpuName_);
    ++pixelsTaken_;
    resident_.push_back(&texture);
    gl_->BindTexture(GL_TEXTURE_2D, texture.gpuName_);
    int levels = 0;
    const auto addLevel = [&](glm::ivec2 size, const std::uint8_t* texels) {
        gl_->TexImage2D(GL_TEXTURE_2D, levels++, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    };
    // Of the copy that goes to the card now: one that cannot be read shows nothing, and hides nothing either.
    texture.opaque_ = false;
    if (texture.prepared_.valid()) {
        try {
            // Each level's pixels go as soon as the driver has its copy.
            Texture::Decoded decoded = texture.prepared_.get();
            Texture::Mipmaps& mipmaps = decoded.Levels;
            texture.halved_ = mipmaps.front().Size() != texture.texels_;
            texture.opaque_ = mipmaps.front().IsOpaque();
            // Drawn small since it was sent for, it takes the mipmaps that it was read without.
            if (texture.mipmapping_ && mipmaps.size() == 1) texture.AddMipmaps(mipmaps);
            texture.mipmapped_ = texture.mipmapping_;
            // Told before the first level that mipmaps follow, the driver makes room for all of them at once; told
            // after, it may keep the first level twice until the picture is first drawn.
            if (mipmaps.size() > 1) gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
            for (Bitmap& mipmap : mipmaps) {
                addLevel(mipmap.Size(), mipmap.Texel(0, 0));
                mipmap = {};
            }
        } catch (const std::exception& error) {
            texture.LeaveOut(error.what());
        }
    } else if (!texture.damaged_) {
        addLevel(texture.texels_, texture.canvas_.data());
    }
    if (levels == 0) {
        constexpr std::array<std::uint8_t, Bitmap::Channels> clear{};
        addLevel({1, 1}, clear.data());
    }
    const GLint filter = texture.filter_ == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
}

}  // namespace engine
