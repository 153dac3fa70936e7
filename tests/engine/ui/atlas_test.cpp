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

struct ClearMiddleCase {
  const char* name;
  bool (*isClear)(Vec2);
  /// The least share of the side that the clear middle spans, or zero for none at all.
  float leastSpan;
};

const ClearMiddleCase kCases[] = {
    {"a frame round a round hole", [](Vec2 p) { return glm::distance(p, Vec2(0.5f)) < 0.4f; }, 0.45f},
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
  const Rect& clear = region.clearMiddle;
  if (GetParam().leastSpan == 0) {
    EXPECT_TRUE(clear.IsEmpty());
    return;
  }
  EXPECT_GE(std::min(clear.Size().x, clear.Size().y), GetParam().leastSpan);

  // Neither filtering nor the next level of detail reaches a visible pixel from a point of the clear middle.
  const Texture& page = *region.texture;
  const Vec2 pageSize(page.Width(), page.Height());
  const Vec2i low(glm::floor(region.At({clear.min.x, clear.max.y}) * pageSize) - 2.0f);
  const Vec2i high(glm::ceil(region.At({clear.max.x, clear.min.y}) * pageSize) + 2.0f);
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) ASSERT_EQ(page.At(x, y).a, 0) << x << ", " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, AtlasTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  std::erase(name, ' ');
  return name;
});

}  // namespace
}  // namespace kestrow
