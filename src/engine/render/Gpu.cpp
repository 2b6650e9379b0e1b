#include "engine/render/Gpu.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <iterator>
#include <span>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Camera.h"

// clang-format off
#define GL_FUNCTIONS(X) \
    X(ActiveTexture) X(AttachShader) X(BindAttribLocation) X(BindBuffer) X(BindFramebuffer) X(BindTexture) \
    X(BlendFunc) X(BufferData) X(CheckFramebufferStatus) X(Clear) X(ClearColor) X(CompileShader) X(CopyTexSubImage2D) \
    X(CreateProgram) X(CreateShader) X(DeleteFramebuffers) X(DeleteTextures) X(Disable) X(DrawArrays) X(Enable) \
    X(EnableVertexAttribArray) X(FramebufferTexture2D) X(GenBuffers) X(GenFramebuffers) X(GenTextures) \
    X(GetIntegerv) X(GetProgramiv) X(GetUniformLocation) X(LinkProgram) X(ReadPixels) X(Scissor) X(ShaderSource) \
    X(TexImage2D) X(TexParameteri) X(TexSubImage2D) X(Uniform1f) X(Uniform1i) X(Uniform2f) X(Uniform4f) \
    X(UseProgram) X(VertexAttribPointer) X(Viewport)
// clang-format on

namespace engine {
namespace {

// Textures are stored top row first, hence the turned v.
constexpr const char* VertexShader = R"(
attribute vec2 position, coords;
attribute vec4 tint;
uniform vec2 screen;
uniform vec4 imageWindow, maskWindow;
varying vec4 vCoords, vTint;
void main() {
    vec2 image = coords * imageWindow.xy + imageWindow.zw, mask = coords * maskWindow.xy + maskWindow.zw;
    vCoords = vec4(image.x, 1.0 - image.y, mask.x, 1.0 - mask.y);
    vTint = tint;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// The bias keeps art baked at twice the size sharp where the next mipmap would be a little too small.
constexpr const char* FragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D image, mask;
uniform float grayscale;
varying vec4 vCoords, vTint;
void main() {
    vec4 color = texture2D(image, vCoords.xy, -0.55) * vTint;
#ifdef EFFECTS
    color *= texture2D(mask, vCoords.zw).a;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), grayscale);
#endif
    gl_FragColor = color;
})";

enum Attribute { PositionAttribute, CoordsAttribute, TintAttribute };
enum Unit { ImageUnit, MaskUnit };

Gpu* currentGpu = nullptr;

}  // namespace

struct Gpu::Device {
    struct Program {
        GLuint Name;
        GLint Screen, ImageWindow, MaskWindow, Grayscale;
    };

#define DECLARE_GL_FUNCTION(name) decltype(&gl##name) name = Find<decltype(&gl##name)>("gl" #name);
    GL_FUNCTIONS(DECLARE_GL_FUNCTION)
#undef DECLARE_GL_FUNCTION

    Program Plain = Build("");
    Program WithEffects = Build("#define EFFECTS\n");

    template <class Function>
    static Function Find(const char* name) {
        if (void* address = SDL_GL_GetProcAddress(name)) return reinterpret_cast<Function>(address);
        throw Error("The graphics driver lacks {}", name);
    }

    Program Build(const char* switches) const {
        const GLuint program = CreateProgram();
        for (const auto& [kind, source] :
             {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, FragmentShader}}) {
            const GLuint shader = CreateShader(kind);
            const char* pieces[] = {switches, source};
            ShaderSource(shader, 2, pieces, nullptr);
            CompileShader(shader);
            AttachShader(program, shader);
        }
        BindAttribLocation(program, PositionAttribute, "position");
        BindAttribLocation(program, CoordsAttribute, "coords");
        BindAttribLocation(program, TintAttribute, "tint");
        LinkProgram(program);
        GLint linked = 0;
        GetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) throw Error("The graphics driver cannot compile the game's shaders");

        const auto uniform = [&](const char* name) { return GetUniformLocation(program, name); };
        UseProgram(program);
        Uniform1i(uniform("mask"), MaskUnit);
        return {program, uniform("screen"), uniform("imageWindow"), uniform("maskWindow"), uniform("grayscale")};
    }

    void Describe(Attribute attribute, int count, GLenum type, std::size_t offset) const {
        EnableVertexAttribArray(attribute);
        VertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                            reinterpret_cast<const void*>(offset));
    }
};

