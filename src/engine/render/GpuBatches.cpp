// Drawing the triangles of a batch, with its pictures bound.

#include "engine/render/GpuDevice.h"
#include "engine/render/Screen.h"

namespace engine {

// Brings the picture to the card first if it is not there, and the rows of a canvas painted since.
void Gpu::Bind(int unit, Texture* texture, bool repeat) {
    // White multiplies by one, so without an image the tint shows alone, and without a mask
    // nothing is cut.
    Texture& bound = texture ? *texture : white_;
    gl_->ActiveTexture(GL_TEXTURE0 + unit);
    // Upload binds textures on the active unit, hence the unit is chosen before it.
    if (bound.gpuName_ == 0) Upload(bound);
    gl_->BindTexture(GL_TEXTURE_2D, bound.gpuName_);
    if (const int rows = bound.endDirtyRow_ - bound.firstDirtyRow_; rows > 0) {
        // Whole rows go, the end row excluded: with 64 texels of 4 bytes across and rows 10 to 12
        // dirty, 2 rows go from byte 2560.
        const std::size_t start = sizeof(ColorBytes) * bound.texels_.x * bound.firstDirtyRow_;
        gl_->TexSubImage2D(GL_TEXTURE_2D, 0, 0, bound.firstDirtyRow_, bound.texels_.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                           &bound.canvas_[start]);
        bound.firstDirtyRow_ = bound.endDirtyRow_ = 0;
        ++pixelsTaken_;
    }
    // Wrapping belongs to the texture, not the draw, and the same picture may be repeated in one
    // batch and clamped in the next.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        gl_->TexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Gpu::DrawBatch(const DrawList::Batch& batch, int endVertex) {
    const Material& material = batch.Material;
    const bool effects = material.Mask || batch.Grayscale > 0;
    const Device::Program& program = effects ? gl_->WithEffects : gl_->Plain;
    gl_->UseProgram(program.Name);
    gl_->Uniform2f(program.Screen, Screen::Width(), Screen::Height());
    gl_->Uniform4f(program.ImageWindow, material.Tiling.x, material.Tiling.y, material.Offset.x, material.Offset.y);
    if (effects) {
        // Maps 0 to 1 onto the centres of the mask's outer texels: 4 texels across give a scale of
        // 0.75 and an offset of 0.125, so 0.125 to 0.875.
        const Vector2 texel = 1.0f / Vector2(material.Mask ? material.Mask->Texels() : white_.Texels());
        gl_->Uniform4f(program.MaskWindow, 1 - texel.x, 1 - texel.y, texel.x / 2, texel.y / 2);
        gl_->Uniform1f(program.Grayscale, batch.Grayscale);
        Bind(MaskUnit, material.Mask, false);
    }
    Bind(ImageUnit, material.Image, material.Repeat);
    gl_->DrawArrays(GL_TRIANGLES, batch.FirstVertex, endVertex - batch.FirstVertex);
}

// The list's vertices must already be in the array buffer, as batches only name ranges of it.
void Gpu::DrawBatches(const DrawList& list, std::size_t first, std::size_t end) {
    for (std::size_t b = first; b < end; ++b) DrawBatch(list.Batches[b], list.EndOfBatch(b));
}

}  // namespace engine
