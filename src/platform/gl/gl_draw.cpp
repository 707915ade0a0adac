// The OpenGL device's draws: checked against their buffers, streamed, and drawn with the
// uniforms brought up to date.
#include <algorithm>
#include <cstring>

#include "engine/transform_product.h"
#include "platform/gl/gl_device.h"
#include "platform/gl/gl_resources.h"
#include "platform/gl/gl_wrap.h"

namespace vnr5 {

namespace {

// Copied out bytewise, as the buffer is plain bytes and not an array of uint16_t. There is no
// range check here; the caller must have made sure that index i lies inside.
uint16_t IndexAt(const uint8_t* indices, int64_t i) {
  uint16_t index;
  std::memcpy(&index, indices + 2 * i, sizeof index);
  return index;
}

// Steps by sizeof(GlVertex), while the draws measure buffers and stream places in
// kGfxVertexStride; the two must stay equal.
GlVertex VertexAt(const uint8_t* vertices, int64_t i) {
  GlVertex vertex;
  std::memcpy(&vertex, vertices + sizeof(GlVertex) * i, sizeof vertex);
  return vertex;
}

}  // namespace

// The index buffer is not part of this check, as lines do without one; DrawIndexedTriangles tests
// it itself.
GfxResult GlGfxDevice::CheckDraw(int32_t primitiveCount) const {
  const bool ready = inScene_ && layoutSet_ && context_->Selection.Vertices;
  return ready && primitiveCount >= 0 ? kGfxOk : kGfxInvalidCall;
}

// The glUniform calls act on the program in use, so the context must be current and the program
// bound, as Init and RestoreDrawing leave it.
void GlGfxDevice::PrepareDraw() {
  if (uniforms_.TransformChanged) {
    // Row-major row-vector matrices read column by column are their column-vector form.
    const Mat4 viewProjection = TransformProduct<float>(view_, projection_);
    glUniformMatrix4fv(program_.ViewProjection, 1, GL_FALSE, viewProjection.data());
    uniforms_.TransformChanged = false;
  }
  if (uniforms_.LightChanged) {
    const GfxLight& l = light_;
    // The light's switch goes in the fourth place of the second vector, beside the three
    // attenuations.
    const float on = lightEnabled_ ? 1.0f : 0.0f;
    // One row for each of the program's four light vectors.
    const float light[4][4] = {
        {l.Position.x, l.Position.y, l.Position.z, l.Range},
        {l.ConstantAttenuation, l.LinearAttenuation, l.QuadraticAttenuation, on},
        {l.Diffuse.r, l.Diffuse.g, l.Diffuse.b, l.Diffuse.a},
        {l.Ambient.r, l.Ambient.g, l.Ambient.b, l.Ambient.a}};
    glUniform4fv(program_.Light, 4, &light[0][0]);
    uniforms_.LightChanged = false;
  }
  if (uniforms_.MaterialChanged) {
    const GfxMaterial& m = material_;
    const float material[12] = {m.Diffuse.r,  m.Diffuse.g,  m.Diffuse.b,  m.Diffuse.a,
                                m.Ambient.r,  m.Ambient.g,  m.Ambient.b,  m.Ambient.a,
                                m.Emissive.r, m.Emissive.g, m.Emissive.b, m.Emissive.a};
    glUniform4fv(program_.Material, 3, material);
    uniforms_.MaterialChanged = false;
  }
  // Flat and Textured need no changed flag: the wanted 0 or 1 is compared with the value last
  // sent. They start at -1, which equals neither, so the first draw sends both.
  const int32_t flat = states_.ShadeMode == GfxShadeMode::Flat;
  if (uniforms_.Flat != flat) glUniform1i(program_.Flat, uniforms_.Flat = flat);
  const int32_t textured = context_->Selection.Texture != nullptr;
  if (uniforms_.Textured != textured) glUniform1i(program_.Textured, uniforms_.Textured = textured);
}

// Has to follow a draw's last Reserve, since a stream that grows can end up with another buffer
// name. The names are compared so that the vertex array is touched only when one has changed.
void GlGfxDevice::BindStreams() {
  if (boundVertices_ != vertexStream_->Name()) {
    boundVertices_ = vertexStream_->Name();
    glVertexArrayVertexBuffer(vertexArray_, 0, boundVertices_, 0, kGfxVertexStride);
  }
  if (boundIndices_ != indexStream_->Name()) {
    boundIndices_ = indexStream_->Name();
    glVertexArrayElementBuffer(vertexArray_, boundIndices_);
  }
}

int32_t GlGfxDevice::StreamVertices(GlGfxBuffer& vertices) {
  // The copy made earlier in this generation is still in place, so repeated draws from an
  // unchanged buffer share it.
  if (vertices.StreamGeneration == vertexStream_->Generation()) return vertices.StreamFirstVertex;
  // Rounds down to whole vertices: with a stride of 32, a buffer of 100 bytes gives 3 * 32 = 96.
  // The whole buffer is copied, not just the part one draw uses, so later draws can use other
  // parts of it.
  const int64_t bytes =
      static_cast<int64_t>(vertices.Bytes.size()) / kGfxVertexStride * kGfxVertexStride;
  int64_t offset = 0;
  uint8_t* out = vertexStream_->Reserve(bytes, kGfxVertexStride, offset);
  if (!out) return -1;
  std::memcpy(out, vertices.Bytes.data(), static_cast<std::size_t>(bytes));
  // Read after Reserve, so that it is the generation the copy really lies in.
  vertices.StreamGeneration = vertexStream_->Generation();
  vertices.StreamFirstVertex = static_cast<int32_t>(offset / kGfxVertexStride);
  return vertices.StreamFirstVertex;
}

GfxResult GlGfxDevice::DrawIndexedTriangles(int32_t vertexCount, int32_t startIndex,
                                            int32_t primitiveCount) {
  if (const GfxResult result = CheckDraw(primitiveCount); result != kGfxOk) return result;
  GlGfxBuffer* vertices = context_->Selection.Vertices;
  GlGfxBuffer* indices = context_->Selection.Indices;
  // Counted in 64 bits, as three times a large primitiveCount would overflow 32.
  const int64_t indexCount = int64_t{3} * primitiveCount;
  // Two triangles from startIndex 6 need (6 + 6) * 2 = 24 bytes of indices. The vertices are
  // measured by vertexCount, and the loop below then holds each index under that count.
  const bool inside =
      indices && vertexCount >= 0 && startIndex >= 0 &&
      int64_t{vertexCount} * kGfxVertexStride <= static_cast<int64_t>(vertices->Bytes.size()) &&
      (startIndex + indexCount) * 2 <= static_cast<int64_t>(indices->Bytes.size());
  if (!inside) return kGfxInvalidCall;
  if (indexCount == 0) return kGfxOk;
  const uint8_t* first = indices->Bytes.data() + int64_t{2} * startIndex;
  // The range of the indices goes with the draw, which spares the driver a pass of its own.
  int32_t lowest = vertexCount;
  int32_t highest = 0;
  for (int64_t i = 0; i < indexCount; ++i) {
    const int32_t index = IndexAt(first, i);
    if (index >= vertexCount) return kGfxInvalidCall;
    lowest = std::min(lowest, index);
    highest = std::max(highest, index);
  }
  // All checks on the arguments are done by now, so a refused draw has sent nothing to OpenGL.
  if (!context_->MakeCurrent()) return kGfxDeviceLost;
  PrepareDraw();
  if (states_.TextureWrap != GfxTextureWrap::None) {
    return DrawWrapped(*vertices, first, static_cast<int32_t>(indexCount));
  }
  const int32_t base = StreamVertices(*vertices);
  int64_t offset = 0;
  // The indices are not reserved when the vertices found no room; both failures end in the same
  // result.
  uint8_t* out = base < 0 ? nullptr : indexStream_->Reserve(indexCount * 2, 4, offset);
  if (!out) return kGfxOutOfVideoMemory;
  std::memcpy(out, first, static_cast<std::size_t>(indexCount * 2));
  BindStreams();
  // OpenGL adds base to each index, so index 5 with base 100 fetches vertex 105 of the stream and
  // the indices can be copied unchanged. The range from lowest to highest is stated without base,
  // and offset is a byte position in the index stream.
  glDrawRangeElementsBaseVertex(GL_TRIANGLES, static_cast<GLuint>(lowest),
                                static_cast<GLuint>(highest), static_cast<GLsizei>(indexCount),
                                GL_UNSIGNED_SHORT,
                                reinterpret_cast<const void*>(static_cast<intptr_t>(offset)), base);
  return kGfxOk;
}

// Cylindrical wrapping moves each triangle's corners on their own, so the triangles are drawn
// with corners of their own instead of shared indexed vertices.
GfxResult GlGfxDevice::DrawWrapped(const GlGfxBuffer& vertices, const uint8_t* indices,
                                   int32_t indexCount) {
  // These corners depend on the indices and the wrap mode, so they are streamed afresh for each
  // draw and the buffer's stream generation is left alone.
  int64_t offset = 0;
  uint8_t* out =
      vertexStream_->Reserve(int64_t{indexCount} * kGfxVertexStride, kGfxVertexStride, offset);
  if (!out) return kGfxOutOfVideoMemory;
  for (int32_t i = 0; i < indexCount; i += 3) {
    GlVertex corners[3];
    for (int32_t k = 0; k < 3; ++k)
      corners[k] = VertexAt(vertices.Bytes.data(), IndexAt(indices, i + k));
    // Changes the local copies only; the buffer keeps its own coordinates for other draws.
    WrapCorners(corners, 3, states_.TextureWrap);
    std::memcpy(out + int64_t{i} * kGfxVertexStride, corners, sizeof corners);
  }
  BindStreams();
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(offset / kGfxVertexStride), indexCount);
  return kGfxOk;
}

