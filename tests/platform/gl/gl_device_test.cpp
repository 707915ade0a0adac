#include "platform/gl/gl_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/camera.h"
#include "engine/shape_element.h"
#include "framework/bitmap.h"
#include "framework/picture_codecs.h"
#include "platform/gl/gl_platform.h"

namespace vnr5 {
namespace {

constexpr int32_t kSize = 64;

struct Vertex {
  Vec3 Position;
  Vec3 Normal;
  float U = 0;
  float V = 0;
};
static_assert(sizeof(Vertex) == kGfxVertexStride);

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  bool operator==(const Rgb&) const = default;
  bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb PixelAt(const Bitmap& picture, int32_t x, int32_t y) {
  const uint8_t* pixel = picture.Bits.data() + picture.Offset(x, y);
  return {pixel[2], pixel[1], pixel[0]};
}

void PutPixel(Bitmap& picture, int32_t x, int32_t y, Rgb c) {
  uint8_t* pixel = picture.Bits.data() + picture.Offset(x, y);
  pixel[0] = static_cast<uint8_t>(c.b);
  pixel[1] = static_cast<uint8_t>(c.g);
  pixel[2] = static_cast<uint8_t>(c.r);
}

void ExpectNear(Rgb actual, Rgb expected) {
  EXPECT_LE(std::abs(actual.r - expected.r), 1) << actual << " vs " << expected;
  EXPECT_LE(std::abs(actual.g - expected.g), 1) << actual << " vs " << expected;
  EXPECT_LE(std::abs(actual.b - expected.b), 1) << actual << " vs " << expected;
}

constexpr Rgb kRed = {255, 0, 0};
constexpr Rgb kGreen = {0, 255, 0};
constexpr Rgb kBlue = {0, 0, 255};
constexpr Rgb kWhite = {255, 255, 255};
constexpr Rgb kBlack = {0, 0, 0};

// A material that shows its emissive colour whatever the light does.
GfxMaterial Glowing(float r, float g, float b, float alpha = 1) {
  GfxMaterial material;
  material.Emissive = {r, g, b, 0};
  material.Diffuse.a = alpha;
  return material;
}

// The square of side 2 x half centred at (x, y, z), facing the camera at -z, corners counter-
// clockwise on screen, with texture coordinates u0..u1 left to right and v 0..1 top to bottom.
void AddSquare(std::vector<Vertex>& vertices, std::vector<uint16_t>& indices, Vec3 centre,
               float half, float u0 = 0, float u1 = 1) {
  const auto first = static_cast<uint16_t>(vertices.size());
  const Vec3 normal = {0, 0, -1};
  const float z = centre.z;
  vertices.push_back({{centre.x - half, centre.y - half, z}, normal, u0, 1});
  vertices.push_back({{centre.x + half, centre.y - half, z}, normal, u1, 1});
  vertices.push_back({{centre.x + half, centre.y + half, z}, normal, u1, 0});
  vertices.push_back({{centre.x - half, centre.y + half, z}, normal, u0, 0});
  for (const int corner : {0, 1, 2, 0, 2, 3})
    indices.push_back(static_cast<uint16_t>(first + corner));
}

// A cube of side 1 at the origin, every face counter-clockwise seen from outside.
void AddCube(std::vector<Vertex>& vertices, std::vector<uint16_t>& indices) {
  const Vec3 normals[] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
  for (const Vec3& n : normals) {
    // Seen from outside, u points right and v up: u x v = -n.
    const Vec3 v = n.y != 0 ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    const Vec3 u = VecCross(n, v);
    const auto first = static_cast<uint16_t>(vertices.size());
    for (const auto& [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
      const Vec3 corner =
          VecAdd(VecScale(n, 0.5), VecAdd(VecScale(u, su * 0.5), VecScale(v, sv * 0.5)));
      vertices.push_back({corner, n, 0, 0});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3})
      indices.push_back(static_cast<uint16_t>(first + corner));
  }
}

Bitmap Picture(int32_t width, int32_t height, uint8_t fill = 0) {
  Bitmap picture(BitmapGroup::Document);
  picture.Init(width, height, 4);
  std::fill(picture.Bits.begin(), picture.Bits.end(), fill);
  return picture;
}

class GlDeviceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    GlGfxPlatform platform;
    std::unique_ptr<GfxDevice> device;
    created_ = platform.CreateDevice(kSize, kSize, true, device);
    device_ = std::move(device);
    route_ = platform.Route;
  }
  static void TearDownTestSuite() { device_.reset(); }

