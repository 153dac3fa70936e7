#include "ui/battle/jump_stage/jump_stage_win.h"

#include "base/text/format.h"
#include "battle/progression/player_jump_stage_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "engine/ui/widgets.h"
#include "platform/ads/player_pop_ads_proxy.h"

namespace kestrow {

struct JumpStageBhvr : UIBehavior {
  Widget<Text> JumpInfoText{this, "JumpInfoText"};
  Widget<Button> JumpButton{this, "JumpButton"};
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Text> ButtonText{this, "JumpButton/Text"};
  Widget<Node> VideoIcon{this, "JumpButton/Icon"};
};

KESTROW_COMPONENT(JumpStageBhvr);
KESTROW_WINDOW(JumpStageWin, JumpStage);

namespace {

int SkipStep(int chapterId) { return PlayerJumpStageProxy::GetChapterJumpStage(chapterId) % 1000; }

}  // namespace

void JumpStageWin::ShowWin(int chapterId, Delegate<void(int)> cb) {
  mChapterId = chapterId;
  mCb = std::move(cb);
  mIsAnswered = false;
  Show();
}

EventTable JumpStageWin::ListenEvents() { return {{EventName::EVENT_BATTLE_BEGIN, {this, &JumpStageWin::Withdraw}}}; }

void JumpStageWin::OnSetBehavior() {
  mUIRes()->JumpButton->OnClick.Add(this, &JumpStageWin::OnClickJump);
  mUIRes()->CloseButton->OnClick.Add(this, &JumpStageWin::OnClickClose);
}

void JumpStageWin::OnShow() {
  UIWindow::OnShow();
  JumpStageBhvr& view = *mUIRes();
  const bool isFree = PlayerJumpStageProxy::CheckIsFirstJumpStage();
  view.ButtonText->SetText(LanguageUtil::GetLanguage(isFree ? "SkipStageButtonText02" : "SkipStageButtonText01"));
  view.VideoIcon.SetActive(!isFree);
  const int step = SkipStep(mChapterId);
  view.JumpInfoText->SetText(Format(LanguageUtil::GetLanguage("skipLevelText01"), step - 1, step));
  if (isFree) return;
  StatisticsTools::TriggerAdButtonShow(EVideoType::JumpStage);
  const Ref<UIBehavior> shown = Behavior();
  DB().PlayerPopAdsProxy->CheckPopAdsCount(EPopAdsType::JumpBattle, EVideoType::JumpStage,
                                           {shown.Get(), [this](bool watched) {
                                              if (watched) OnClickJump();
                                            }});
}

void JumpStageWin::OnClickJump() {
  if (mIsAnswered) return;
  // An unpaid skip leaves the offer open for another try; an answer after the offer has gone does nothing.
  const Ref<UIBehavior> shown = Behavior();
  DB().PlayerJumpStageProxy->DoJumpStage(mChapterId, {shown.Get(), [this] { Answer(SkipStep(mChapterId)); }});
}

void JumpStageWin::OnClickClose() {
  if (mIsAnswered) return;
  DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::JumpBattle);
  Answer(1);
}

void JumpStageWin::Withdraw() {
  if (std::exchange(mIsAnswered, true)) return;
  mCb = {};
  LogicUtil::AddItem(AppConst::EnergyId, AppConst::ChapterCostEnergy, StatisticsTools::ResouceChangeReason::Battle);
  Hide();
}

void JumpStageWin::Answer(int step) {
  if (std::exchange(mIsAnswered, true)) return;
  Hide();
  const Delegate<void(int)> cb = std::exchange(mCb, {});
  cb(step);
}

}  // namespace kestrow
