/*
 * Checks how the idle stage index and the skill levels move together, and how skills are cast,
 * cool down and add their bonuses. A boss challenge moves the index when it begins, but the new
 * stage's level-up falls due at its end and is counted in a separate step. Restarted proxies have
 * to arrive at the same levels from the saved record, so many tests compare levels before and
 * after a restart. The skill tests set the index to 8 first, where the skills they need are
 * learned.
 */
#include "battle/idle/progression/player_mini_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/config/app_const.h"
#include "core/util/date_time_util.h"
#include "data/save/client_data_manager.h"
#include "data/tables/idle_rows.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

class IdleProgressionTest : public PlayerDataTest {
 protected:
  static PlayerMiniProxy& Mini() { return *DB().PlayerMiniProxy; }
  static double Now() { return DateTimeUtil::GetTimeNow(); }
  static int SkillOf(int index) { return Tables().CfgFangZhiStage.At(index).unlockSkill; }
  static int LevelOf(int skillId) {
    // A missing skill gives -1, which keeps it apart from a skill that is there at level 0.
    const MiniSkillItem* skill = Mini().GetSkillBySkillId(skillId);
    return skill ? skill->Level : -1;
  }
  /// Every skill's level, in the table's order.
  static std::vector<int> Levels() {
    std::vector<int> levels;
    for (const auto& [id, row] : Tables().CfgFangZhiSkill.Dic) levels.push_back(LevelOf(id));
    return levels;
  }
  /// Opens the idle stages up to `index` by moving the main line beyond them.
  static void ReachBeyond(int index) {
    // One past the stage's own main-line id, because an idle stage opens when the main line is
    // beyond it and not when it is level with it.
    DB().PlayerChapterProxy->ChangeStageId(Tables().CfgFangZhiStage.At(index).stageId + 1);
  }
  static DoSkillResult Cast(int skillId) {
    // The answer is read as soon as TryDoSkill returns, so a result that came later would be seen
    // here as None.
    DoSkillResult answer = DoSkillResult::None;
    Mini().TryDoSkill(skillId, [&answer](DoSkillResult result) { answer = result; });
    return answer;
  }
};

TEST_F(IdleProgressionTest, ABossChallengeMovesOnAtOnceAndItsLevelUpIsKeptAcrossARestart) {
  ReachBeyond(3);
  int stageChanges = 0;
  int begins = 0;
  Events().Register(EventName::EVENT_MINI_STAGE_CHANGE, [&stageChanges] { ++stageChanges; });
  Events().Register(EventName::EVENT_MINI_CHALLENGE_BEGIN, [&begins] { ++begins; });
  const std::vector<int> before = Levels();

  Mini().BeginChallenge();
  Mini().BeginChallenge();
  EXPECT_EQ(PlayerRecord().MiniStageIndex, 2);
  EXPECT_EQ(Mini().GetCurrentFangZhiIndex(), 2);
  EXPECT_EQ(stageChanges, 1);
  EXPECT_EQ(begins, 1) << "a second start while the boss lives does nothing";
  EXPECT_TRUE(Mini().IsChallengeBoss());
  EXPECT_EQ(Levels(), before) << "the new stage's skill waits for the level-up";

  Events().Trigger(EventName::EVENT_MINI_CHALLENGE_FINISH);
  EXPECT_FALSE(Mini().IsChallengeBoss());
  EXPECT_TRUE(Mini().IsNeedLevelUp());
  // The index already says 2 while its level-up is still due. A restart that took the levels from
  // the index alone would count that level-up too early, and then again when it is given.
  RestartProxies();
  EXPECT_EQ(Levels(), before) << "a level-up due is not counted by a restart";

  const int levelBefore = LevelOf(SkillOf(2));
  Mini().AddCurrentIndexSkillLevel();
  EXPECT_FALSE(Mini().IsNeedLevelUp());
  EXPECT_EQ(LevelOf(SkillOf(2)), levelBefore + 1);
  const std::vector<int> after = Levels();
  DB().Serialize();
  RestartProxies();
  EXPECT_EQ(Levels(), after);
  EXPECT_EQ(PlayerRecord().MiniStageIndex, 2);
}