  // The game's light and a camera at (0, 0, -5) looking at the origin, with the states as the
  // game leaves them between bodies.
  void SetUp() override {
    ASSERT_EQ(created_, kGfxOk) << "no OpenGL device";
    RecordProperty("egl_route", route_);
    GfxLight light;
    light.Diffuse = light.Ambient = {1.0f, 1.0f, 1.1f, 0};
    light.Position = {0, 0, -10000};
    light.Range = 20000;
    light.ConstantAttenuation = 0.65f;
    ASSERT_EQ(Device().SetLight(light), kGfxOk);
    ASSERT_EQ(Device().EnableLight(true), kGfxOk);
    ASSERT_EQ(Device().SetVertexLayout(kGfxVertexLayout), kGfxOk);
    LookFrom({0, 0, -5});
    ASSERT_EQ(Device().SetDepthTest(true), kGfxOk);
    ASSERT_EQ(Device().SetFillMode(GfxFillMode::Solid), kGfxOk);
    ASSERT_EQ(Device().SetShadeMode(GfxShadeMode::Smooth), kGfxOk);
    ASSERT_EQ(Device().SetCullMode(GfxCullMode::Clockwise), kGfxOk);
    ASSERT_EQ(Device().SetBlending(false), kGfxOk);
    ASSERT_EQ(Device().SetTextureWrap(GfxTextureWrap::None), kGfxOk);
    ASSERT_EQ(Device().SetTexture(nullptr), kGfxOk);
  }

  static GfxDevice& Device() { return *device_; }

  void LookFrom(Vec3 eye) {
    const Vec3 at = {eye.x, eye.y, eye.z + 5};
    ASSERT_EQ(Device().SetTransform(GfxTransformKind::View, LookAtLH(eye, at, {0, 1, 0})), kGfxOk);
    ASSERT_EQ(Device().SetTransform(GfxTransformKind::Projection,
                                    PerspectiveFovLH(0.5, 1.0, 0.1, 100000)),
              kGfxOk);
  }

  // Streams the geometry through fresh buffers, as the game does for each element.
  void Select(const std::vector<Vertex>& vertices, const std::vector<uint16_t>& indices,
              GfxDevice& device = Device()) {
    std::unique_ptr<GfxBuffer> vb;
    std::unique_ptr<GfxBuffer> ib;
    const auto vertexBytes = static_cast<int32_t>(vertices.size() * sizeof(Vertex));
    const auto indexBytes = static_cast<int32_t>(indices.size() * 2);
    ASSERT_EQ(device.CreateVertexBuffer(vertexBytes, vb), kGfxOk);
    ASSERT_EQ(device.CreateIndexBuffer(indexBytes, ib), kGfxOk);
    ASSERT_EQ(device.FillBuffer(*vb, vertices.data(), vertexBytes), kGfxOk);
    ASSERT_EQ(device.FillBuffer(*ib, indices.data(), indexBytes), kGfxOk);
    ASSERT_EQ(device.SetVertexBuffer(vb.get()), kGfxOk);
    ASSERT_EQ(device.SetIndexBuffer(ib.get()), kGfxOk);
    buffers_.push_back(std::move(vb));
    buffers_.push_back(std::move(ib));
  }

  void Draw(const std::vector<Vertex>& vertices, const std::vector<uint16_t>& indices,
            const GfxMaterial& material, GfxDevice& device = Device()) {
    Select(vertices, indices, device);
    ASSERT_EQ(device.SetMaterial(material), kGfxOk);
    ASSERT_EQ(device.DrawIndexedTriangles(static_cast<int32_t>(vertices.size()), 0,
                                          static_cast<int32_t>(indices.size() / 3)),
              kGfxOk);
  }

