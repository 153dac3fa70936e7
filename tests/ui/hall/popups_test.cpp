/*
 * Tests windows that come up over the hall: the reward reveal that goes card by card, the reward
 * list, the two-button question and the chapter unlock message. Each window gets an action that
 * adds a letter to one shared string. The tests tap and wait, then read that string to learn which
 * actions ran, how often and in what order.
 */
#include "core/windows/ui_tools.h"
#include "engine/scene/time.h"
#include "hall_fixture.h"
#include "ui/hall/chapter/unlock_chapter_message_win.h"
#include "ui/hall/rewards/common_reward_new_win.h"

namespace kestrow {
namespace {

// 12345 pieces of gold are enough to be shortened on the card, to "x12.3K".
const BaseItem kGold{1001, 12345}, kRareRifle{1000801, 1}, kOutfit{22000301, 1};

class HallPopupsTest : public HallFixture {
 protected:
  void SetUp() override { Enter(); }

  static CommonRewardNewWin& Reveal() { return *GetWindow<CommonRewardNewWin>(); }
  Action Note(char mark) {
    return [this, mark] { mNotes += mark; };
  }

  std::string mNotes;
};

TEST_F(HallPopupsTest, RewardsAreRevealedOneCardAtATime) {
  Reveal().ShowByReward({kRareRifle, kOutfit, kGold}, Note('a'));
  Drive().Wait(0.6f);
  // At 0.6 seconds the card is still closed; at 1.3 seconds in all it is open.
  EXPECT_FALSE(Shown("GetButton") || Shown("QualityText"));
  Drive().Wait(0.7f);
  EXPECT_EQ(TextOf("QualityText"), "Rare+");
  EXPECT_TRUE(Shown("Particle2"));

  Run("tap GetButton\n wait 1");
  EXPECT_EQ(Shown("RewardPosTransform")->ChildCount(), 1);
  EXPECT_FALSE(Shown("QualityText") || Shown("NumText"));
  Run("tap GetButton\n wait 1");
  EXPECT_EQ(TextOf("NumText"), "x12.3K");
  // The action belongs to the close, not to the last card being shown.
  EXPECT_EQ(mNotes, "");
  Run("tap GetButton\n wait 0.5");
  EXPECT_EQ(mNotes, "a");
  EXPECT_FALSE(Drive().IsShown("CommonRewardNewWin"));
}

TEST_F(HallPopupsTest, ARevealOverAPausedBattleStillGoesFromCardToCard) {
  Time::SetScale(0);
  Reveal().ShowByReward({kRareRifle, kGold}, Note('a'));
  Run("wait 1.3");
  Run("tap GetButton\n wait 1");
  // Kept in a local, because the next tap closes the window, and checked only once the time scale
  // is back at 1 for whatever runs later.
  const bool isSecondCardShown = static_cast<bool>(Shown("NumText"));
  Run("tap GetButton\n wait 0.5");
  Time::SetScale(1);
  EXPECT_TRUE(isSecondCardShown);
  EXPECT_EQ(mNotes, "a");
}

TEST_F(HallPopupsTest, EveryCloseActionOfARevealRunsExactlyOnce) {
  Reveal().ShowByReward({}, Note('a'));
  Reveal().ShowByReward({kRareRifle}, Note('b'));
  Drive().Wait(0.5f);
  Reveal().ShowByReward({kGold}, Note('c'));
  // A new reveal over an earlier one runs the earlier one's action, so a and b have run while c
  // still waits.
  EXPECT_EQ(mNotes, "ab");
  Drive().Wait(1);
  EXPECT_FALSE(Shown("QualityText")) << "the first card's timer ended with it";

  Drive().Tap("GetButton");
  // This action opens another reveal from inside the close, and that new window has to survive the
  // close.
  Reveal().ShowByReward({kGold}, [this] { Reveal().ShowByReward({kOutfit}, Note('d')); });
  Run("wait 1\n tap GetButton\n wait 1");
  EXPECT_EQ(mNotes, "abc");
  ASSERT_TRUE(Drive().IsShown("CommonRewardNewWin"));
  // Hiding by force counts as a close too, so d runs here.
  PanelManager::Instance().ForceHideAll();
  EXPECT_EQ(mNotes, "abcd");
}

TEST_F(HallPopupsTest, TheRewardListRunsItsActionAndCloses) {
  UITools::ShowRewards({kGold, kRareRifle}, Note('a'));
  Run("until CommonRewardWin\n wait 0.3");
  EXPECT_EQ(Shown("ScrollRect")->Find("Content")->ChildCount(), 2);
  Run("tap GetButton\n wait 2");
  EXPECT_EQ(mNotes, "a");
  EXPECT_FALSE(Drive().IsShown("CommonRewardWin"));
}

TEST_F(HallPopupsTest, ASecondQuestionReplacesTheFirstAndKeepsItsLabels) {
  UITools::ShowMsgCloseTwoBtnWithStr("First?", Note('a'), Note('b'), "Yes", "No");
  Drive().Wait(0.4f);
  UITools::ShowMsgCloseTwoBtnWithStr("Second?", Note('c'));
  // The second call passes no labels, so those of the first remain. The actions of the first
  // question are dropped, not run.
  EXPECT_EQ(TextOf("ConentText") + TextOf("ConfirmText") + TextOf("CloseText"), "Second?YesNo");
  Run("tap ConfirmButton\n wait 0.4");
  EXPECT_EQ(mNotes, "c");
  EXPECT_FALSE(Drive().IsShown("MessageCloseTwoBtnWin"));
}

TEST_F(HallPopupsTest, TheUnlockMessageListsWhatTheChapterBrings) {
  for (const int chapter : {1004, 1005}) {
    GetWindow<UnlockChapterMessageWin>()->UnLockChapter(chapter, Note('a'));
    Drive().Wait(0.4f);
    // Only the second of the two chapters brings the lucky draw.
    EXPECT_EQ(static_cast<bool>(Shown("LuckDraw")), chapter == 1005);
    EXPECT_FALSE(Shown("LimitFangzhi"));
    Run("tap CloseButton\n wait 0.4");
  }
  EXPECT_EQ(mNotes, "aa");
}

}  // namespace
}  // namespace kestrow
