// The lessons that arriving at a chapter of the main line starts, played by touch from a record saved at the end of
// the chapter before, with the tutorials that came earlier behind it.

#include <gmock/gmock.h>

#include "base/json/json.h"
#include "battle/idle/luck_draw/player_luck_draw_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "core/language/language_util.h"
#include "core/windows/panel_manager.h"
#include "data/activity/player_activity_proxy.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/kv_key.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "data/tables/stage_rows.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/scenarios.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/game/driven_test.h"
#include "ui/hall/hall_win.h"

namespace kestrow {
namespace {

/// A chip of the slot that chapter 1005 opens.
constexpr int kSecondSlotChip = 33000101;

class ArrivalLessonTest : public DrivenTest {
 protected:
  /// A player who finished `chapterId` when it was the last chapter, with the earlier lessons done: the update takes
  /// him on into the next one.
  void StartAtTheEndOf(int chapterId, int endStage, GuideType lastLesson, int lastStep) {
    mOptions.prepare = [=] {
      ClientDataManager& saves = ClientDataManager::Instance();
      saves.Init();
      PlayerRecord().IsJumpGuide = false;
      PlayerRecord().GuideTypeNew = static_cast<int>(lastLesson);
      PlayerRecord().GuideStepNew = lastStep;
      Json kv = Json::Parse(PlayerRecord().KV);
      kv.Set(std::string(KVKey::MaxEasyChapterId), std::to_string(chapterId));
      kv.Set(std::string(KVKey::IsPassAllEasyChapter), "2");
      kv.Set(std::string(KVKey::IsShowFangZhiGuide), "1");
      PlayerRecord().KV = kv.Dump();
      saves.SaveClientData();
      saves.Clear();
    };
    StartAsVeteran(mOptions, endStage, VeteranPurse::Empty);
    LaunchAndSignIn();
    Drive().Until("HallWin");
    Drive().Wait(1);
  }

  /// Touches what the lesson's overlay points at.
  void TapLessonTarget() {
    const std::vector<Ref<Node>> boxes = UiSystem::FindVisible("TargetBox");
    ASSERT_TRUE(!boxes.empty() && boxes.front()->ChildCount() > 0);
    Drive().Tap(boxes.front()->Child(0));
  }

  /// What the lesson's overlay says.
  static std::string Talk() {
    const std::vector<Ref<Node>> talks = UiSystem::FindVisible("TalkText");
    return talks.empty() ? "(none)" : talks.front()->GetComponent<Text>()->GetText();
  }