  // Positions then are clip coordinates.
  void UseIdentityTransforms() {
    ASSERT_EQ(Device().SetTransform(GfxTransformKind::View, kIdentityTransform), kGfxOk);
    ASSERT_EQ(Device().SetTransform(GfxTransformKind::Projection, kIdentityTransform), kGfxOk);
  }

  void Begin() {
    ASSERT_EQ(Device().BeginScene(), kGfxOk);
    ASSERT_EQ(Device().Clear(0x000000, 1.0f), kGfxOk);
  }

  // Ends the scene and reads the whole frame back.
  Bitmap End(GfxDevice& device = Device()) {
    EXPECT_EQ(device.EndScene(), kGfxOk);
    Bitmap frame = Picture(kSize, kSize);
    EXPECT_EQ(device.Present({0, 0, kSize, kSize}, {0, 0, kSize, kSize}, frame), kGfxOk);
    return frame;
  }

  static inline GfxResult created_ = kGfxOk;
  static inline std::unique_ptr<GfxDevice> device_;
  static inline std::string route_;
  std::vector<std::unique_ptr<GfxBuffer>> buffers_;
};

TEST_F(GlDeviceTest, LitCubeShowsTheColourWithRedFromBitsSixteenToTwentyThree) {
  // Facing the light: (ambient + diffuse) x colour / 0.65, blue lit 1.1 times as strongly.
  const std::pair<uint32_t, Rgb> cases[] = {{0xFF0000, kRed},
                                            {0x0000FF, kBlue},
                                            {0x400000, {197, 0, 0}},
                                            {0x000040, {0, 0, 217}},
                                            {0x004000, {0, 197, 0}}};
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
  AddCube(vertices, indices);
  for (const auto& [color, expected] : cases) {
    SCOPED_TRACE(color);
    Begin();
    Draw(vertices, indices, MaterialFromColor(color));
    const Bitmap frame = End();
    ExpectNear(PixelAt(frame, kSize / 2, kSize / 2), expected);
    EXPECT_EQ(PixelAt(frame, 2, 2), kBlack);
    EXPECT_EQ(PixelAt(frame, kSize - 3, kSize - 3), kBlack);
  }
}

TEST_F(GlDeviceTest, BlendedSquareAddsItsAlphaTimesColourToWhatIsBehind) {
  std::vector<Vertex> front;
  std::vector<uint16_t> frontIndices;
  AddSquare(front, frontIndices, {0, 0, 0}, 0.5f);
  std::vector<Vertex> behind;
  std::vector<uint16_t> behindIndices;
  AddSquare(behind, behindIndices, {0, 0, 0.5f}, 0.5f);
  Begin();
  Draw(front, frontIndices, Glowing(0.4f, 0, 0));
  // Drawn as the game draws translucent groups: source alpha plus destination alpha (which reads
  // 1), without the depth test, so it shows although it lies behind.
  ASSERT_EQ(Device().SetBlending(true), kGfxOk);
  ASSERT_EQ(Device().SetSourceBlend(GfxBlendFactor::SourceAlpha), kGfxOk);
  ASSERT_EQ(Device().SetDestinationBlend(GfxBlendFactor::DestinationAlpha), kGfxOk);
  ASSERT_EQ(Device().SetDepthTest(false), kGfxOk);
  Draw(behind, behindIndices, Glowing(0.2f, 0.4f, 0, 0.5f));
  const Bitmap frame = End();
  ExpectNear(PixelAt(frame, kSize / 2, kSize / 2), {128, 51, 0});
}

