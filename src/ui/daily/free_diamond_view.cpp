/*
 * Offers diamonds for watching a video, up to a daily number of views. Enabling the panel reads
 * that cap, draws everything once and starts two one-second loops: `Updates` writes the countdown
 * and `GetRewards` chooses between the video button, the waiting button and the limit. A finished
 * video runs a callback that records the view, redraws the panel and adds the diamonds. The proxy
 * holds the view count, and the panel keeps only the cap, which is read again when the matching
 * talent changes.
 */
#include "ui/daily/free_diamond_view.h"

#include "base/text/format.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/time/timer_manager.h"
#include "core/util/date_time_util.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/tables/game_config_manager.h"
#include "data/talents/player_talent_proxy.h"
#include "platform/ads/player_video_proxy.h"
#include "platform/daily/player_free_diamond_proxy.h"

namespace kestrow {
namespace {

PlayerFreeDiamondProxy& Free() { return *DB().PlayerFreeDiamondProxy; }

}  // namespace

KESTROW_COMPONENT(FreeDiamondView);

void FreeDiamondView::OnEnable() {
  // The cap has to be read before the first draw. With its initial 0, a count of 0 would already
  // be at the cap and the panel would show the limit.
  mMaxDiamondNum = PlayerFreeDiamondProxy::MaxDailyViews();
  ShowMessage();
  const TimerOptions looped{.isLooped = true, .owner = this};
  mTextTimer = TimerManager::Instance().Register(1, {this, &FreeDiamondView::GetRewards}, looped);
  mCutDownTimer = TimerManager::Instance().Register(1, {this, &FreeDiamondView::Updates}, looped);
  GetButton->OnClick.Add(this, &FreeDiamondView::OnClickLookViewButton);
  Events().Register(EventName::EVENT_TALENTAUX_REFRESH, {this, &FreeDiamondView::RefreshFreeDiamondNum});
  Events().Register(EventName::EVENT_FREEDIAMOND_ZREOREFREASH, {this, &FreeDiamondView::ShowMessage});
}

void FreeDiamondView::OnDisable() {
  GetButton->OnClick.Remove({this, &FreeDiamondView::OnClickLookViewButton});
  mTextTimer.Cancel();
  mCutDownTimer.Cancel();
  // Dropped here too, so that a panel put away does not answer the talents or midnight.
  RemoveAllListen();
}

// These must name the same events and methods as the registrations in `OnEnable`, or a listener
// would stay behind.
void FreeDiamondView::RemoveAllListen() {
  Events().Unregister(EventName::EVENT_TALENTAUX_REFRESH, {this, &FreeDiamondView::RefreshFreeDiamondNum});
  Events().Unregister(EventName::EVENT_FREEDIAMOND_ZREOREFREASH, {this, &FreeDiamondView::ShowMessage});
}

void FreeDiamondView::RefreshFreeDiamondNum(E_TalentAuxiliarySkillType kind) {
  if (kind != E_TalentAuxiliarySkillType::DiamondAdCountAddAbs) return;
  mMaxDiamondNum = PlayerFreeDiamondProxy::MaxDailyViews();
  ShowMessage();
}

void FreeDiamondView::ShowMessage() {
  Updates();
  GetRewards();
  ReportOffer();
  DispalyDiamondCount();
}

void FreeDiamondView::ShowLimit() {
  GetButton.SetActive(false);
  CantGetButton.SetActive(false);
  LimitButton.SetActive(true);
}

void FreeDiamondView::Updates() {
  // The countdown text is written even while the waiting button is hidden, so it is current when
  // that button appears.
  if (Free().CompareServerTime() || Free().LookViewCount() < mMaxDiamondNum) {
    CantButtonText->SetText(DateTimeUtil::SecondToStringNoDay(Free().TimeDown(), DateTimeUtil::TimeLanguage::Symbol,
                                                              DateTimeUtil::TimePrecision::Second));
  } else {
    ShowLimit();
  }
}

void FreeDiamondView::GetRewards() {
  if (Free().CompareServerTime()) return ShowLimit();
  const int count = Free().LookViewCount();
  GetButtonText->SetText(Format(LanguageUtil::GetLanguage("ChoseSkill_03"), mMaxDiamondNum - count, mMaxDiamondNum));
  // With a cap of 5, a count of 4 still offers a view and the text gets 1 and 5; a count of 5
  // shows the limit.
  if (count < 0 || count >= mMaxDiamondNum) return ShowLimit();
  LimitButton.SetActive(false);
  // The first view needs no waiting, so `IsTrue()` matters only from the second on.
  const bool canWatch = count == 0 || Free().IsTrue();
  GetButton.SetActive(canWatch);
  CantGetButton.SetActive(!canWatch);
  // The timer brings this event about once a second while views are left, so its listeners must
  // cope with frequent calls that carry no change.
  Events().Trigger(EventName::EVENT_FREEDIAMOND_CHECK_CHANGE);
}

// Called on a full redraw and after a view but not from the timers, which would report the same
// offer every second.
void FreeDiamondView::ReportOffer() {
  const int count = Free().LookViewCount();
  if (count == 0 || (Free().IsTrue() && count < mMaxDiamondNum)) {
    StatisticsTools::TriggerAdButtonShow(EVideoType::FreeGem);
  }
}

void FreeDiamondView::DispalyDiamondCount() {
  const int count = Free().LookViewCount();
  DoubleTitle.SetActive(count == 0);
  // The amount of the next view; at the cap the tenth, and never one beyond the table.
  const int next = std::clamp(count >= mMaxDiamondNum ? PlayerFreeDiamondProxy::StoredViewLimit : count + 1, 1,
                              static_cast<int>(Tables().CfgFreeDiamond.Dic.size()));
  // With 2 views taken and a cap of 5, `next` is 3.
  DiamondCount->SetText("x" + PlayerFreeDiamondProxy::DiamondsOfView(next).ToString());
}

void FreeDiamondView::OnClickLookViewButton() {
  DB().PlayerVideoProxy->ShowVideo(EVideoType::FreeGem, Action(this, [this] {
                                     // This goes before the redraws, which read the view count
                                     // from the proxy. Nothing is granted by the tap itself, only
                                     // by this callback.
                                     Free().LookViewTimes();
                                     GetRewards();
                                     Updates();
                                     ReportOffer();
                                     const Decimal diamonds = Free().GetDiamond();
                                     LogicUtil::AddItem(AppConst::DiamondId, diamonds,
                                                        StatisticsTools::ResouceChangeReason::FreeDiamond);
                                     DispalyDiamondCount();
                                   }));
}

}  // namespace kestrow