GfxResult GlGfxDevice::DrawLines(int32_t startVertex, int32_t primitiveCount) {
  if (const GfxResult result = CheckDraw(primitiveCount); result != kGfxOk) return result;
  const GlGfxBuffer& vertices = *context_->Selection.Vertices;
  // Each line has two vertices of its own. Three lines from startVertex 4 read vertices 4 to 9, so
  // the buffer must hold at least 10.
  const int64_t count = int64_t{2} * primitiveCount;
  if (startVertex < 0 ||
      (startVertex + count) * kGfxVertexStride > static_cast<int64_t>(vertices.Bytes.size())) {
    return kGfxInvalidCall;
  }
  if (count == 0) return kGfxOk;
  if (!context_->MakeCurrent()) return kGfxDeviceLost;
  PrepareDraw();
  int64_t offset = 0;
  uint8_t* out = vertexStream_->Reserve(count * kGfxVertexStride, kGfxVertexStride, offset);
  if (!out) return kGfxOutOfVideoMemory;
  // Lines are copied pair by pair in every wrap mode, so no wrapped copy has to be told from a
  // plain one and StreamVertices is not used.
  for (int64_t i = 0; i < count; i += 2) {
    GlVertex ends[2] = {VertexAt(vertices.Bytes.data(), startVertex + i),
                        VertexAt(vertices.Bytes.data(), startVertex + i + 1)};
    WrapCorners(ends, 2, states_.TextureWrap);
    std::memcpy(out + i * kGfxVertexStride, ends, sizeof ends);
  }
  BindStreams();
  // The stream place is a multiple of the stride, as Reserve was asked for, so the division gives
  // the exact first vertex.
  glDrawArrays(GL_LINES, static_cast<GLint>(offset / kGfxVertexStride),
               static_cast<GLsizei>(count));
  return kGfxOk;
}

}  // namespace vnr5
