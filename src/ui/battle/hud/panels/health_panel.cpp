/*
 * Shows the soldier's health and the marks of incoming hits, and runs an offer of health in return
 * for a video. Hits take turns through a small ring of marks, each with a fade of its own.
 * ShowHPView stores the caller's callback and opens the offer; from there either the watched video
 * or the close button leads to CloseOffer, which runs the callback. The flag mIsOfferOpen ties
 * these steps together, so a tap or a video result that comes after the end changes nothing.
 */
#include "ui/battle/hud/panels/health_panel.h"

#include "battle/session/game.h"
#include "battle/session/player/player.h"
#include "core/analytics/statistics_tools.h"
#include "data/game_db.h"
#include "engine/physics/collider.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/ads/player_video_proxy.h"

namespace kestrow {
namespace {

constexpr float kMarkDistance = 264;
constexpr float kMarkFadeTime = 1;

/// So that a stray tap of the fight does not dismiss the offer.
constexpr float kCloseDelay = 2;
constexpr float kCloseTime = 1;
constexpr float kHealShare = 0.5f;

}  // namespace

KESTROW_COMPONENT(HealthPanel);

void HealthPanel::OnCreate() {
  HPViewCloseBtn->OnClick.Add(this, &HealthPanel::OnCloseHPView);
  HPViewWatchBtn->OnClick.Add(this, &HealthPanel::OnWatchHPView);
}

EventTable HealthPanel::Handlers() {
  return {{EventName::EVENT_DEAD, {this, &HealthPanel::OnPlayerDead}},
          {EventName::EVENT_BE_HITTED,
           {this, [this](Collider*, const Ref<Human>&, int, float angle) { OnBeHitted(angle); }}}};
}

void HealthPanel::UpdateBlood(int current, int total, bool isInit) {
  if (isInit) return PlayerHpView->Init("", current, 0, nullptr, EnemyType::None, 1);
  PlayerHpView->UpdateHp(current, total);
}

void HealthPanel::OnPlayerDead() { PlayerHpView->SetEnterLowTip(false); }

void HealthPanel::OnBeHitted(float angle) {
  // The index runs 0, 1, 2, 3, 0, so a fifth hit takes over the mark of the first, even if that
  // one is still fading.
  const size_t index = std::exchange(mUseIndex, (mUseIndex + 1) % kHitMarks);
  const Ref<Image> mark = BrHurtSign[index];
  const Ref<Node> node = mark->GetNode();
  const Quat turn = AngleAxis(angle, kForward);
  node->SetLocalPose(turn * kUp * kMarkDistance, turn, kOne);
  node->SetActive(true);
  mark->SetAlpha(1);
  // A fade left running would go on writing the alpha of the reused mark and hide it too early.
  mMarkFades[index].Kill();
  mMarkFades[index] = Tween::Value(mark, 1.0f, 0, kMarkFadeTime, [mark](float alpha) {
                        mark->SetAlpha(alpha);
                      }).OnComplete([node] { node->SetActive(false); });
}

void HealthPanel::ShowHPView(Action onClosed) {
  StatisticsTools::TriggerAdButtonShow(EVideoType::BattleAddBlood);
  mBattleGoonCB = std::move(onClosed);
  mIsOfferOpen = true;
  HPView.SetActive(true);
  HPView->SetTrigger("open");
  HPViewCloseBtn.SetActive(false);
  After(Seconds(kCloseDelay), [this] { HPViewCloseBtn.SetActive(true); });
  DB().PlayerPopAdsProxy->CheckPopAdsCount(EPopAdsType::BattleMedical, Action(this, &HealthPanel::OnWatchHPView));
}

void HealthPanel::OnWatchHPView() {
  // The view is hidden while the video runs, so the second test turns away a repeated request
  // during it.
  if (!mIsOfferOpen || !HPView.IsActive()) return;
  HPView.SetActive(false);
  DB().PlayerVideoProxy->ShowVideo(EVideoType::BattleAddBlood, {this, &HealthPanel::OnVideoWatched}, {},
                                   {this, &HealthPanel::OnVideoOver});
}

// A video that ended without its reward brings the offer back.
void HealthPanel::OnVideoOver() { HPView.SetActive(mIsOfferOpen); }

void HealthPanel::OnVideoWatched() {
  if (!mIsOfferOpen) return;
  // If OnVideoOver ran first, it has shown the view again.
  HPView.SetActive(false);
  CloseOffer();
  Game::Soldier()->AddBloodPercent(kHealShare);
}

void HealthPanel::OnCloseHPView() {
  if (!mIsOfferOpen) return;
  DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::BattleMedical);
  HPView->SetTrigger("close");
  After(Seconds(kCloseTime), [this] { HPView.SetActive(false); });
  CloseOffer();
}

void HealthPanel::CloseOffer() {
  mIsOfferOpen = false;
  // The member is emptied before the call, so a callback that opens a new offer keeps the one it
  // stores.
  std::exchange(mBattleGoonCB, {})();
}

}  // namespace kestrow
