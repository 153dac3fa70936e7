#include "engine/ui/draw/atlas.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/ui/draw/clear_middle.h"
#include "engine/ui/draw/font.h"
#include "engine/ui/sprite.h"

namespace kestrow {
namespace {

constexpr int kPageSize = 1024;
constexpr size_t kMostPages = 8;
constexpr int kFramesKeptUnused = 600;
constexpr int kLargestShared = 320;
constexpr int kShelfStep = 8;
constexpr int kMostHalvings = 4;
constexpr float kSizeSteps = 4.0f;  // Glyph sizes are kept to a quarter of a pixel.

struct Pixmap {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  Color32 At(int x, int y) const { return pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)]; }

  /// The mean of the `side` × `side` block at (x, y), each colour weighed by its opacity.
  Color32 Mean(int x, int y, int side) const {
    glm::ivec4 sum(0);
    for (int i = 0; i < side * side; ++i) {
      const Color32 pixel = At(x + i % side, y + i / side);
      sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 1) * int{pixel.a};
    }
    if (sum.a == 0) return {0, 0, 0, 0};
    return {uint8_t(sum.r / sum.a), uint8_t(sum.g / sum.a), uint8_t(sum.b / sum.a), uint8_t(sum.a / (side * side))};
  }
};

Pixmap Shrunk(const Texture& texture, int factor) {
  Pixmap source{texture.Width(), texture.Height(), {texture.Pixels().begin(), texture.Pixels().end()}};
  if (factor == 1) return source;
  Pixmap small{(source.width + factor - 1) / factor, (source.height + factor - 1) / factor, {}};
  for (int y = 0; y < small.height; ++y)
    for (int x = 0; x < small.width; ++x) small.pixels.push_back(source.Mean(x * factor, y * factor, factor));
  return small;
}

/// Gives transparent pixels their neighbours' colour, or filtering would draw a dark fringe round light shapes.
void BleedColors(Pixmap& map) {
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      Color32& pixel = map.pixels[y * map.width + x];
      if (pixel.a != 0) continue;
      pixel = map.Mean(x - 1, y - 1, 3);
      pixel.a = 0;
    }
  }
}

}  // namespace

void Atlas::BeginFrame() {
  ++mFrame;
  std::erase_if(mPictures, [this](const auto& entry) {
    const Picture& picture = entry.second;
    return picture.sprite.expired() ||
           (picture.ownTexture && (mFrame - picture.lastFrame > kFramesKeptUnused || picture.ownTexture->IsLost()));
  });
  // A device made since holds none of the pages, and they keep no pixels to send it.
  const auto isLost = [](const auto& page) { return page->IsLost(); };
  if (mPages.size() > kMostPages || std::ranges::any_of(mPages, isLost)) *this = Atlas();
}

const Atlas::Glyph& Atlas::GlyphOf(char32_t code, float size, float outline) {
  const auto steps = [](float pixels) { return static_cast<uint64_t>(pixels * kSizeSteps + 0.5f); };
  const auto [entry, isNew] = mGlyphs.try_emplace(uint64_t{code} << 32 | steps(size) << 16 | steps(outline));
  if (!isNew) return entry->second;

  const GlyphBitmap bitmap =
      Service<Font>().Rasterize(code, float(steps(size)) / kSizeSteps, float(steps(outline)) / kSizeSteps);
  if (bitmap.coverage.empty()) return entry->second;
  // A clear margin lets the edges filter smoothly while the text moves or turns.
  const int width = bitmap.width + 2, height = bitmap.height + 2;
  std::vector<Color32> pixels(width * height, Color32{255, 255, 255, 0});
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x) pixels[(y + 1) * width + x + 1].a = bitmap.coverage[y * bitmap.width + x];
  return entry->second = {Add(width, pixels), Vec2(bitmap.left - 1, bitmap.top + 1 - height), Vec2(width, height)};
}

const Atlas::Region& Atlas::PictureOf(const std::shared_ptr<Sprite>& sprite, float shrink) {
  int halvings = 0;
  for (; shrink >= 1.9f && halvings < kMostHalvings; shrink /= 2) ++halvings;
  const auto [entry, isNew] = mPictures.try_emplace({sprite.get(), halvings});
  Picture& picture = entry->second;
  picture.lastFrame = mFrame;
  if (!isNew) return picture.region;

  Pixmap map = Shrunk(*sprite->Decode(), 1 << halvings);
  BleedColors(map);
  picture.sprite = sprite;
  if (std::max(map.width, map.height) <= kLargestShared) {
    picture.region = Add(map.width, map.pixels);
  } else {
    picture.ownTexture = std::make_shared<Texture>(map.width, map.height);
    picture.ownTexture->Write(0, 0, map.width, map.pixels);
    // Decoded again if it is let go and shown anew, so the device's copy is the only one kept.
    picture.ownTexture->keepsPixels = false;
    picture.region = {picture.ownTexture.get()};
  }
  const std::vector<Rect> middle = FindClearMiddle(map.width, map.height, map.pixels, kMostClearBands);
  std::ranges::copy(middle, picture.region.clearBands.begin());
  picture.region.clearBandCount = middle.size();
  return picture.region;
}

Atlas::Region Atlas::Add(int width, std::span<const Color32> pixels) {
  const int height = static_cast<int>(pixels.size()) / width;
  // The outermost pixels are repeated once, so that filtering never reaches a neighbour.
  std::vector<Color32> padded;
  padded.reserve((width + 2) * (height + 2));
  for (int y = -1; y <= height; ++y)
    for (int x = -1; x <= width; ++x)
      padded.push_back(pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)]);

  Shelf& shelf = ShelfFor(width + 2, height + 2);
  mPages.back()->Write(shelf.used, shelf.y, width + 2, padded);
  const Vec2 corner(shelf.used + 1, shelf.y + 1);
  shelf.used += width + 2;
  return {mPages.back().get(), corner / float{kPageSize}, (corner + Vec2(width, height)) / float{kPageSize}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : mShelves)
    if (shelf.height == height && shelf.used + width <= kPageSize) return shelf;
  int y = mShelves.empty() ? 0 : mShelves.back().y + mShelves.back().height;
  if (mPages.empty() || y + height > kPageSize) {
    // Only what is added waits in memory, until it is sent.
    mPages.push_back(Texture::Blank(kPageSize, kPageSize));
    mShelves.clear();
    y = 0;
  }
  return mShelves.emplace_back(Shelf{y, height, 0});
}

}  // namespace kestrow
