// Buffers off the screen of the window's size, which stand in for the window's own where frames are compared.

#include "engine/base/Log.h"
#include "engine/render/GpuDevice.h"
#include "engine/render/Screen.h"

namespace engine {

void Gpu::DrawOn(int buffer) { gl_->BindFramebuffer(GL_FRAMEBUFFER, buffer == 0 ? 0 : StandIn(buffer).Frame); }

void Gpu::CopyTo(int buffer, PixelArea area) {
    // StandIn comes first because making a buffer binds textures. It puts the framebuffer binding
    // back, so the copy still reads from the buffer drawn on.
    gl_->BindTexture(GL_TEXTURE_2D, StandIn(buffer).Texture);
    gl_->CopyTexSubImage2D(GL_TEXTURE_2D, 0, area.X, area.Y, area.X, area.Y, area.Width, area.Height);
}

// A clear ignores the viewport, so the bands beside it are filled too.
void Gpu::PaintAsLost() { gl_->ClearTo({255, 0, 255, 255}); }

// Made as they are first needed, and again at a new size.
Gpu::StandInBuffer Gpu::StandIn(int buffer) {
    const glm::ivec2 size{Screen::Device().PixelWidth, Screen::Device().PixelHeight};
    if (standInSize_ != size) {
        DeleteStandIns();
        standInSize_ = size;
    }
    // Asked after any deletion: deleting the bound framebuffer turns the binding to 0, so no
    // deleted name is bound again below.
    GLint drawnOn = 0;
    gl_->GetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnOn);
    // Buffers lie in the order of their numbers, so asking first for 3 makes 1 and 2 as well. The
    // number must be at least 1.
    while (standIns_.size() < static_cast<std::size_t>(buffer)) {
        auto& [frame, texture] = standIns_.emplace_back();
        gl_->GenTextures(1, &texture);
        gl_->BindTexture(GL_TEXTURE_2D, texture);
        gl_->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            gl_->TexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
        gl_->GenFramebuffers(1, &frame);
        gl_->BindFramebuffer(GL_FRAMEBUFFER, frame);
        gl_->FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (gl_->CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw Error("The graphics driver cannot draw off the screen");
    }
    gl_->BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnOn));
    return standIns_[buffer - 1];
}

// Needs the driver's functions, so the destructor calls it while the Device still lives. The
// emptied list makes StandIn build the buffers anew.
void Gpu::DeleteStandIns() {
    for (const auto& [frame, texture] : standIns_) {
        gl_->DeleteFramebuffers(1, &frame);
        gl_->DeleteTextures(1, &texture);
    }
    standIns_.clear();
}

}  // namespace engine