TEST_F(IdleProgressionTest, AMainBattleEndsAChallengeWithItsLevelUpDue) {
  ReachBeyond(2);
  // The first battle begins with no challenge running and must not make a level-up due. The second
  // one cuts a running challenge short and leaves the same state as a finished one.
  Events().Trigger(EventName::EVENT_BATTLE_BEGIN, 1001);
  EXPECT_FALSE(Mini().IsNeedLevelUp()) << "no challenge ran";
  Mini().BeginChallenge();
  Events().Trigger(EventName::EVENT_BATTLE_BEGIN, 1001);
  EXPECT_FALSE(Mini().IsChallengeBoss());
  EXPECT_TRUE(Mini().IsNeedLevelUp());
}

TEST_F(IdleProgressionTest, AChallengeAtTheLastStageMakesNoLevelUpDueSoLevelsMatchARestart) {
  const int last = Mini().MaxIndex();
  // At the last stage the index has nowhere to go. A level-up granted there would be lost on a
  // restart, because no stage in the record accounts for it.
  PlayerRecord().MiniStageIndex = last;
  DB().PlayerChapterProxy->SetPassAllEasyChapter();
  RestartProxies();
  const std::vector<int> levels = Levels();
  Mini().BeginChallenge();
  Events().Trigger(EventName::EVENT_MINI_CHALLENGE_FINISH);
  EXPECT_EQ(PlayerRecord().MiniStageIndex, last);
  EXPECT_FALSE(Mini().IsNeedLevelUp());
  RestartProxies();
  EXPECT_EQ(Levels(), levels);
}

TEST_F(IdleProgressionTest, AQuickChallengeLandsBeyondTheMainLineAndRaisesEveryStageCrossed) {
  PlayerRecord().MiniStageIndex = 2;
  RestartProxies();
  ReachBeyond(5);
  // Stage 6 stands for a main-line stage not reached yet.
  ASSERT_GT(Tables().CfgFangZhiStage.At(6).stageId, DB().PlayerChapterProxy->EasyStageId());
  // The furthest boss is one stage past those already open: with 5 open it is 6. The end of the
  // ladder limits it, as the last check shows.
  EXPECT_EQ(Mini().GetCanChallengeBossMaxIndex(), 6);
  std::map<int, int> raised;
  // Several of the stages 3 to 6 may raise the same skill, so the raises are counted per skill and
  // compared as a sum.
  for (int index = 3; index <= 6; ++index) ++raised[SkillOf(index)];
  std::map<int, int> before;
  for (const auto& [skill, count] : raised) before[skill] = LevelOf(skill);

  Mini().BeginQuicklyChallenge();
  EXPECT_EQ(PlayerRecord().MiniStageIndex, 6);
  EXPECT_FALSE(Mini().IsNeedLevelUp());
  for (const auto& [skill, count] : raised) EXPECT_EQ(LevelOf(skill), before[skill] + count) << skill;
  const std::vector<int> levels = Levels();
  RestartProxies();
  EXPECT_EQ(Levels(), levels);

  DB().PlayerChapterProxy->ChangeStageId(Tables().CfgFangZhiStage.At(Mini().MaxIndex()).stageId);
  EXPECT_EQ(Mini().GetCanChallengeBossMaxIndex(), Mini().MaxIndex());
}

TEST_F(IdleProgressionTest, ACastOpensRunsAndCoolsDownAndRefusesWhatCannotStart) {
  PlayerRecord().MiniStageIndex = 8;
  RestartProxies();
  const std::vector<int> manual = {1, 2, 3, 4};
  for (const int id : manual) ASSERT_GE(LevelOf(id), 1) << id;
  const FangZhiSkillData& row = Tables().CfgFangZhiSkill.At(2);
  std::vector<std::pair<int, int>> changes;
  Events().Register(EventName::EVENT_MINI_SKILL_CHANGE,
                    [&changes](int id, int kind) { changes.emplace_back(id, kind); });

  EXPECT_EQ(Cast(2), DoSkillResult::Success);
  const MiniSkillItem& skill = *Mini().GetSkillBySkillId(2);
  EXPECT_TRUE(skill.IsBeginning());
  EXPECT_EQ(Mini().GetRunningManualSkill(), std::vector<int>{2});
  EXPECT_EQ(Cast(3), DoSkillResult::Beginning) << "no other skill during the opening";
  // The opening lasts groupcd seconds, and the extra 0.1 puts the clock safely past its end. The
  // waits below add up to the duration and then to the cooldown, each still 0.1 past the change.
  RunSeconds(row.groupcd + 0.1f);
  EXPECT_TRUE(skill.IsRunning());
  EXPECT_EQ(Cast(2), DoSkillResult::SelfCD);
  EXPECT_GT(Mini().GetTimeNowSkillAddition()[3], 0.f);
  RunSeconds(row.duration - row.groupcd);
  EXPECT_FALSE(skill.IsActive());
  EXPECT_TRUE(skill.IsCDing());
  EXPECT_EQ(Mini().GetTimeNowSkillAddition()[3], 0.f);
  // The cooldown runs from the cast and not from the end of the effect, so when the effect ends
  // the share left is 1 - duration / cd.
  EXPECT_NEAR(skill.GetCDRatio(), 1 - row.duration / row.cd, 0.02);
  RunSeconds(row.cd - row.duration);
  EXPECT_FALSE(skill.IsCDing());
  // One cast raises two changes, kind 1 and then kind 2. The refused casts in between raise none.
  EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 1}, {2, 2}}), changes);
}

