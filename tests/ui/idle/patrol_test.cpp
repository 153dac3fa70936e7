/*
 * Tests the patrol tab, where a small battle plays by itself while a ladder shows the idle stages.
 * The fixture enters the hall, opens the tab and records each health event, from which a test can
 * count the hits an enemy took. Other tests read the ladder, the saved record and the skill, gear
 * and push-ahead windows, some of them again after leaving the tab or relaunching the game. The
 * long waits are there because the battle has to play itself out.
 */
#include <gmock/gmock.h>

#include "base/text/format.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "battle/idle/session/mini_enemy.h"
#include "battle/idle/session/mini_game.h"
#include "battle/idle/session/mini_game_play.h"
#include "battle/idle/session/mini_player.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/session/actors/game_level.h"
#include "core/language/language_util.h"
#include "data/save/client_data_manager.h"
#include "data/save/kv_key.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"
#include "engine/anim/animator.h"
#include "ui/hall/hall_fixture.h"
#include "ui/idle/income/idle_claim.h"
#include "ui/idle/strip/compare_equip_win.h"
#include "ui/idle/strip/kiss_boss_show_win.h"
#include "ui/idle/strip/mini_skill_detail_win.h"
#include "ui/idle/strip/quikly_kiss_boss_win.h"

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
    // Registered half a second after the tab opens, so earlier hits are missing from the list. The
    // hit counts rely on the first enemy not having been struck by then.
    Events().Register(EventName::EVENT_HP_PERCENT_MINI, [this](float hp, float, bool, MiniAIType type) {
      hits.push_back({hp, type});
    });
  }

  static PlayerMiniProxy& Mini() { return *DB().PlayerMiniProxy; }
  /// Hits until the first that leaves no health, of the enemies of that kind.
  int HitsToKill(MiniAIType type) const {
    // Counts only the first kill of the kind. With Normal 0.9, Boss 0.5, Normal 0 in the list,
    // Normal gives 2 and Boss gives -1, since no boss has fallen. Callers therefore wait for a
    // result above 0.
    int count = 0;
    for (const auto& [hp, kind] : hits) {
      if (kind != type) continue;
      ++count;
      if (hp <= 0) return count;
    }
    return -1;
  }

  // Hides the engine's Node inside this fixture, which is why the engine's type is written out as
  // kestrow::Node below.
  struct Node {
    std::string label;
    float x;
  };
  /// The ladder's shown nodes, from left to right.
  static std::vector<Node> Ladder() {
    std::vector<Node> nodes;
    for (const Ref<kestrow::Node>& node : Shown("StageLadder")->Find("Track/Nodes")->Children()) {
      // Inactive nodes remain among the children and would otherwise be listed as stages.
      if (node->IsActive())
        nodes.push_back({node->Find("StageText")->GetComponent<Text>()->GetText(), node->Position().x});
    }
    // The order of the children need not be the order on screen, so the position decides.
    std::ranges::sort(nodes, {}, &Node::x);
    return nodes;
  }
  static std::vector<std::string> Labels(const std::vector<Node>& nodes) {
    std::vector<std::string> labels;
    for (const Node& node : nodes) labels.push_back(node.label);
    return labels;
  }
  /// How the ladder names an idle stage.
  static std::string Label(int index) {
    const int stageId = Tables().CfgFangZhiStage.At(index).stageId;
    // Stage 1004010 becomes "4-10": 1004010 / 1000 is 1004, which leaves 4 after % 1000, and
    // 1004010 % 1000 is 10.
    return std::to_string(stageId / 1000 % 1000) + "-" + std::to_string(stageId % 1000);
  }
  static float TagX() { return Shown("StageLadder")->Find("CurrentTag")->Position().x; }

  struct Hit {
    float hp;
    MiniAIType type;
  };
  std::vector<Hit> hits;
};

