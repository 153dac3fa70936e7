// The lessons that arriving at a chapter of the main line starts, played by touch from a record saved at the end of
// the chapter before, with the tutorials that came earlier behind it.

#include "base/json/json.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "data/activity/player_activity_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/kv_key.h"
#include "data/save/player_kv_proxy.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/scenarios.h"
#include "support/game/driven_test.h"

namespace kestrow {
namespace {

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
    StartAsVeteran(mOptions, endStage);
    LaunchAndSignIn();
    Drive().Until("HallWin");
    Drive().Wait(1);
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

}  // namespace
}  // namespace kestrow
