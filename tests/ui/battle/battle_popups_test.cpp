/*
 * Plays the pop-ups that interrupt or end a battle: the pause, the revive, the settlement, the
 * level gains and the prompt to resume. Most tests enter a stage or the hall and tap their way
 * through, then compare the windows with the wallet, the record and the saved battle. Several also
 * watch the pause state or the time scale, which a pop-up must give back when it goes.
 */
#include "battle/progression/player_chapter_proxy.h"
#include "battle/session/entry/game_play_serializer.h"
#include "core/config/app_const.h"
#include "data/items/item_rules.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"
#include "driver/scenarios.h"
#include "engine/scene/time.h"
#include "ui/battle/hud_fixture.h"
#include "ui/battle/popups/level_up_win.h"
#include "ui/battle/popups/settlement_win.h"

namespace kestrow {
namespace {

class BattlePopupsTest : public HudFixture {
 protected:
  // The tests below count gold and levels from a poor player's start, so the veteran gets an empty
  // purse.
  BattlePopupsTest() { mVeteranPurse = VeteranPurse::Empty; }
  static PlayerBaseProxy& Wallet() { return *DB().PlayerBaseProxy; }
  static const PlayerLevelData& Level(int level) { return Tables().CfgPlayerLevel.At(level); }

  void EnterTheHall() {
    StartAsVeteran(mOptions, kRoomStage);
    Launch();
    EnterHall(Drive());
  }

