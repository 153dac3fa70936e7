/*
 * Drives the skill selection and weapon trial windows by simulated touch and checks what they
 * leave in the proxies. In the battle tests Enter comes first, since it launches the game, loads
 * the stage and creates the counter of continue events. OfferTurns then opens the selection, and
 * the cards are read back from their nodes. The waits between taps stand for the card roll and the
 * video, so their order decides what a tap can hit. Tests that stay in the hall launch there
 * instead and leave the counter empty.
 */
#include <gmock/gmock.h>

#include "battle/progression/player_try_weapon_proxy.h"
#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "core/config/app_const.h"
#include "core/sound/sound_manager.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/tables/game_config_manager.h"
#include "driver/scenarios.h"
#include "engine/ui/ui_system.h"
#include "support/game/battle_test.h"
#include "support/game/phone_test.h"
#include "ui/battle/skills/skill_pool_wins.h"
#include "ui/battle/skills/skill_select_new_win.h"
#include "ui/battle/skills/skill_select_win.h"
#include "ui/battle/trial/try_weapon_wins.h"

namespace kestrow {
namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Waited after an offer or a re-roll, because the cards do not answer while they roll.
constexpr float kRollTime = 1.5f;
constexpr float kVideoTime = 3;
const Vec2 kBesideTheCards{320, 1100};

class SkillWindowsTest : public PhoneTest {
 protected:
  // The counter is created last, so continue events raised on the way into the stage are not
  // counted.
  void Enter(int chapterId, int step = 1) {
    Launch();
    EnterStage(Drive(), chapterId, step);
    Game::Stage()->SetAICanShoot(false);
    mContinued.emplace(EventName::EVENT_CONTINUE_GAME);
  }

  // Writes the number of turns into the stage's generator before calling the proxy's handler, so
  // the selection opens without a wave being fought. It returns as soon as the window is shown,
  // when the cards may still be rolling.
  void OfferTurns(int turns) {
    Game::Stage()->SceneGenerator.RandomSkillCount = turns;
    Skills().OnPopSelectSkillView();
    Drive().Until("SkillSelectWin");
  }

  static PlayerBattleSkillProxy& Skills() { return *DB().PlayerBattleSkillProxy; }
  static const std::vector<int>& Picks() { return Skills().mSkillSelectIdList; }
  // Slots count from 1, as the node names do, while the id lists they are compared with count from
  // 0.
  static Ref<Node> Card(int slot) { return UiSystem::FindVisible("SkillItem" + std::to_string(slot)).at(0); }
  static int IdOf(int slot) { return Card(slot)->GetComponent<SkillSelectNewItem>()->Id(); }
  static std::vector<int> Offer() { return {IdOf(1), IdOf(2), IdOf(3)}; }

  // The wait belongs to the tap: passing 0 lets the caller act again while the pick is still under
  // way.
  void TapCard(int slot, float seconds) {
    Drive().Tap(Card(slot)->FindDescendant("IconSelectButton"));
    Drive().Wait(seconds);
  }

