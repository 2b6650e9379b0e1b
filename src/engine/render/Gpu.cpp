#include "engine/render/Gpu.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <iterator>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Camera.h"

// clang-format off
#define GL_FUNCTIONS(X) \
    X(ActiveTexture) X(AttachShader) X(BindAttribLocation) X(BindBuffer) X(BindTexture) X(BlendFunc) X(BufferData) \
    X(Clear) X(ClearColor) X(CompileShader) X(CreateProgram) X(CreateShader) X(DeleteTextures) X(Disable) \
    X(DrawArrays) X(Enable) X(EnableVertexAttribArray) X(GenBuffers) X(GenTextures) X(Scissor) \
    X(GetProgramiv) X(GetUniformLocation) X(LinkProgram) X(ReadPixels) X(ShaderSource) X(TexImage2D) \
    X(TexParameteri) X(TexSubImage2D) X(Uniform1f) X(Uniform1i) X(Uniform2f) X(Uniform4f) X(UseProgram) \
    X(VertexAttribPointer) X(Viewport)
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
// A sharper copy of a picture on the card waits for a frame painted whole.
void Gpu::UploadReady(const Texture& awaited) {
    for (Texture* texture : Texture::All()) {
        if (texture == &awaited || !texture->IsReady() || (texture->gpuName_ != 0 && !paintingWhole_)) continue;
        Release(*texture);
        Upload(*texture);
    }
}

void Gpu::Upload(Texture& texture) {
    using namespace std::chrono_literals;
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
        Guarded("", [&] {
            // The decoded pixels go as soon as the driver has its copy.
            const Texture::Mipmaps mipmaps = texture.prepared_.get();
            texture.halved_ = mipmaps.front().Size() != texture.texels_;
            for (const Bitmap& mipmap : mipmaps) addLevel(mipmap.Size(), mipmap.Texel(0, 0));
        });
    } else {
        addLevel(texture.texels_, texture.canvas_.data());
    }
    const GLint filter = texture.filter_ == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
}

