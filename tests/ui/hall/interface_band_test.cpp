// Which rows of the screen the hall's bars and panels leave to the 3D picture behind them.

#include "ui/hall/figure/interface_band.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widget_fixture.h"

namespace kestrow {
namespace {

class InterfaceBandTest : public WidgetTest {
 protected:
  /// The band's foot and head, in whole pixels.
  std::pair<int, int> Band() {
    const Rect band = CoverOf(*mRoot, {640, 1200}).band;
    if (band.IsEmpty()) return {0, 0};
    return {static_cast<int>(std::round(band.min.y)), static_cast<int>(std::round(band.max.y))};
  }
};

TEST_F(InterfaceBandTest, OpaqueBarsAcrossTheScreenNarrowItButNothingThatLetsTheSceneThrough) {
  Build(R"(<image name="Top" anchor="fill-top" height="100" color="#203040"/>
           <image name="Tabs" anchor="fill-bottom" height="110" color="#203040"/>
           <image name="Panel" anchor="fill-bottom" height="300" margin="0 0 0 110" color="#203040"/>
           <image name="Narrow" anchor="bottom" at="0 410" size="600 100" color="#203040"/>
           <image name="Shade" anchor="fill-bottom" height="100" margin="0 0 0 410" color="#20304080"/>
           <box name="Faded"><CanvasGroup alpha="0.9"/>
             <image anchor="fill-top" height="100" margin="0 100 0 0" color="#203040"/></box>)");
  // The panel rests on the tab bar, so both hide the scene; the narrow one and the shaded one leave it showing.
  EXPECT_EQ(Band(), std::pair(410, 1100));
  // Within the band, the narrow one hides a box of its own.
  const std::vector<Rect> hidden = CoverOf(*mRoot, {640, 1200}).hidden;
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(hidden[0], Get("Narrow").ScreenBounds());

  Get<CanvasGroup>("Faded").SetAlpha(1);
  EXPECT_EQ(Band(), std::pair(410, 1000));

  // A gap between two bars shows the scene, so the one beyond it narrows nothing.
  Get("Panel").GetNode()->SetActive(false);
  EXPECT_EQ(Band(), std::pair(110, 1000));

  Get<Image>("Shade").SetColor(Color(0.1f, 0.2f, 0.3f, 1));
  Get("Panel").GetNode()->SetActive(true);
  Get("Top").SetHeight(1200);
  EXPECT_EQ(Band(), std::pair(0, 0));
}

}  // namespace
}  // namespace kestrow