TEST_F(GlDeviceTest, CullModeRemovesTrianglesByTheirWindingOnScreen) {
  // A triangle clockwise on screen (left foot, top, right foot) and the same counter-clockwise.
  const Vec3 n = {0, 0, -1};
  const std::vector<Vertex> clockwise = {{{-1, -1, 0}, n}, {{0, 1, 0}, n}, {{1, -1, 0}, n}};
  const std::vector<Vertex> counter = {{{-1, -1, 0}, n}, {{1, -1, 0}, n}, {{0, 1, 0}, n}};
  const struct {
    GfxCullMode Cull;
    bool Clockwise;
    bool Visible;
  } cases[] = {{GfxCullMode::Clockwise, true, false},
               {GfxCullMode::Clockwise, false, true},
               {GfxCullMode::CounterClockwise, true, true},
               {GfxCullMode::CounterClockwise, false, false},
               {GfxCullMode::None, true, true},
               {GfxCullMode::None, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "cull " << static_cast<int>(c.Cull) << " clockwise " << c.Clockwise);
    ASSERT_EQ(Device().SetCullMode(c.Cull), kGfxOk);
    Begin();
    Draw(c.Clockwise ? clockwise : counter, {0, 1, 2}, MaterialFromColor(0xFFFFFF));
    const Bitmap frame = End();
    EXPECT_EQ(PixelAt(frame, kSize / 2, kSize / 2), c.Visible ? kWhite : kBlack);
  }
}

TEST_F(GlDeviceTest, TextureShowsItsPictureAndRefillingChangesIt) {
  std::shared_ptr<GfxTexture> texture;
  ASSERT_EQ(Device().CreateTexture(2, 2, texture), kGfxOk);
  Bitmap picture = Picture(2, 2);
  PutPixel(picture, 0, 0, kRed);
  PutPixel(picture, 1, 0, kGreen);
  PutPixel(picture, 0, 1, kBlue);
  PutPixel(picture, 1, 1, kWhite);
  ASSERT_EQ(Device().FillTexture(*texture, picture, 2, 2), kGfxOk);
  ASSERT_EQ(Device().SetTexture(texture.get()), kGfxOk);
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
  AddSquare(vertices, indices, {0, 0, 0}, 1);
  // Texel times a lit colour of white; a quarter of the square per texel, the picture's top at
  // the top.
  const auto corners = [&](const Bitmap& frame) {
    return std::vector<Rgb>{PixelAt(frame, 22, 22), PixelAt(frame, 42, 22), PixelAt(frame, 22, 42),
                            PixelAt(frame, 42, 42)};
  };
  Begin();
  Draw(vertices, indices, Glowing(1, 1, 1));
  EXPECT_EQ(corners(End()), (std::vector<Rgb>{kRed, kGreen, kBlue, kWhite}));

  Bitmap refill = Picture(2, 2, 0x80);
  ASSERT_EQ(Device().FillTexture(*texture, refill, 2, 2), kGfxOk);
  Begin();
  Draw(vertices, indices, Glowing(1, 0.5f, 1));
  const Rgb dim = {128, 64, 128};
  for (const Rgb& c : corners(End())) ExpectNear(c, dim);
}

TEST_F(GlDeviceTest, NothingOfTheLightReachesBeyondItsRange) {
  // The light sits at z = -10000 with range 20000.
  const std::pair<float, bool> cases[] = {{9990.0f, true}, {10010.0f, false}};
  for (const auto& [z, lit] : cases) {
    SCOPED_TRACE(z);
    LookFrom({0, 0, z - 5});
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    AddSquare(vertices, indices, {0, 0, z}, 0.5f);
    Begin();
    Draw(vertices, indices, MaterialFromColor(0xFFFFFF));
    EXPECT_EQ(PixelAt(End(), kSize / 2, kSize / 2), lit ? kWhite : kBlack);
  }
}

