// Pictures as the atlas keeps them.

#include "engine/ui/draw/atlas.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

constexpr int kSide = 128;

/// A square picture that is transparent where `isClear` holds for a point given in shares of the side, y down.
std::string Picture(bool (*isClear)(Vec2)) {
  Texture picture(kSide, kSide);
  std::vector<Color32> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool clear = isClear((Vec2(x, y) + 0.5f) / float(kSide));
      pixels.push_back(clear ? Color32{0, 0, 0, 0} : Color32{200, 30, 10, 255});
    }
  }
  picture.Write(0, 0, kSide, pixels);
  return picture.EncodePng();
}

/// What a page will look like on the device: it keeps no pixels of its own, only the blocks written to it.
Texture AsSent(const Texture& page) {
  Texture sent(page.Width(), page.Height());
  for (const Texture::Block& block : page.TakeHeldBlocks()) sent.Write(block.x, block.y, block.width, block.pixels);
  return sent;
}

struct ClearMiddleCase {
  const char* name;
  bool (*isClear)(Vec2);
  /// The least share of the area that the clear middle covers, or zero for none at all.
  float leastShare;
};

const ClearMiddleCase kCases[] = {
    // The disc within the margin covers 0.44, and the largest square in it 0.28.
    {"a frame round a round hole", [](Vec2 p) { return glm::distance(p, Vec2(0.5f)) < 0.4f; }, 0.33f},
    {"a frame round a square hole", [](Vec2 p) { return glm::all(glm::lessThan(glm::abs(p - 0.5f), Vec2(0.3f))); },
     0.29f},
    {"a wide slit", [](Vec2 p) { return std::abs(p.y - 0.5f) < 0.1f && std::abs(p.x - 0.5f) < 0.45f; }, 0.1f},
    {"a ring with a dot in its middle",
     [](Vec2 p) { return glm::distance(p, Vec2(0.5f)) < 0.4f && glm::distance(p, Vec2(0.5f)) > 0.03f; }, 0},
    {"a solid square", [](Vec2) { return false; }, 0},
    {"a pinhole", [](Vec2 p) { return glm::distance(p, Vec2(0.5f)) < 0.05f; }, 0},
    {"a hole off the middle", [](Vec2 p) { return glm::distance(p, Vec2(0.25f)) < 0.2f; }, 0},
};

class AtlasTest : public EngineTest, public ::testing::WithParamInterface<ClearMiddleCase> {};

TEST_P(AtlasTest, LeavesOutOnlyAMiddleThatNothingCanShowThrough) {
  UseContent({{"picture.png", Picture(GetParam().isClear)}});
  const Atlas::Region& region = Service<Atlas>().PictureOf(Assets::Load<Sprite>("picture"), 1);
  const std::span<const Rect> bands = region.ClearMiddle();
  if (GetParam().leastShare == 0) {
    EXPECT_TRUE(bands.empty());
    return;
  }
  ASSERT_FALSE(bands.empty());
  float share = 0;
  for (const Rect& band : bands) share += band.Size().x * band.Size().y;
  EXPECT_GE(share, GetParam().leastShare);

  const Texture page = AsSent(*region.texture);
  const Vec2 pageSize(page.Width(), page.Height());
  for (size_t i = 0; i < bands.size(); ++i) {
    const Rect& band = bands[i];
    // The frame is drawn in pieces beside the bands, which leave no row between them.
    if (i > 0) {
      EXPECT_FLOAT_EQ(band.min.y, bands[i - 1].max.y);
    }
    // Neither filtering nor the next level of detail reaches a visible pixel from a point of the clear middle.
    const Vec2i low(glm::floor(region.At({band.min.x, band.max.y}) * pageSize) - 2.0f);
    const Vec2i high(glm::ceil(region.At({band.max.x, band.min.y}) * pageSize) + 2.0f);
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) ASSERT_EQ(page.At(x, y).a, 0) << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, AtlasTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  std::erase(name, ' ');
  return name;
});

}  // namespace
}  // namespace kestrow