  static PlayerGuideProxy& Guide() { return *DB().PlayerGuideProxy; }
  static bool IsAt(GuideType type, int step) { return Guide().IsCurrentStep(type, step); }
  static std::string Step() {
    return std::to_string(static_cast<int>(Guide().CurGuideTypeNew())) + "/" +
           std::to_string(Guide().CurGuideStepNew());
  }
};

TEST_F(ArrivalLessonTest, TheDamOpensTheEventsThenTheTasks) {
  StartAtTheEndOf(1004, 1004011, GuideType::Perks, 3);
  ASSERT_EQ(DB().PlayerChapterProxy->EasyStageId(), 1005001);
  ASSERT_TRUE(IsAt(GuideType::Activity, 1)) << Step();
  Drive().Until("FangZhiGuideWin", 3);
  Run("tap CloseButton\nwait 3");
  ASSERT_TRUE(IsAt(GuideType::Activity, 2)) << Step();
  ASSERT_TRUE(Guide().IsInGuide());
  Run("tap ActivityButton\nwait 1");
  ASSERT_TRUE(Drive().IsShown("MiniGameChangeWin"));
  ASSERT_TRUE(IsAt(GuideType::Activity, 3)) << Step();
  Run("tap EnterGameButton\nwait 1");
  ASSERT_TRUE(Drive().IsShown("SpringFestivalWin"));
  ASSERT_TRUE(IsAt(GuideType::Activity, 4)) << Step();
  // Lifted above the shade, the start button keeps the size of the grown window, not one it passed while opening.
  const std::vector<Ref<Node>> lifted = UiSystem::FindVisible("StartChallengeButton");
  const std::vector<Ref<Node>> list = UiSystem::FindVisible("ZombieList");
  ASSERT_TRUE(!lifted.empty() && !list.empty());
  EXPECT_NEAR(lifted.front()->WorldScale().x, list.front()->WorldScale().x, 1e-4f);
  Run("tap StartChallengeButton\nwait 1");
  ASSERT_TRUE(IsAt(GuideType::Activity, 5)) << Step();
  Autoplayer player(Drive());
  player.PlayToBattle();
  ASSERT_EQ(Game::Stage()->CurStageId(), 1997001) << "a Zombie battle";
  player.PlayUntil([this] { return Drive().IsShown("ActivitySettlementWin"); }, 600);
  EXPECT_GT(DB().PlayerActivityProxy->GetTodayPoint(ActivityType::Zombie), 0);
  // Back in the hall the task lesson takes over, and the event's entry window waits until it is done.
  Run("wait 2\ntap CloseButton");
  Drive().Until("FangZhiGuideWin", 3);
  ASSERT_TRUE(IsAt(GuideType::NewTask, 2)) << "the announcement was its first step; " << Step();
  Run("tap CloseButton\nwait 3");
  ASSERT_TRUE(Guide().IsInGuide()) << "the pointer at the task button";
  Run("tap TaskButton\nwait 2");
  ASSERT_TRUE(Drive().IsShown("TaskWin"));
  ASSERT_TRUE(IsAt(GuideType::NewTask, 3)) << Step();
  ASSERT_TRUE(Guide().IsInGuide());
  Run("tap 320 1100\nwait 1");
  EXPECT_TRUE(IsAt(GuideType::NewTask, 4)) << Step();
  EXPECT_TRUE(Guide().IsFinish());

  // The wheel comes after the chests.
  Run("tap CloseButton\nwait 1\ntap ShopToggle\nwait 1");
  const auto isInReach = [this] {
    const Ref<Node> button = Drive().FindTouchable("DarwButton");
    return button && Drive().TouchPoint(button);
  };
  for (int drag = 0; drag < 12 && !isInReach(); ++drag) {
    Run("press 320 900\nmove 320 800\nmove 320 700\nrelease\nwait 0.5");
  }
  Run("tap DarwButton\nwait 9");
  EXPECT_EQ(PlayerRecord().DailyLuckDrawNum, 1) << "a draw by video";
}

TEST_F(ArrivalLessonTest, TheDeltaOpensTheChipsThroughTheWheel) {
  StartAtTheEndOf(1005, 1005010, GuideType::NewTask, 4);
  ASSERT_EQ(DB().PlayerChapterProxy->EasyStageId(), 1006001);
  EXPECT_TRUE(LogicUtil::CheckChipUnlock(EquipType::Chip1));
  EXPECT_TRUE(LogicUtil::CheckChipUnlock(EquipType::Chip4));
  EXPECT_FALSE(LogicUtil::CheckChipUnlock(EquipType::Chip2));
  ASSERT_TRUE(IsAt(GuideType::Chip, 1)) << Step();
  ASSERT_TRUE(Guide().IsInGuide());
  EXPECT_EQ(Talk(), LanguageUtil::GetLanguage("GuideTalkChip1"));
  Run("tap ShopToggle\nwait 1");
  ASSERT_TRUE(IsAt(GuideType::Chip, 2)) << Step();
  ASSERT_TRUE(Guide().IsInGuide()) << "at the draw button";
  EXPECT_EQ(Talk(), LanguageUtil::GetLanguage("GuideTalkChip2"));
  Run("tap DarwButton\nwait 8");
  ASSERT_TRUE(IsAt(GuideType::Chip, 3)) << Step();
  EXPECT_EQ(PlayerRecord().DailyLuckDrawNum, 0) << "the lesson's draw is free";
  EXPECT_THAT(PlayerRecord().EquipBagListStr, ::testing::HasSubstr("\"e\":30000101")) << "a chip of the first slot";
  for (int reveal = 0; reveal < 3 && Drive().IsShown("CommonRewardNewWin"); ++reveal)
    Run("wait 1\ntap GetButton\nwait 1");
  ASSERT_TRUE(Guide().IsInGuide()) << "at the gear tab";
  Run("tap EquipToggle\nwait 1");
  ASSERT_TRUE(IsAt(GuideType::Chip, 4)) << Step();
  Run("tap SwitchToChipButton\nwait 2");
  ASSERT_TRUE(IsAt(GuideType::Chip, 5)) << Step();
  ASSERT_TRUE(Guide().IsInGuide()) << "at the first chip of the bag";
  TapLessonTarget();
  Run("wait 1");
  ASSERT_TRUE(Drive().IsShown("EquipChipDetailWin"));
  ASSERT_TRUE(IsAt(GuideType::Chip, 6)) << Step();
  Run("tap EquipButton\nwait 2");
  EXPECT_TRUE(IsAt(GuideType::Chip, 7)) << Step();
  EXPECT_TRUE(Guide().IsFinish());
  EXPECT_FALSE(Drive().IsShown("GuideWin"));

  // The slots of chapters 1004 and 1005 are open; the other three name the chapter that opens them.
  std::vector<std::string> locks;
  for (const Ref<Node>& lock : UiSystem::FindVisible("LockText"))
    locks.push_back(lock->GetComponent<Text>()->GetText());
  EXPECT_THAT(locks, ::testing::UnorderedElementsAre("Clear chapter 6", "Clear chapter 7", "Clear chapter 8"));
}

/// The chapters after the delta bring no lesson of their own: arriving at one, the player finds its wheel, its events
/// and its battle ready, and one more chip slot open for each chapter passed.
TEST_F(ArrivalLessonTest, TheChipLessonOpensTheChipsOnATabThatHasOne) {
  // Past the lesson's draw, which brought a chip for the second slot alone.
  StartAtTheEndOf(1005, 1005010, GuideType::Chip, 3);
  DB().PlayerEquipProxy->PushEquip(kSecondSlotChip, 1);
  Guide().SetCurrent(GuideType::Chip, 3);
  GetWindow<HallWin>()->CheckGuide();
  Run("wait 1\ntap EquipToggle\nwait 1\ntap SwitchToChipButton\nwait 2");
  ASSERT_TRUE(IsAt(GuideType::Chip, 5)) << Step();
  ASSERT_TRUE(Guide().IsInGuide()) << "at the one chip";
  TapLessonTarget();
  Run("wait 1\ntap EquipButton\nwait 2");
  EXPECT_TRUE(IsAt(GuideType::Chip, 7)) << Step();
  EXPECT_TRUE(DB().PlayerEquipProxy->GetCurrentEquipByType(EquipType::Chip4)) << "worn in its own slot";
}

TEST_F(ArrivalLessonTest, TheCitadelEndsTheGame) {
  StartAtTheEndOf(1010, 1010010, GuideType::Chip, 7);
  EXPECT_EQ(DB().PlayerChapterProxy->EasyStageId(), 1010010);
  EXPECT_TRUE(DB().PlayerChapterProxy->IsEasyPassAllChapter());
  if (Drive().IsShown("SignNewWin")) Run("tap CloseButton\nwait 1");
  EXPECT_FALSE(Drive().FindTouchable("RightButton")) << "no chapter beyond";
  Run("tap BeginBattleButton");
  Autoplayer(Drive()).PlayToBattle();
  EXPECT_EQ(Game::Stage()->CurStageId(), 1010001) << "the last chapter is played again";
}

/// A chapter, and the last stage of the one before.
struct Arrival {
  int chapterId;
  int formerEnd;
};

class LaterArrivalTest : public ArrivalLessonTest, public ::testing::WithParamInterface<Arrival> {};

TEST_P(LaterArrivalTest, FindsTheWheelTheEventsAndTheBattleOfTheChapterReady) {
  const auto [chapterId, formerEnd] = GetParam();
  StartAtTheEndOf(chapterId - 1, formerEnd, GuideType::Chip, 7);
  ASSERT_EQ(DB().PlayerChapterProxy->EasyStageId(), chapterId * 1000 + 1);
  EXPECT_FALSE(Guide().IsInGuide());
  const std::pair<EquipType, int> slots[] = {{EquipType::Chip1, 1004},
                                             {EquipType::Chip4, 1005},
                                             {EquipType::Chip2, 1006},
                                             {EquipType::Chip5, 1007},
                                             {EquipType::Chip3, 1008}};
  for (const auto& [slot, opener] : slots) EXPECT_EQ(LogicUtil::CheckChipUnlock(slot), opener < chapterId) << opener;

  std::vector<int> wheelChapters;
  for (const int id : DB().PlayerLuckDrawProxy->LuckDarwItemList()) {
    wheelChapters.push_back(Tables().CfgLuckyDraw.At(id).chapterID);
  }
  EXPECT_THAT(wheelChapters, ::testing::Each(chapterId));
  EXPECT_EQ(wheelChapters.size(), 8u);

  if (Drive().IsShown("SignNewWin")) Run("tap CloseButton\nwait 1");  // the day's sign-in, now that lessons are over
  Run("tap ActivityButton\nwait 1\ntap EnterGameButton\nwait 1");
  ASSERT_TRUE(Drive().IsShown("SpringFestivalWin"));
  EXPECT_EQ(DB().PlayerActivityProxy->GetCurStepActivity(ActivityType::Zombie).size(), 4u);
  Run("tap CloseButton\nwait 1\ntap BeginBattleButton");
  Autoplayer(Drive()).PlayToBattle();
  EXPECT_EQ(Game::Stage()->CurStageId(), chapterId * 1000 + 1);
}

INSTANTIATE_TEST_SUITE_P(Chapters, LaterArrivalTest,
                         ::testing::Values(Arrival{1007, 1006012}, Arrival{1008, 1007012}, Arrival{1009, 1008010},
                                           Arrival{1010, 1009012}),
                         [](const auto& arrival) { return std::to_string(arrival.param.chapterId); });

}  // namespace
}  // namespace kestrow