TEST_F(GlDeviceTest, WrappedCoordinateTakesTheShortWayAcrossTheSeam) {
  // Four columns: red, green, blue, white. The square's u runs from 0.9 (white) at its left to
  // 0.1 (red) at its right.
  std::shared_ptr<GfxTexture> texture;
  ASSERT_EQ(Device().CreateTexture(4, 1, texture), kGfxOk);
  Bitmap picture = Picture(4, 1);
  const Rgb columns[] = {kRed, kGreen, kBlue, kWhite};
  for (int32_t x = 0; x < 4; ++x) PutPixel(picture, x, 0, columns[x]);
  ASSERT_EQ(Device().FillTexture(*texture, picture, 4, 1), kGfxOk);
  ASSERT_EQ(Device().SetTexture(texture.get()), kGfxOk);
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
  AddSquare(vertices, indices, {0, 0, 0}, 1, 0.9f, 0.1f);
  const std::pair<GfxTextureWrap, std::set<Rgb>> cases[] = {
      {GfxTextureWrap::None, {kWhite, kBlue, kGreen, kRed}},
      // Wrapped: 0.9 to 1.1 through the seam, white then red.
      {GfxTextureWrap::U, {kWhite, kRed}}};
  for (const auto& [wrap, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(wrap));
    ASSERT_EQ(Device().SetTextureWrap(wrap), kGfxOk);
    Begin();
    Draw(vertices, indices, Glowing(1, 1, 1));
    const Bitmap frame = End();
    std::set<Rgb> seen;
    for (int32_t x = 0; x < kSize; ++x) seen.insert(PixelAt(frame, x, kSize / 2));
    seen.erase(kBlack);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(PixelAt(frame, 10, kSize / 2), kWhite);
    EXPECT_EQ(PixelAt(frame, 54, kSize / 2), kRed);
  }
}

TEST_F(GlDeviceTest, DrawsReachingBeyondTheirBuffersAreRefused) {
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
  AddSquare(vertices, indices, {0, 0, 0}, 0.5f);  // 4 vertices, 6 indices up to 3
  Select(vertices, indices);
  const struct {
    int32_t VertexCount;
    int32_t StartIndex;
    int32_t Primitives;
    GfxResult Expected;
  } triangles[] = {{4, 0, 2, kGfxOk},           {5, 0, 2, kGfxInvalidCall},
                   {4, 3, 2, kGfxInvalidCall},  {3, 0, 2, kGfxInvalidCall},
                   {4, -3, 1, kGfxInvalidCall}, {4, 0, -1, kGfxInvalidCall}};
  Begin();
  for (const auto& c : triangles) {
    EXPECT_EQ(Device().DrawIndexedTriangles(c.VertexCount, c.StartIndex, c.Primitives), c.Expected)
        << c.VertexCount << " " << c.StartIndex << " " << c.Primitives;
  }
  const std::tuple<int32_t, int32_t, GfxResult> lines[] = {
      {0, 2, kGfxOk}, {1, 2, kGfxInvalidCall}, {0, 3, kGfxInvalidCall}, {-1, 1, kGfxInvalidCall}};
  for (const auto& [start, count, expected] : lines) {
    EXPECT_EQ(Device().DrawLines(start, count), expected) << start << " " << count;
  }
  // A buffer dropped while selected is no longer drawn from.
  buffers_.clear();
  EXPECT_EQ(Device().DrawLines(0, 1), kGfxInvalidCall);
  EXPECT_EQ(Device().DrawIndexedTriangles(4, 0, 2), kGfxInvalidCall);
  End();
}

TEST_F(GlDeviceTest, PresentStretchesIntoASmallerRectangleCutToThePicture) {
  // The frame's left half white: a rectangle in clip coordinates (drawn with identity transforms)
  // reaching past the frame's top, bottom and left.
  UseIdentityTransforms();
  const Vec3 n = {0, 0, -1};
  const std::vector<Vertex> vertices = {
      {{-2, -2, 0.5f}, n}, {{0, -2, 0.5f}, n}, {{0, 2, 0.5f}, n}, {{-2, 2, 0.5f}, n}};
  Begin();
  Draw(vertices, {0, 1, 2, 0, 2, 3}, Glowing(1, 1, 1));
  ASSERT_EQ(Device().EndScene(), kGfxOk);

  const Rgb untouched = {0x33, 0x33, 0x33};
  Bitmap target = Picture(100, 100, 0x33);
  ASSERT_EQ(Device().Present({0, 0, kSize, kSize}, {10, 20, 42, 52}, target), kGfxOk);
  EXPECT_EQ(PixelAt(target, 10, 20), kWhite);
  EXPECT_EQ(PixelAt(target, 25, 51), kWhite);
  EXPECT_EQ(PixelAt(target, 26, 20), kBlack);
  EXPECT_EQ(PixelAt(target, 41, 51), kBlack);
  for (const auto& [x, y] : {std::pair{9, 30}, {42, 30}, {20, 19}, {20, 52}}) {
    EXPECT_EQ(PixelAt(target, x, y), untouched) << x << " " << y;
  }
  // Partly outside the picture, stretched or not: only the part inside is written.
  ASSERT_EQ(Device().Present({0, 0, kSize, kSize}, {-20, 80, 44, 144}, target), kGfxOk);
  EXPECT_EQ(PixelAt(target, 0, 99), kWhite);
  EXPECT_EQ(PixelAt(target, 11, 99), kWhite);
  EXPECT_EQ(PixelAt(target, 12, 99), kBlack);
  ASSERT_EQ(Device().Present({0, 0, kSize, kSize}, {90, -10, 122, 22}, target), kGfxOk);
  EXPECT_EQ(PixelAt(target, 99, 0), kWhite);
  // A source rectangle outside the frame is refused.
  EXPECT_EQ(Device().Present({0, 0, kSize + 1, kSize}, {0, 0, 10, 10}, target), kGfxInvalidCall);
}

