/*
 * Presents a finished run and replays the exp gained in it. OnShow writes the results, sets the
 * bar to the exp from before the battle, and saves. The message OnAni1 starts the bar; each level
 * gained opens the level-up window, whose callback starts the bar again, until the player's real
 * exp is reached. The last animation follows, OnAni2 unlocks the close button, and hiding the
 * window goes to the hall.
 */
#include "ui/battle/popups/settlement_win.h"

#include "base/random.h"
#include "base/rounding.h"
#include "base/text/format.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/session/entry/game_play_serializer.h"
#include "battle/session/game.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/sound/sound_manager.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "engine/anim/animator.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets.h"
#include "ui/battle/popups/level_up_win.h"
#include "ui/hall/top_bar/top_player_info_win.h"

namespace kestrow {
namespace {

constexpr int kLastTrainingStep = 10;
// Counted per frame and not per second: an empty bar takes about 50 frames to fill.
constexpr float kSliderStepPerFrame = 0.02f;

constexpr float kHighestPowerRatio = 1.5f;
constexpr float kFirstFinishFactor = 0.65f;
constexpr float kReplayFactor = 0.5f;
constexpr float kPoorGradeFrom = 0.3f;
constexpr float kPoorGradeTo = 0.5f;

/// How far through its level the player is; the top level counts as full.
float ShareOf(const LogicUtil::ExpResult& level) {
  // The top level is answered first, so its `nextLevelExp` is never divided by. Elsewhere 30 of
  // 120 exp gives 0.25.
  return level.isMaxLevel ? 1 : (level.exp / level.nextLevelExp).ToFloat();
}

}  // namespace

struct SettlementBhvr : UIBehavior {
  // The messages steer the window by name: the first lets the exp bar run, the second makes the
  // close button usable.
  void OnMessage(const Message& message) override {
    UIBehavior::OnMessage(message);
    if (message.name == "OnAni1") OnAni1();
    if (message.name == "OnAni2") CloseButton->SetInteractable(true);
  }

  Widget<Animator> Ani{this, ""};
  Widget<Image> TitleRibbon{this, "TitleRibbon"};
  Widget<Image> Emblem{this, "Emblem"};
  Widget<Node> Glory{this, "Glory"};
  Widget<Text> ChapterTitelText{this, "ChapterTitelText"};
  Widget<Text> ChapterText{this, "ChapterText"};
  Widget<Text> StageText{this, "StageText"};
  Widget<Text> ExpAddInfoText{this, "ExpAddInfoText"};
  Widget<Node> NewRecordCanvasGroup{this, "NewRecordCanvasGroup"};
  Widget<Text> StepOverText{this, "StepOverText"};
  Widget<LoopList> RewardScrollRect{this, "RewardScrollRect"};
  Widget<Node> NoRewards{this, "NoRewards"};
  Widget<Slider> LevelSlider{this, "LevelSlider"};
  Widget<Text> LevelText{this, "LevelText"};
  Widget<Button> CloseButton{this, "CloseButton"};
  /// The results are all there, and the exp bar may start.
  Action OnAni1;
};

KESTROW_COMPONENT(SettlementBhvr);
KESTROW_WINDOW(SettlementWin, Settlement);

double SettlementWin::Grade(float stagePower, float playerPower, float progress, bool wasFinishedBefore) {
  // A player power of 0 takes the cap instead of a division. The cap also keeps a far stronger
  // stage from raising the grade without limit.
  const float ratio = playerPower > 0 ? std::min(stagePower / playerPower, kHighestPowerRatio) : kHighestPowerRatio;
  // At equal power, a whole chapter gives 65 if it had not been finished before and 50 on a
  // replay. Half a chapter at the first try gives 0.325, which is under 0.5 and is replaced by a
  // random grade. At the cap a whole chapter comes to about 97.5 before rounding.
  float grade = ratio * (progress * (wasFinishedBefore ? kReplayFactor : kFirstFinishFactor));
  if (grade < kPoorGradeTo) grade = SharedRandom().Range(kPoorGradeFrom, kPoorGradeTo);
  return RoundHalfEven(static_cast<double>(grade) * 100);
}

void SettlementWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add(this, &SettlementWin::Hide);
  mUIRes()->OnAni1 = {this, &SettlementWin::ShowSliderAni};
}

void SettlementWin::OnShow() {
  // The battle may have left the clock slowed or stopped, and the window should not depend on
  // that.
  Time::SetScale(1);
  Window::OnShow();
  WriteResult();
  SetSlider();
  // Stands before the save, so that a tutorial step completed here can be saved with the rewards.
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Train, kLastTrainingStep);
  // The rewards reach the disk before the battle that earned them leaves it.
  ClientDataManager::Instance().SaveClientData();
  GamePlaySerializer::Clear();
}

void SettlementWin::OnHide() {
  Window::OnHide();
  // Tied to hiding and not to the button, so the hall follows however the window is closed.
  Game::GotoHall();
}