Gpu::Gpu() : gl_(std::make_unique<Device>()) {
    GLuint buffer = 0;
    gl_->GenBuffers(1, &buffer);
    gl_->BindBuffer(GL_ARRAY_BUFFER, buffer);
    gl_->Describe(PositionAttribute, 2, GL_FLOAT, offsetof(DrawList::Vertex, X));
    gl_->Describe(CoordsAttribute, 2, GL_FLOAT, offsetof(DrawList::Vertex, U));
    gl_->Describe(TintAttribute, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, Tint));
    gl_->Enable(GL_BLEND);
    gl_->BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    currentGpu = this;
}

Gpu::~Gpu() {
    while (!resident_.empty()) Release(*resident_.back());
    for (const auto& [frame, texture] : buffers_) {
        gl_->DeleteFramebuffers(1, &frame);
        gl_->DeleteTextures(1, &texture);
    }
    currentGpu = nullptr;
}

void Gpu::Release(Texture& texture) {
    if (texture.gpuName_ == 0) return;
    currentGpu->gl_->DeleteTextures(1, &texture.gpuName_);
    texture.gpuName_ = 0;
    std::erase(currentGpu->resident_, &texture);
}

// Decoded pixels that wait for their turn would pile up, so while one picture is awaited the others go in as they come.
// The awaited one is left to its own upload, even once it is ready: taken here, it would be made a second time, empty.
// A sharper copy of a picture on the card waits for the start of a frame changed all over: taken in the middle of a
// frame, it would leave what was painted before with the old one.
void Gpu::UploadReady(const Texture& awaited) {
    for (Texture* texture : Texture::All()) {
        if (texture == &awaited || !texture->IsReady() || texture->gpuName_ != 0) continue;
        Release(*texture);
        Upload(*texture);
    }
}

