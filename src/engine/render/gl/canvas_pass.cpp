#include "engine/render/gl/canvas_pass.h"

#include <array>

#include "engine/render/gl/shaders.h"

namespace kestrow {
namespace {

/// Keeping a picture has to save at least this share of painting it all straight.
constexpr float kLeastGainToKeep = 0.9f;
/// A piece that changed is painted again where it was and where it is, with what lies there.
constexpr float kRepaintCost = 2.0f;
/// How many frames in a row an interface changes little before its picture is made: one that stops only for moments
/// (a list flicked again and again) would pay for the whole picture each time and gain nothing.
constexpr int kCalmFramesBeforeKeeping = 10;
/// In pixels, of the parts in which a kept picture is laid over the screen.
constexpr int kTile = 32;
/// How many frames in a row the kept pieces change before what changes is painted straight onto the screen.
constexpr int kBusyFramesBeforeStraight = 3;
/// Stamps of textures that change on the device, apart from those of written textures.
constexpr uint64_t kDeviceStamps = uint64_t{1} << 63;

/// Whole pixels round a box of the canvas, within the screen.
struct PixelBox {
  Vec2i low{0};
  Vec2i high{0};

  PixelBox() = default;
  PixelBox(Vec2i low, Vec2i high) : low(low), high(high) {}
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

/// Marks the tiles that `area`, in pixels, touches.
void MarkTiles(std::vector<bool>& tiles, Vec2i tileCount, const PixelBox& area) {
  if (area.IsEmpty()) return;
  const Vec2i low = area.low / kTile, high = glm::min((area.high - 1) / kTile, tileCount - 1);
  for (int y = low.y; y <= high.y; ++y) std::fill_n(tiles.begin() + y * tileCount.x + low.x, high.x - low.x + 1, true);
}

/// The marked tiles as boxes in pixels that overlap nowhere: runs along each row, and runs of rows that have the same.
std::vector<PixelBox> TileBoxes(const std::vector<bool>& tiles, Vec2i tileCount, Vec2i pixels) {
  std::vector<PixelBox> boxes;
  size_t rowStart = 0;
  for (int y = 0; y < tileCount.y; ++y) {
    const size_t rowBegin = boxes.size();
    for (int x = 0; x < tileCount.x; ++x) {
      if (!tiles[y * tileCount.x + x]) continue;
      const int first = x;
      while (x + 1 < tileCount.x && tiles[y * tileCount.x + x + 1]) ++x;
      boxes.emplace_back(Vec2i(first, y) * kTile, glm::min(Vec2i(x + 1, y + 1) * kTile, pixels));
    }
    // A row whose runs are those of the row below lengthens them instead.
    const size_t below = rowBegin - rowStart, now = boxes.size() - rowBegin;
    const bool isSame = y > 0 && below == now && below > 0 &&
                        std::equal(boxes.begin() + rowBegin, boxes.end(), boxes.begin() + rowStart,
                                   [](const PixelBox& a, const PixelBox& b) {
                                     return a.low.x == b.low.x && a.high.x == b.high.x && a.low.y == b.high.y;
                                   });
    if (isSame) {
      for (size_t i = 0; i < now; ++i) boxes[rowStart + i].high.y = boxes[rowBegin + i].high.y;
      boxes.resize(rowBegin);
    } else {
      rowStart = rowBegin;
    }
  }
  return boxes;
}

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
  /// Of all its pieces, and of those kept in the picture.
  CanvasDamage damage;
  CanvasDamage pictureDamage;
  std::optional<Picture> picture;
  /// Whether the picture shows the interface of the last comparison.
  bool isCurrent = false;
  int calmFrames = 0;
  /// How many frames in a row the kept pieces changed.
  int busyFrames = 0;
  /// Tiles that were painted straight onto the screen and not into the picture, which is out of date there.
  std::vector<bool> staleTiles;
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
  const auto stampOf = [this](const Texture& texture) { return StampOf(texture); };
  const CanvasDamage::Result all = layer.damage.Compare(batch, stampOf);

