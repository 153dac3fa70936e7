/*
 * Checks that a red dot shows the count of its named source and refreshes at the right moments.
 * The source here reads a global number, so a test changes the number, triggers an event or shows
 * the tab, and looks at the dot. Build loads the small tree and runs the frames the dot needs
 * before it can be read.
 */
#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/windows/red_dot.h"
#include "engine/assets/tree_loader.h"
#include "engine/ui/text.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

int gWaiting = 0;

// The source stays registered for the whole program, so its number must be a global, and the
// fixture sets it back to 0 for each test.
KESTROW_RED_DOT(Waiting, {EventName::EVENT_STAGE_UNLOCK}, [] { return gWaiting; });

class RedDotTest : public EngineTest {
 protected:
  RedDotTest() { gWaiting = 0; }

  void Build(const std::string& source) {
    mRoot = LoadTree({"Test", ".xml",
                      "<node><Canvas/><box name=\"Tab\"><RedDot source=\"" + source +
                          "\" dot=\"Dot\" count=\"Count\"/><dot name=\"Dot\" active=\"false\"><text name=\"Count\"/>"
                          "</dot></box></node>"})
                ->Instantiate();
    RunFrames();
  }

  bool IsLit() const { return mRoot->FindDescendant("Dot")->IsActive(); }
  std::string Count() const { return mRoot->FindDescendant("Count")->GetComponent<Text>()->GetText(); }

  Ref<Node> mRoot;
};

TEST_F(RedDotTest, LightsWithTheCountOfItsSourceAndLooksAgainOnItsEventsAndWhenShown) {
  gWaiting = 2;
  Build("Waiting");
  EXPECT_TRUE(IsLit());
  EXPECT_EQ(Count(), "2");

  gWaiting = 0;
  Events().Trigger(EventName::EVENT_ZERO_REFRESH);
  EXPECT_TRUE(IsLit()) << "an event that is not the source's changes nothing";
  Events().Trigger(EventName::EVENT_STAGE_UNLOCK);
  EXPECT_FALSE(IsLit());

  const Ref<Node> tab = mRoot->FindDescendant("Tab");
  // The hidden tab's dot must not keep its old state: being shown makes it read the source again,
  // now 5.
  tab->SetActive(false);
  gWaiting = 5;
  Events().Trigger(EventName::EVENT_STAGE_UNLOCK);
  tab->SetActive(true);
  EXPECT_TRUE(IsLit());
  EXPECT_EQ(Count(), "5");
}

TEST_F(RedDotTest, ASourceThatNoFileRegistersIsNamedInTheError) {
  Build("Nowhere");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("there is no red dot called \"Nowhere\"")));
  // A name can be registered only once.
  EXPECT_THROW(RedDots::Register("Waiting", {{}, [] { return 0; }}), std::logic_error);
}

}  // namespace
}  // namespace kestrow