void Gpu::Upload(Texture& texture) {
    using namespace std::chrono_literals;
    if (texture.prepared_.valid()) texture.Await();
    while (texture.prepared_.valid() && texture.prepared_.wait_for(1ms) != std::future_status::ready) {
        UploadReady(texture);
    }
    gl_->GenTextures(1, &texture.gpuName_);
    resident_.push_back(&texture);
    gl_->BindTexture(GL_TEXTURE_2D, texture.gpuName_);
    int levels = 0;
    const auto addLevel = [&](glm::ivec2 size, const std::uint8_t* texels) {
        gl_->TexImage2D(GL_TEXTURE_2D, levels++, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    };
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
        } catch (const std::exception&) {
            texture.LeaveOut();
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

void Gpu::Bind(int unit, Texture* texture, bool repeat) {
    Texture& bound = texture ? *texture : white_;
    gl_->ActiveTexture(GL_TEXTURE0 + unit);
    if (bound.gpuName_ == 0) Upload(bound);
    gl_->BindTexture(GL_TEXTURE_2D, bound.gpuName_);
    if (const int rows = bound.endDirtyRow_ - bound.firstDirtyRow_; rows > 0) {
        const std::size_t start = sizeof(ColorBytes) * bound.texels_.x * bound.firstDirtyRow_;
        gl_->TexSubImage2D(GL_TEXTURE_2D, 0, 0, bound.firstDirtyRow_, bound.texels_.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                           &bound.canvas_[start]);
        bound.firstDirtyRow_ = bound.endDirtyRow_ = 0;
    }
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
        const Vector2 texel = 1.0f / Vector2(material.Mask ? material.Mask->Texels() : white_.Texels());
        gl_->Uniform4f(program.MaskWindow, 1 - texel.x, 1 - texel.y, texel.x / 2, texel.y / 2);
        gl_->Uniform1f(program.Grayscale, batch.Grayscale);
        Bind(MaskUnit, material.Mask, false);
    }
    Bind(ImageUnit, material.Image, material.Repeat);
    gl_->DrawArrays(GL_TRIANGLES, batch.FirstVertex, endVertex - batch.FirstVertex);
}

namespace {

bool Shows(const DrawList& list, const Texture& texture) {
    return std::ranges::any_of(list.Batches, [&](const DrawList::Batch& batch) {
        return batch.Material.Image == &texture || batch.Material.Mask == &texture;
    });
}

int EndOf(const DrawList& list, std::size_t batch) {
    return batch + 1 < list.Batches.size() ? list.Batches[batch + 1].FirstVertex
                                           : static_cast<int>(list.Vertices.size());
}

}  // namespace

bool Gpu::Changed() {
    PaintFrame(next_);
    // What the frame shows is held; of the rest, what the game let go of or no frame has shown for long goes.
    for (const DrawList::Batch& batch : next_.Batches) {
        for (Texture* texture : {batch.Material.Image, batch.Material.Mask})
            if (texture) texture->drawn_ = true;
    }
    Texture::UnloadUnused();
    // A sharper copy of a picture, read because it is drawn larger now, comes with a whole new frame once it is ready.
    // One that the frame no longer shows is taken at once, which changes nothing on the screen.
    bool sharper = false;
    for (Texture* texture : std::vector(resident_)) {
        if (!texture->IsReady()) continue;
        if (Shows(next_, *texture)) {
            sharper = true;
            continue;
        }
        Release(*texture);
        Upload(*texture);
    }
    const auto repainted = [](const Texture& texture) {
        return texture.gpuName_ == 0 || texture.endDirtyRow_ > texture.firstDirtyRow_;
    };
    changed_ = sharper ? std::nullopt
                       : Changes::Between({drawn_ ? &list_ : nullptr, background_, viewport_},
                                          {&next_, Camera::Main().Background, Screen::Viewport()}, repainted);
    return !changed_ || !changed_->empty();
}

std::vector<PixelArea> Gpu::Draw(int backBufferAge) {
    const Changes::Areas stale = changes_.Drawing(changed_, backBufferAge);
    // A sharper copy of a picture, read because the picture is now drawn larger, replaces the old one once it is ready,
    // though only before a frame changed all over: the parts not painted again, on this back buffer or an older one,
    // would keep the old one. Painted whole on an old back buffer is not enough.
    if (changes_.AllChanged()) {
        for (Texture* texture : std::vector(resident_)) {
            if (!texture->IsReady()) continue;
            Release(*texture);
            Upload(*texture);
        }
    }
    std::swap(list_, next_);
    return Paint(stale);
}

std::vector<PixelArea> Gpu::Paint(const Changes::Areas& areas) {
    list_.PrepareTextures();
    background_ = Camera::Main().Background;
    viewport_ = Screen::Viewport();
    drawn_ = true;
    gl_->Viewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    if (!areas) return {PaintWhole()};
    std::vector<PixelArea> drawn;
    std::vector<Rect> reaches;  // of each area, in Screen units
    const Vector2 pixelsPerUnit = viewport_.Size() / Vector2{Screen::Width(), Screen::Height()};
    const glm::ivec2 corner(viewport_.Min()), size(viewport_.Size());
    for (const Rect& area : *areas) {
        // Whole pixels around the area, with one to spare for rounding.
        const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(area.Min() * pixelsPerUnit)) - 1, 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(area.Max() * pixelsPerUnit)) + 1, size);
        if (high.x <= low.x || high.y <= low.y) continue;
        drawn.push_back({corner.x + low.x, corner.y + low.y, high.x - low.x, high.y - low.y});
        reaches.push_back(Rect::Between(Vector2(low) / pixelsPerUnit, Vector2(high) / pixelsPerUnit));
    }
    if (reaches.empty()) return drawn;
    // Most triangles lie outside every area, and those that paint nothing are as well left out.
    inReach_.clear();
    Rect reach = reaches.front();
    for (const Rect& area : reaches)
        reach = Rect::Between(glm::min(reach.Min(), area.Min()), glm::max(reach.Max(), area.Max()));
    for (std::size_t b = 0; b < list_.Batches.size(); ++b) {
        for (int v = list_.Batches[b].FirstVertex; v + 3 <= EndOf(list_, b); v += 3) {
            const Rect bounds = Changes::AroundTriangle(&list_.Vertices[v]);
            if (bounds.Overlaps(reach) && !Changes::PaintsNothing(&list_.Vertices[v]))
                inReach_.push_back({bounds, v, b});
        }
    }
    // Each area starts from the background. A clear cut to an area costs the driver about what a draw does, so the
    // background is painted for all of them in one draw, as a quad on the whole pixels of each. An area that shares
    // pixels with another is cleared at its turn instead, as what is painted there before would otherwise show
    // through.
    const auto overlaps = [](const PixelArea& a, const PixelArea& b) {
        return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
    };
    std::vector<bool> cleared(drawn.size());
    for (std::size_t a = 0; a < drawn.size(); ++a) {
        for (std::size_t b = a + 1; b < drawn.size(); ++b)
            if (overlaps(drawn[a], drawn[b])) cleared[a] = cleared[b] = true;
    }
    part_.Clear();
    part_.Batches.push_back({Material{}, 0, 0});
    const ColorBytes ground = Ground();
    for (std::size_t i = 0; i < reaches.size(); ++i) {
        if (cleared[i]) continue;
        const Rect& area = reaches[i];
        const auto corner = [&](Vector2 at) { return DrawList::Vertex{at.x, at.y, 0, 0, ground}; };
        const auto a = corner(area.Min()), b = corner({area.Max().x, area.y}), c = corner({area.x, area.Max().y});
        const auto d = corner(area.Max());
        part_.Vertices.insert(part_.Vertices.end(), {a, b, c, c, b, d});
    }
    // Then the triangles that reach into each area, in their order, go to the card together.
    std::vector<std::size_t> firstBatches;
    for (const Rect& area : reaches) {
        firstBatches.push_back(part_.Batches.size());
        std::size_t batch = list_.Batches.size();
        for (const auto& [bounds, vertex, of] : inReach_) {
            if (!bounds.Overlaps(area)) continue;
            if (of != batch) {
                batch = of;
                part_.Batches.push_back(list_.Batches[of]);
                part_.Batches.back().FirstVertex = static_cast<int>(part_.Vertices.size());
            }
            std::copy_n(&list_.Vertices[vertex], 3, std::back_inserter(part_.Vertices));
        }
    }
    firstBatches.push_back(part_.Batches.size());
    gl_->BufferData(GL_ARRAY_BUFFER, std::span(part_.Vertices).size_bytes(), part_.Vertices.data(), GL_STREAM_DRAW);
    if (EndOf(part_, 0) > 0) DrawBatch(part_.Batches.front(), EndOf(part_, 0));
    gl_->ClearColor(ground[0] / 255.0f, ground[1] / 255.0f, ground[2] / 255.0f, 1);
    gl_->Enable(GL_SCISSOR_TEST);
    for (std::size_t a = 0; a < drawn.size(); ++a) {
        gl_->Scissor(drawn[a].X, drawn[a].Y, drawn[a].Width, drawn[a].Height);
        if (cleared[a]) gl_->Clear(GL_COLOR_BUFFER_BIT);
        for (std::size_t b = firstBatches[a]; b < firstBatches[a + 1]; ++b)
            DrawBatch(part_.Batches[b], EndOf(part_, b));
    }
    gl_->Disable(GL_SCISSOR_TEST);
    return drawn;
}

