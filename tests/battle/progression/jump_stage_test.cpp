// Starting a chapter battle at a skip point: which one is offered, what a skip costs, and the day's count, in three
// time zones an hour before a local midnight.

#include <gmock/gmock.h>

#include "base/seam.h"
#include "battle/progression/player_jump_stage_proxy.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "data/save/kv_key.h"
#include "data/save/player_kv_proxy.h"
#include "support/game/before_midnight_test.h"
#include "support/game/player_data_test.h"
#include "support/game/video_stand_ins.h"

namespace kestrow {
namespace {

class JumpStageTest : public BeforeMidnightTest {
 protected:
  // The stage is written straight into the record, so the proxies have to start again to take it
  // up.
  void ReachStage(int stageId) {
    PlayerRecord().StageId = stageId;
    RestartProxies();
  }

  /// Pays for a skip on behalf of an asker that may go away; answers how many skips have been paid so far.
  int Skip(Tracked& asker) {
    // The asker goes along with the callback as its owner: once it is destroyed, the callback is
    // not run and the skip is not counted.
    Jump().DoJumpStage(1002, {&asker, [this] { ++mPaid; }});
    RunFrames(2);
    return mPaid;
  }

  static PlayerJumpStageProxy& Jump() { return *DB().PlayerJumpStageProxy; }

  // While the curtain is holding, a video stays unfinished until Release, which lets a test act in
  // the middle of it.
  VideoStandIns mVideos;
  int mPaid = 0;
};

// A skip point counts as soon as its stage is reached: 1002003 offers itself, 1002006 still offers
// it, and 1002009 offers 1002007. A chapter left behind keeps offering its last point, and 0 means
// that there is none.
TEST_P(JumpStageTest, TheFurthestSkipPointReachedInTheChapterIsOffered) {
  EXPECT_THAT(PlayerJumpStageProxy::GetChapterJumpPointList(1002), ::testing::ElementsAre(1002003, 1002007));
  EXPECT_THAT(PlayerJumpStageProxy::GetChapterJumpPointList(1001), ::testing::IsEmpty());
  const std::tuple<int, int, int> cases[] = {
      // reached stage, chapter, offered
      {1002002, 1002, 0}, {1002003, 1002, 1002003}, {1002006, 1002, 1002003}, {1002009, 1002, 1002007},
      {1002009, 1003, 0}, {1003001, 1002, 1002007}, {1003001, 1001, 0},
  };
  for (const auto& [reached, chapter, offered] : cases) {
    ReachStage(reached);
    EXPECT_EQ(PlayerJumpStageProxy::GetChapterJumpStage(chapter), offered) << reached << " " << chapter;
    EXPECT_EQ(Jump().CheckIsCanJumpStage(chapter), offered > 0) << reached << " " << chapter;
  }
  EXPECT_TRUE(PlayerJumpStageProxy::CheckStageIdIsHaveSavePoint(1002007));
  EXPECT_FALSE(PlayerJumpStageProxy::CheckStageIdIsHaveSavePoint(1002008));
  // An id that is in no table answers false instead of failing.
  EXPECT_FALSE(PlayerJumpStageProxy::CheckStageIdIsHaveSavePoint(99999999));
}

TEST_P(JumpStageTest, TheFirstSkipIsFreeLaterOnesCostAVideoAndALateVideoIsNotCounted) {
  ReachStage(1002003);
  // Shows minus hides: 1 while a video is awaited and 0 after it. Any other end value would mean
  // an unpaired event.
  int blockers = 0;
  Events().Register(EventName::EVENT_SHOW_OBSTRUCT_TOUCH, [&] { ++blockers; });
  Events().Register(EventName::EVENT_HIDE_OBSTRUCT_TOUCH, [&] { --blockers; });
  Tracked asker;
  // Held from the start, so the first skip could not be paid if it waited for a video.
  mVideos.curtain.isHolding = true;
  EXPECT_EQ(Skip(asker), 1) << "the first skip plays no video";
  EXPECT_EQ(DB().PlayerKVProxy->Get(KVKey::IsShowFirstJumpStage), "1");
  EXPECT_FALSE(PlayerJumpStageProxy::CheckIsFirstJumpStage());

  EXPECT_EQ(Skip(asker), 1) << "the second waits for its video";
  EXPECT_EQ(blockers, 1);
  mVideos.curtain.Release();
  RunFrames(2);
  EXPECT_EQ(mPaid, 2);
  EXPECT_EQ(blockers, 0);
  EXPECT_EQ(Jump().DailyJumpStageNum(), 2);

  {
    Tracked gone;
    // The asker is destroyed at the end of this block, while its video is still held, so the
    // release below finds nobody to pay.
    Skip(gone);
  }
  mVideos.curtain.Release();
  RunFrames(2);
  EXPECT_EQ(mPaid, 2);
  EXPECT_EQ(Jump().DailyJumpStageNum(), 2) << "a skip whose offer has gone is not taken";
  // The touch blocker has to go even though the skip is dropped, or the screen would stay blocked.
  EXPECT_EQ(blockers, 0);
}

TEST_P(JumpStageTest, TheDaysCountStartsAgainOnlyWhenTheProxiesStartOnALaterDay) {
  ReachStage(1002003);
  PlayerRecord().DailyJumpStageNum = AppConst::MaxDailyJumpStageNum;
  RestartProxies();
  EXPECT_FALSE(Jump().CheckIsCanJumpStage(1002)) << "the day's skips are spent";
  // The tests begin an hour before the local midnight, so this reaches the next day in each of the
  // zones.
  mEngine->SkipRealTime(3600);
  // More than a second of frames runs after midnight, and the spent count still stands until the
  // proxies restart.
  RunSeconds(1.1f);
  EXPECT_FALSE(Jump().CheckIsCanJumpStage(1002)) << "midnight alone starts nothing again";
  RestartProxies();
  EXPECT_EQ(Jump().DailyJumpStageNum(), 0);
  EXPECT_TRUE(Jump().CheckIsCanJumpStage(1002));
}

INSTANTIATE_TEST_SUITE_P(Zones, JumpStageTest, ::testing::ValuesIn(kThreeZones), ZoneName);

}  // namespace
}  // namespace kestrow