TEST_F(GlDeviceTest, AFrameMadeSmallerThanItsViewIsEnlargedIntoIt) {
  // The frame a third as wide and a quarter as high: its left half white, drawn as above.
  ASSERT_EQ(Device().ResizeFrame(kSize / 3, kSize / 4), kGfxOk);
  UseIdentityTransforms();
  const Vec3 n = {0, 0, -1};
  const std::vector<Vertex> vertices = {
      {{-2, -2, 0.5f}, n}, {{0, -2, 0.5f}, n}, {{0, 2, 0.5f}, n}, {{-2, 2, 0.5f}, n}};
  Begin();
  // Inside a scene the frame keeps its size.
  EXPECT_EQ(Device().ResizeFrame(kSize, kSize), kGfxInvalidCall);
  Draw(vertices, {0, 1, 2, 0, 2, 3}, Glowing(1, 1, 1));
  ASSERT_EQ(Device().EndScene(), kGfxOk);
  const GfxRect frame = {0, 0, kSize / 3, kSize / 4};
  // Sizes it cannot have leave the frame as it was.
  for (const auto& [w, h] : {std::pair{0, 5}, {5, -1}, {1 << 20, 4}}) {
    EXPECT_EQ(Device().ResizeFrame(w, h), kGfxInvalidCall) << w << "x" << h;
  }
  Bitmap target = Picture(kSize, kSize / 2, 0x33);
  EXPECT_EQ(Device().Present({0, 0, kSize, kSize}, {0, 0, kSize, kSize}, target), kGfxInvalidCall);
  ASSERT_EQ(Device().Present(frame, {0, 0, kSize, kSize / 2}, target), kGfxOk);
  for (int32_t y : {0, kSize / 4, kSize / 2 - 1}) {
    EXPECT_EQ(PixelAt(target, 2, y), kWhite) << y;
    EXPECT_EQ(PixelAt(target, kSize / 2 - 4, y), kWhite) << y;
    EXPECT_EQ(PixelAt(target, kSize / 2 + 3, y), kBlack) << y;
    EXPECT_EQ(PixelAt(target, kSize - 1, y), kBlack) << y;
  }
  // The frame made again at the size the other tests draw at: a drawing fills all of it.
  ASSERT_EQ(Device().ResizeFrame(kSize, kSize), kGfxOk);
  Begin();
  Draw(vertices, {0, 1, 2, 0, 2, 3}, Glowing(1, 1, 1));
  ASSERT_EQ(Device().EndScene(), kGfxOk);
  Bitmap whole = Picture(kSize, kSize);
  ASSERT_EQ(Device().Present({0, 0, kSize, kSize}, {0, 0, kSize, kSize}, whole), kGfxOk);
  EXPECT_EQ(PixelAt(whole, kSize / 2 - 1, kSize - 1), kWhite);
  EXPECT_EQ(PixelAt(whole, kSize / 2, 0), kBlack);
}

