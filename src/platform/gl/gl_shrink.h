// Shrinking or stretching a rectangle of the frame by area averaging on the GPU: every target
// pixel is the mean of the source area it covers, weighted by overlap, as the core's picture
// stretch computes it, so only the small picture has to be read back. Enlarging alone is a linear
// blit, far cheaper on a software rasteriser.
#pragma once

#include <cstdint>

#include "platform/gl/gl_gl.h"

namespace vnr5 {

class GlShrink {
 public:
  GlShrink() = default;
  ~GlShrink();
  GlShrink(const GlShrink&) = delete;
  GlShrink& operator=(const GlShrink&) = delete;

  // Reads the rectangle (left, bottom, width, height; OpenGL's rows from the bottom) of `frame`
  // averaged into targetWidth x targetHeight pixels of 4 bytes at `out` (the frame's four channels
  // in their order), bottom row first, rows `outRowPixels` pixels apart. Leaves its own
  // framebuffer, viewport, program and vertex array bound and depth test, blending, culling off,
  // polygons filled: the caller sets its drawing state back. False when OpenGL could not build what
  // it needs.
  bool Run(GLuint frame, int32_t left, int32_t bottom, int32_t width, int32_t height,
           int32_t targetWidth, int32_t targetHeight, uint8_t* out, int32_t outRowPixels);
  // The same for a target no smaller than the rectangle either way, read from the framebuffer
  // `frame` and enlarged with linear filtering: a rendered frame smaller than its view is
  // stretched at the cost of one blit. Leaves its own framebuffer bound.
  bool Enlarge(GLuint frame, int32_t left, int32_t bottom, int32_t width, int32_t height,
               int32_t targetWidth, int32_t targetHeight, uint8_t* out, int32_t outRowPixels);

 private:
  bool Prepare(int32_t targetWidth, int32_t targetHeight);

  GLuint program_ = 0;
  GLint source_ = -1;
  GLint target_ = -1;
  GLint taps_ = -1;
  GLuint vertexArray_ = 0;
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;

  // The target read back into `out`, rows `rowPixels` apart.
  void ReadTarget(uint8_t* out, int32_t rowPixels) const;
};

}  // namespace vnr5