void Gpu::Bind(int unit, Texture* texture, bool repeat) {
    Texture& bound = texture ? *texture : white_;
    gl_->ActiveTexture(GL_TEXTURE0 + unit);
    // A sharper copy, read because the picture is now drawn larger, replaces the old one once it is ready, though only
    // in a frame painted whole: the parts not painted again would keep the old one.
    if (bound.gpuName_ != 0 && paintingWhole_ && bound.IsReady()) Release(bound);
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
    bound.drawn_ = true;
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

// Merges boxes into areas to paint, each in a pass of its own: a box joins an area that it overlaps or lies close to,
// so that what changes in many small spots, such as ripples along a river, is not painted as one large rectangle.
class Areas {
public:
    static constexpr std::size_t Most = 96;
    // Pixels, in screen units, painted for nothing rather than in one more pass.
    static constexpr float JoinWaste = 16 * 16;

    void Add(Rect box) {
        covered_ += SizeOf(box);
        // Most often the box is a part of something already taken in, or where it stood a frame ago.
        if (const auto touched = std::ranges::find_if(areas_, [&](const Rect& area) { return Near(area, box); });
            touched != areas_.end()) {
            *touched = Union(*touched, box);
            return;
        }
        if (areas_.size() < Most) {
            areas_.push_back(box);
            return;
        }
        const auto growth = [&](const Rect& area) { return SizeOf(Union(area, box)) - SizeOf(area); };
        Rect& nearest = *std::ranges::min_element(areas_, {}, growth);
        nearest = Union(nearest, box);
    }

    // None when they would cover more than the screen: then it is as well painted whole.
    std::optional<std::vector<Rect>> Merged() && {
        if (covered_ > Screen::Width() * Screen::Height()) return std::nullopt;
        // Overlapping areas would be painted twice over their common part.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < areas_.size() && !merged; ++i) {
                for (std::size_t j = i + 1; j < areas_.size() && !merged; ++j) {
                    if (!Near(areas_[i], areas_[j])) continue;
                    areas_[i] = Union(areas_[i], areas_[j]);
                    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
        return std::move(areas_);
    }

private:
    static float SizeOf(const Rect& area) { return area.width * area.height; }
    static Rect Union(const Rect& a, const Rect& b) {
        return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
    }
    static bool Near(const Rect& a, const Rect& b) {
        return a.Overlaps(b) || SizeOf(Union(a, b)) - SizeOf(a) - SizeOf(b) <= JoinWaste;
    }

    std::vector<Rect> areas_;
    float covered_ = 0;
};

bool Shows(const DrawList& list, const Texture& texture) {
    return std::ranges::any_of(list.Batches, [&](const DrawList::Batch& batch) {
        return batch.Material.Image == &texture || batch.Material.Mask == &texture;
    });
}

int EndOf(const DrawList& list, std::size_t batch) {
    return batch + 1 < list.Batches.size() ? list.Batches[batch + 1].FirstVertex
                                           : static_cast<int>(list.Vertices.size());
}

Rect AroundTriangle(const DrawList::Vertex* corners) {
    Vector2 low{corners[0].X, corners[0].Y}, high = low;
    for (int i = 1; i < 3; ++i) {
        low = glm::min(low, Vector2{corners[i].X, corners[i].Y});
        high = glm::max(high, Vector2{corners[i].X, corners[i].Y});
    }
    return Rect::Between(low, high);
}

// The batch that paints each vertex, for vertices taken in their order.
class BatchCursor {
public:
    explicit BatchCursor(const DrawList& list) : list_(list) {}

    const DrawList::Batch& At(int vertex) {
        while (batch_ + 1 < list_.Batches.size() && list_.Batches[batch_ + 1].FirstVertex <= vertex) ++batch_;
        return list_.Batches[batch_];
    }

private:
    const DrawList& list_;
    std::size_t batch_ = 0;
};

int EndOfPiece(const DrawList& list, std::size_t piece) {
    return piece + 1 < list.Pieces.size() ? list.Pieces[piece + 1].FirstVertex : static_cast<int>(list.Vertices.size());
}

}  // namespace

// The two frames are compared drawable by drawable, in their order of painting. A pixel that no changed triangle
// covers, before or after, is then painted by the same triangles in the same order: those of the drawables that both
// frames paint alike, in the order that both keep. A drawable that comes, goes or changes places changes the pixels
// under it. None means that all must be painted: too much changed to be worth the care.
std::optional<std::vector<Rect>> Gpu::ChangedAreas() const {
    if (Camera::Main().Background != background_) return std::nullopt;
    Areas areas;
    const auto markPiece = [&](const DrawList& list, std::size_t piece) {
        for (int v = list.Pieces[piece].FirstVertex; v + 3 <= EndOfPiece(list, piece); v += 3) {
            areas.Add(AroundTriangle(&list.Vertices[v]));
        }
    };
    // A picture whose texels changed, or that is not on the card yet, shows anew wherever it is painted.
    const auto repainted = [](const DrawList::Batch& batch) {
        return std::ranges::any_of(std::array{batch.Material.Image, batch.Material.Mask}, [](const Texture* texture) {
            return texture && (texture->gpuName_ == 0 || texture->endDirtyRow_ > texture->firstDirtyRow_);
        });
    };
    BatchCursor earlier(list_), later(next_);
    const auto comparePieces = [&](std::size_t before, std::size_t after) {
        const int first = list_.Pieces[before].FirstVertex, end = EndOfPiece(list_, before);
        const int shift = next_.Pieces[after].FirstVertex - first;
        if (EndOfPiece(next_, after) - next_.Pieces[after].FirstVertex != end - first) {
            markPiece(list_, before);
            markPiece(next_, after);
            return;
        }
        for (int v = first; v + 3 <= end; v += 3) {
            const DrawList::Batch &was = earlier.At(v), &is = later.At(v + shift);
            const DrawList::Vertex *old = &list_.Vertices[v], *now = &next_.Vertices[v + shift];
            if (was.Material == is.Material && was.Grayscale == is.Grayscale && !repainted(is) &&
                std::equal(old, old + 3, now)) {
                continue;
            }
            areas.Add(AroundTriangle(old));
            areas.Add(AroundTriangle(now));
        }
    };

    // Most frames paint the same drawables in the same order; the serials on each side are gathered at the first
    // that does not.
    std::unordered_set<std::uint64_t> serialsBefore, serialsAfter;
    const auto gather = [](const DrawList& list, std::unordered_set<std::uint64_t>& serials) {
        if (!serials.empty()) return;
        for (const DrawList::Piece& piece : list.Pieces) serials.insert(piece.Serial);
    };
    std::size_t before = 0, after = 0;
    while (before < list_.Pieces.size() && after < next_.Pieces.size()) {
        const std::uint64_t was = list_.Pieces[before].Serial, is = next_.Pieces[after].Serial;
        if (was == is) {
            comparePieces(before++, after++);
            continue;
        }
        gather(list_, serialsBefore);
        gather(next_, serialsAfter);
        const bool gone = !serialsAfter.contains(was), come = !serialsBefore.contains(is);
        if (gone) markPiece(list_, before++);
        if (come) markPiece(next_, after++);
        if (!gone && !come) {  // both are painted in both frames, in another order
            markPiece(list_, before++);
            markPiece(next_, after++);
        }
    }
    for (; before < list_.Pieces.size(); ++before) markPiece(list_, before);
    for (; after < next_.Pieces.size(); ++after) markPiece(next_, after);
    return std::move(areas).Merged();
}

bool Gpu::Changed() {
    PaintFrame(next_);
    changed_.reset();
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
    if (drawn_ && !sharper && Screen::Viewport() == viewport_) changed_ = ChangedAreas();
    return !changed_ || !changed_->empty();
}

// The back buffer lacks what changed in this frame and in each of those drawn since it was drawn itself.
std::vector<PixelArea> Gpu::Draw(int backBufferAge) {
    const auto since = static_cast<std::size_t>(std::max(backBufferAge, 0));
    std::optional<std::vector<Rect>> stale;
    if (since >= 1 && since <= changes_.size() + 1) {
        const std::span earlier = std::span(changes_).first(since - 1);
        if (changed_ && std::ranges::all_of(earlier, [](const auto& change) { return change.has_value(); })) {
            Areas areas;
            for (const Rect& area : *changed_) areas.Add(area);
            for (const auto& change : earlier) {
                for (const Rect& area : *change) areas.Add(area);
            }
            stale = std::move(areas).Merged();
        }
    }
    changes_.insert(changes_.begin(), changed_);
    if (changes_.size() > KeptChanges) changes_.pop_back();
    std::swap(list_, next_);
    return Paint(stale);
}

std::vector<PixelArea> Gpu::Paint(const std::optional<std::vector<Rect>>& areas) {
    list_.PrepareTextures();
    background_ = Camera::Main().Background;
    viewport_ = Screen::Viewport();
    drawn_ = true;
    paintingWhole_ = !areas;
    gl_->Viewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    gl_->ClearColor(background_.r, background_.g, background_.b, 1);
    if (!areas) {
        // The whole window, bands beside the viewport too.
        gl_->Clear(GL_COLOR_BUFFER_BIT);
        gl_->BufferData(GL_ARRAY_BUFFER, std::span(list_.Vertices).size_bytes(), list_.Vertices.data(), GL_STREAM_DRAW);
        for (std::size_t b = 0; b < list_.Batches.size(); ++b) DrawBatch(list_.Batches[b], EndOf(list_, b));
        return {{0, 0, Screen::Device().PixelWidth, Screen::Device().PixelHeight}};
    }
    std::vector<PixelArea> drawn;
    const Vector2 pixelsPerUnit = viewport_.Size() / Vector2{Screen::Width(), Screen::Height()};
    const glm::ivec2 corner(viewport_.Min()), size(viewport_.Size());
    bounds_.clear();
    for (std::size_t v = 0; v + 3 <= list_.Vertices.size(); v += 3)
        bounds_.push_back(AroundTriangle(&list_.Vertices[v]));
    // The triangles that reach into each area, in their order, go to the card together.
    part_.Clear();
    std::vector<std::size_t> firstBatches;
    for (const Rect& area : *areas) {
        // Whole pixels around the area, with one to spare for rounding.
        const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(area.Min() * pixelsPerUnit)) - 1, 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(area.Max() * pixelsPerUnit)) + 1, size);
        if (high.x <= low.x || high.y <= low.y) continue;
        drawn.push_back({corner.x + low.x, corner.y + low.y, high.x - low.x, high.y - low.y});
        firstBatches.push_back(part_.Batches.size());
        const Rect pixels = Rect::Between(Vector2(low) / pixelsPerUnit, Vector2(high) / pixelsPerUnit);
        for (std::size_t b = 0; b < list_.Batches.size(); ++b) {
            const int first = static_cast<int>(part_.Vertices.size());
            for (int v = list_.Batches[b].FirstVertex; v + 3 <= EndOf(list_, b); v += 3) {
                if (bounds_[v / 3].Overlaps(pixels))
                    std::copy_n(&list_.Vertices[v], 3, std::back_inserter(part_.Vertices));
            }
            if (static_cast<int>(part_.Vertices.size()) == first) continue;
            part_.Batches.push_back(list_.Batches[b]);
            part_.Batches.back().FirstVertex = first;
        }
    }
    firstBatches.push_back(part_.Batches.size());
    gl_->BufferData(GL_ARRAY_BUFFER, std::span(part_.Vertices).size_bytes(), part_.Vertices.data(), GL_STREAM_DRAW);
    gl_->Enable(GL_SCISSOR_TEST);
    for (std::size_t a = 0; a < drawn.size(); ++a) {
        gl_->Scissor(drawn[a].X, drawn[a].Y, drawn[a].Width, drawn[a].Height);
        gl_->Clear(GL_COLOR_BUFFER_BIT);
        for (std::size_t b = firstBatches[a]; b < firstBatches[a + 1]; ++b)
            DrawBatch(part_.Batches[b], EndOf(part_, b));
    }
    gl_->Disable(GL_SCISSOR_TEST);
    return drawn;
}

Snapshot Gpu::ReadBack() {
    Snapshot snapshot{Screen::Device().PixelWidth, Screen::Device().PixelHeight};
    std::vector<ColorBytes> pixels(static_cast<std::size_t>(snapshot.Width) * snapshot.Height);
    gl_->ReadPixels(0, 0, snapshot.Width, snapshot.Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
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