  // Empty until Enter has run, so a test that launches to the hall must not dereference it.
  std::optional<EventCounter> mContinued;
};

TEST_F(SkillWindowsTest, ATurnGivesOneCardFreeOneForAVideoAndOneReroll) {
  Enter(1002);
  OfferTurns(3);
  // This tap lands at the start of the roll and has to be ignored; its wait then lets the roll
  // finish.
  TapCard(1, kRollTime);
  Drive().Tap(kBesideTheCards);
  EXPECT_THAT(Picks(), IsEmpty()) << "nothing answers during the roll, nor the background before a pick";
  EXPECT_FALSE(SoundManager::Instance().IsPlaiying(SoundName::SlotMachine));

  // The expected offer is fetched before the button is tapped, so the comparison below holds only
  // if the window is given this same list.
  const std::vector<int> reroll = Skills().GetSkillIdList(true);
  Drive().Tap("ChangeButton");
  Drive().Wait(kVideoTime + kRollTime);
  EXPECT_EQ(Offer(), reroll);
  EXPECT_FALSE(Drive().FindTouchable("ChangeButton"));
  TapCard(2, 1);
  // Slot 2 has just been taken, so a second tap on it must add nothing. The picks end as reroll[1]
  // and reroll[2], from slots 2 and 3, without a duplicate.
  TapCard(2, kVideoTime);
  TapCard(3, kVideoTime + kRollTime);
  EXPECT_THAT(Picks(), ElementsAre(reroll[1], reroll[2]));

  const int taken = IdOf(1);
  // With no wait here, the re-roll button is tapped while the card is still being taken, so the id
  // has to be read beforehand.
  TapCard(1, 0);
  Drive().Tap("ChangeButton");
  Drive().Wait(kVideoTime);
  EXPECT_THAT(Picks(), ElementsAre(reroll[1], reroll[2], taken))
      << "a re-roll must not swap the card that is being taken";
  Drive().Tap(kBesideTheCards);
  Drive().Wait(1);
  EXPECT_FALSE(Drive().IsShown("SkillSelectWin")) << "the third turn is forfeited";
  EXPECT_EQ(mContinued->count, 1);
}

TEST_F(SkillWindowsTest, AVideoThatNeverEndsGivesNothingAndHoldsNothingUp) {
  Enter(1002);
  OfferTurns(1);
  Drive().Wait(kRollTime);
  TapCard(1, 1);
  // Calls to Play get no answer from here on, so a video that begins does not report its end.
  mPhone.silentTo = {"Play"};
  EventCounter videos(EventName::VIDEO_BEGIN);
  // Both buttons are clicked in code within the same frame, before the first video could block
  // touches. One VIDEO_BEGIN shows that the second request was turned away.
  for (const int slot : {2, 3}) Card(slot)->FindDescendant("WatchButton")->GetComponent<Button>()->Click();
  Drive().Wait(12);
  EXPECT_EQ(videos.count, 1);
  Drive().Tap(kBesideTheCards);
  Drive().Wait(1);
  EXPECT_THAT(Picks(), SizeIs(1));
  EXPECT_EQ(mContinued->count, 1);
}

TEST_F(SkillWindowsTest, TheFirstChapterFollowsItsScriptAndAnEmptyOfferHoldsNobodyUp) {
  Enter(AppConst::FirstChapterId);
  OfferTurns(1);
  // The order of the cards is left open: one is skill 3, one is 58 or 60, and one is 1 or 2.
  EXPECT_THAT(Offer(), ::testing::AllOf(Contains(3), Contains(AnyOf(58, 60)), Contains(AnyOf(1, 2))));
  EXPECT_EQ(Skills().GetCanGetHighQualityByChange(), SkillQuality::Orange);
  GetWindow<SkillSelectWin>()->ForceHide();

  // With both tables emptied there is nothing to offer. The window still opens, as OfferTurns
  // waits for it, and then has to close by itself and let the game continue.
  Tables().LoadTable("CfgSkill", R"({"Dic": {}})");
  Tables().LoadTable("CfgGuideSkillSelect", R"({"Dic": {}})");
  OfferTurns(1);
  Drive().Wait(1);
  EXPECT_FALSE(Drive().IsShown("SkillSelectWin"));
  EXPECT_EQ(mContinued->count, 1);
}

TEST_F(SkillWindowsTest, TheOtherFlowDoublesASkillThatMayStillBeTakenTwice) {
  Enter(AppConst::TrainChapterId, 2);
  OfferTurns(3);
  // OfferTurns opens SkillSelectWin, so that window is put away before the other one is shown in
  // its place.
  GetWindow<SkillSelectWin>()->ForceHide();
  GetWindow<SkillSelectNewWin>()->Show();
  Drive().Wait(kRollTime);
  TapCard(1, 1);
  Drive().Tap("DoubleGetButton");
  Drive().Wait(kRollTime);
  TapCard(2, 1);
  // Slot 1 held skill 4, which doubling records twice, and slot 2 of the next offer added 58.
  EXPECT_THAT(Picks(), ElementsAre(4, 4, 58));
  EXPECT_EQ(mContinued->count, 1);
}

TEST_F(SkillWindowsTest, ADescriptionLastsAsLongAsTheFingerEvenIfThatIsOneFrame) {
  LaunchToHall();
  int returned = 0;
  // For 1999 the callback has to run before the call returns, whereas for 1003 it is counted once
  // the window has been confirmed.
  GetWindow<NewLockSkillWin>()->NewLockSkill(1999, [&] { ++returned; });
  EXPECT_EQ(returned, 1);
  GetWindow<NewLockSkillWin>()->NewLockSkill(1003, [&] { ++returned; });
  Drive().Wait(0.5f);
  const Vec2 icon = Drive().TouchPoint(UiSystem::FindVisible("Skills/Content").at(0)->Child(0)).value();
  // A hold of 0 releases the icon almost at once, so a description that opened late would be left
  // standing. The text is read just for the longer hold, where it is sure to have opened.
  for (const float held : {0.f, 1.f}) {
    Drive().Press(icon);
    Drive().Wait(held);
    if (held > 0) {
      EXPECT_THAT(TextOf("DesText"), ::testing::HasSubstr("15%"));
    }
    Drive().Release();
    Drive().Wait(0.1f);
    EXPECT_FALSE(Drive().IsShown("SkillItemDescribeWin"));
  }
  Run("tap MakeSureButton\nwait 0.5");
  EXPECT_EQ(returned, 2);
}

TEST_F(SkillWindowsTest, TheWeaponOnTrialCountsOnlyWhenItsVideoWasWatched) {
  LaunchToHall();
  // The two rows differ in nothing but their id and item, yet the list may return 1000501 alone.
  Tables().LoadTable("CfgChest", R"({"Dic": {"1": {"id": 1, "level": 1001, "chestType": 4, "itemID": 1000501},
                                             "2": {"id": 2, "level": 1001, "chestType": 4, "itemID": 2000501}}})");
  PlayerTryWeaponProxy& trial = *DB().PlayerTryWeaponProxy;
  EXPECT_THAT(trial.GetRandomList(1001), ElementsAre(1000501));
  trial.RandomWeaponId();
  std::vector<bool> answers;
  // Closing answers false and trying answers true after its video. The daily count therefore ends
  // at 1, not 2, until the zero refresh sets it back.
  for (const char* button : {"CloseButton", "TryButton"}) {
    GetWindow<TryFreeWeaponWin>()->ShowWin([&](bool isTaken) { answers.push_back(isTaken); });
    Drive().Tap(button);
    Drive().Wait(kVideoTime);
  }
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_EQ(trial.DailyTryWeaponNum(), 1);
  Events().Trigger(EventName::EVENT_ZERO_REFRESH);
  EXPECT_EQ(trial.DailyTryWeaponNum(), 0);
}

TEST_F(SkillWindowsTest, TheTrialWeaponsStepEndsHoweverSoonItIsTaken) {
  Enter(1002);
  Drive().Wait(4);
  PlayerRecord().IsJumpGuide = false;
  for (const float hesitation : {0.5f, 2.f}) {
    // Each pass completes the step, so it has to be made current again before the next hesitation
    // is tried.
    DB().PlayerGuideProxy->SetCurrent(GuideType::Equip, 17);
    int handedOver = 0;
    GetWindow<TryWeaponGuideWin>()->ShowByCallback([&] { ++handedOver; },
                                                   Drive().FindTouchable("SelectGun2")->GetComponent<UiRect>());
    Drive().Wait(hesitation);
    Run("tap TryButton\nwait 2");
    EXPECT_EQ(handedOver, 1);
    EXPECT_FALSE(DB().PlayerGuideProxy->IsCurrentStep(GuideType::Equip, 17));
    // The weapon button must be back in reach after the step; the second pass also looks it up as
    // its target.
    EXPECT_TRUE(Drive().FindTouchable("SelectGun2"));
  }
}

}  // namespace
}  // namespace kestrow
