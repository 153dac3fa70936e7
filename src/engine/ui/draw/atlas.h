#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "base/bounds.h"
#include "base/math.h"
#include "engine/render/color32.h"

namespace kestrow {

class Sprite;
class Texture;

/// Gathers the glyphs and small pictures in use on shared pages, each at about the size it is shown in, so that a whole
/// interface is sharp and takes few draw calls. Reach it as `Service<Atlas>()`. Answers hold until `BeginFrame`.
class Atlas {
 public:
  /// The most bands that a clear middle is made of: a round hole takes a few to be followed closely.
  static constexpr size_t kMostClearBands = 5;

  struct Region {
    const Texture* texture = nullptr;
    Vec2 topLeft{0.0f};
    Vec2 bottomRight{1.0f};
    /// A middle part where the picture is wholly transparent and need not be drawn: bands in shares, stacked from the
    /// bottom up without gaps, each as wide as the clear part of all its rows allows. None when there is none worth
    /// leaving out.
    std::array<Rect, kMostClearBands> clearBands{};
    size_t clearBandCount = 0;

    std::span<const Rect> ClearMiddle() const { return {clearBands.data(), clearBandCount}; }

    /// The texture coordinates of a point given in shares of the region, y up.
    Vec2 At(const Vec2& share) const { return glm::mix(topLeft, bottomRight, Vec2(share.x, 1.0f - share.y)); }
  };

  struct Glyph {
    Region region;      ///< Has no texture when the character is blank.
    Vec2 offset{0.0f};  ///< From the pen to the bottom left corner, in pixels.
    Vec2 size{0.0f};
  };

  /// Lets go of large pictures that have long been unused, and starts afresh when the pages have grown too many.
  void BeginFrame();

  const Glyph& GlyphOf(char32_t code, float size, float outline);

  /// `shrink` is how many of the picture's pixels fall on one of the screen's.
  const Region& PictureOf(const std::shared_ptr<Sprite>& sprite, float shrink);

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };
  struct Picture {
    std::weak_ptr<Sprite> sprite;
    std::shared_ptr<Texture> ownTexture;
    Region region;
    int64_t lastFrame = 0;
  };

  Region Add(int width, std::span<const Color32> pixels);
  Shelf& ShelfFor(int width, int height);

  std::vector<std::shared_ptr<Texture>> mPages;
  std::vector<Shelf> mShelves;  ///< Of the last page.
  std::unordered_map<uint64_t, Glyph> mGlyphs;
  std::map<std::pair<const Sprite*, int>, Picture> mPictures;
  int64_t mFrame = 0;
};

}  // namespace kestrow
