#pragma once

// The graphics driver as the Gpu sees it. Only the Gpu's own files include this.

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/render/Gpu.h"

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

enum Attribute { PositionAttribute, CoordsAttribute, TintAttribute };
enum Unit { ImageUnit, MaskUnit };

// The driver's functions, found by name in the current context, and the game's two shaders built with them: the plain
// one, and one that also cuts by a mask and greys.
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
        return reinterpret_cast<Function>(Address(name));
    }
    static void* Address(const char* name);  // throws when the driver lacks it

    Program Build(const char* switches) const;
    // Where each attribute lies in a DrawList::Vertex, in the buffer bound.
    void Describe(Attribute attribute, int count, GLenum type, std::size_t offset) const;
    void ClearTo(ColorBytes color) const {
        ClearColor(color[0] / 255.0f, color[1] / 255.0f, color[2] / 255.0f, color[3] / 255.0f);
        Clear(GL_COLOR_BUFFER_BIT);
    }
};

}  // namespace engine
