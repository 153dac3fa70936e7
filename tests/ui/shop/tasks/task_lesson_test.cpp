// The task tutorial: the task button is announced, pointed at, and leads into the task window.

#include "base/seam.h"
#include "data/guide/feature_unlock_popup.h"
#include "data/guide/player_guide_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/kv_key.h"
#include "data/save/player_kv_proxy.h"
#include "engine/ui/canvas_group.h"
#include "ui/hall/hall_fixture.h"

namespace kestrow {
namespace {

/// Keeps the announcement on the screen until the test lets it go.
struct HeldPopup : Tracked, FeatureUnlockPopup {
  void ShowByPos(GuideType type, const Vec3&, Action shownAction, Action hiddenAction) override {
    // Reports itself as shown at once but keeps the closing action, so the test can look at the
    // state in between and choose when to run it.
    shown.push_back(type);
    shownAction();
    hidden = std::move(hiddenAction);
  }

  std::vector<GuideType> shown;
  Action hidden;
};

class TaskLessonTest : public HallFixture {
 protected:
  void SetUp() override {
    Enter(1004001);
    CloseSignIn();
    // Turns the tutorials on for this player and puts the task lesson at its first step, before
    // the button has been announced.
    PlayerRecord().IsJumpGuide = false;
    DB().PlayerGuideProxy->SetCurrent(GuideType::NewTask, 1);
  }
  // The popup is a local of the test body while the connection is shared, so it is dropped here to
  // keep it from reaching the next test.
  ~TaskLessonTest() override { Seam<FeatureUnlockPopup>::Disconnect(); }

  static PlayerGuideProxy& Guide() { return *DB().PlayerGuideProxy; }
  static bool IsTaskFlagSet() { return DB().PlayerKVProxy->HasFlag(KVKey::IsShowUnlockTask); }
  static float TaskButtonAlpha() { return Shown("TaskButton")->GetComponent<CanvasGroup>()->Alpha(); }
};

TEST_F(TaskLessonTest, TheAnnouncementRevealsTheButtonThenItsPointerLeadsIntoTheTasks) {
  HeldPopup popup;
  Seam<FeatureUnlockPopup>::Connect(&popup);
  ASSERT_FALSE(Shown("TaskButton"));
  Hall().CheckGuide();
  Drive().Wait(0.2f);
  ASSERT_TRUE(Shown("TaskButton")) << "present for the announcement to fly to";
  EXPECT_EQ(TaskButtonAlpha(), 0);
  EXPECT_TRUE(popup.shown.empty()) << "half a second first";
  // Together with the 0.2 seconds above this makes 0.7, past the half second that the announcement
  // waits.
  Drive().Wait(0.5f);
  EXPECT_EQ(popup.shown, std::vector{GuideType::NewTask});
  EXPECT_TRUE(Guide().IsCurrentStep(GuideType::NewTask, 2));
  EXPECT_FALSE(IsTaskFlagSet());

  // Runs the action kept by the popup, as closing it would. The button's alpha and the saved flag
  // may change only from here on.
  popup.hidden();
  Drive().Wait(0.3f);
  EXPECT_EQ(TaskButtonAlpha(), 1);
  EXPECT_TRUE(Guide().IsInGuide()) << "the pointer at the button";
  EXPECT_TRUE(IsTaskFlagSet()) << "the button stays from now on";

  Run("tap TaskButton\n wait 1");
  EXPECT_TRUE(Drive().IsShown("TaskWin"));
  EXPECT_TRUE(Guide().IsCurrentStep(GuideType::NewTask, 3));
}

TEST_F(TaskLessonTest, TheGamesOwnAnnouncementFliesToTheButtonWhenClosed) {
  Hall().CheckGuide();
  // No popup is connected in this test, so the game's own window has to appear, within the two
  // seconds allowed.
  Drive().Until("FangZhiGuideWin", 2);
  EXPECT_EQ(TaskButtonAlpha(), 0);
  Drive().Tap("CloseButton");
  // Leaves time for the window to close and for its flight to the button to end, after which the
  // button is fully visible.
  Drive().Wait(2);
  EXPECT_FALSE(Drive().IsShown("FangZhiGuideWin"));
  EXPECT_TRUE(Guide().IsCurrentStep(GuideType::NewTask, 2));
  EXPECT_EQ(TaskButtonAlpha(), 1);
  EXPECT_TRUE(IsTaskFlagSet());
}

}  // namespace
}  // namespace kestrow
