#include "ui/battle/popups/battle_revive_win.h"

#include "battle/progression/player_battle_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/log.h"
#include "core/sound/sound_manager.h"
#include "core/windows/panel_manager.h"
#include "data/activity/player_activity_proxy.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/ads/player_video_proxy.h"
#include "ui/battle/gauges/pulse.h"
#include "ui/battle/hud/battle_win.h"

namespace kestrow {
namespace {

constexpr int kCountFrom = 5;
constexpr int kZombieFirstRow = 2011;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseTime = 0.1f;

}  // namespace

struct BattleReviveBhvr : UIBehavior {
  void ShowReviveButton(bool show) {
    ReviveCanvasGroup->SetAlpha(show ? 1 : 0);
    ReviveCanvasGroup->SetBlocksRaycasts(show);
  }
  bool IsOffering() const { return ReviveCanvasGroup->BlocksRaycasts(); }

  Widget<Button> ReviveBtn{this, "ReviveBtn"};
  Widget<CanvasGroup> ReviveCanvasGroup{this, "ReviveCanvasGroup"};
  Widget<Image> FillItem{this, "FillItem"};
  Widget<Text> TimeText{this, "TimeText"};
  Widget<Node> ZanTingRoot{this, "ZanTingRoot"};
  /// The soldier is revived, or the run is over.
  bool IsDecided = false;
};

KESTROW_COMPONENT(BattleReviveBhvr);
KESTROW_WINDOW(BattleReviveWin, BattleRevive);

void BattleReviveWin::OnSetBehavior() { mUIRes()->ReviveBtn->OnClick.Add(this, &BattleReviveWin::OnClickReviveButton); }

void BattleReviveWin::OnShow() {
  Window::OnShow();
  StatisticsTools::TriggerAdButtonShow(EVideoType::Revive);
  DB().PlayerPopAdsProxy->CheckPopAdsCount(EPopAdsType::BattleRebirth,
                                           Action(mUIRes(), [this] { OnClickReviveButton(); }));
  Time::SetScale(1);
  // In the Zombie mode, the score against the day's chests while the first row is still to be reached.
  const ActivityData* row = Tables().CfgActivity.Find(kZombieFirstRow);
  mUIRes()->ZanTingRoot.SetActive(PlayerBattleProxy::GetChapterId() == AppConst::ZombieActivityChapterId && row &&
                                  DB().PlayerActivityProxy->GetBestPoint(ActivityType::Zombie) < row->conditionCount);
  time = kCountFrom;
  StartTimeCount();
  SoundManager::Instance().PlayGamePlayerDead();
}

Routine BattleReviveWin::Continue() {
  // A watched video is reported after this has begun, and stops it.
  do co_await NextFrame();
  while (AdManager::IsAnyAdShowing());
  Log::Debug("BattleReviveWin   Continue");
  StartTimeCount();
}

void BattleReviveWin::StartTimeCount() {
  const Ref<Image> ring = mUIRes()->FillItem;
  mFill = Tween::Value(ring, ring->FillAmount(), 0, static_cast<float>(time + 1), [ring](float amount) {
            ring->SetFillAmount(amount);
          }).Ease(Easing::Linear);
  mUIRes()->StartRoutine(CountDown());
}

Routine BattleReviveWin::CountDown() {
  while (time > 0) {
    mUIRes()->TimeText->SetText(std::to_string(time--));
    Log::Debug("in Coroutine");
    Pulse(mUIRes()->TimeText.GetNode(), kPulseScale, kPulseTime);
    co_await Seconds(1);
  }
  // A video that was given up for lost may have come after all.
  while (AdManager::IsAnyAdShowing()) co_await NextFrame();
  CloseWin();
}

void BattleReviveWin::PauseCountTime() {
  Log::Debug("BattleReviveWin   PauseCountTime");
  mUIRes()->StopAllRoutines();
  mFill.Kill();
}

void BattleReviveWin::OnClickReviveButton() {
  const Ref<BattleReviveBhvr> view = mUIRes();
  if (view->IsDecided || !view->IsOffering()) return;
  PauseCountTime();
  view->ShowReviveButton(false);
  // The count is the only way to decline, so it also goes on when the network never answers.
  const auto offerAgain = [this, view] {
    if (view->IsDecided) return;
    view->ShowReviveButton(true);
    view->StartRoutine(Continue());
  };
  DB().PlayerVideoProxy->ShowVideo(EVideoType::Revive, {view, [this] { Revive(); }}, {}, {view, offerAgain});
}

void BattleReviveWin::Revive() {
  if (std::exchange(mUIRes()->IsDecided, true)) return;
  PauseCountTime();
  Events().Trigger(EventName::EVENT_REVIVE_SUCCESS);
  SoundManager::Instance().PlayGamePlayerRevive();
  DB().PlayerBattleProxy->CostReviveNum();
  Hide();
}

void BattleReviveWin::Withdraw() {
  if (!IsBindUI() || std::exchange(mUIRes()->IsDecided, true)) return;
  PauseCountTime();
  ForceHide();
}

void BattleReviveWin::CloseWin() {
  mUIRes()->IsDecided = true;
  DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::BattleRebirth);
  GetWindow<BattleWin>()->Hide();
  Hide();
  DB().PlayerBattleProxy->QuitBatlle(BattleQuitType::CancleRevive);
}

}  // namespace kestrow