TEST_F(PatrolTest, TheLadderShowsFiveStagesAndAfterAPushAheadSettlesWhereAFreshLayoutPutsIt) {
  std::vector<Node> nodes = Ladder();
  EXPECT_THAT(Labels(nodes), testing::ElementsAre(Label(1), Label(2), Label(3), Label(4), Label(5)));
  // With no stage before the first one, the current stage stands at the left end here and not in
  // the middle.
  EXPECT_NEAR(TagX(), nodes[0].x, 1) << "the tag stands over the current stage";
  EXPECT_TRUE(Shown("UnlockTag"));

  Drive().Wait(1);
  Run("tap AddBattleSpeedButton");
  ASSERT_TRUE(Drive().WaitFor([this] { return PlayerRecord().MiniStageIndex > 1; }, 30));
  const int end = PlayerRecord().MiniStageIndex;
  ASSERT_GE(end, 4) << "the jump crosses more than the two places before the middle";
  // Two more stages must follow the one reached; nearer to the end of the ladder the current stage
  // could not stand in the middle of five.
  ASSERT_LT(end, Mini().MaxIndex() - 2);
  // Gives the ladder time to finish sliding before its positions are taken.
  Drive().Wait(4);
  const std::vector<Node> slid = Ladder();
  EXPECT_THAT(Labels(slid),
              testing::ElementsAre(Label(end - 2), Label(end - 1), Label(end), Label(end + 1), Label(end + 2)));
  ASSERT_EQ(slid.size(), nodes.size());
  EXPECT_NEAR(TagX(), slid[2].x, 1) << "the current stage settles on the middle place";
  const bool isLocked = Mini().GetCurrentStageItem()->Status == MiniStageStatus::CurrentLock;
  EXPECT_EQ(static_cast<bool>(Shown("LockTag")), isLocked) << "the tag tells whether the new stage is open";
  EXPECT_EQ(static_cast<bool>(Shown("UnlockTag")), !isLocked);

  Run("tap OkButton\nwait 0.5");
  // Leaving the tab and coming back lays the ladder out anew, and the result must match the one it
  // slid to.
  Hall().JumpChildView(HallChildViewType::Chapter);
  Hall().JumpChildView(HallChildViewType::Task);
  Drive().Wait(0.5f);
  nodes = Ladder();
  EXPECT_EQ(Labels(nodes), Labels(slid));
  for (size_t i = 0; i < nodes.size(); ++i) EXPECT_NEAR(nodes[i].x, slid[i].x, 1) << "node " << i;
  EXPECT_NEAR(TagX(), nodes[2].x, 1);
}

TEST_F(PatrolTest, ANormalEnemyFallsOnTheTenthHitAndABossOnTheThirtiethWithItsGrantedRewardsShown) {
  ASSERT_TRUE(MiniGame::Session());
  ASSERT_TRUE(Drive().WaitFor([this] { return HitsToKill(MiniAIType::Normal) > 0; }, 60));
  // The recorded hits are never cleared, so this stays the count of the first normal enemy.
  EXPECT_EQ(HitsToKill(MiniAIType::Normal), 10);
  EXPECT_THAT(MiniPlayer::Role()->GetComponent<Animator>()->StateName(), testing::AnyOf("Aim", "StandFire"))
      << "the lent figure fights on his feet";

  // Moves the main line on, so that a boss may be challenged. The tab is then left and opened
  // again to take up the change.
  DB().PlayerChapterProxy->ChangeStageId(1004010);
  Hall().JumpChildView(HallChildViewType::Chapter);
  Hall().JumpChildView(HallChildViewType::Task);
  Drive().Wait(1);
  Run("tap ChallengeButton\nwait 1");
  EXPECT_TRUE(Mini().IsChallengeBoss());
  // The stage counts as reached when the boss fight begins, not when the boss falls.
  EXPECT_EQ(PlayerRecord().MiniStageIndex, 2);
  // Read at the start of the fight, to compare later with what the window shows after the kill.
  // The window must show this grant and not work out another.
  const std::vector<BaseItem> granted = KissBossShowWin::Granted();
  EXPECT_FALSE(granted.empty()) << "the boss pays as its fight begins";
  ASSERT_TRUE(Drive().WaitFor([] { return GetWindow<KissBossShowWin>()->IsActive(); }, 90));
  EXPECT_EQ(HitsToKill(MiniAIType::Boss), 30);
  ASSERT_EQ(GetWindow<KissBossShowWin>()->Rewards.size(), granted.size());
  EXPECT_EQ(GetWindow<KissBossShowWin>()->Rewards[0].id, granted[0].id);
  // Closes the reward window first, then takes the level-up that the new stage offers.
  Run("tap OkButton\nwait 0.5\ntap LevelUpButton\nwait 0.5");
  EXPECT_FALSE(Mini().IsNeedLevelUp());
  const int skill = Tables().CfgFangZhiStage.At(2).unlockSkill;
  EXPECT_EQ(Mini().GetSkillBySkillId(skill)->Level, 1);

  // The game quits and starts again on what it wrote, with proxies read back from the files.
  LaunchAndSignIn();
  Drive().Wait(0.5f);
  CloseSignIn();
  EXPECT_EQ(PlayerRecord().MiniStageIndex, 2);
  EXPECT_FALSE(Mini().IsNeedLevelUp());
  EXPECT_EQ(Mini().GetSkillBySkillId(skill)->Level, 1) << "the level-up is kept";
  Hall().JumpChildView(HallChildViewType::Task);
  Drive().Wait(0.5f);
  EXPECT_FALSE(Shown("LevelUpButton")) << "nor is it offered again";
}

