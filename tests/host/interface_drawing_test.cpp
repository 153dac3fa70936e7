// The interface as the renderer paints it, in a real graphics context.

#include "engine/assets/tree_loader.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/device/application.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/desktop_window.h"
#include "support/engine/engine_test.h"
#include "support/engine/pixels.h"

namespace kestrow {
namespace {

/// Panels stacked over a backdrop, and a window onto what a second camera draws. On this screen a unit is a quarter of
/// a pixel: the rim ends a pixel below the badge, within what is cleared round it.
constexpr const char* kScreen = R"(<node layer="UI"><Canvas/>
    <box anchor="fill"><Camera orthographic="true" orthographicSize="5" nearClip="-50" farClip="50" layers="UI"
                               clear="Color" background="#000000"/></box>
    <image anchor="fill" color="#24386b"/>
    <image anchor="fill" margin="20" color="#1c2946e0"/>
    <image name="Icon" anchor="top-left" at="20 -20" size="100 100"/>
    <image name="Badge" anchor="top-left" at="40 -40" size="120 120" color="#ffd84a"/>
    <image name="Rim" anchor="top-left" at="40 -161" size="120 4" color="#ff6a55"/>
    <image name="Light" anchor="top-left" at="200 -40" size="100 40" color="#9be85a80"/>
    <image name="Corner" anchor="bottom-right" at="-20 20" size="100 100" color="#e0e0e0" active="false"/>
    <image name="Window" anchor="center" size="200 200" active="false"/>
    <image name="Flash" anchor="fill" color="#ff000040" active="false"/>
    <text name="Label" anchor="bottom" at="0 100" size="600 200" active="false"/>
    <node name="Eye" position="0 0 -10" active="false">
      <Camera layers="Default" clear="Color" background="#ff0000"/></node></node>)";

class InterfaceDrawingTest : public EngineTest {
 protected:
  InterfaceDrawingTest() {
    Screen::Resize(kSize, 0);
    mScreen = LoadTree({"screen", ".xml", kScreen})->Instantiate();
    mEye = mScreen->FindDescendant("Eye")->GetComponent<Camera>();
    mEye->target = std::make_shared<Texture>(16, 16);
    Get("Window").SetTexture(mEye->target);
    mIcon->Write(0, 0, 1, {&kGreen, 1});
    mIcon->keepsPixels = false;
    Get("Icon").SetTexture(mIcon);
    RunFrames();
  }

  std::shared_ptr<Texture> Draw(Renderer& renderer, int frames = 1) {
    for (int i = 0; i < frames; ++i) renderer.DrawFrame(kSize.x, kSize.y);
    return renderer.ReadPixels();
  }

  Image& Get(std::string_view name) { return *mScreen->FindDescendant(name)->GetComponent<Image>(); }

  static int Difference(const Texture& a, const Texture& b) {
    int most = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
      const Color32 x = a.Pixels()[i], y = b.Pixels()[i];
      most = std::max(most, ColorDistance(x, y));
    }
    return most;
  }

  const Vec2i kSize{160, 300};
  static constexpr Color32 kGreen{0x62, 0xdd, 0x6a, 255};
  DesktopWindow mWindow{DesktopWindow::Mode::Offscreen, kSize};
  Renderer mRenderer;
  Ref<Node> mScreen;
  Ref<Camera> mEye;
  std::shared_ptr<Texture> mIcon = std::make_shared<Texture>(1, 1);
};