void SettlementWin::WriteResult() {
  SettlementBhvr& view = *mUIRes();
  const PlayerBattleProxy& run = *DB().PlayerBattleProxy;
  const BattleResultInfo& result = run.LastBattleResultInfo;

  const bool isWon = run.IsFinishChapter();
  view.ChapterTitelText->SetText(isWon ? LanguageUtil::GetLanguage("ChapterFinish")
                                       : LanguageUtil::GetLanguage("GameOver"));
  view.TitleRibbon->SetPicture(isWon ? "ui/ribbon-primary" : "ui/ribbon-neutral");
  view.Emblem->SetGray(!isWon);
  view.Glory.SetActive(isWon);
  view.ChapterText.SetActive(result.CurChapterId != AppConst::TrainChapterId);
  view.ChapterText->SetText(
      Format(LanguageUtil::GetLanguage("ChapterNumber"), LogicUtil::GetShowChapterByChapterId(result.CurChapterId)));
  view.StageText->SetText(Format(LanguageUtil::GetLanguage("Stage"), result.CurStep));
  view.ExpAddInfoText.SetActive(result.ExtraExp > 0);
  view.ExpAddInfoText->SetText(Format(LanguageUtil::GetLanguage("OrnamentAdd_01"), result.ExtraExp));
  view.NewRecordCanvasGroup.SetActive(result.isNewRecord);

  const ChapterData& chapter = Tables().CfgChapter.At(result.CurChapterId);
  // Both end stages count, hence the + 1: stages 11 to 20 are 10, and step 5 of them gives 0.5.
  // The casts keep the division from being cut to a whole number.
  const float progress =
      static_cast<float>(result.CurStep) / static_cast<float>(chapter.endStage - chapter.startStage + 1);
  const double grade = Grade(Tables().CfgChapterStage.At(result.CurStageId).fightingPower,
                             DB().PlayerEquipProxy->GetActorAbility(), progress, result.curChapterIsFinishBefore);
  view.StepOverText->SetText(Format(LanguageUtil::GetLanguage("PerformGrade"), grade));

  view.RewardScrollRect->ShowRows(run.GetDropItemList(false));
  view.NoRewards.SetActive(view.RewardScrollRect->Count() == 0);
}

void SettlementWin::SetSlider() {
  // The player's own exp already includes the gain, so the bar starts from the total of before and
  // catches up.
  mCurExp = DB().PlayerBattleProxy->ExpBeforeBattle();
  const LogicUtil::ExpResult before = LogicUtil::ComputeLevelByExp(mCurExp);
  mUIRes()->LevelText->SetText(std::to_string(before.level));
  mUIRes()->LevelSlider->SetValue(ShareOf(before));
  // At the top level there is nothing to fill, so the bar's animation is skipped and the final
  // view comes at once.
  if (before.isMaxLevel) return ShowSettlementFinalView();
  mUIRes()->Ani->Play("LevelFinish");
}

void SettlementWin::ShowSliderAni() { mUIRes()->StartRoutine(PlaySliderAni()); }

// One level's worth: up to the end of the level, or as far as the player has come in it.
Routine SettlementWin::PlaySliderAni() {
  const Ref<Slider> bar = mUIRes()->LevelSlider;
  const LogicUtil::ExpResult from = LogicUtil::ComputeLevelByExp(mCurExp);
  const LogicUtil::ExpResult now = LogicUtil::ComputeLevelByExp(DB().PlayerBaseProxy->Exp());
  // Several levels may have been gained, but one pass plays just one of them; the next pass starts
  // from the advanced `mCurExp`.
  const bool isLevelUp = now.level > from.level;
  const float end = isLevelUp ? 1 : ShareOf(now);

  mUIRes()->LevelText->SetText(std::to_string(from.level));
  bar->SetValue(ShareOf(from));
  while (bar->Value() < end) {
    co_await NextFrame();
    // The last step is cut to `end`, so the bar stops exactly there and the loop ends. A bar that
    // is already at its end waits for no frame.
    bar->SetValue(std::min(bar->Value() + kSliderStepPerFrame, end));
  }

  if (isLevelUp) {
    // Moves the total to the very start of the next level: with 40 of 100 exp, 60 are added, and
    // the next pass begins with an empty bar.
    mCurExp += from.nextLevelExp - from.exp;
    ShowLevelUp(static_cast<int>(from.level));
  } else {
    ShowSettlementFinalView();
  }
}

void SettlementWin::ShowLevelUp(int level) {
  // Closing the level-up window runs this and starts the next pass. The two levels passed below
  // always differ, so that window does open and the chain is not broken.
  const Action goOn{mUIRes(), [this] { ShowSliderAni(); }};
  GetWindow<TopPlayerInfoWin>()->Show(
      [level, goOn](UIWindow&) { GetWindow<LevelUpWin>()->ShowByPrevLevel(level, level + 1, goOn); });
}

void SettlementWin::ShowSettlementFinalView() {
  mUIRes()->Ani->Play("LevelFinish02");
  SoundManager::Instance().Play(SoundName::Settlement);
}

}  // namespace kestrow
