/*
 * Shows the income of the time away and pays it at most once a showing. OnShow notes the proxy's
 * claim count in mClaimMark and loads the list; both buttons then go through TakeClaim, which
 * compares that mark with the live count and records the claim. The caller grants mRewards only
 * after that, and Finish comes last because it looks for a level that the grant raised. An empty
 * mark means that this showing can no longer claim, and it also stops UpdateData from replacing
 * the list.
 */
#include "ui/idle/income/offline_fang_zhi_win.h"

#include "base/text/format.h"
#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/language/language_util.h"
#include "core/util/date_time_util.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/items/player_base_proxy.h"
#include "engine/ui/widgets.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/ads/player_video_proxy.h"
#include "ui/hall/hall_win.h"
#include "ui/hall/pop_ups/player_begin_proxy.h"
#include "ui/idle/income/idle_claim.h"

namespace kestrow {
namespace {

// The level must pass this value, not just reach it: level 7 triggers nothing in Finish, level 8
// triggers the event.
constexpr uint32_t kActivityLevel = 7;

PlayerFangZhiProxy& Income() { return *DB().PlayerFangZhiProxy; }

}  // namespace

struct OfflineFangZhiBhvr : UIBehavior {
  Widget<Text> TitleText{this, "TitleText"};
  Widget<Button> DoubleButton{this, "DoubleButton"};
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Text> GoldEachTimeText{this, "GoldEachTimeText"};
  Widget<Text> EnergyText{this, "EnergyText"};
  Widget<Text> FangZhiTimeText{this, "FangZhiTimeText"};
  Widget<LoopList> LoopVerticalScroll{this, "LoopVerticalScroll"};
  Widget<Text> RecieveAddtionText{this, "RecieveAddtionText"};
  Widget<Text> TuJianText{this, "TuJianText"};
  Widget<Text> TianFuText{this, "TianFuText"};
  Widget<Text> TuJianAddText{this, "TuJianAddText"};
  Widget<Text> TianFuAddText{this, "TianFuAddText"};
  Widget<LoopList> HorizentalEquipScroll{this, "HorizentalEquipScroll"};
};

KESTROW_COMPONENT(OfflineFangZhiBhvr);
KESTROW_WINDOW(OfflineFangZhiWin, OfflineReward);
// Entering the hall, first: what the idle battle earned while the player was away.
[[maybe_unused]] const bool kOfflinePopsUp =
    PlayerBeginProxy::RegisterEntry(BeginBatch::EnterHall, 1,
                                    {[] { return DB().PlayerFangZhiProxy->OffLineShow(); },
                                     [] { GetWindow<OfflineFangZhiWin>()->ImdShow(); }, ViewName::OfflineReward});

EventTable OfflineFangZhiWin::ListenEvents() {
  return {{EventName::EVENT_FANGZHI_DATA_CHANGE, {this, &OfflineFangZhiWin::UpdateData}}, ClosesWhenStale(*this)};
}

void OfflineFangZhiWin::OnSetBehavior() {
  OfflineFangZhiBhvr& view = *mUIRes();
  view.DoubleButton->OnClick.Add(this, &OfflineFangZhiWin::OnClickDoubleButton);
  view.CloseButton->OnClick.Add(this, &OfflineFangZhiWin::OnClickSingleButton);
  // The scroll asks for entries by index and at() throws beyond the end, so each change of the
  // list needs a RefillWith with the new size.
  view.LoopVerticalScroll->SetSource([this](int index) { return mRewards.at(static_cast<size_t>(index)); });
  view.HorizentalEquipScroll->SetSource([this](int index) { return EquipRewards.at(static_cast<size_t>(index)); });
}

void OfflineFangZhiWin::OnShow() {
  mFzShow = true;
  // Taken here for a showing that closes without a claim; TakeClaim takes it again just before the
  // grant.
  mPrevLevel = DB().PlayerBaseProxy->Level();
  // The mark must be set before UpdateData runs below, which reads the list only while there is
  // one.
  mClaimMark = Income().ClaimCount();
  // The one read that rolls the equipment of the time away.
  mRewards = Income().CombineOfflineReward(true);
  UpdateData();
  UpdataEquipData();
  ShowTexts();
  StatisticsTools::TriggerAdButtonShow(EVideoType::OfflineRewards);
  Window::OnShow();
  // This comes last, so that the list, the mark and the view are ready whenever the callback runs.
  DB().PlayerPopAdsProxy->CheckPopAdsCount(EPopAdsType::OfflineRewardDouble,
                                           {this, &OfflineFangZhiWin::OnClickDoubleButton});
}

void OfflineFangZhiWin::UpdateData() {
  // Once the claim is taken the list stays as it was shown. A data change that arrived between
  // TakeClaim and the grant could otherwise replace what is about to be paid.
  if (mClaimMark) mRewards = Income().CombineOfflineReward();
  if (mUIRes()) mUIRes()->LoopVerticalScroll->RefillWith(mRewards.size());
}

void OfflineFangZhiWin::UpdataEquipData() {
  EquipRewards = Income().GetAllEquip();
  mUIRes()->HorizentalEquipScroll->RefillWith(EquipRewards.size());
}

void OfflineFangZhiWin::ShowTexts() {
  OfflineFangZhiBhvr& view = *mUIRes();
  const IdleRates rates = IdleRatesWith(DB().PlayerMiniProxy->GetAutoSkillAddition());
  view.FangZhiTimeText->SetText(Format(LanguageUtil::GetLanguage("fangZhiTime"), IdleTimeText()));
  view.RecieveAddtionText->SetText(IdleStageText("FangzhiTips_01"));
  ShowIdleBonuses(view);
  view.GoldEachTimeText->SetText(rates.gold);
  view.EnergyText->SetText(rates.exp);
}

/// Records the claim, if this showing may still make one: nothing was claimed since it opened, here or elsewhere.
bool OfflineFangZhiWin::TakeClaim() {
  // If the window opened at a count of 4 and another window claims, the count no longer matches
  // and this one pays nothing.
  if (!mClaimMark || *mClaimMark != Income().ClaimCount()) return false;
  // Emptied before the proxy is told, so that a data change raised by the calls below leaves
  // mRewards alone, and a second click finds no mark.
  mClaimMark.reset();
  // Read again so that a level gained while the window stood open is not put down to this claim.
  mPrevLevel = DB().PlayerBaseProxy->Level();
  Income().SetIsFirstGet();
  Income().IsTure();
  Income().PickAllReward(mRewards);
  return true;
}

void OfflineFangZhiWin::OnClickSingleButton() {
  if (TakeClaim()) {
    // The grant must come before Finish, which compares the level after it with mPrevLevel.
    GrantIdleRewards(mRewards, StatisticsTools::ResouceChangeReason::Offline);
    Finish();
    DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::OfflineRewardDouble);
  }
  // The window closes even when the claim was refused, so the button always works as a way out.
  Hide();
}

