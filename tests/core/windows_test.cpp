/*
 * Drives windows of a running game through loading, opening, open and closing, and makes requests
 * in the middle of those stages. Time advances only as far as a test lets it, so a short wait can
 * stop inside an animation. Show and hide events and the callbacks of Show write to one list,
 * whose order tells which requests were honoured. The remaining tests cover toasts, icons, the
 * loading window, the fading mask and the layer sizes.
 */
#include <gmock/gmock.h>

#include "core/windows/loading_mask.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "support/game/phone_test.h"
#include "ui/account/feedback_wins.h"
#include "ui/common/windows/loading_win.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// The rating prompt stands for any animated window that is destroyed when it closes.
class WindowsTest : public PhoneTest {
 protected:
  WindowsTest() {
    LaunchToHall();
    mWindow = GetWindow<CommentWin>();
    // Other windows raise the same events, so the notes are limited to the one under test.
    const auto note = [this](const char* word) {
      return [this, word](ViewName name) {
        if (name == ViewName::Comment) mNotes.emplace_back(word);
      };
    };
    // Registered under mAlive, so that the handlers are tied to the lifetime of this fixture,
    // whose list they write to.
    Events().Register(EventName::EVENT_GAME_UI_SHOW, {&mAlive, note("show")});
    Events().Register(EventName::EVENT_GAME_UI_HIDE, {&mAlive, note("hide")});
  }

  void Show(const char* note) {
    mWindow->Show([this, note](UIWindow&) { mNotes.emplace_back(note); });
  }

  Tracked mAlive;
  CommentWin* mWindow = nullptr;
  std::vector<std::string> mNotes;
};

TEST_F(WindowsTest, WhileALayoutLoadsTouchesAreBlockedAndFurtherRequestsDropped) {
  Show("first");
  // Dropped because the first request is still loading: its callback never runs, and only one show
  // event is raised.
  Show("second");
  EXPECT_TRUE(Drive().IsShown("ObstructTouchWin"));
  Drive().Wait(0.5f);
  EXPECT_FALSE(Drive().IsShown("ObstructTouchWin"));
  EXPECT_THAT(mNotes, ElementsAre("show", "first"));
  EXPECT_TRUE(PanelManager::Instance().IsHaveSomeWinActive(ViewLayer::Popup));
}

TEST_F(WindowsTest, AClosingWindowTakesNoTouchAndGoesOnClosingWhateverIsAsked) {
  Open(ViewName::Comment);
  mWindow->Hide();
  EXPECT_FALSE(Drive().FindTouchable("LikeToComment"));
  mWindow->Hide();
  // The callback still runs, ahead of the hide event, but the window goes on closing and its
  // layout is destroyed.
  Show("while closing");
  Drive().Wait(0.5f);
  EXPECT_FALSE(mWindow->IsBindUI());
  EXPECT_THAT(mNotes, ElementsAre("show", "while closing", "hide"));
}

// A tap during the open animation lands on the window that the player sees coming, which answers it once it is open.
TEST_F(WindowsTest, AnOpeningWindowHoldsTheTapsThatLandOnItAndAnswersOnceOpen) {
  // Taken before the window covers the button, since the point is needed later for a tap on the
  // same spot.
  const std::optional<Vec2> below = Drive().TouchPoint(Drive().FindTouchable("SettingButton"));
  ASSERT_TRUE(below);
  std::vector<std::string> clicked;
  UiSystem::OnControlClicked().Add(&mAlive, [&](Node& control) { clicked.push_back(control.Name()); });
  Show("shown");
  // Active means that the layout is there; the opening animation is still running, which is the
  // stage this test needs.
  ASSERT_TRUE(Drive().WaitFor([&] { return mWindow->IsActive(); }, 1));
  Drive().Tap(*below);
  const Ref<Node> own = UiSystem::FindVisible("LikeToComment").at(0);
  Drive().Tap(Drive().Flip(own->GetComponent<UiRect>()->ScreenBounds().Center()));
  EXPECT_THAT(clicked, IsEmpty());
  Drive().Wait(0.2f);
  Drive().Tap("CloseButton");
  // The two earlier taps are not delivered late: neither the button beneath nor the window's own
  // one shows up here.
  EXPECT_THAT(clicked, ElementsAre("CloseButton"));
}

// Asked before the window has opened, a close waits for it; a show asked after it calls it off.
TEST_F(WindowsTest, ACloseAskedWhileTheWindowLoadsOrOpensIsCarriedOutOnceItHasOpened) {
  Show("loading");
  mWindow->Hide();
  // Nothing is loaded yet, so the false after the wait proves more than this one: the layout came,
  // opened and was closed again, as the notes at the end confirm.
  ASSERT_FALSE(mWindow->IsBindUI());
  Drive().Wait(0.5f);
  EXPECT_FALSE(mWindow->IsBindUI());

  // After its first close, the window shows its layout at once and opens again.
  Show("opening");
  ASSERT_TRUE(mWindow->IsActive());
  mWindow->Hide();
  Drive().Wait(0.5f);
  EXPECT_FALSE(mWindow->IsBindUI());

  Show("called off");
  mWindow->Hide();
  // This cancels the pending close without a new opening, so both callbacks are noted but no
  // second show event comes between them.
  Show("again");
  Drive().Wait(0.5f);
  EXPECT_TRUE(mWindow->IsActive());
  EXPECT_THAT(mNotes, ElementsAre("show", "loading", "hide", "show", "opening", "hide", "show", "called off", "again"));
}

