#include "engine/render/effects/sprite_outline.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/render/texture.h"

namespace kestrow {
namespace {

/// An outline that keeps more than this share of its cell is not worth its corners.
constexpr float kMostKeptShare = 0.9f;

struct SheetOutlines {
  std::weak_ptr<const Texture> sheet;
  int columns = 0;
  /// By cell and level; unknown until first asked for.
  std::vector<std::optional<std::optional<SpriteOutline>>> outlines;
};

/// The extremes of a set of boxes along the two axes and the two diagonals.
struct Extremes {
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
  float minSum = 1e30f, maxSum = -1e30f, minDifference = 1e30f, maxDifference = -1e30f;

  bool IsEmpty() const { return minX > maxX; }
  void Add(Vec2 low, Vec2 high) {
    minX = std::min(minX, low.x);
    maxX = std::max(maxX, high.x);
    minY = std::min(minY, low.y);
    maxY = std::max(maxY, high.y);
    minSum = std::min(minSum, low.x + low.y);
    maxSum = std::max(maxSum, high.x + high.y);
    minDifference = std::min(minDifference, low.x - high.y);
    maxDifference = std::max(maxDifference, high.x - low.y);
  }

  /// The octagon that they bound, clockwise on the screen from the top edge's left end.
  SpriteOutline Octagon() {
    // A diagonal that cuts off nothing would put its corners outside the box.
    maxDifference = std::min(maxDifference, maxX - minY);
    maxSum = std::min(maxSum, maxX + maxY);
    minDifference = std::max(minDifference, minX - maxY);
    minSum = std::max(minSum, minX + minY);
    return {Vec2(minSum - minY, minY),        Vec2(maxDifference + minY, minY), Vec2(maxX, maxX - maxDifference),
            Vec2(maxX, maxSum - maxX),        Vec2(maxSum - maxY, maxY),        Vec2(minDifference + maxY, maxY),
            Vec2(minX, minX - minDifference), Vec2(minX, minSum - minX)};
  }
};

float AreaOf(const SpriteOutline& corners) {
  float twice = 0.0f;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) * 0.5f;
}

std::optional<SpriteOutline> WorkOut(const Texture& sheet, int columns, int cell, int level) {
  const std::span<const Color32> pixels = sheet.Pixels();
  const int width = sheet.Width(), height = sheet.Height();
  // Without smaller copies every level is the picture itself.
  const int block = sheet.mipmapped ? 1 << level : 1;
  // Where the texels of a level are not whole blocks of the picture's, or sampling wraps round, the reach is unclear.
  if (pixels.empty() || sheet.repeats || width % (block * columns) != 0 || height % (block * columns) != 0) {
    return std::nullopt;
  }
  const Vec2i cellSize(width / columns, height / columns);
  const Vec2i cellLow = Vec2i(cell % columns, cell / columns) * cellSize, cellHigh = cellLow + cellSize;
  if (cellHigh.y > height) return std::nullopt;

  // A texel of the level holds every pixel of its block, and filtering carries it one texel further.
  Extremes shown;
  const Vec2i firstBlock = glm::max(cellLow / block - 1, Vec2i(0));
  const Vec2i endBlock = glm::min(cellHigh / block + 1, Vec2i(width, height) / block);
  for (int by = firstBlock.y; by < endBlock.y; ++by) {
    for (int bx = firstBlock.x; bx < endBlock.x; ++bx) {
      bool isClear = true;
      for (int y = by * block; isClear && y < (by + 1) * block; ++y) {
        for (int x = bx * block; x < (bx + 1) * block; ++x) {
          if (pixels[static_cast<size_t>(y) * width + x].a != 0) {
            isClear = false;
            break;
          }
        }
      }
      if (isClear) continue;
      const Vec2i low = glm::max(Vec2i(bx - 1, by - 1) * block, cellLow);
      const Vec2i high = glm::min(Vec2i(bx + 2, by + 2) * block, cellHigh);
      if (low.x < high.x && low.y < high.y) shown.Add(Vec2(low - cellLow), Vec2(high - cellLow));
    }
  }
  // A cell that shows nothing at all is cut to nothing.
  if (shown.IsEmpty()) return SpriteOutline{};
  SpriteOutline outline = shown.Octagon();
  for (Vec2& corner : outline) corner /= Vec2(cellSize);
  if (AreaOf(outline) > kMostKeptShare) return std::nullopt;
  return outline;
}

}  // namespace

std::optional<SpriteOutline> OutlineOf(const std::shared_ptr<const Texture>& sheet, int columns, int cell, int level) {
  level = std::max(level, 0);
  if (!sheet || columns < 1 || cell < 0 || cell >= columns * columns || level > kCoarsestOutlinedLevel) {
    return std::nullopt;
  }
  static std::map<const Texture*, SheetOutlines> known;
  SheetOutlines& entry = known[sheet.get()];
  // Another sheet may have taken the place of one that is gone.
  if (entry.sheet.lock() != sheet || entry.columns != columns) {
    std::erase_if(known, [](const auto& other) { return other.second.sheet.expired(); });
    SheetOutlines& fresh = known[sheet.get()];
    fresh = {sheet, columns,
             std::vector<std::optional<std::optional<SpriteOutline>>>(
                 static_cast<size_t>(columns * columns * (kCoarsestOutlinedLevel + 1)))};
    return OutlineOf(sheet, columns, cell, level);
  }
  auto& outline = entry.outlines[static_cast<size_t>(cell * (kCoarsestOutlinedLevel + 1) + level)];
  if (!outline) outline = WorkOut(*sheet, columns, cell, level);
  return *outline;
}

}  // namespace kestrow
