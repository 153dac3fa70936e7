/*
 * Follows the stage through its events and shows its number, save point, waves and boss. A
 * mission's start sets the title and the music, and the first boss to appear opens the bar and the
 * warning. The flag mIsCreateBoss remembers that boss until the mission is complete, and both the
 * boss's entry and the music for his death depend on it. Wave events go to the step view, some
 * through a filter on the play mode and others directly.
 */
#include "ui/battle/hud/panels/stage_panel.h"

#include "base/text/format.h"
#include "battle/enemies/ai/ai_base.h"
#include "battle/enemies/enemy.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "core/language/language_util.h"
#include "core/sound/sound_manager.h"
#include "data/game_db.h"
#include "data/tables/enemy_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"

namespace kestrow {
namespace {

constexpr float kBossWarningTime = 2;
constexpr int kNearZeroSeconds = 10;

}  // namespace

KESTROW_COMPONENT(StagePanel);

// The step view's class is written with its namespace because the member EnemyStepView hides the
// type's name inside this class.
EventTable StagePanel::Handlers() {
  return {{EventName::EVENT_MISSION_START, {this, &StagePanel::OnMissionStart}},
          {EventName::EVENT_READY_MISSION, {this, &StagePanel::SetSavePointInfoView}},
          {EventName::EVENT_MISSION_COMPLETE, {this, &StagePanel::OnMissionComplete}},
          {EventName::EVENT_ENEMY_START, {this, &StagePanel::OnEnemyStart}},
          {EventName::EVENT_KILL_ENEMY, {this, &StagePanel::OnEnemyKilled}},
          {EventName::EVENT_ENEMY_GOTO_NEXT_STEP, {this, &StagePanel::OnGotoNextStep}},
          {EventName::EVENT_ENEMY_CUR_STEP_LEFT_SECONDS, {this, &StagePanel::OnLeftSeconds}},
          {EventName::EVENT_ENEMY_GOTO_BONUS_STEP, {EnemyStepView.Get(), &kestrow::EnemyStepView::ShowBonusStep}},
          {EventName::EVENT_ENEMY_STEP_FINISH, {EnemyStepView.Get(), &kestrow::EnemyStepView::HideAll}}};
}

void StagePanel::OnMissionStart() {
  const GamePlay& stage = *Game::Stage();
  const ChapterData& chapter = Tables().CfgChapter.At(stage.CurChapterId());
  // Both end stages belong to the chapter, hence the added 1: stages 11 to 20 make ten steps, and
  // the third reads "3/10".
  const std::string progress = fmt::format("{}/{}", stage.CurStep(), chapter.endStage - chapter.startStage + 1);
  StageText->SetText(Format(LanguageUtil::GetLanguage("Stage"), progress));
  Replay(StageRoot);

  if (stage.StageType() == StageType::Boss) {
    SoundManager::Instance().PlayBossGameBGM();
  } else if (stage.StageType() == StageType::Normal && stage.CurStep() == GameStartStep) {
    SoundManager::Instance().PlayNormalGameBGM();
  }
}

// Its clip fades it out again.
void StagePanel::SetSavePointInfoView() {
  // Hiding it first clears a view left from an earlier stage, and lets the clip start afresh if it
  // is shown again.
  SaveJumpPointInfoView.SetActive(false);
  if (!DB().PlayerBattleProxy->CheckIsShowSavePointInfoView()) return;
  SaveTextInfo->SetText(Format(LanguageUtil::GetLanguage("SavePointInfoView"), Game::Stage()->CurStep()));
  SaveJumpPointInfoView.SetActive(true);
}

void StagePanel::OnMissionComplete() {
  // Without this reset the next mission's boss would get neither bar nor warning.
  mIsCreateBoss = false;
  BossRoot.SetActive(false);
}

void StagePanel::OnEnemyStart(Enemy& enemy) {
  const AIBase& ai = *enemy.GetAI();
  const EnemyData& row = Tables().CfgEnemy.At(ai.GetDataID());
  // A further boss in the same mission is passed over, so the bar stays with the first.
  if (mIsCreateBoss || static_cast<EnemyType>(row.enemyType) != EnemyType::Boss) return;
  mIsCreateBoss = true;

  BossRoot.SetActive(true);
  BossHpView->Init(enemy.GetNode()->Name(), enemy.CurHp, ai.GetGUID(), enemy.GetNode(), EnemyType::Boss, row.hpLayer);
  HealthBarSingleManager::Ensure().ReplaceBossHPView(*BossHpView);
  BossWarning.SetActive(true);
  SoundManager::Instance().Play(SoundName::BossWarning);
  After(Seconds(kBossWarningTime), [this] { BossWarning.SetActive(false); });
}

void StagePanel::OnEnemyKilled(Ref<Node>, int, EBehurtType, EnemyType type) {
  // The event also comes for ordinary enemies, so the type is checked as well as the flag.
  if (mIsCreateBoss && type == EnemyType::Boss) SoundManager::Instance().PlayBossDeadGameBGM();
}

void StagePanel::OnGotoNextStep(int step, int stepCount) {
  const GamePlayMode mode = Game::Stage()->PlayMode();
  const bool isTimed = GamePlayModeUtil::IsTimeLimit(mode);
  // Modes that are neither timed nor Zombie show no waves.
  if (!isTimed && mode != GamePlayMode::Zombie) return;
  // The last wave has a display of its own: step 5 of 5 comes here, step 4 of 5 goes on below.
  if (step == stepCount) return EnemyStepView->ShowLastStep();
  EnemyStepView->ShowStep(step, stepCount, isTimed);
}

void StagePanel::OnLeftSeconds(int seconds) {
  if (!GamePlayModeUtil::IsTimeLimit(Game::Stage()->PlayMode())) return;
  // The flag is true from 10 seconds down; at 11 it is still false.
  EnemyStepView->SetLeftTime(seconds, seconds <= kNearZeroSeconds);
}

}  // namespace kestrow
