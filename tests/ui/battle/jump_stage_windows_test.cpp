// A battle started at a skip point, by touch: the offer, the skipped steps' drops, the owed picks and the fight.

#include <gmock/gmock.h>

#include "battle/progression/player_jump_stage_proxy.h"
#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "core/config/app_const.h"
#include "core/windows/panel_manager.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/kv_key.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "driver/scenarios.h"
#include "hud_fixture.h"
#include "ui/battle/jump_stage/jump_stage_skill_win.h"
#include "ui/hall/chapter/hall_chapter_view.h"

namespace kestrow {
namespace {

// Progress far enough into the game that the offer skips to stage 7.
constexpr int kPastTheSecondSkipPoint = 1002008;
// Time to let pass after the pick that fills a round, before the next round can be read or tapped.
constexpr float kClipTime = 0.6f;

// Starts in the hall and goes through the windows in their fixed order: the offer, the skipped
// drops, then the picks. The fight begins only after the last of them.
class JumpStageWindowsTest : public HudFixture {
 protected:
  // The save is prepared in the options first, because the launch is what reads them.
  void EnterHall(int stageId) {
    StartAsVeteran(mOptions, stageId);
    LaunchAndSignIn();
    Drive().Wait(0.5f);
  }

  void PressBattle() { Run("tap BeginBattleButton\nuntil JumpStageWin 5\nwait 0.5"); }