TEST_F(GlDeviceTest, ShrinkingAveragesAreasAsThePictureStretchDoesAndDrawingGoesOn) {
  UseIdentityTransforms();
  const Vec3 n = {0, 0, -1};
  // Three overlapping triangles of different colours, edges at odd angles.
  const std::vector<Vertex> red = {
      {{-0.9f, -0.7f, 0.5f}, n}, {{0.6f, -0.2f, 0.5f}, n}, {{-0.3f, 0.8f, 0.5f}, n}};
  const std::vector<Vertex> green = {
      {{-0.1f, -0.95f, 0.4f}, n}, {{0.95f, 0.3f, 0.4f}, n}, {{0.2f, 0.9f, 0.4f}, n}};
  const auto drawScene = [&] {
    Begin();
    Draw(red, {0, 1, 2}, Glowing(1, 0.2f, 0.1f));
    Draw(green, {0, 1, 2}, Glowing(0.1f, 0.9f, 0.5f));
    ASSERT_EQ(Device().EndScene(), kGfxOk);
  };
  drawScene();
  Bitmap whole = Picture(kSize, kSize);
  ASSERT_EQ(Device().Present({0, 0, kSize, kSize}, {0, 0, kSize, kSize}, whole), kGfxOk);
  // Even widths: the pictures keep them as asked.
  for (const auto& [w, h] : {std::pair{24, 17}, {30, 41}, {64, 21}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Bitmap shrunk = Picture(w, h);
    ASSERT_EQ(Device().Present({0, 0, kSize, kSize}, {0, 0, w, h}, shrunk), kGfxOk);
    Bitmap expected = Picture(w, h);
    StretchPixels(whole.Bits.data(), kSize, kSize, expected.Bits.data(), w, h, 4);
    int worst = 0;
    for (std::size_t i = 0; i < shrunk.Bits.size(); ++i) {
      worst = std::max(worst, std::abs(int{shrunk.Bits[i]} - int{expected.Bits[i]}));
    }
    // Float sums against whole-number sums: at most one step apart where a mean ends in a half.
    EXPECT_LE(worst, 1);
  }
  // The frame and every drawing state are back: the same scene draws the same picture.
  drawScene();
  Bitmap again = Picture(kSize, kSize);
  ASSERT_EQ(Device().Present({0, 0, kSize, kSize}, {0, 0, kSize, kSize}, again), kGfxOk);
  EXPECT_EQ(again.Bits, whole.Bits);
}

TEST_F(GlDeviceTest, DrawsKeepTheirVerticesWhileTheStreamMovesBetweenStorages) {
  // A small square (red, above) and the first four vertices of a large buffer (a green square,
  // below), drawn in turn at five places. Each refill of the large buffer streams more than half
  // of a stream storage (8 MB), the fourth more than a whole one, so the stream moves on to the
  // other storage, back to the first and grows, and the small square is streamed again each time.
  UseIdentityTransforms();
  std::vector<Vertex> small;
  std::vector<uint16_t> smallIndices;
  AddSquare(small, smallIndices, {0, 0.5f, 0.5f}, 0.1f);
  std::vector<Vertex> large;
  std::vector<uint16_t> largeIndices;
  AddSquare(large, largeIndices, {0, -0.5f, 0.5f}, 0.1f);
  const std::size_t megabyte = (1 << 20) / sizeof(Vertex);
  const std::size_t largeSizes[] = {5 * megabyte, 5 * megabyte, 5 * megabyte, 9 * megabyte,
                                    5 * megabyte};
  large.resize(9 * megabyte);
  Select(large, largeIndices);
  GfxBuffer& largeVertices = *buffers_[0];
  GfxBuffer& largeIndexBuffer = *buffers_[1];
  Select(small, smallIndices);
  GfxBuffer& smallVertices = *buffers_[2];
  GfxBuffer& smallIndexBuffer = *buffers_[3];
  Begin();
  const float places[] = {-0.8f, -0.4f, 0, 0.4f, 0.8f};
  for (int k = 0; k < 5; ++k) {
    Mat4 shifted = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, places[k], 0, 0, 1};
    ASSERT_EQ(Device().SetTransform(GfxTransformKind::View, shifted), kGfxOk);
    const auto bytes = static_cast<int32_t>(largeSizes[k] * sizeof(Vertex));
    ASSERT_EQ(Device().FillBuffer(largeVertices, large.data(), bytes), kGfxOk);
    ASSERT_EQ(Device().SetVertexBuffer(&largeVertices), kGfxOk);
    ASSERT_EQ(Device().SetIndexBuffer(&largeIndexBuffer), kGfxOk);
    ASSERT_EQ(Device().SetMaterial(Glowing(0, 1, 0)), kGfxOk);
    ASSERT_EQ(Device().DrawIndexedTriangles(4, 0, 2), kGfxOk);
    ASSERT_EQ(Device().SetVertexBuffer(&smallVertices), kGfxOk);
    ASSERT_EQ(Device().SetIndexBuffer(&smallIndexBuffer), kGfxOk);
    ASSERT_EQ(Device().SetMaterial(Glowing(1, 0, 0)), kGfxOk);
    ASSERT_EQ(Device().DrawIndexedTriangles(4, 0, 2), kGfxOk);
  }
  const Bitmap frame = End();
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const auto x = static_cast<int32_t>((places[k] + 1) * kSize / 2);
    EXPECT_EQ(PixelAt(frame, x, kSize / 4), kRed);
    EXPECT_EQ(PixelAt(frame, x, kSize * 3 / 4), kGreen);
    EXPECT_EQ(PixelAt(frame, x, kSize / 2), kBlack);
  }
}

