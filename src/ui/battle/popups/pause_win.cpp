/*
 * Shows the state of a paused run and offers three ways on: resume, quit, or switch vibration.
 * OnShow reads everything afresh from the battle proxy each time the window opens. The stage stays
 * paused while the window is up, so the handlers that leave it must see to it that the stage goes
 * on, directly or through the question that an activity asks first.
 */
#include "ui/battle/popups/pause_win.h"

#include "base/text/format.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "core/language/language_util.h"
#include "core/sound/sound_manager.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "engine/ui/widgets.h"
#include "ui/common/windows/message_close_win.h"

namespace kestrow {
namespace {

void ContinueStage() {
  // Does nothing if there is no stage, so it can also serve as a plain callback for a dialog.
  if (GamePlay* stage = Game::Stage()) stage->Continue();
}

void QuitRun() {
  // The pause is lifted before the run is ended, so the quit does not begin on a stopped stage.
  ContinueStage();
  DB().PlayerBattleProxy->QuitBatlle(BattleQuitType::PauseQuit);
}

}  // namespace

struct PauseBhvr : UIBehavior {
  Widget<Button> ContinueButton{this, "ContinueButton"};
  Widget<Button> ExitButton{this, "ExitButton"};
  Widget<Button> ShakeButton{this, "ShakeButton"};
  Widget<Text> ShakeText{this, "ShakeText"};
  Widget<LoopList> DropRewardScrollRect{this, "DropRewardScrollRect"};
  Widget<LoopList> SkillScrollRect{this, "SkillScrollRect"};
  Widget<Node> NoRewards{this, "NoRewards"};
  Widget<Node> NoSkills{this, "NoSkills"};
  Widget<Text> AchieveStepText{this, "AchieveStepText"};
  Widget<Slider> ExpSlider{this, "ExpSlider"};
  Widget<Text> BattleLevel{this, "BattleLevel"};
};

KESTROW_COMPONENT(PauseBhvr);
KESTROW_WINDOW(PauseWin, Pause);

EventTable PauseWin::ListenEvents() {
  // This way out does not resume the stage, unlike the continue button.
  return {{EventName::EVENT_LOADING_START, [this] { ForceHide(); }}};
}

void PauseWin::OnSetBehavior() {
  mUIRes()->ContinueButton->OnClick.Add(this, &PauseWin::OnClickContinue);
  mUIRes()->ExitButton->OnClick.Add(this, &PauseWin::OnClickExit);
  mUIRes()->ShakeButton->OnClick.Add(this, &PauseWin::OnClickShake);
}

void PauseWin::OnShow() {
  Window::OnShow();
  PauseBhvr& view = *mUIRes();
  PlayerBattleProxy& run = *DB().PlayerBattleProxy;

  view.SkillScrollRect->ShowRows(run.GetSkillSelectIdList());
  // The count is read after the rows are set, so the placeholder appears exactly when the list is
  // empty.
  view.NoSkills.SetActive(view.SkillScrollRect->Count() == 0);
  view.DropRewardScrollRect->ShowRows(run.GetDropItemList(false));
  view.NoRewards.SetActive(view.DropRewardScrollRect->Count() == 0);

  view.AchieveStepText->SetText(std::to_string(run.GetCurStep()));
  view.ExpSlider->SetValue(run.GetBattleExpSliderValue(run.BattleLevel(), run.BattleExp()));
  view.BattleLevel->SetText(Format(LanguageUtil::GetLanguage("PauseBattleLevel"), run.BattleLevel()));
  WriteShakeText();
}

void PauseWin::WriteShakeText() {
  const bool isOn = SoundManager::Instance().CanPlayShakeEffect();
  mUIRes()->ShakeText->SetText(isOn ? LanguageUtil::GetLanguage("VibrationOn")
                                    : LanguageUtil::GetLanguage("VibrationOff"));
}

void PauseWin::OnClickShake() {
  SoundManager::Instance().ModifyShakeToggle();
  // The label is read back from the sound manager after the switch, so it shows the setting that
  // really holds.
  WriteShakeText();
}

void PauseWin::OnClickContinue() {
  Hide();
  ContinueStage();
}

void PauseWin::OnClickExit() {
  Hide();
  // Outside activities the run ends at once. In an activity a question comes first, and the stage
  // stays paused until it is answered: one answer quits, the other resumes the stage, as this
  // window is already closed.
  if (!GamePlayModeUtil::IsActivity(Game::Stage()->PlayMode())) return QuitRun();
  GetWindow<MessageCloseWin>()->ShowByContent(LanguageUtil::GetLanguage("springText01"), QuitRun, ContinueStage);
}

}  // namespace kestrow