TEST_F(InterfaceDrawingTest, AStillInterfaceIsShownInOneGoAndAChangedOneLooksAsOnePaintedAfresh) {
  const std::shared_ptr<Texture> first = Draw(mRenderer);
  EXPECT_EQ(mRenderer.Stats().drawCalls, 3);
  // The icon's pixels live on in the device's copy alone.
  EXPECT_TRUE(mIcon->Pixels().empty());
  const Vec2i inIcon = kSize * 25 / Vec2i(640, 1200);
  const Color32 green = first->At(inIcon.x, inIcon.y);
  EXPECT_EQ(green, (Color32{0x62, 0xdd, 0x6a, 255}));
  Draw(mRenderer, 20);
  EXPECT_EQ(mRenderer.Stats().drawCalls, 1);

  Get("Badge").SetColor(Color::Hex(0x49bfff));
  Get("Light").GetNode()->SetLocalPosition(Get("Light").GetNode()->LocalPosition() + Vec3(30, 10, 0));
  RunFrames();
  const std::shared_ptr<Texture> kept = Draw(mRenderer);
  // Another renderer needs pixels of its own to send.
  const auto icon = std::make_shared<Texture>(1, 1);
  icon->Write(0, 0, 1, {&green, 1});
  Get("Icon").SetTexture(icon);
  Renderer afresh;
  EXPECT_LE(Difference(*kept, *Draw(afresh)), 1);
  EXPECT_EQ(kept->At(kSize.x * 100 / 640, kSize.y * 100 / 1200), (Color32{0x49, 0xbf, 0xff, 255}));
}

TEST_F(InterfaceDrawingTest, WhatLiesBelowAFlashThatFadesIsKeptAndTheWholeLooksAsOnePaintedAfresh) {
  Get("Flash").GetNode()->SetActive(true);
  for (int frame = 0; frame < 20; ++frame) {
    Get("Flash").SetColor(Color(1, 0, 0, 0.5f - 0.02f * float(frame)));
    RunFrames();
    Draw(mRenderer);
  }
  // The panels are laid on in one go, and the flash goes over them.
  EXPECT_EQ(mRenderer.Stats().drawCalls, 2);

  Get("Light").GetNode()->SetLocalPosition(Get("Light").GetNode()->LocalPosition() + Vec3(30, 10, 0));
  Get("Flash").SetColor(Color(1, 0, 0, 0.05f));
  RunFrames();
  const std::shared_ptr<Texture> kept = Draw(mRenderer);
  const auto icon = std::make_shared<Texture>(1, 1);
  const Color32 green{0x62, 0xdd, 0x6a, 255};
  icon->Write(0, 0, 1, {&green, 1});
  Get("Icon").SetTexture(icon);
  Renderer afresh;
  EXPECT_LE(Difference(*kept, *Draw(afresh)), 1);
}

TEST_F(InterfaceDrawingTest, WhatChangesFrameAfterFrameAndWhatChangedAmongItLookAsPaintedAfreshAllThroughAndAfter) {
  // Both renderers need pixels to send.
  const auto icon = std::make_shared<Texture>(1, 1);
  icon->Write(0, 0, 1, {&kGreen, 1});
  Get("Icon").SetTexture(icon);
  Get("Corner").GetNode()->SetActive(true);
  RunFrames();
  Draw(mRenderer, 20);
  const auto looksAfresh = [&](const char* when) {
    const std::shared_ptr<Texture> kept = Draw(mRenderer);
    Renderer afresh;
    EXPECT_LE(Difference(*kept, *Draw(afresh)), 1) << when;
  };
  // The icon lies below the badge, so it stays in the picture while it moves.
  Node& moving = *Get("Icon").GetNode();
  for (int frame = 0; frame < 8; ++frame) {
    moving.SetLocalPosition(moving.LocalPosition() + Vec3(8, -4, 0));
    // Changed once, far from the icon: the picture must not show its old colour afterwards.
    if (frame == 4) Get("Corner").SetColor(Color::Hex(0x49bfff));
    RunFrames();
    if (frame < 6) {
      Draw(mRenderer);
    } else {
      looksAfresh("while the icon moves");
    }
  }
  RunFrames();
  looksAfresh("once it stops");
  looksAfresh("a frame later");
}