TEST_F(GlDeviceTest, TwoDevicesDrawInTurnEachIntoItsOwnFrame) {
  // The second device's context is made current when it is made; calls of either device in turn
  // (and after the second is gone) must each reach their own context.
  GlGfxPlatform platform;
  std::unique_ptr<GfxDevice> other;
  ASSERT_EQ(platform.CreateDevice(kSize, kSize, true, other), kGfxOk);
  UseIdentityTransforms();
  const Mat4 identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  ASSERT_EQ(other->SetTransform(GfxTransformKind::View, identity), kGfxOk);
  ASSERT_EQ(other->SetTransform(GfxTransformKind::Projection, identity), kGfxOk);
  ASSERT_EQ(other->SetVertexLayout(kGfxVertexLayout), kGfxOk);
  ASSERT_EQ(other->SetCullMode(GfxCullMode::None), kGfxOk);
  std::vector<Vertex> left;
  std::vector<uint16_t> leftIndices;
  AddSquare(left, leftIndices, {-0.5f, 0, 0.5f}, 0.25f);
  std::vector<Vertex> right;
  std::vector<uint16_t> rightIndices;
  AddSquare(right, rightIndices, {0.5f, 0, 0.5f}, 0.25f);

  Begin();
  ASSERT_EQ(other->BeginScene(), kGfxOk);
  ASSERT_EQ(other->Clear(0x0000FF, 1.0f), kGfxOk);
  Draw(left, leftIndices, Glowing(1, 0, 0));
  Draw(right, rightIndices, Glowing(0, 1, 0), *other);
  Draw(right, rightIndices, Glowing(1, 1, 1));
  const Bitmap ours = End();
  const Bitmap theirs = End(*other);
  EXPECT_EQ(PixelAt(ours, kSize / 4, kSize / 2), kRed);
  EXPECT_EQ(PixelAt(ours, kSize * 3 / 4, kSize / 2), kWhite);
  EXPECT_EQ(PixelAt(theirs, kSize / 4, kSize / 2), kBlue);
  EXPECT_EQ(PixelAt(theirs, kSize * 3 / 4, kSize / 2), kGreen);

  other.reset();
  Begin();
  Draw(left, leftIndices, Glowing(0, 1, 0));
  EXPECT_EQ(PixelAt(End(), kSize / 4, kSize / 2), kGreen);
}

TEST(GlGfxPlatformTest, FrameWithoutPixelsIsRefused) {
  GlGfxPlatform platform;
  std::unique_ptr<GfxDevice> device;
  EXPECT_EQ(platform.CreateDevice(0, 10, true, device), kGfxInvalidCall);
  EXPECT_EQ(device, nullptr);
}

}  // namespace
}  // namespace vnr5