  const Vec2i pixels = glm::max(Vec2i(glm::round(pixelSize)), Vec2i(1));
  const size_t kept = KeptCount(batch, all.changedPieces, pixelSize / canvasSize, pixels);
  layer.calmFrames = kept > 0 ? layer.calmFrames + 1 : 0;
  if (kept == 0 || (!layer.isCurrent && layer.calmFrames < kCalmFramesBeforeKeeping)) {
    layer.isCurrent = false;
    return DrawGroups(batch, canvasSize, pixelSize, nullptr, {0, SIZE_MAX});
  }
  // What the picture shows is compared apart, since the pieces kept in it change in number from frame to frame.
  const CanvasDamage::Result damage = layer.pictureDamage.Compare(batch, stampOf, kept);

  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_VIEWPORT, viewport.data());

  if (!layer.picture || layer.picture->size != pixels) {
    layer.picture.emplace(pixels);
    layer.isCurrent = false;
  }
  const Vec2i tileCount = (pixels + kTile - 1) / kTile;
  const size_t tileTotal = static_cast<size_t>(tileCount.x) * tileCount.y;
  if (!layer.isCurrent || layer.staleTiles.size() != tileTotal) layer.staleTiles.assign(tileTotal, false);
  layer.busyFrames = damage.changed.IsEmpty() ? 0 : layer.busyFrames + 1;
  const bool hasStale = std::ranges::find(layer.staleTiles, true) != layer.staleTiles.end();

  if (layer.isCurrent && layer.busyFrames >= kBusyFramesBeforeStraight) {
    // What changes frame after frame is painted straight onto the screen, and the picture is laid round it: painted
    // into the picture, it would be laid over the screen as well. The picture is left out of date there until it calms.
    for (const Rect& changed : damage.boxes)
      MarkTiles(layer.staleTiles, tileCount, PixelBox(changed, canvasSize, pixelSize));
    Compose(*layer.picture, batch, canvasSize, pixelSize, kept, &layer.staleTiles);
    for (const PixelBox& box : TileBoxes(layer.staleTiles, tileCount, pixels)) {
      const Rect area = box.InCanvas(canvasSize, pixelSize);
      DrawGroups(batch, canvasSize, pixelSize, &area, {0, kept});
    }
  } else {
    if (!damage.changed.IsEmpty() || !layer.isCurrent || hasStale) {
      glBindFramebuffer(GL_FRAMEBUFFER, layer.picture->framebuffer);
      glViewport(0, 0, pixels.x, pixels.y);
      std::vector<Rect> boxes{Rect{Vec2(0), canvasSize}};
      if (layer.isCurrent) {
        boxes = damage.boxes;
        for (const PixelBox& box : TileBoxes(layer.staleTiles, tileCount, pixels))
          boxes.push_back(box.InCanvas(canvasSize, pixelSize));
      }
      glClearColor(0, 0, 0, 0);
      // Boxes may overlap: each is cleared before it is painted.
      for (const Rect& changed : boxes) {
        glEnable(GL_SCISSOR_TEST);
        // What touches any pixel that is cleared is painted again.
        const PixelBox box(changed, canvasSize, pixelSize);
        const Rect cleared = box.InCanvas(canvasSize, pixelSize);
        box.Scissor();
        glClear(GL_COLOR_BUFFER_BIT);
        DrawGroups(batch, canvasSize, pixelSize, &cleared, {0, kept});
      }
      layer.isCurrent = true;
      layer.staleTiles.assign(tileTotal, false);
      glBindFramebuffer(GL_FRAMEBUFFER, target);
      glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
    Compose(*layer.picture, batch, canvasSize, pixelSize, kept, nullptr);
  }
  // The pieces above those kept go over the picture, as they would have over what they kept.
  if (kept < batch.Pieces().size()) DrawGroups(batch, canvasSize, pixelSize, nullptr, {kept, SIZE_MAX});
}

size_t CanvasPass::KeptCount(const CanvasBatch& batch, const std::vector<bool>& changed, const Vec2& scale,
                             Vec2i pixels) {
  // In pixels painted: the pieces above those kept are painted straight, those kept that changed are painted again
  // with what lies round them, and the picture is laid over the screen tile by tile.
  const std::span<const CanvasBatch::Piece> pieces = batch.Pieces();
  const auto paintedArea = [&](const CanvasBatch::Piece& piece) {
    float area = 0;
    for (const Rect& part : batch.PartsOf(piece)) area += AreaOf(part);
    return area * scale.x * scale.y;
  };
  float straight = 0;
  for (const CanvasBatch::Piece& piece : pieces) straight += paintedArea(piece);
  const float allStraight = straight;

  const Vec2i tiles = (pixels + kTile - 1) / kTile;
  mTilesUsed.assign(static_cast<size_t>(tiles.x) * tiles.y, false);
  float repainted = 0, composed = 0, least = allStraight * kLeastGainToKeep;
  size_t best = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const float area = paintedArea(pieces[i]);
    straight -= area;
    if (i < changed.size() && changed[i]) repainted += kRepaintCost * area;
    for (const Rect& part : batch.PartsOf(pieces[i])) {
      const PixelBox box(part, Vec2(1), scale);
      if (box.IsEmpty()) continue;
      const Vec2i low = box.low / kTile, high = (box.high - 1) / kTile;
      for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
          const size_t tile = static_cast<size_t>(y) * tiles.x + x;
          if (mTilesUsed[tile]) continue;
          mTilesUsed[tile] = true;
          composed += float(kTile * kTile);
        }
      }
    }
    if (const float cost = straight + repainted + composed; cost < least) {
      least = cost;
      best = i + 1;
    }
  }
  return best;
}