TEST_F(WindowsTest, WindowsOpenAndCloseInAPausedGame) {
  // With scaled time standing still, opening and closing have to run on real time, or both waits
  // below would end with the window stuck.
  Time::SetScale(0);
  Open(ViewName::Comment);
  Run("tap Comment/Body/Frame/CloseButton\nwait 0.5");
  EXPECT_FALSE(mWindow->IsBindUI());
}

TEST_F(WindowsTest, ALayoutThatArrivesAfterATeardownShowsNothing) {
  Show("stale");
  // Called while the layout is still loading, so the late arrival must neither show a window nor
  // run the callback.
  PanelManager::Instance().ForceHideAll();
  Drive().Wait(0.5f);
  EXPECT_THAT(Drive().State()["windows"].Dump(), "[]");
  EXPECT_THAT(mNotes, IsEmpty());
  // The window has to load again normally; a request left pending by the teardown would cause this
  // one to be dropped.
  Open(ViewName::Comment);
  EXPECT_TRUE(mWindow->IsActive());
}

TEST_F(WindowsTest, ANewToastReplacesTheOldAndGetsItsOwnSecond) {
  UITools::ShowToastByErrorCodeEx101("101");
  EXPECT_EQ(Toast(), "");
  UITools::ShowToastByErrorCode(ErrorCode::GoldNotEnough);
  EXPECT_EQ(Toast(), "Not enough gold");
  Drive().Wait(0.6f);
  UITools::ShowToastByString("second");
  // By now 1.4 seconds have passed since the first toast. Its one-second timer would have removed
  // the new text 0.4 seconds in, had it not been replaced as well. The next 0.2 seconds complete
  // the second toast's own second.
  Drive().Wait(0.8f);
  EXPECT_EQ(Toast(), "second");
  Drive().Wait(0.2f);
  EXPECT_EQ(Toast(), "");
}

TEST_F(WindowsTest, EachImageGetsTheIconThatWasAskedForLast) {
  std::vector<Ref<Image>> images;
  for (int i = 0; i < 600; ++i) {
    images.push_back(Node::Create("Cell")->AddComponent<Image>());
    UITools::FillIcon("icon/poison", images.back());
  }
  // These requests overtake ones that are still loading: a newer icon, an empty name and a
  // destroyed image. The earlier result must not overwrite the first two, and the third must cause
  // no error, since the unknown icon accounts for the only one expected.
  UITools::FillIcon("icon/snow", images[0]);
  UITools::FillIcon("", images[1]);
  images[2]->GetNode()->DestroyNow();
  UITools::FillIcon("icon/unheard-of", images[3]);
  Drive().Wait(0.5f);
  EXPECT_EQ(images[0]->PictureName(), "snow");
  EXPECT_EQ(images[1]->PictureName(), "empty");
  EXPECT_EQ(images.back()->PictureName(), "poison");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("icon/unheard-of")));
}

TEST_F(WindowsTest, TheLoadingWindowShowsAHintAndHurriesItsBarWhenTheLoadEndsEarly) {
  Events().Trigger(EventName::EVENT_LOADING_START);
  Drive().Wait(0.5f);
  EXPECT_THAT(TextOf("LoadingText"), HasSubstr(" "));
  Events().Trigger(EventName::EVENT_LOADING_FINISH);
  // The end of the load doesn't close the window at once: the bar first runs to its end, which
  // takes less than the 0.2 seconds below.
  EXPECT_TRUE(Drive().IsShown("LoadingWin"));
  Drive().Wait(0.2f);
  EXPECT_FALSE(Drive().IsShown("LoadingWin"));
  // Hidden but still bound: unlike the rating prompt, this window keeps its layout for the next
  // load.
  EXPECT_TRUE(GetWindow<LoadingWin>()->IsBindUI());
}

TEST_F(WindowsTest, TheMaskCoversTheWindowsUntilItHasFadedAway) {
  Open(ViewName::Comment);
  LoadingMask::Instance().Show([&] { mNotes.emplace_back("dark"); });
  Drive().Wait(0.6f);
  // The prompt is still open beneath the mask, but its button can't be reached until the mask has
  // faded out.
  EXPECT_FALSE(Drive().FindTouchable("LikeToComment"));
  LoadingMask::Instance().Hide([&] { mNotes.emplace_back("clear"); });
  Drive().Wait(0.6f);
  EXPECT_TRUE(Drive().FindTouchable("LikeToComment"));
  EXPECT_THAT(mNotes, ElementsAre("show", "dark", "clear"));
}

TEST_F(PhoneTest, OnlyAScreenTallerThanTheDesignLeavesAMarginAtTheTop) {
  // A 540 by 1170 screen scaled to a width of 640 is about 1387 units tall, more than 1200, so the
  // popup layer gives up 60 at the top. A 900 by 1200 screen keeps its height and gets wider
  // instead, without a margin.
  const std::tuple<Vec2i, float, float> cases[] = {
      {{540, 1170}, 640, 60}, {{640, 1200}, 640, 0}, {{900, 1200}, 900, 0}};
  for (const auto& [screen, width, margin] : cases) {
    mOptions.size = screen;
    Launch();
    Drive().Wait(0.2f);
    const auto sizeOf = [](ViewLayer layer) {
      return PanelManager::Instance().Layer(layer)->GetComponent<UiRect>()->Size();
    };
    EXPECT_NEAR(sizeOf(ViewLayer::Popup).x, width, 0.01f);
    // The Init layer is the measure here, because it has no margin taken off.
    EXPECT_NEAR(sizeOf(ViewLayer::Init).y - sizeOf(ViewLayer::Popup).y, margin, 0.01f);
  }
}

}  // namespace
}  // namespace kestrow