TEST_F(PatrolTest, APushAheadEndsAndLowersItsBlockerEvenWhenTheTabChangesFirst) {
  Drive().Wait(1);
  Run("tap AddBattleSpeedButton");
  // Once the video has paid, the jump runs under the blocker.
  ASSERT_TRUE(Drive().WaitFor([this] { return PlayerRecord().MiniStageIndex > 1; }, 30));
  // Makes sure that the blocker was really up, as its absence further down would otherwise prove
  // nothing.
  EXPECT_TRUE(Drive().IsShown("ObstructTouchWin"));
  // The tab changes in the middle of the jump. The jump must still reach its end, because the
  // blocker would otherwise stay and swallow the touches.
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
  // The first minute lets the battle settle, so that the two baselines include what it normally
  // keeps around.
  Drive().Wait(60);
  const size_t actors = MiniGame::Level().Actors().size();
  const size_t live = Tracked::LiveCount();
  Drive().Wait(3600);
  // Allows for one more actor that happens to be present when the count is taken.
  EXPECT_LE(MiniGame::Level().Actors().size(), actors + 1);
  // The slack of 200 is small against 3600 seconds: an object left behind each second would go far
  // beyond it.
  EXPECT_LE(Tracked::LiveCount(), live + 200);
  for (int trip = 0; trip < 5; ++trip) {
    Hall().JumpChildView(HallChildViewType::Chapter);
    Drive().Wait(20);
    Hall().JumpChildView(HallChildViewType::Task);
    Drive().Wait(20);
  }
  // Compared with the baseline from before the hour, so what the hour and the trips leave behind
  // is added together.
  EXPECT_LE(MiniGame::Level().Actors().size(), actors + 1);
  EXPECT_LE(Tracked::LiveCount(), live + 200);
}

TEST_F(PatrolTest, TheSkillListShowsAnUnlearnedSkillAtItsFirstLevelAndAPassiveOneWithoutCoolDown) {
  Run("tap SkillDetailButton\nwait 0.5");
  ASSERT_TRUE(GetWindow<MiniSkillDetailWin>()->IsActive());
  const FangZhiSkillData& veteran = Tables().CfgFangZhiSkill.At(6);
  // The checks below only mean something for a passive skill not yet learned, so both are made
  // sure of first.
  ASSERT_FALSE(veteran.isManual);
  ASSERT_EQ(Mini().GetSkillBySkillId(6)->Level, 0);
  // The stored level is 0, but the list shows the skill as it will be when first learned.
  EXPECT_EQ(TextOf("SkillLevel6"), "Lv.1");
  EXPECT_TRUE(Shown("SkillLock6"));
  EXPECT_EQ(TextOf("SkillCD6"), "");
  // The rates are stored as fractions and shown as whole percentages: 0.05 would read "5".
  EXPECT_EQ(TextOf("SkillDesc6"), Format(LanguageUtil::GetLanguage(veteran.description),
                                         ToText(veteran.expBase * 100, "F0"), ToText(veteran.expAddition * 100, "F0")));
  EXPECT_NE(TextOf("SkillCD1"), "");
}

