/*
 * Finds the driver's functions by name and builds from one pair of shader sources the two programs
 * that batches are drawn with. The functions are members initialized through Address and declared
 * before the programs, so Build can already call them. A missing function or a failed link throws,
 * so no Device is left half made. Attributes get the same places in both programs, so one Describe
 * for each serves whichever program draws.
 */
#include "engine/render/GpuDevice.h"

#include <SDL_video.h>

#include <utility>

#include "engine/base/Log.h"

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

}  // namespace

void* Gpu::Device::Address(const char* name) {
    if (void* address = SDL_GL_GetProcAddress(name)) return address;
    throw Error("The graphics driver lacks {}", name);
}

Gpu::Device::Program Gpu::Device::Build(const char* switches) const {
    const GLuint program = CreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = CreateShader(kind);
        // The switches come before the source, so a #define there turns on the EFFECTS parts of
        // the same text.
        const char* pieces[] = {switches, source};
        ShaderSource(shader, 2, pieces, nullptr);
        CompileShader(shader);
        AttachShader(program, shader);
    }
    BindAttribLocation(program, PositionAttribute, "position");
    BindAttribLocation(program, CoordsAttribute, "coords");
    BindAttribLocation(program, TintAttribute, "tint");
    LinkProgram(program);
    // A shader that did not compile makes the link fail too, so one check covers both.
    GLint linked = 0;
    GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw Error("The graphics driver cannot compile the game's shaders");

    const auto uniform = [&](const char* name) { return GetUniformLocation(program, name); };
    UseProgram(program);
    // The unit is kept in the program, so setting it once is enough. Where mask is not active the
    // location is -1 and the call does nothing.
    Uniform1i(uniform("mask"), MaskUnit);
    return {program, uniform("screen"), uniform("imageWindow"), uniform("maskWindow"), uniform("grayscale")};
}

void Gpu::Device::Describe(Attribute attribute, int count, GLenum type, std::size_t offset) const {
    EnableVertexAttribArray(attribute);
    // Types other than float are normalized: a tint byte of 255 reaches the shader as 1.0.
    VertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace engine
