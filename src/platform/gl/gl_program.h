// The shader program that reproduces the fixed-function pipeline the game was made for:
// per-vertex lighting by one point light in world space, the texture times lit colour.
#pragma once

#include "engine/gfx_device.h"
#include "platform/gl/gl_gl.h"

namespace vnr5 {

struct GlProgram {
  GLuint Name = 0;
  // Uniform locations.
  GLint ViewProjection = -1;
  GLint PixelOffset = -1;
  GLint Light = -1;
  GLint Material = -1;
  GLint Flat = -1;
  GLint Textured = -1;
};

// A program of the two shaders' sources, or 0 when one does not compile or they do not link.
GLuint LinkProgram(const char* vertexSource, const char* fragmentSource);
// Compiles and links the program, or returns kGfxNotAvailable.
GfxResult BuildProgram(GlProgram& program);
void DeleteProgram(GlProgram& program);

}  // namespace vnr5
