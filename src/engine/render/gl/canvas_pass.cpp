#include "engine/render/gl/canvas_pass.h"

#include <array>

#include "engine/render/gl/shaders.h"

namespace kestrow {
namespace {

/// Past this share of the interface's box changed, painting it straight is cheaper than keeping its picture.
constexpr float kMostChangedShare = 0.5f;
/// How many frames in a row an interface changes little before its picture is made: one that stops only for moments
/// (a list flicked again and again) would pay for the whole picture each time and gain nothing.
constexpr int kCalmFramesBeforeKeeping = 10;
/// In pixels, of the parts in which a kept picture is laid over the screen.
constexpr int kTile = 32;
/// Stamps of textures that change on the device, apart from those of written textures.
constexpr uint64_t kDeviceStamps = uint64_t{1} << 63;

/// Whole pixels round a box of the canvas, within the screen.
struct PixelBox {
  Vec2i low{0};
  Vec2i high{0};

  PixelBox(const Rect& area, const Vec2& canvasSize, const Vec2& pixelSize) {
    const Vec2 scale = pixelSize / canvasSize;
    low = glm::clamp(Vec2i(glm::floor(area.min * scale)) - 1, Vec2i(0), Vec2i(pixelSize));
    high = glm::clamp(Vec2i(glm::ceil(area.max * scale)) + 1, Vec2i(0), Vec2i(pixelSize));
  }
  bool IsEmpty() const { return low.x >= high.x || low.y >= high.y; }
  /// Exactly its pixels, in the canvas's units.
  Rect InCanvas(const Vec2& canvasSize, const Vec2& pixelSize) const {
    const Vec2 scale = canvasSize / pixelSize;
    return {Vec2(low) * scale, Vec2(high) * scale};
  }
  void Scissor() const { glScissor(low.x, low.y, high.x - low.x, high.y - low.y); }
};

}  // namespace

/// An interface's kept picture, with premultiplied alpha, the size of the screen.
struct CanvasPass::Picture {
  explicit Picture(Vec2i pixels) : size(pixels) {
    BindTexture(kImageUnit, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(GL_NEAREST, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  }

  Vec2i size;
  GlTexture color;
  GlFramebuffer framebuffer;
};

/// What is known of one interface from frame to frame. The picture is made only once the interface holds still.
struct CanvasPass::Layer {
  CanvasDamage damage;
  std::optional<Picture> picture;
  /// Whether the picture shows the interface of the last comparison.
  bool isCurrent = false;
  int calmFrames = 0;
};

CanvasPass::CanvasPass(Device& device)
    : mDevice(device),
      mStream(sizeof(CanvasVertex), {{2, GL_FLOAT, offsetof(CanvasVertex, position)},
                                     {2, GL_FLOAT, offsetof(CanvasVertex, uv)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(CanvasVertex, color)}}),
      mQuad(sizeof(CanvasVertex), {{2, GL_FLOAT, offsetof(CanvasVertex, position)},
                                   {2, GL_FLOAT, offsetof(CanvasVertex, uv)},
                                   {4, GL_UNSIGNED_BYTE, offsetof(CanvasVertex, color)}}),
      mPlain(kSpriteVertexShader, kSpriteFragmentShader, "#define STRAIGHT_ALPHA"),
      mTextured(kSpriteVertexShader, kSpriteFragmentShader, "#define STRAIGHT_ALPHA\n#define TEXTURED"),
      mGrey(kSpriteVertexShader, kSpriteFragmentShader, "#define STRAIGHT_ALPHA\n#define TEXTURED\n#define GREY") {}

CanvasPass::~CanvasPass() = default;

void CanvasPass::NoteDrawnOnDevice(const Texture& texture) {
  mDrawnOnDevice.insert_or_assign(&texture, texture.weak_from_this());
}

uint64_t CanvasPass::StampOf(const Texture& texture) {
  const auto drawn = mDrawnOnDevice.find(&texture);
  if (drawn == mDrawnOnDevice.end()) return texture.Stamp();
  // Another texture may have taken the place of one that is gone.
  if (drawn->second.expired()) {
    mDrawnOnDevice.erase(drawn);
    return texture.Stamp();
  }
  return kDeviceStamps | ++mFreshStamp;
}

void CanvasPass::Draw(const CanvasBatch& batch, const Vec2& canvasSize, const Vec2& pixelSize, size_t slot) {
  std::vector<uint32_t> indices;
  for (const CanvasBatch::Group& group : batch.Groups()) {
    indices.insert(indices.end(), group.indices.begin(), group.indices.end());
  }
  mStream.Upload(std::as_bytes(batch.Vertices()), indices);

  if (mLayers.size() <= slot) mLayers.resize(slot + 1);
  if (!mLayers[slot]) mLayers[slot] = std::make_unique<Layer>();
  Layer& layer = *mLayers[slot];
  const CanvasDamage::Result damage =
      layer.damage.Compare(batch, [this](const Texture& texture) { return StampOf(texture); });

  float changedArea = 0;
  for (const Rect& box : damage.boxes) changedArea += AreaOf(box);
  const bool isCalm = changedArea <= kMostChangedShare * AreaOf(damage.extent);
  layer.calmFrames = isCalm ? layer.calmFrames + 1 : 0;
  if (!isCalm || (!layer.isCurrent && layer.calmFrames < kCalmFramesBeforeKeeping)) {
    layer.isCurrent = false;
    return DrawGroups(batch, canvasSize, pixelSize, nullptr);
  }

  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_VIEWPORT, viewport.data());

  const Vec2i pixels = glm::max(Vec2i(glm::round(pixelSize)), Vec2i(1));
  if (!layer.picture || layer.picture->size != pixels) {
    layer.picture.emplace(pixels);
    layer.isCurrent = false;
  }
  if (!damage.changed.IsEmpty() || !layer.isCurrent) {
    glBindFramebuffer(GL_FRAMEBUFFER, layer.picture->framebuffer);
    glViewport(0, 0, pixels.x, pixels.y);
    const std::vector<Rect> whole{Rect{Vec2(0), canvasSize}};
    glClearColor(0, 0, 0, 0);
    for (const Rect& changed : layer.isCurrent ? damage.boxes : whole) {
      glEnable(GL_SCISSOR_TEST);
      // What touches any pixel that is cleared is painted again.
      const PixelBox box(changed, canvasSize, pixelSize);
      const Rect cleared = box.InCanvas(canvasSize, pixelSize);
      box.Scissor();
      glClear(GL_COLOR_BUFFER_BIT);
      DrawGroups(batch, canvasSize, pixelSize, &cleared);
    }
    layer.isCurrent = true;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  }
  Compose(*layer.picture, batch, canvasSize, pixelSize);
}

void CanvasPass::DrawGroups(const CanvasBatch& batch, const Vec2& canvasSize, const Vec2& pixelSize,
                            const Rect* within) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  const Mat4 canvasToClip = glm::ortho(0.0f, canvasSize.x, 0.0f, canvasSize.y);
  std::optional<PixelBox> box;
  if (within) {
    box = PixelBox(*within, canvasSize, pixelSize);
    box->low = glm::round(within->min * pixelSize / canvasSize);
    box->high = glm::round(within->max * pixelSize / canvasSize);
  }
  size_t firstIndex = 0;
  for (const CanvasBatch::Group& group : batch.Groups()) {
    const size_t first = std::exchange(firstIndex, firstIndex + group.indices.size());
    const CanvasPaint& paint = group.paint;
    if (within && std::ranges::none_of(group.covered, [&](const Rect& area) { return area.Overlaps(*within); }))
      continue;
    Program& program = paint.grey ? mGrey : paint.texture ? mTextured : mPlain;
    program.Use();
    program.Set("uWorldToClip", canvasToClip);
    mDevice.BindImage(paint.texture);
    std::optional<PixelBox> cut = box;
    if (paint.clip) {
      PixelBox clip = cut.value_or(PixelBox(Rect{Vec2(0), canvasSize}, canvasSize, pixelSize));
      const Vec2i low(glm::round(paint.clip->min * pixelSize / canvasSize));
      const Vec2i high(glm::round(paint.clip->max * pixelSize / canvasSize));
      clip.low = glm::max(clip.low, low);
      clip.high = glm::max(glm::min(clip.high, high), clip.low);
      cut = clip;
    }
    SetCapability(GL_SCISSOR_TEST, cut.has_value());
    if (cut) cut->Scissor();
    mDevice.Draw(mStream, first, group.indices.size());
  }
  glDisable(GL_SCISSOR_TEST);
}

void CanvasPass::Compose(const Picture& picture, const CanvasBatch& batch, const Vec2& canvasSize,
                         const Vec2& pixelSize) {
  // Only the tiles that something was painted on: where the scene shows through, the picture is empty.
  const Vec2i tiles = (picture.size + kTile - 1) / kTile;
  mTilesUsed.assign(static_cast<size_t>(tiles.x) * tiles.y, false);
  for (const CanvasBatch::Piece& piece : batch.Pieces()) {
    for (const Rect& part : batch.PartsOf(piece)) {
      const PixelBox box(part, canvasSize, pixelSize);
      if (box.IsEmpty()) continue;
      const Vec2i low = box.low / kTile, high = (box.high - 1) / kTile;
      for (int y = low.y; y <= high.y; ++y)
        std::fill_n(mTilesUsed.begin() + y * tiles.x + low.x, high.x - low.x + 1, true);
    }
  }

  const Vec2 toCanvas = canvasSize / pixelSize;
  const Vec2 size(picture.size);
  const auto corner = [&](Vec2i pixel) {
    pixel = glm::min(pixel, picture.size);
    return CanvasVertex{Vec2(pixel) * toCanvas, Vec2(pixel) / size, Color32{}};
  };
  std::vector<CanvasVertex> corners;
  for (int y = 0; y < tiles.y; ++y) {
    for (int x = 0; x < tiles.x; ++x) {
      if (!mTilesUsed[y * tiles.x + x]) continue;
      const int first = x;
      while (x + 1 < tiles.x && mTilesUsed[y * tiles.x + x + 1]) ++x;
      const Vec2i low = Vec2i(first, y) * kTile, high = Vec2i(x + 1, y + 1) * kTile;
      corners.insert(corners.end(), {corner(low), corner({low.x, high.y}), corner(high), corner({high.x, low.y})});
    }
  }
  if (corners.empty()) return;
  std::vector<uint32_t> indices;
  AppendQuadIndices(corners.size(), indices);
  mQuad.Upload(std::as_bytes(std::span(corners)), indices);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  mTextured.Use();
  mTextured.Set("uWorldToClip", glm::ortho(0.0f, canvasSize.x, 0.0f, canvasSize.y));
  BindTexture(kImageUnit, picture.color);
  mDevice.Draw(mQuad, 0, indices.size());
}

}  // namespace kestrow
