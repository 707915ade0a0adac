// The area-averaging shrink of a frame rectangle.
#include "platform/gl/gl_shrink.h"

#include "platform/gl/gl_program.h"

namespace vnr5 {

namespace {

// One triangle covers the target. On an axis of (source size x target size) units, target pixel t
// spans [t x source, (t + 1) x source) and source pixel s spans [s x target, (s + 1) x target);
// their overlaps are whole numbers and the weights of a target pixel add up to the source area.
constexpr const char* kVertexShader = R"(#version 450 core
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Every target pixel reads the same number of source pixels (uTaps across and down, the most any
// one can touch); those beyond its area weigh 0, so all pixels run the same loop.
constexpr const char* kFragmentShader = R"(#version 450 core
layout(binding = 1) uniform sampler2D uFrame;
uniform ivec4 uSource;
uniform ivec2 uTarget;
uniform ivec2 uTaps;
out vec4 fragColor;
void main() {
  ivec2 t = ivec2(gl_FragCoord.xy);
  ivec2 low = t * uSource.zw;
  ivec2 high = low + uSource.zw;
  ivec2 first = low / uTarget;
  ivec2 last = uSource.zw - 1;
  vec4 sum = vec4(0.0);
  for (int b = 0; b < uTaps.y; ++b) {
    int j = first.y + b;
    float wy = float(max(0, min(high.y, (j + 1) * uTarget.y) - max(low.y, j * uTarget.y)));
    int row = uSource.y + min(j, last.y);
    vec4 across = vec4(0.0);
    for (int a = 0; a < uTaps.x; ++a) {
      int i = first.x + a;
      float wx = float(max(0, min(high.x, (i + 1) * uTarget.x) - max(low.x, i * uTarget.x)));
      across += texelFetch(uFrame, ivec2(uSource.x + min(i, last.x), row), 0) * wx;
    }
    sum += across * wy;
  }
  fragColor = sum / float(uSource.z * uSource.w);
}
)";

}  // namespace

GlShrink::~GlShrink() {
  glDeleteProgram(program_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

bool GlShrink::Prepare(int32_t targetWidth, int32_t targetHeight) {
  if (!program_) {
    program_ = LinkProgram(kVertexShader, kFragmentShader);
    if (!program_) return false;
    source_ = glGetUniformLocation(program_, "uSource");
    target_ = glGetUniformLocation(program_, "uTarget");
    taps_ = glGetUniformLocation(program_, "uTaps");
    glCreateVertexArrays(1, &vertexArray_);
  }
  if (targetWidth == width_ && targetHeight == height_ && framebuffer_) return true;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  glCreateTextures(GL_TEXTURE_2D, 1, &texture_);
  glTextureStorage2D(texture_, 1, GL_RGBA8, targetWidth, targetHeight);
  glCreateFramebuffers(1, &framebuffer_);
  glNamedFramebufferTexture(framebuffer_, GL_COLOR_ATTACHMENT0, texture_, 0);
  width_ = targetWidth;
  height_ = targetHeight;
  return glCheckNamedFramebufferStatus(framebuffer_, GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool GlShrink::Run(GLuint frame, int32_t left, int32_t bottom, int32_t width, int32_t height,
                   int32_t targetWidth, int32_t targetHeight, uint8_t* out, int32_t outRowPixels) {
  if (!Prepare(targetWidth, targetHeight)) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, targetWidth, targetHeight);
  glUseProgram(program_);
  glUniform4i(source_, left, bottom, width, height);
  glUniform2i(target_, targetWidth, targetHeight);
  // A span of `size` units on a grid of `step` touches at most (size - 1) div step + 2 cells.
  glUniform2i(taps_, (width - 1) / targetWidth + 2, (height - 1) / targetHeight + 2);
  glBindTextureUnit(1, frame);
  glBindVertexArray(vertexArray_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ReadTarget(out, outRowPixels);
  glBindTextureUnit(1, 0);
  return glGetError() == GL_NO_ERROR;
}

bool GlShrink::Enlarge(GLuint frame, int32_t left, int32_t bottom, int32_t width, int32_t height,
                       int32_t targetWidth, int32_t targetHeight, uint8_t* out,
                       int32_t outRowPixels) {
  if (!Prepare(targetWidth, targetHeight)) return false;
  glBlitNamedFramebuffer(frame, framebuffer_, left, bottom, left + width, bottom + height, 0, 0,
                         targetWidth, targetHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  ReadTarget(out, outRowPixels);
  return glGetError() == GL_NO_ERROR;
}

void GlShrink::ReadTarget(uint8_t* out, int32_t rowPixels) const {
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, rowPixels);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

}  // namespace vnr5