TEST_F(InterfaceDrawingTest, AWriteToAPictureThatKeepsNoPixelsShowsWhereItFallsAndNowhereElse) {
  const Color32 green{0x62, 0xdd, 0x6a, 255}, blue{0x30, 0x60, 0xf0, 255};
  const auto halves = std::make_shared<Texture>(2, 1);
  halves->Write(0, 0, 2, std::vector{green, green});
  halves->keepsPixels = false;
  Get("Icon").SetTexture(halves);
  RunFrames();
  Draw(mRenderer);
  ASSERT_TRUE(halves->Pixels().empty());

  halves->Write(1, 0, 1, {&blue, 1});
  RunFrames();
  const std::shared_ptr<Texture> drawn = Draw(mRenderer);
  EXPECT_TRUE(halves->Pixels().empty());
  // The middles of the icon's left and right quarters, above the badge. Filtering mixes in a little of the other.
  const int top = kSize.y * 20 / 1200, side = kSize.x * 100 / 640, left = kSize.x * 20 / 640;
  const int y = top + side / 10;
  EXPECT_LE(ColorDistance(drawn->At(left + side / 4, y), green), 8);
  EXPECT_LE(ColorDistance(drawn->At(left + side * 3 / 4, y), blue), 8);
}

TEST_F(InterfaceDrawingTest, ABlankPictureShowsWhatIsWrittenToItAndIsClearElsewhereWithoutKeepingPixels) {
  const Color32 green{0x62, 0xdd, 0x6a, 255};
  Get("Icon").SetTexture(std::make_shared<Texture>(2, 1));
  RunFrames();
  const std::shared_ptr<Texture> clear = Draw(mRenderer);

  const std::shared_ptr<Texture> blank = Texture::Blank(2, 1);
  blank->Write(0, 0, 1, {&green, 1});
  Get("Icon").SetTexture(blank);
  RunFrames();
  const std::shared_ptr<Texture> drawn = Draw(mRenderer);
  EXPECT_TRUE(blank->Pixels().empty());
  EXPECT_FALSE(blank->IsBlank());
  const int top = kSize.y * 20 / 1200, side = kSize.x * 100 / 640, left = kSize.x * 20 / 640;
  const int y = top + side / 10;
  EXPECT_LE(ColorDistance(drawn->At(left + side / 4, y), green), 8);
  // Filtering mixes in a little of the green half.
  EXPECT_LE(ColorDistance(drawn->At(left + side * 3 / 4, y), clear->At(left + side * 3 / 4, y)), 8);
  EXPECT_GT(ColorDistance(drawn->At(left + side / 4, y), clear->At(left + side / 4, y)), 40);
}

TEST_F(InterfaceDrawingTest, TextStillDrawsOnADeviceMadeAfterItsPagesLetTheirPixelsGo) {
  const std::shared_ptr<Texture> blank = Draw(mRenderer);
  Text& label = *mScreen->FindDescendant("Label")->GetComponent<Text>();
  label.GetNode()->SetActive(true);
  label.SetText("Kestrow 123");
  RunFrames();
  const std::shared_ptr<Texture> first = Draw(mRenderer);
  // The text shows: its middle row differs from the frame without it.
  const int row = kSize.y - kSize.y * 200 / 1200;
  int inked = 0;
  for (int x = 0; x < kSize.x; ++x) inked += first->At(x, row) != blank->At(x, row);
  EXPECT_GT(inked, 3);

  // The icon keeps no pixels either; the atlas has to make its pages anew.
  const auto icon = std::make_shared<Texture>(1, 1);
  icon->Write(0, 0, 1, {&kGreen, 1});
  Get("Icon").SetTexture(icon);
  RunFrames();
  Renderer afresh;
  EXPECT_EQ(Difference(*first, *Draw(afresh)), 0);
}

TEST_F(InterfaceDrawingTest, WhatACameraDrawsIntoTheInterfaceStaysLive) {
  Get("Window").GetNode()->SetActive(true);
  mEye->GetNode()->SetActive(true);
  const Vec2i middle = kSize / 2;
  EXPECT_EQ(Draw(mRenderer, 20)->At(middle.x, middle.y), (Color32{255, 0, 0, 255}));
  mEye->background = Color::Hex(0x0000ff);
  EXPECT_EQ(Draw(mRenderer)->At(middle.x, middle.y), (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace kestrow