TEST_F(PatrolTest, TheAutoOfferListsOnlyTheLearnedManualSkills) {
  const auto& manual = Mini().ManualSkillMap();
  ASSERT_GE(manual.size(), 2u);
  // Makes sure of one learned and one unlearned skill at the front of the map; the offer must list
  // the first and leave out the second.
  ASSERT_GT(manual.begin()->second->Level, 0);
  ASSERT_EQ(std::next(manual.begin())->second->Level, 0);
  Run("tap AutoButton\nwait 0.5");
  EXPECT_EQ(TextOf("AutoSkillLevel1"), "Lv." + std::to_string(manual.begin()->second->Level));
  EXPECT_FALSE(Shown("AutoSkill2"));
}

TEST_F(PatrolTest, TheGearWindowRunsItsContinuationOnceAfterItCloses) {
  int runs = 0;
  GetWindow<CompareEquipWin>()->IsHaveNewEquip(false, [&runs] { ++runs; });
  // Whether there is new gear depends on the record, and the test holds either way. Without any,
  // the window stays closed and the continuation runs at once; with some, it waits for the close.
  const bool hasNew = PlayerMiniProxy::CompareNewEquip(false).has_value();
  EXPECT_EQ(GetWindow<CompareEquipWin>()->IsActive(), hasNew);
  EXPECT_EQ(runs, hasNew ? 0 : 1);
  if (hasNew) Run("wait 0.5\ntap CloseBtn\nwait 0.5");
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(GetWindow<CompareEquipWin>()->IsActive());
}

TEST_F(PatrolTest, ThePushAheadWindowReadsTheStoredRatesAndTakesABadOneAsTheCurrentStages) {
  const FangZhiStageData& now = Tables().CfgFangZhiStage.At(Mini().GetCurrentFangZhiIndex());
  // Stored per second and shown per hour: 0.25 * 3600 = 900. The exp text cannot be read as a
  // number, so the current stage's own rate stands in for it.
  DB().PlayerKVProxy->Set(KVKey::MiniGameBeforeAddSpeedRewards, "0.25");
  DB().PlayerKVProxy->Set(KVKey::MiniGameBeforeExpAddSpeedRewards, "not a number");
  GetWindow<QuiklyKissBossWin>()->Show();
  Drive().Wait(0.5f);
  EXPECT_EQ(TextOf("LastTimeGold"), IdleRateText(900));
  EXPECT_EQ(TextOf("LastTimeExp"), IdleRateText(now.dropExp * 3600));
  EXPECT_EQ(TextOf("CurrentGold"), IdleRateText(now.dropGold * 3600));
}

TEST_F(PatrolTest, ADamageNumberIsShortenedAsTheGameWritesAmounts) {
  struct Case {
    float damage;
    bool isHead;
    const char* text;  // a hit shows within 5 % of its damage
  };
  // Within 5 % a hit of 5000 shows between 4,750 and 5,250, hence a 4 or a 5 before the comma. The
  // large hit is written in thousands with at most one decimal.
  for (const Case c : {Case{19, false, "^19$"}, Case{5000, false, "^[45],[0-9]{3}$"},
                       Case{200000, true, "^(19|20)[0-9](\\.[0-9])?K$"}}) {
    Events().Trigger(EventName::EVENT_HP_PERCENT_MINI, 0.5f, c.damage, c.isHead, MiniAIType::Normal, std::string());
    // The newest number is the last child, so it is read right after the event, before the running
    // battle can add another.
    const Ref<kestrow::Node> number = Shown("HurtRoot")->Children().back();
    EXPECT_THAT(number->GetComponent<Text>()->GetText(), testing::MatchesRegex(c.text)) << c.damage;
  }
}

}  // namespace
}  // namespace kestrow
