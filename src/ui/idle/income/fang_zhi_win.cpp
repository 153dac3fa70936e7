/*
 * Shows the idle income that has built up, pays it out at most once per opening, and offers quick
 * rewards for a video. `OnShow` fills the view and starts three looped timers: two fast ones for
 * the texts and the quick offer, and a slow one for the reward list; `OnHide` cancels them. A
 * claim pays what is pending at the tap and not the list on screen, and then closes the window.
 * Quick rewards pass through `ShowQuicklyRewards`, whether a tutorial step or a video has earned
 * them.
 */
#include "ui/idle/income/fang_zhi_win.h"

#include "base/text/format.h"
#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/util/date_time_util.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/player_base_proxy.h"
#include "engine/ui/widgets.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/ads/player_video_proxy.h"
#include "ui/hall/hall_win.h"
#include "ui/idle/income/idle_claim.h"
#include "ui/idle/income/quickly_reward_win.h"

namespace kestrow {
namespace {

// The texts tick 60 times for each refill of the reward list.
constexpr float kTextTick = 1;
constexpr float kListTick = 60;
constexpr int kQuicklyGuideStep = 3;

PlayerFangZhiProxy& Income() { return *DB().PlayerFangZhiProxy; }

}  // namespace

struct FangZhiBhvr : UIBehavior {
  Widget<Text> TitleText{this, "TitleText"};
  Widget<Text> MaxChapterText{this, "MaxChapterText"};
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> GetRewardButton{this, "GetRewardButton"};
  Widget<Node> CantGetReward{this, "CantGetReward"};
  Widget<Text> CantGetText{this, "CantGetText"};
  Widget<Text> GoldEachTimeText{this, "GoldEachTimeText"};
  Widget<Text> EnergyText{this, "EnergyText"};
  Widget<Text> TuJianText{this, "TuJianText"};
  Widget<Text> TianFuText{this, "TianFuText"};
  Widget<Text> FangZhiTotalTime{this, "FangZhiTotalTime"};
  Widget<LoopList> LoopVerticalScroll{this, "LoopVerticalScroll"};
  Widget<LoopList> HorizentalEquipScroll{this, "HorizentalEquipScroll"};
  Widget<Node> RedPointTiShi{this, "RedPointTiShi"};
  Widget<Button> QuicklyRewardButton{this, "QuicklyRewardButton"};
  Widget<Node> DisableRoot1{this, "DisableRoot1"};
  Widget<Text> DisableRoot1Text{this, "DisableRoot1Text"};
};

KESTROW_COMPONENT(FangZhiBhvr);
KESTROW_WINDOW(FangZhiWin, InComeLay);

EventTable FangZhiWin::ListenEvents() {
  return {{EventName::EVENT_FANGZHI_DATA_CHANGE, {this, &FangZhiWin::UpdateData}}, ClosesWhenStale(*this)};
}

void FangZhiWin::OnSetBehavior() {
  FangZhiBhvr& view = *mUIRes();
  view.CloseButton->OnClick.Add(this, [this] { Hide(); });
  view.GetRewardButton->OnClick.Add(this, &FangZhiWin::OnClickSingleButton);
  view.QuicklyRewardButton->OnClick.Add(this, &FangZhiWin::OnClickQuicklyButton);
  // The scroll reads the vector as it draws, and `at` throws past the end, so each new vector has
  // to be followed by a refill with its size.
  view.LoopVerticalScroll->SetSource([this](int index) { return mRewards.at(static_cast<size_t>(index)); });
  view.HorizentalEquipScroll->SetSource([this](int index) { return EquipRewards.at(static_cast<size_t>(index)); });
}

void FangZhiWin::OnShow() {
  mFzShow = true;
  // Each opening allows one claim.
  mIsClaimed = false;
  Refresh();
  mPrevLevel = DB().PlayerBaseProxy->Level();
  const TimerOptions looped{.isLooped = true, .owner = Behavior()};
  mTickTimer = TimerManager::Instance().Register(kTextTick, {this, &FangZhiWin::RewardsDisplay}, looped);
  StartQuicklyTimer();
  ChangeRewardsTimer = TimerManager::Instance().Register(kListTick, {this, &FangZhiWin::ChangeRewardsData}, looped);
  Window::OnShow();
}

void FangZhiWin::StartQuicklyTimer() {
  // Both `OnShow` and a tap on the quick button start this timer; without the cancel the earlier
  // one would go on beside the new one.
  UpgradeTimer.Cancel();
  UpgradeTimer = TimerManager::Instance().Register(kTextTick, {this, &FangZhiWin::UpDateQuickly},
                                                   {.isLooped = true, .owner = Behavior()});
}

void FangZhiWin::OnOpenAniComplete() {
  Window::OnOpenAniComplete();
  DB().PlayerGuideProxy->TryActiveGuideStep(GuideType::FangZhi, kQuicklyGuideStep,
                                            {mUIRes()->QuicklyRewardButton.GetNode()});
  // `OnShow` has already set the button through `UpDateQuickly`, so the pop-up is considered only
  // while the quick offer stands. Accepting it takes the same path as a tap.
  if (mUIRes()->QuicklyRewardButton.IsActive()) {
    DB().PlayerPopAdsProxy->CheckPopAdsCount(EPopAdsType::PlaceReward, {this, &FangZhiWin::OnClickQuicklyButton});
  }
}

void FangZhiWin::Refresh() {
  // Comes first, because `ChangeRewardsData` chooses between the claim button and its substitute
  // by whether `mRewards` is empty.
  UpdateData();
  UpdataEquipData();
  RewardsDisplay();
  ChangeRewardsData();
  UpDateQuickly();
  // Reported here and not in `UpDateQuickly`, which would count the button again at each tick.
  if (Income().CanTakeQuickly()) StatisticsTools::TriggerAdButtonShow(EVideoType::QuickGain);
}

void FangZhiWin::UpdateData() {
  mRewards = Income().CombineGoldAndEnergyReward();
  // The data event leads here directly, so the rewards are kept even when there is no view to
  // fill.
  if (mUIRes()) mUIRes()->LoopVerticalScroll->RefillWith(mRewards.size());
}

void FangZhiWin::UpdataEquipData() {
  // Equipment is read by `Refresh` alone; neither the timers nor the data event renew this list.
  EquipRewards = Income().GetAllEquip();
  mUIRes()->HorizentalEquipScroll->RefillWith(EquipRewards.size());
}

void FangZhiWin::RewardsDisplay() {
  FangZhiBhvr& view = *mUIRes();
  // The addition is read again at each tick, so the rates follow a change that happens while the
  // window is open.
  const IdleRates rates = IdleRatesWith(DB().PlayerMiniProxy->GetTimeNowSkillAddition());
  view.TitleText->SetText(LanguageUtil::GetLanguage("FangZhiTitle"));
  view.MaxChapterText->SetText(IdleStageText("FangzhiTips_01"));
  view.FangZhiTotalTime->SetText(IdleTimeText());
  ShowIdleBonuses(view);
  view.GoldEachTimeText->SetText(rates.gold);
  view.EnergyText->SetText(rates.exp);
}

void FangZhiWin::ChangeRewardsData() {
  const bool hasRewards = !mRewards.empty();
  mUIRes()->GetRewardButton.SetActive(hasRewards);
  mUIRes()->CantGetReward.SetActive(!hasRewards);
  if (!hasRewards) Events().Trigger(EventName::EVENT_FANGZHI_ONECETIME_CHANGE);
  UpdateData();
}

void FangZhiWin::UpDateQuickly() {
  FangZhiBhvr& view = *mUIRes();
  const bool isAvailable = Income().CanTakeQuickly();
  if (isAvailable) Events().Trigger(EventName::EVENT_FANGZHI_ONECETIME_CHANGE);
  view.QuicklyRewardButton.SetActive(isAvailable);
  view.DisableRoot1.SetActive(!isAvailable);
  if (isAvailable) return;
  // Below the limit the text counts down to the next offer, and at the limit it becomes a fixed
  // notice. With a limit of 3, a count of 2 still shows the countdown and a count of 3 the notice.
  view.DisableRoot1Text->SetText(Income().getCount < PlayerFangZhiProxy::kQuicklyPerDay
                                     ? DateTimeUtil::SecondToString(Income().QuicklyCountDown(),
                                                                    DateTimeUtil::TimeLanguage::Symbol,
                                                                    DateTimeUtil::TimePrecision::Second)
                                     : LanguageUtil::GetLanguage("FreeDiamindLimit"));
}

void FangZhiWin::OnClickSingleButton() {
  // What is pending at the moment of the claim is what it pays, once.
  const std::vector<BaseItem> rewards = Income().CombineGoldAndEnergyReward();
  if (!mIsClaimed && !rewards.empty()) {
    // Set before anything is paid, so that a second tap while the window closes, or a call made
    // from within the payment, finds the claim used.
    mIsClaimed = true;
    Income().SetIsFirstGet();
    Income().IsTure();
    // Both calls get the same snapshot, so income that builds up in between cannot make them
    // differ.
    Income().PickAllReward(rewards);
    GrantIdleRewards(rewards, StatisticsTools::ResouceChangeReason::FangZhi);
    ShowLevelUp();
  }
  // Also reached when nothing was paid: a tap on the button closes the window in either case.
  Events().Trigger(EventName::EVENT_GETSINGLE_FANGZHIREWARDS);
  Hide();
}

void FangZhiWin::OnClickQuicklyButton() {
  // A tap that completes the tutorial step gets its rewards at once; otherwise they wait for the
  // callback of the video.
  if (DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::FangZhi, kQuicklyGuideStep)) {
    ShowQuicklyRewards();
  } else {
    DB().PlayerVideoProxy->ShowVideo(EVideoType::QuickGain, {this, &FangZhiWin::ShowQuicklyRewards});
  }
  StartQuicklyTimer();
}

void FangZhiWin::ShowQuicklyRewards() {
  // A video that answers late finds the offer taken or spent.
  if (!Income().CanTakeQuickly()) return;
  // Entered when the index held by the income proxy is behind the current one, such as 4 against
  // 5. At 5 against 5 the quick rewards are shown as they stand.
  if (Income().GetLvlIndex < DB().PlayerMiniProxy->GetCurrentFangZhiIndex()) {
    Income().ClearQuickly();
    Income().Qrecieve();
    Income().GetSixHourRecieve();
    Income().Qrecieve();
    Income().GetLevel();
  }
  GetWindow<QuicklyRewardWin>()->ShowByRewards(Income().GetQRecieve());
}

void FangZhiWin::CancelTimers() {
  mTickTimer.Cancel();
  UpgradeTimer.Cancel();
  ChangeRewardsTimer.Cancel();
}

void FangZhiWin::OnHide() {
  Window::OnHide();
  mFzShow = false;
  CancelTimers();
  // The count goes up only when the player leaves with the quick offer still open. The first check
  // covers a hide without a view.
  if (mUIRes() && mUIRes()->QuicklyRewardButton.IsActive()) {
    DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::PlaceReward);
  }
  NoteLevelOnHide();
}

}  // namespace kestrow