void OfflineFangZhiWin::OnClickDoubleButton() {
  DB().PlayerVideoProxy->ShowVideo(EVideoType::OfflineRewards, [this] {
    // The claim is tested when the video answers, not at the click. By then the window may have
    // closed or another may have claimed, and the video then pays nothing.
    if (!TakeClaim()) return;
    // With no equipment places, gear is granted without flying. An entry of 100 flies as 100 and
    // grants 200.
    GrantIdleRewards(mRewards, StatisticsTools::ResouceChangeReason::Offline, {.equipmentPlaces = 0, .times = 2});
    Finish();
    Hide();
  });
}

void OfflineFangZhiWin::Finish() {
  // The hall's next pop-up waits for the level-up window that this claim opens, rather than coming up over it.
  if (DB().PlayerBaseProxy->Level() > mPrevLevel) {
    DB().PlayerBeginProxy->ReplaceViewName(ViewName::OfflineReward, ViewName::LevelUp);
  }
  ShowLevelUp();
  if (DB().PlayerBaseProxy->Level() > kActivityLevel) Events().Trigger(EventName::EVENT_OFFLINEFANGZHI_LEVEL_ACTIVITY);
}

void OfflineFangZhiWin::OnHide() {
  Window::OnHide();
  mFzShow = false;
  // Without this, a video that answers after the window has closed could still claim.
  mClaimMark.reset();
  NoteLevelOnHide();
}

}  // namespace kestrow