void CanvasPass::DrawGroups(const CanvasBatch& batch, const Vec2& canvasSize, const Vec2& pixelSize, const Rect* within,
                            Pieces pieces) {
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
  // Within a group the pieces keep their order, so those asked for are one run of its triangles.
  const bool isAll = pieces.first == 0 && pieces.end >= batch.Pieces().size();
  mGroupRanges.assign(batch.Groups().size(), {isAll ? 0 : SIZE_MAX, 0});
  if (isAll) {
    for (size_t group = 0; group < batch.Groups().size(); ++group)
      mGroupRanges[group].second = batch.Groups()[group].indices.size();
  } else {
    for (const CanvasBatch::Piece& piece :
         batch.Pieces().subspan(pieces.first, std::min(pieces.end, batch.Pieces().size()) - pieces.first)) {
      auto& [low, high] = mGroupRanges[piece.group];
      low = std::min<size_t>(low, piece.firstIndex);
      high = std::max<size_t>(high, piece.firstIndex + piece.indexCount);
    }
  }
  size_t firstIndex = 0;
  for (size_t group = 0; group < batch.Groups().size(); ++group) {
    const CanvasBatch::Group& ofGroup = batch.Groups()[group];
    const size_t groupStart = std::exchange(firstIndex, firstIndex + ofGroup.indices.size());
    const auto [low, high] = mGroupRanges[group];
    if (low >= high) continue;
    const size_t first = groupStart + low;
    const CanvasPaint& paint = ofGroup.paint;
    if (within && std::ranges::none_of(ofGroup.covered, [&](const Rect& area) { return area.Overlaps(*within); }))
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
    mDevice.Draw(mStream, first, high - low);
  }
  glDisable(GL_SCISSOR_TEST);
}

void CanvasPass::Compose(const Picture& picture, const CanvasBatch& batch, const Vec2& canvasSize,
                         const Vec2& pixelSize, size_t pieceCount, const std::vector<bool>* leftOut) {
  // Only the tiles that something kept was painted on: where the scene shows through, the picture is empty.
  const Vec2i tiles = (picture.size + kTile - 1) / kTile;
  mTilesUsed.assign(static_cast<size_t>(tiles.x) * tiles.y, false);
  for (const CanvasBatch::Piece& piece : batch.Pieces().first(pieceCount)) {
    for (const Rect& part : batch.PartsOf(piece)) {
      const PixelBox box(part, canvasSize, pixelSize);
      if (box.IsEmpty()) continue;
      const Vec2i low = box.low / kTile, high = (box.high - 1) / kTile;
      for (int y = low.y; y <= high.y; ++y)
        std::fill_n(mTilesUsed.begin() + y * tiles.x + low.x, high.x - low.x + 1, true);
    }
  }
  if (leftOut) {
    for (size_t tile = 0; tile < mTilesUsed.size(); ++tile) mTilesUsed[tile] = mTilesUsed[tile] && !(*leftOut)[tile];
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
