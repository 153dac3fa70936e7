#include "battle/idle/progression/player_mini_proxy.h"
#include "battle/idle/session/mini_enemy.h"
#include "battle/idle/session/mini_game.h"
#include "battle/idle/session/mini_game_play.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/session/actors/game_level.h"
#include "data/save/client_data_manager.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"
#include "ui/hall/hall_fixture.h"
#include "ui/idle/strip/kiss_boss_show_win.h"

namespace kestrow {
namespace {

/// A veteran who has reached the clinic, where the patrol opens, on its tab.
class PatrolTest : public HallFixture {
 protected:
  void SetUp() override {
    Enter(1004001);
    CloseSignIn();
    Hall().JumpChildView(HallChildViewType::Task);
    Drive().Wait(0.5f);
    Events().Register(EventName::EVENT_HP_PERCENT_MINI, [this](float hp, float, bool, MiniAIType type) {
      hits.push_back({hp, type});
    });
  }

  static PlayerMiniProxy& Mini() { return *DB().PlayerMiniProxy; }
  /// Hits until the first that leaves no health, of the enemies of that kind.
  int HitsToKill(MiniAIType type) const {
    int count = 0;
    for (const auto& [hp, kind] : hits) {
      if (kind != type) continue;
      ++count;
      if (hp <= 0) return count;
    }
    return -1;
  }

  struct Hit {
    float hp;
    MiniAIType type;
  };
  std::vector<Hit> hits;
};

TEST_F(PatrolTest, ANormalEnemyFallsOnTheTenthHitAndABossOnTheThirtiethWithItsGrantedRewardsShown) {
  ASSERT_TRUE(MiniGame::Session());
  ASSERT_TRUE(Drive().WaitFor([this] { return HitsToKill(MiniAIType::Normal) > 0; }, 60));
  EXPECT_EQ(HitsToKill(MiniAIType::Normal), 10);

  DB().PlayerChapterProxy->ChangeStageId(1004010);
  Hall().JumpChildView(HallChildViewType::Chapter);
  Hall().JumpChildView(HallChildViewType::Task);
  Drive().Wait(1);
  Run("tap ChallengeButton\nwait 1");
  EXPECT_TRUE(Mini().IsChallengeBoss());
  EXPECT_EQ(PlayerRecord().MiniStageIndex, 2);
  const std::vector<BaseItem> granted = KissBossShowWin::Granted();
  EXPECT_FALSE(granted.empty()) << "the boss pays as its fight begins";
  ASSERT_TRUE(Drive().WaitFor([] { return GetWindow<KissBossShowWin>()->IsActive(); }, 90));
  EXPECT_EQ(HitsToKill(MiniAIType::Boss), 30);
  ASSERT_EQ(GetWindow<KissBossShowWin>()->Rewards.size(), granted.size());
  EXPECT_EQ(GetWindow<KissBossShowWin>()->Rewards[0].id, granted[0].id);
  Run("tap OkButton\nwait 0.5\ntap LevelUpButton\nwait 0.5");
  EXPECT_FALSE(Mini().IsNeedLevelUp());
  EXPECT_EQ(Mini().GetSkillBySkillId(Tables().CfgFangZhiStage.At(2).unlockSkill)->Level, 1);
}

TEST_F(PatrolTest, APushAheadEndsAndLowersItsBlockerEvenWhenTheTabChangesFirst) {
  Drive().Wait(1);
  Run("tap AddBattleSpeedButton");
  // Once the video has paid, the jump runs under the blocker.
  ASSERT_TRUE(Drive().WaitFor([this] { return PlayerRecord().MiniStageIndex > 1; }, 30));
  EXPECT_TRUE(Drive().IsShown("ObstructTouchWin"));
  Hall().JumpChildView(HallChildViewType::Chapter);
  Drive().Wait(5);
  EXPECT_FALSE(Drive().IsShown("ObstructTouchWin"));
  EXPECT_GT(PlayerRecord().MiniStageIndex, 1) << "it jumped ahead to where the main line stands";
  EXPECT_FALSE(Mini().IsNeedLevelUp());
  ASSERT_TRUE(GetWindow<KissBossShowWin>()->IsActive());
  Run("tap OkButton\nwait 0.5");
  Hall().JumpChildView(HallChildViewType::Task);
  Drive().Wait(30);
  EXPECT_TRUE(MiniGame::Session()->GetCurrentEnemy()) << "the patrol went on";
}

TEST_F(PatrolTest, AnHourOnTheTabAndTheTripsAwayLeaveNothingBehind) {
  Drive().Wait(60);
  const size_t actors = MiniGame::Level().Actors().size();
  const size_t live = Tracked::LiveCount();
  Drive().Wait(3600);
  EXPECT_LE(MiniGame::Level().Actors().size(), actors + 1);
  EXPECT_LE(Tracked::LiveCount(), live + 200);
  for (int trip = 0; trip < 5; ++trip) {
    Hall().JumpChildView(HallChildViewType::Chapter);
    Drive().Wait(20);
    Hall().JumpChildView(HallChildViewType::Task);
    Drive().Wait(20);
  }
  EXPECT_LE(MiniGame::Level().Actors().size(), actors + 1);
  EXPECT_LE(Tracked::LiveCount(), live + 200);
}

}  // namespace
}  // namespace kestrow
