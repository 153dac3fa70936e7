// Sprites cut to what their pictures show, drawn in a real graphics context.

#include "engine/assets/template.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "host/desktop_window.h"
#include "support/engine/engine_test.h"
#include "support/engine/pixels.h"

namespace kestrow {
namespace {

constexpr int kSheetSide = 512;

/// Two cells across. The top right one holds a soft blob off its middle and a dot; the top left one is solid up to
/// the edge it shares with it, which coarse levels of detail carry over that edge. The bottom left one holds a small
/// square alone, across the corners of coarse levels' texels, which spread it well beyond its own pixels.
std::string Sheet() {
  Texture sheet(kSheetSide, kSheetSide);
  std::vector<Color32> pixels;
  for (int y = 0; y < kSheetSide; ++y) {
    for (int x = 0; x < kSheetSide; ++x) {
      // In the shares of a quarter of the sheet's side.
      const Vec2 point = (Vec2(x, y) + 0.5f) / float(kSheetSide / 4);
      const float blob = 1.0f - glm::distance(point, Vec2(3.1f, 0.9f)) / 0.55f;
      Color32 pixel{0, 0, 0, 0};
      if (blob > 0) pixel = {255, 200, 80, uint8_t(255 * blob)};
      if (glm::distance(point, Vec2(2.5f, 1.55f)) < 0.1f) pixel = {90, 220, 255, 255};
      if (point.x >= 1.25f && point.x < 2 && point.y >= 0.25f && point.y < 1.75f) pixel = {255, 255, 255, 255};
      if (x >= 120 && x < 144 && y >= 376 && y < 400) pixel = {255, 80, 80, 255};
      pixels.push_back(pixel);
    }
  }
  sheet.Write(0, 0, kSheetSide, pixels);
  return sheet.EncodePng();
}

class SpriteDrawingTest : public EngineTest, public ::testing::WithParamInterface<float> {
 protected:
  SpriteDrawingTest() {
    const std::string sheet = Sheet();
    UseContent({{"cut.png", sheet}, {"whole.png", sheet}, {"scene.xml", R"(<node>
        <node position="0 0 -10" tag="MainCamera"><Camera clear="Color" background="#203040"/></node>
        <node name="cut" rotation="0 0 30"><Decal sheet="cut" columns="2" cell="1" size="8 8" color="#ffffffc0"/></node>
        <node name="whole" rotation="0 0 30"><Decal sheet="whole" columns="2" cell="1" size="8 8" color="#ffffffc0"/>
        </node>
        <node name="cut-square" rotation="0 0 30"><Decal sheet="cut" columns="2" cell="2" size="8 8"/></node>
        <node name="whole-square" rotation="0 0 30"><Decal sheet="whole" columns="2" cell="2" size="8 8"/></node>
        </node>)"}});
    // Sampling that wraps round keeps the sprite whole; at the edges of this cell it finds nothing either way.
    Assets::Load<Texture>("whole")->repeats = true;
    mScene = Assets::Load<Template>("scene")->Instantiate();
  }

  /// The picture, and the triangles drawn.
  std::pair<std::shared_ptr<Texture>, int> DrawWith(std::string_view sheet) {
    for (const char* name : {"cut", "whole", "cut-square", "whole-square"}) {
      mScene->Find(name)->SetLocalScale(Vec3(GetParam()));
      mScene->Find(name)->SetActive(name == sheet);
    }
    mRenderer.DrawFrame(kSize.x, kSize.y);
    return {mRenderer.ReadPixels(), mRenderer.Stats().triangles};
  }

  const Vec2i kSize{160, 300};
  DesktopWindow mWindow{DesktopWindow::Mode::Offscreen, kSize};
  Renderer mRenderer;
  Ref<Node> mScene;

  /// The picture of the sprite cut to its outline beside the whole one: the triangles the cut one took, and how
  /// many pixels differ and by how much at most.
  struct Comparison {
    int cutTriangles = 0, most = 0, changed = 0;
    bool isShown = false;
  };
  Comparison Compare(std::string_view cutName, std::string_view wholeName) {
    const auto [whole, wholeTriangles] = DrawWith(wholeName);
    const auto [cut, cutTriangles] = DrawWith(cutName);
    EXPECT_EQ(wholeTriangles, 2);
    Comparison result{.cutTriangles = cutTriangles};
    for (size_t i = 0; i < whole->Pixels().size(); ++i) {
      const Color32 a = whole->Pixels()[i], b = cut->Pixels()[i];
      const int difference = ColorDistance(a, b);
      result.most = std::max(result.most, difference);
      result.changed += difference > 0;
    }
    result.isShown =
        std::ranges::any_of(whole->Pixels(), [&](Color32 pixel) { return pixel != whole->Pixels().front(); });
    return result;
  }
};

TEST_P(SpriteDrawingTest, ASpriteCutToWhatItsCellShowsLooksAsTheWholeOneAtAnySize) {
  // The blob's cell, and the lone square's, whose outline must take in all that the level it is drawn at spreads:
  // at 0.3 the sprite is still large enough to be cut, at the coarsest level that is outlined.
  for (const auto& [cutName, wholeName] : {std::pair{"cut", "whole"}, {"cut-square", "whole-square"}}) {
    SCOPED_TRACE(cutName);
    const Comparison seen = Compare(cutName, wholeName);
    // Large on the screen it is always cut, at coarser levels of detail as it shrinks; small, it is drawn whole.
    if (GetParam() >= 0.3f) {
      EXPECT_EQ(seen.cutTriangles, 6);
    }
    // Texture coordinates found from other corners may round a sample the other way.
    EXPECT_LE(seen.most, 1);
    EXPECT_LE(seen.changed, 8);
    // And it is there at all.
    EXPECT_TRUE(seen.isShown);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SpriteDrawingTest, ::testing::Values(1.0f, 0.5f, 0.3f, 0.1f));

}  // namespace
}  // namespace kestrow