  // Sets the loot directly instead of earning it, then leaves through the pause. It needs a
  // running battle whose exit asks no question, unlike that of an event.
  void RetreatWith(const std::vector<BaseItem>& loot) {
    Books().RestoreDropItemList(loot);
    Run("tap PauseButton\ntap ExitButton\nuntil SettlementWin");
  }
};

TEST_F(BattlePopupsTest, ThePauseFlipsVibrationAndComesOnLeavingTheAppButNotInTheFirstChapter) {
  Enter(kRoomStage);
  Run("away 5\nuntil PauseWin 1\ntap ShakeButton");
  EXPECT_FALSE(PlayerRecord().ShakeToggle);
  EXPECT_EQ(TextOf("ShakeText"), "Vibration: off");
  Run("tap ContinueButton\nwait 0.5");
  EXPECT_FALSE(Game::IsPaused());

  // Puts the player in chapter 1001 without loading it, under the battle that is running. Leaving
  // the app again must now pause nothing.
  DB().PlayerChapterProxy->ChangeStageId(1001001);
  Events().Trigger(EventName::EVENT_MISSION_CAN_PAUSE);
  Run("away 5\nwait 0.5");
  EXPECT_FALSE(Game::IsPaused());
}

// A battle can be begun while another stands paused (a window left over from the hall starts one), and leaving the
// app as it loads asks for a pause before any stage of it has begun.
TEST_F(BattlePopupsTest, ABattleBegunOverAPausedOneLoadsThroughAndLeavingTheAppMeanwhilePausesNothing) {
  Enter(kRoomStage);
  Run("tap PauseButton\nwait 0.5");
  ASSERT_TRUE(Game::IsPaused());
  // A stage id is its chapter's id followed by three digits, so the division leaves the chapter:
  // 1001001 / 1000 = 1001.
  Game::LoadGameByChapterStep(kRoomStage / 1000, 1, false);
  Run("wait 0.2\naway 5\nwait 0.2");
  EXPECT_FALSE(Drive().IsShown("PauseWin"));
  // There may be no stage yet while the battle loads, so that is checked before `IsBegin`.
  Await([] { return Game::Stage() && Game::Stage()->IsBegin; }, 15);
  Run("wait 1");
  EXPECT_FALSE(Game::IsPaused());
  EXPECT_FALSE(Drive().IsShown("LoadingWin") || Drive().IsShown("PauseWin"));
  // The pause of the first battle must not live on in the time scale of the second.
  EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(BattlePopupsTest, RetreatingFromAnEventAsksFirstAndGoesOnWithoutAYes) {
  Enter(kRoomStage);
  // Turns the running battle into an event's, which is what makes the exit ask.
  Stage().SceneGenerator.PlayMode = GamePlayMode::ActivityYear;
  Run("tap PauseButton\ntap ExitButton\nuntil MessageCloseWin\nwait 0.5");
  EXPECT_TRUE(Game::IsPaused());
  Run("tap CloseButton\nwait 0.5");
  EXPECT_TRUE(Game::Stage() && !Game::IsPaused());
}

TEST_F(BattlePopupsTest, TheReviveCountWaitsForItsVideoAndEndsTheRunWhenItRunsOut) {
  Enter(kRoomStage);
  StrikeDown();
  Drive().Until("BattleReviveWin");
  Await([] { return TextOf("TimeText") == "3"; }, 3);
  // The video takes 6 seconds, longer than the 3 left on the count, so a count that kept running
  // would have ended the battle. After the failure it goes on from where it stood.
  FailVideo("ReviveBtn", [&] {
    Drive().Wait(6);
    EXPECT_EQ(TextOf("TimeText"), "3");
    EXPECT_FALSE(Sees("ReviveBtn"));
  });
  EXPECT_EQ(TextOf("TimeText"), "2");
  Drive().Tap("ReviveBtn");
  Await([&] { return !Drive().IsShown("BattleReviveWin"); }, 10);
  EXPECT_EQ(Soldier().CurHp, Soldier().MaxHp);
  EXPECT_FALSE(Game::IsPaused());
  EXPECT_EQ(PlayerRecord().DailyReviveNum, 1);

  // A revived soldier is invincible for a while, and a blow struck before that ends would not
  // bring him down.
  Await([] { return !Soldier().IsInvincible(); });
  StrikeDown();
  // The two waits bracket the count: the settlement is not there after 4.8 seconds and has to come
  // within 0.6 more.
  Run("until BattleReviveWin\nwait 4.8");
  EXPECT_FALSE(Drive().IsShown("SettlementWin"));
  Run("until SettlementWin 0.6\nwait 0.5");
  EXPECT_EQ(TextOf("ChapterTitelText"), "Battle over");
  EXPECT_FALSE(Drive().IsShown("BattleWin") || Drive().IsShown("BattleReviveWin"));
}

TEST_F(BattlePopupsTest, AReviveVideoThatNeverComesDoesNotKeepThePlayerForEver) {
  Enter(kRoomStage);
  StrikeDown();
  // The phone now leaves `Play` unanswered, so the video neither succeeds nor fails. The window
  // still waits after 9 seconds, but has to give up within the next 8.
  mPhone.silentTo = {"Play"};
  Run("until BattleReviveWin\ntap ReviveBtn\nwait 9");
  EXPECT_TRUE(Drive().IsShown("BattleReviveWin"));
  Run("until SettlementWin 8");
}

TEST_F(BattlePopupsTest, TheSettlementShowsEachLevelGainedBeforeItLetsThePlayerGo) {
  Enter(kRoomStage);
  // Enough experience to get past level 3 in one go, so that several windows have to follow one
  // another.
  RetreatWith({{AppConst::ExpId, Level(3).nextLevelExp}});
  const uint32_t reached = Wallet().Level();
  ASSERT_GE(reached, 4);
  // The level in the wallet is final before the first window opens. Reaching 4 from level 1 shows
  // windows for 2, 3 and 4, and the settlement offers its close button after the last.
  for (uint32_t level = 2; level <= reached; ++level) {
    Run("until LevelUpWin 5\nwait 0.3");
    EXPECT_EQ(TextOf("NewLevel/LevelText"), std::to_string(level));
    EXPECT_FALSE(Sees("CloseButton"));
    Run("tap GetButton\nwait 0.2");
  }
  Await([] { return Sees("CloseButton"); }, 3);
  EXPECT_EQ(TextOf("LevelBadge/LevelText"), std::to_string(reached));
  Run("tap CloseButton\nuntil HallWin");
}

TEST_F(BattlePopupsTest, TheSettlementCanBeClosedAtTheTopLevel) {
  Enter(kRoomStage);
  // The number of rows serves as the top level, which holds as long as levels run from 1 without a
  // gap.
  const int top = static_cast<int>(Tables().CfgPlayerLevel.Dic.size());
  Run("tap PauseButton\ntap ExitButton");
  PlayUntil([&] { return Drive().IsShown("HallWin"); });

  // Once as he reaches it, and once as he stands on it.
  LogicUtil::AddItem(AppConst::ExpId, Level(top).nextLevelExp - Wallet().Exp() - 1, {});
  for (int run = 0; run < 2; ++run) {
    EnterStage(Drive(), 1002, 1);
    Drive().Wait(1);
    RetreatWith({{AppConst::ExpId, 100}});
    Await([] { return Sees("GetButton") || Sees("CloseButton"); }, 5);
    // A level window comes only if the run gained a level, so its button is tapped just when it
    // shows.
    if (Sees("GetButton")) Run("tap GetButton\nwait 2");
    EXPECT_TRUE(Wallet().IsAchieveMaxLevel());
    Run("tap CloseButton\nuntil HallWin");
  }
}

TEST_F(BattlePopupsTest, ACrashOnTheSettlementLosesNothingAndOffersNoResume) {
  Enter(kRoomStage);
  // A saved battle must exist at this point, or its absence at the end would prove nothing.
  ASSERT_TRUE(GamePlaySerializer().Load());
  RetreatWith({{AppConst::GoldId, 777}});
  const Decimal gold = Wallet().RealGold();
  ASSERT_GE(gold, 777);
  Kill();
  LaunchAndSignIn();
  // Exactly equal: the loot is neither lost in the crash nor paid out a second time.
  EXPECT_EQ(Wallet().RealGold(), gold);
  EXPECT_FALSE(GamePlaySerializer().Load());
}

TEST_F(BattlePopupsTest, TheGradeIsCappedAndNeverPoor) {
  Launch();
  EXPECT_EQ(SettlementWin::Grade(900, 100, 1, true), 75);
  EXPECT_EQ(SettlementWin::Grade(900, 0, 1, false), 97);
  // Even with a second argument far above the first, the grade stays between 30 and 50.
  EXPECT_THAT(SettlementWin::Grade(1, 9000, 1, false), testing::AllOf(testing::Ge(30), testing::Le(50)));
}

TEST_F(BattlePopupsTest, TheFirstMultiplierIsTheHighestAndTakeIsOffFromTheVideosStart) {
  EnterTheHall();
  const Decimal gold = Wallet().RealGold();
  int taken = 0;
  GetWindow<LevelUpWin>()->ShowByPrevLevel(1, 3, [&] { ++taken; });
  const auto canTake = [] { return Sees("GetButton") && Seen("GetButton")->GetComponent<Button>()->IsInteractable(); };
  // Taking the plain reward is off while the video runs and comes back when it fails, with no gold
  // paid.
  FailVideo("MulButton", [&] { EXPECT_FALSE(canTake()); });
  EXPECT_TRUE(canTake());
  EXPECT_EQ(Wallet().RealGold(), gold);

  Drive().Tap("MulButton");
  Await([] { return Sees("MultipleText"); }, 10);
  EXPECT_EQ(TextOf("MultipleText"), "×5");
  EXPECT_FALSE(canTake());
  Drive().Wait(3);
  // A multiplier of 5 adds four shares of the coins for levels 2 and 3, so the window pays what
  // goes beyond the single share.
  EXPECT_EQ(Wallet().RealGold(), gold + (Level(2).coins + Level(3).coins) * 4);
  EXPECT_EQ(taken, 1);
  EXPECT_FALSE(Drive().IsShown("LevelUpWin"));
}

// An offline income taken over a paused battle can raise the level there.
TEST_F(BattlePopupsTest, TheMultiplierRollsToItsEndOverAPausedGame) {
  EnterTheHall();
  int taken = 0;
  GetWindow<LevelUpWin>()->ShowByPrevLevel(1, 2, [&] { ++taken; });
  // Game time stands still from here, so the roll has to run on unscaled time to finish. The scale
  // is put back before the checks.
  Time::SetScale(0);
  Drive().Tap("MulButton");
  Drive().Wait(6);
  Time::SetScale(1);
  EXPECT_EQ(taken, 1);
  EXPECT_FALSE(Drive().IsShown("LevelUpWin"));
}

TEST_F(BattlePopupsTest, WithoutAnyWeightTheMultiplierIsThree) {
  EnterTheHall();
  // With a weight of 0 the single row cannot be drawn, and the multiplier is 3 instead of the
  // row's 9. The error this logs has to be taken, or the fixture would fail the test.
  Tables().LoadTable("CfgRewardUp", R"({"Dic": {"1": {"id": 1, "rewardUp": 9, "levelWeight": 0}}})");
  GetWindow<LevelUpWin>()->ShowByPrevLevel(1, 2);
  Drive().Tap("MulButton");
  Await([] { return Sees("MultipleText"); }, 10);
  EXPECT_EQ(TextOf("MultipleText"), "×3");
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(BattlePopupsTest, ClosingTheResumePromptGivesTheBattleUp) {
  Enter(kVehicleStage);
  Kill();
  LaunchAndSignIn();
  Run("until MessageContinueBattleWin\nwait 0.3");
  EXPECT_THAT(TextOf("ConentText"), testing::HasSubstr("chapter 2 (Normal), at stage 2"));
  EXPECT_TRUE(Books().IsCheckContinueGame);
  Run("tap CloseButton\nwait 1");
  // Giving up clears the pending question and the saved battle, and no stage is started.
  EXPECT_FALSE(Books().IsCheckContinueGame || Game::Stage() || GamePlaySerializer().Load());
}

}  // namespace
}  // namespace kestrow
