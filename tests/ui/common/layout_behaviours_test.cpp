/*
 * Builds small layouts from inline XML and checks the behaviour of the components named in them,
 * without launching the game. Build loads a tree and runs two frames so that the components have
 * started and the layout has settled; tests then look nodes up by path, act on them and compare. A
 * second Build replaces the tree, so nodes have to be looked up again after it.
 */
#include <gmock/gmock.h>

#include "core/config/client_config.h"
#include "engine/assets/tree_loader.h"
#include "engine/ui/widgets.h"
#include "support/engine/engine_test.h"
#include "support/game/override.h"
#include "ui/common/widgets/layout_fitters.h"

namespace kestrow {
namespace {

using ::testing::HasSubstr;

/// The components that only layouts name.
class LayoutBehavioursTest : public EngineTest {
 protected:
  void Build(const std::string& widgets) {
    mRoot = LoadTree({"Test", ".xml", "<node><Canvas/>" + widgets + "</node>"})->Instantiate();
    RunFrames(2);
  }

  Ref<Node> At(std::string_view path) const { return mRoot->Find(path); }

  // Both changes happen without a frame between them, so just the components' own reactions to
  // being switched off and on take effect.
  void Reactivate() {
    mRoot->SetActive(false);
    mRoot->SetActive(true);
  }

  Ref<Node> mRoot;
};

TEST_F(LayoutBehavioursTest, AToggleSwitchesTwoNodesAndStartsOverAtEachActivation) {
  Build(R"(<box name="Switch"><Toggle/><ToggleActiveObject onNode="Yes" offNode="No"/></box>
           <box name="Yes"/><box name="No"/>)");
  At("Switch")->GetComponent<Toggle>()->SetOn(true);
  EXPECT_TRUE(At("Yes")->IsActive() && !At("No")->IsActive());
  // The toggle had been switched on, so the return to the No node comes from the activation
  // itself.
  Reactivate();
  EXPECT_TRUE(!At("Yes")->IsActive() && At("No")->IsActive());
}

TEST_F(LayoutBehavioursTest, ARelayPassesAClickOnOnce) {
  Build(R"(<tap name="Close"/><tap name="Backdrop"><BindButtonClick target="Close"/></tap>)");
  int clicks = 0;
  At("Close")->GetComponent<Button>()->OnClick.Add([&] { ++clicks; });
  // A second activation must not attach the relay again, or the one click below would be counted
  // twice.
  Reactivate();
  At("Backdrop")->GetComponent<Button>()->Click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutBehavioursTest, ANodeShowsOnlyInItsLanguages) {
  // The component sits on a node other than its target, so hiding the target does not switch the
  // component off as well.
  Build(R"(<box><ActivateByLanguage languages="English" target="Latin"/></box><box name="Latin"/>
           <box><ActivateByLanguage languages="Chinese TraditionalChinese" target="Han"/></box><box name="Han"/>)");
  EXPECT_TRUE(At("Han")->IsActive() && !At("Latin")->IsActive());
}

TEST_F(LayoutBehavioursTest, FittersSizeAParentAndABackground) {
  // The parent takes the child's size plus the padding on both sides: 200 + 2 * 10 = 220 and 40 +
  // 2 * 5 = 50.
  Build(R"(<box name="Parent" size="1"><box size="200 40"><ContentSizeFitterForParent padding="10 5"/></box></box>)");
  EXPECT_EQ(At("Parent")->GetComponent<UiRect>()->Size(), Vec2(220, 50));
  // Covering a height of 2400 takes a scale of 2400 / 1920 = 1.25, which gives 1350 by 2400; the
  // expected size is 2 larger each way.
  EXPECT_LT(Distance(BackgroundImageSizeAdapter::CoveringSize({1080, 1920}, {1080, 2400}), Vec2(1352, 2402)), 0.01f);
}

TEST_F(LayoutBehavioursTest, EveryLineIsUnderlinedAlsoAfterTheTextChanges) {
  Build(R"(<text name="Link" size="300 200" text="one"><Underline/></text>)");
  EXPECT_EQ(At("Link")->ChildCount(), 1);
  At("Link")->GetComponent<Text>()->SetText("one\nand two");
  RunFrames(2);
  ASSERT_EQ(At("Link")->ChildCount(), 2);
  // There is one child bar per line, so the wider second bar shows that the bars follow their own
  // lines.
  const auto width = [&](int bar) { return At("Link")->Child(bar)->GetComponent<UiRect>()->Size().x; };
  EXPECT_GT(width(1), width(0));
}

TEST_F(LayoutBehavioursTest, TheDevelopersAidsWakeOnlyInATestBuild) {
  const std::string aids =
      R"(<node><ReporterConfig target="Rate"/></node><text name="Rate" active="false"><FPSLabel/></text>)";
  Build(aids);
  EXPECT_FALSE(At("Rate")->IsActive());
  const Override tools(ClientConfig::IsEnableTestTool, true);
  // The layout is built again because the components have to start with the flag already set.
  Build(aids);
  RunSeconds(2.5f);
  EXPECT_THAT(At("Rate")->GetComponent<Text>()->GetText(), HasSubstr("FPS:60.00"));
}

}  // namespace
}  // namespace kestrow