  static JumpStageSkillWin& SkillWin() { return *GetWindow<JumpStageSkillWin>(); }
  // Cells count from 1 to 6, and only visible ones are found.
  static Ref<Node> Cell(int index) { return Seen("SkillItem" + std::to_string(index)); }
  // The short default wait suits a tap within a round; a tap that fills the round needs kClipTime.
  void TapCell(int index, float seconds = 0.1f) {
    Drive().Tap(Cell(index)->FindDescendant("IconSelectButton"));
    Drive().Wait(seconds);
  }
  // The mark is looked up inside its cell, since every cell has one of the same name.
  static bool IsMarked(int index) { return UiSystem::IsVisible(*Cell(index)->FindDescendant("SelectImageObj")); }
  // A reference to the live list, so each call sees the picks taken so far.
  static const std::vector<int>& Picks() { return DB().PlayerBattleSkillProxy->mSkillSelectIdList; }
};

TEST_F(JumpStageWindowsTest, AFreeSkipListsTheSkippedDropsTakesTheOwedPicksInRoundsAndFights) {
  EnterHall(kPastTheSecondSkipPoint);
  PressBattle();
  EXPECT_EQ(TextOf("JumpButton/Text"), "Skip free");
  EXPECT_THAT(TextOf("JumpInfoText"), ::testing::HasSubstr("stage 7"));
  Run("tap JumpButton\nuntil JumpStageRewardWin 30\nwait 0.5");
  EXPECT_EQ(Stage().CurStep(), 7);
  EXPECT_FALSE(Stage().IsBegin) << "the fight waits for the picks";
  const std::vector<BaseItem> drops = Books().GetDropItemList(false);
  const auto gold = std::ranges::find(drops, AppConst::GoldId, &BaseItem::id);
  ASSERT_NE(gold, drops.end());
  // Kept for the end of the test, when the settlement is compared with it. Taken before the fight,
  // it holds only what the skipped steps dropped.
  const Decimal skippedGold = gold->value;
  EXPECT_EQ(Seen("RewardScrollRect/Content")->ChildCount(), drops.size());

  Run("tap GetButton\nuntil JumpStageSkillWin 5\nwait 0.5");
  // Starting at step 7 skips six steps. At two picks a round, six picks take three rounds.
  EXPECT_EQ(SkillWin().MaxRound(), 3) << "six steps skipped owe six picks";
  TapCell(1);
  TapCell(1);
  EXPECT_FALSE(IsMarked(1)) << "a second tap takes the pick back";
  TapCell(4);
  TapCell(1);
  EXPECT_TRUE(IsMarked(4) && IsMarked(1));
  // Two cells are marked already, so a third tap in the same round must not count.
  TapCell(2);
  EXPECT_FALSE(IsMarked(2)) << "the round is full";
  Drive().Wait(kClipTime);
  EXPECT_EQ(SkillWin().CurRound(), 2);
  EXPECT_THAT(Picks(), ::testing::SizeIs(2));
  // Two rounds of two picks on top of the first two make six.
  for (int round = 2; round <= 3; ++round) {
    TapCell(5);
    TapCell(6, kClipTime);
  }
  Run("wait 0.5");
  EXPECT_THAT(Picks(), ::testing::SizeIs(6));
  EXPECT_FALSE(Drive().IsShown("JumpStageSkillWin"));
  EXPECT_TRUE(Stage().IsBegin);
  EXPECT_EQ(PlayerRecord().DailyJumpStageNum, 1);

  const Decimal before = DB().PlayerBaseProxy->Gold();
  Run("tap PauseButton\ntap ExitButton");
  PlayUntil([&] { return Drive().IsShown("HallWin"); });
  // At least, not exactly: the fight may have earned gold of its own before the exit.
  EXPECT_GE(DB().PlayerBaseProxy->Gold() - before, skippedGold) << "the settlement pays the skipped drops";
}

TEST_F(JumpStageWindowsTest, ALaterSkipCostsAVideoAFailedOneLeavesTheOfferAndClosingStartsAtTheFirstStep) {
  EnterHall(kPastTheSecondSkipPoint);
  // Marks the free first skip as used, so the button asks for a video and loses the word free.
  DB().PlayerKVProxy->SetFlag(KVKey::IsShowFirstJumpStage);
  PressBattle();
  EXPECT_EQ(TextOf("JumpButton/Text"), "Skip");
  FailVideo("JumpButton", [] {});
  TakeErrors();
  EXPECT_TRUE(Drive().IsShown("JumpStageWin"));
  // The touch blocker must come down after the failed video, or the offer could no longer be
  // answered.
  EXPECT_FALSE(Drive().IsShown("ObstructTouchWin"));
  EXPECT_EQ(PlayerRecord().DailyJumpStageNum, 0);
  Run("tap CloseButton\nuntil BattleWin 30\nwait 3");
  EXPECT_EQ(Stage().CurStep(), 1);
  EXPECT_FALSE(Drive().IsShown("JumpStageRewardWin"));
}

// The offer opens over the battle button: a second press in that moment paid the energy again and raised the touch
// blocker over the offer for good.
TEST_F(JumpStageWindowsTest, APressOnTheBattleButtonAsTheOfferOpensNeitherPaysAgainNorCoversTheOffer) {
  EnterHall(kPastTheSecondSkipPoint);
  const int energy = DB().PlayerBaseProxy->Energy();
  // The point is taken while the button is still uncovered. Later the offer lies over it, and the
  // second press has to land on that bare spot.
  const std::optional<Vec2> battle = Drive().TouchPoint(Seen("BeginBattleButton"));
  ASSERT_TRUE(battle);
  Run("tap BeginBattleButton\nuntil JumpStageWin 5");
  Drive().Tap(*battle);
  Drive().Wait(2);
  EXPECT_EQ(DB().PlayerBaseProxy->Energy(), energy - AppConst::ChapterCostEnergy);
  EXPECT_FALSE(Drive().IsShown("ObstructTouchWin"));
  Run("tap CloseButton\nuntil BattleWin 30");
  EXPECT_EQ(Stage().CurStep(), 1);
}

// Windows that came up over the offer could start an event's battle; closing the offer afterwards started the chapter's
// battle over it, and the pause that came with it stopped the second load for good.
TEST_F(JumpStageWindowsTest, AnotherBattleBeginningTakesTheOfferAwayAndGivesTheEnergyBack) {
  EnterHall(kPastTheSecondSkipPoint);
  const int energy = DB().PlayerBaseProxy->Energy();
  PressBattle();
  LoadEventBattle(AppConst::ZombieActivityChapterId);
  Run("until BattleWin 30\nwait 1");
  EXPECT_FALSE(Drive().IsShown("JumpStageWin"));
  // The amount was read before the press, so equality means the price paid for the chapter's
  // battle has come back in full.
  EXPECT_EQ(DB().PlayerBaseProxy->Energy(), energy);
  // The stage may not exist yet while the battle loads, so it is tested before it is read.
  PlayUntil([] { return Game::Stage() && Game::Stage()->IsBegin; }, 30);
  EXPECT_EQ(Stage().CurChapterId(), AppConst::ZombieActivityChapterId);
}

TEST_F(JumpStageWindowsTest, RoundsWithNothingToOfferEndAtOnceAndTheFightBegins) {
  EnterHall(kPastTheSecondSkipPoint);
  PressBattle();
  Run("tap JumpButton\nuntil JumpStageRewardWin 30\nwait 0.5");
  // Empties the skill table after the drops are shown but before the picks window opens, so every
  // round finds nothing to offer.
  Tables().LoadTable("CfgSkill", R"({"Dic": {}})");
  Run("tap GetButton\nwait 1");
  EXPECT_FALSE(Drive().IsShown("JumpStageSkillWin"));
  EXPECT_TRUE(Stage().IsBegin);
  EXPECT_THAT(Picks(), ::testing::IsEmpty());
}

TEST_F(JumpStageWindowsTest, ARunThatEndsWhileThePicksAreAskedForTakesThePicksWindowWithIt) {
  EnterHall(kPastTheSecondSkipPoint);
  PressBattle();
  Run("tap JumpButton\nuntil JumpStageRewardWin 30\nwait 0.5\ntap GetButton\nuntil JumpStageSkillWin 5");
  // Quits through the battle's books while the picks window is still open and its rounds
  // unfinished.
  DB().PlayerBattleProxy->QuitBatlle(BattleQuitType::PauseQuit);
  Drive().Until("SettlementWin", 5);
  Drive().Wait(1);
  EXPECT_FALSE(Drive().IsShown("JumpStageSkillWin"));
  EXPECT_FALSE(Drive().IsShown("JumpStageRewardWin"));
}

TEST_F(JumpStageWindowsTest, ARefreshVideoThatAnswersAfterItsRoundHasEndedChangesNothing) {
  EnterHall(kPastTheSecondSkipPoint);
  PressBattle();
  Run("tap JumpButton\nuntil JumpStageRewardWin 30\nwait 0.5\ntap GetButton\nuntil JumpStageSkillWin 5\nwait 0.5");
  // The phone stays silent, so the video neither ends nor fails until the test sends the answer
  // itself.
  mPhone.silentTo = {"Play"};
  Drive().Tap("ChangeSkillButton");
  // The video gate gives the screen back after ten seconds, and the round is taken without the video.
  Drive().Wait(10.5f);
  TapCell(1);
  TapCell(2, kClipTime);
  ASSERT_EQ(SkillWin().CurRound(), 2);
  // Reads the skill ids of all six cells, so that two readings can be compared in order.
  const auto offered = [] {
    std::vector<int> ids;
    for (int cell = 1; cell <= 6; ++cell) ids.push_back(Cell(cell)->GetComponent<JumpStageSkillSelectItem>()->Id());
    return ids;
  };
  const std::vector<int> before = offered();
  const ChannelSdks& sdks = ChannelSdks::Current();
  // The late answer to the first round's video. It arrives in round two and must not be taken as a
  // refresh of that round.
  mPhone.Send({sdks.adNetwork + "Listener", "OnClose", sdks.adSlots.at(0).SlotId});
  mPhone.silentTo.clear();
  Drive().Wait(0.5f);
  EXPECT_EQ(SkillWin().CurRound(), 2);
  EXPECT_EQ(offered(), before) << "the second round's offers stand";
  EXPECT_TRUE(Sees("ChangeSkillButton")) << "and may still be refreshed";
  EXPECT_THAT(Picks(), ::testing::SizeIs(2));
}

TEST(JumpStageRounds, ARoundOffersSixSaveAnOddLastPickWhichGetsThree) {
  // Each round takes two picks. With 5 owed, two rounds take 4 and the third has a single pick
  // left, so it offers three. A single pick owed from the start still gets six.
  const std::tuple<int, int, int> cases[] = {
      // owed, round, offers
      {0, 1, 6}, {1, 1, 6}, {2, 1, 6}, {3, 1, 6}, {3, 2, 3}, {4, 2, 6}, {5, 2, 6}, {5, 3, 3},
  };
  for (const auto& [owed, round, offers] : cases)
    EXPECT_EQ(JumpStageSkillWin::OffersOfRound(round, owed), offers) << owed << " " << round;
}

}  // namespace
}  // namespace kestrow