TEST_F(IdleProgressionTest, TheBonusesSumTheActiveManualSkillsAndEveryPassiveOne) {
  PlayerRecord().MiniStageIndex = 8;
  RestartProxies();
  const auto current = [](int id, int slot) { return Mini().GetSkillBySkillId(id)->CurrentSkillAddition[slot]; };
  EXPECT_FLOAT_EQ(Mini().GetPassivitySkillAddition()[0], current(5, 0));
  EXPECT_FLOAT_EQ(Mini().GetTimeNowSkillAddition()[0], current(5, 0)) << "manual skills count only while active";
  // The automatic total takes in skill 2 although nobody has cast it, while the current total
  // above leaves it out.
  EXPECT_FLOAT_EQ(Mini().GetAutoSkillAddition()[0], current(5, 0) + current(2, 0));
  EXPECT_EQ(Mini().GetBoomAddition(), 0.f);
  ASSERT_EQ(Cast(4), DoSkillResult::Success);
  EXPECT_FLOAT_EQ(Mini().GetBoomAddition(), current(4, 2));
  EXPECT_EQ(Mini().GetWeaponAddition(), 0.f) << "the grenade's damage is its own";
}

TEST_F(IdleProgressionTest, TheAutomaticModeCastsInTurnAndResumesAfterARestart) {
  PlayerRecord().MiniStageIndex = 8;
  RestartProxies();
  std::vector<int> cast;
  Events().Register(EventName::EVENT_MINI_SKILL_CHANGE, [&cast](int id, int kind) {
    if (kind == 1) cast.push_back(id);
  });
  Mini().BeginAuto(0);
  const double end = Mini().AutoSkillEndTime();
  EXPECT_NEAR(end, Now() + AppConst::MiniSkillAutoDuration, 0.01);
  EXPECT_TRUE(Mini().IsAuto());
  EXPECT_EQ(Mini().GetTimeNowSkillAddition()[3], 0.f) << "no speed in the automatic mode";
  RunSeconds(12);
  ASSERT_GE(cast.size(), 3u);
  EXPECT_EQ(cast[0], 1);
  EXPECT_EQ(cast[1], 2);

  DB().Serialize();
  // The end is a point in time and not a time left, so 1000 seconds later and after a restart it
  // has to be the same.
  DateTimeUtil::SetGameBeginRealTime(Now() + 1000);
  RestartProxies();
  EXPECT_TRUE(Mini().IsAuto());
  EXPECT_NEAR(Mini().AutoSkillEndTime(), end, 0.01);
  cast.clear();
  RunSeconds(3);
  EXPECT_FALSE(cast.empty()) << "the rotation resumed";

  // An end stored further ahead than the mode lasts is cut to its length, and kept so.
  PlayerRecord().AutoSkillEndTime = Now() + 10 * AppConst::MiniSkillAutoDuration;
  RestartProxies();
  EXPECT_NEAR(PlayerRecord().AutoSkillEndTime, Now() + AppConst::MiniSkillAutoDuration, 0.01);

  bool isEnded = false;
  Events().Register(EventName::EVENT_MINI_AUTO_END, [&isEnded] { isEnded = true; });
  DB().Serialize();
  // One second past the longest end the record can hold after the cut, so the restart finds the
  // mode already over.
  DateTimeUtil::SetGameBeginRealTime(Now() + AppConst::MiniSkillAutoDuration + 1);
  RestartProxies();
  EXPECT_FALSE(Mini().IsAuto());
  EXPECT_FALSE(isEnded) << "an ended mode does not start again";
}

}  // namespace
}  // namespace kestrow