// The whole window, bands beside the viewport too.
PixelArea Gpu::PaintWhole() {
    // In the bytes that the background's quads paint, which the driver need not round alike.
    const ColorBytes ground = Ground();
    gl_->ClearColor(ground[0] / 255.0f, ground[1] / 255.0f, ground[2] / 255.0f, 1);
    gl_->Clear(GL_COLOR_BUFFER_BIT);
    gl_->BufferData(GL_ARRAY_BUFFER, std::span(list_.Vertices).size_bytes(), list_.Vertices.data(), GL_STREAM_DRAW);
    for (std::size_t b = 0; b < list_.Batches.size(); ++b) DrawBatch(list_.Batches[b], EndOf(list_, b));
    return {0, 0, Screen::Device().PixelWidth, Screen::Device().PixelHeight};
}

ColorBytes Gpu::Ground() const { return Premultiplied(background_.WithAlpha(1)); }

// Painted again as it was: no sharper copy of a picture is taken while painting.
void Gpu::PaintAgain() {
    gl_->Viewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    PaintWhole();
}

void Gpu::DrawOn(int buffer) { gl_->BindFramebuffer(GL_FRAMEBUFFER, buffer == 0 ? 0 : Buffer(buffer).first); }

void Gpu::CopyTo(int buffer, PixelArea area) {
    gl_->BindTexture(GL_TEXTURE_2D, Buffer(buffer).second);
    gl_->CopyTexSubImage2D(GL_TEXTURE_2D, 0, area.X, area.Y, area.X, area.Y, area.Width, area.Height);
}

// Made as they are first needed, and again at a new size.
std::pair<unsigned, unsigned> Gpu::Buffer(int buffer) {
    const glm::ivec2 size{Screen::Device().PixelWidth, Screen::Device().PixelHeight};
    if (bufferSize_ != size) {
        for (const auto& [frame, texture] : buffers_) {
            gl_->DeleteFramebuffers(1, &frame);
            gl_->DeleteTextures(1, &texture);
        }
        buffers_.clear();
        bufferSize_ = size;
    }
    GLint drawnOn = 0;
    gl_->GetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnOn);
    while (buffers_.size() < static_cast<std::size_t>(buffer)) {
        auto& [frame, texture] = buffers_.emplace_back();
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
    return buffers_[buffer - 1];
}

void Gpu::Spoil() {
    gl_->ClearColor(1, 0, 1, 1);
    gl_->Clear(GL_COLOR_BUFFER_BIT);
}

std::vector<ColorBytes> Gpu::ReadPixels() {
    const Screen::Display& device = Screen::Device();
    std::vector<ColorBytes> pixels(static_cast<std::size_t>(device.PixelWidth) * device.PixelHeight);
    gl_->ReadPixels(0, 0, device.PixelWidth, device.PixelHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

Snapshot Gpu::ReadBack() {
    Snapshot snapshot{Screen::Device().PixelWidth, Screen::Device().PixelHeight};
    const std::vector<ColorBytes> pixels = ReadPixels();
    snapshot.Rgb.resize(pixels.size() * 3);
    std::uint8_t* out = snapshot.Rgb.data();
    for (std::size_t row = snapshot.Height; row-- > 0;) {
        for (const ColorBytes& pixel : std::span(pixels).subspan(row * snapshot.Width, snapshot.Width)) {
            out = std::copy_n(pixel.data(), 3, out);
        }
    }
    return snapshot;
}

Color Snapshot::At(int x, int y) const {
    const std::uint8_t* pixel = &Rgb.at((static_cast<std::size_t>(y) * Width + x) * 3);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
}

void Snapshot::SavePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), Width, Height, 3, Rgb.data(), 0))
        throw Error("Could not write {}", file.string());
}

}  // namespace engine
