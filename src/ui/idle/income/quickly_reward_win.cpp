/*
 * Shows a quick reward list that its caller hands over, and pays one claim a showing.
 * ShowByRewards stores the list and a continuation before it opens the window; the receive and
 * close buttons share one handler, and the double button reaches the same Take after a video. Take
 * checks mIsClaimed and the day's count, then counts, grants, runs the continuation and looks for
 * a level rise, in that order. mItems only feeds the list on screen, while the payment is read
 * from the proxy.
 */
#include "ui/idle/income/quickly_reward_win.h"

#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/language/language_util.h"
#include "core/time/coroutine_util.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/player_base_proxy.h"
#include "engine/ui/widgets.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/ads/player_video_proxy.h"
#include "ui/hall/hall_win.h"
#include "ui/idle/income/fang_zhi_win.h"
#include "ui/idle/income/idle_claim.h"

namespace kestrow {
namespace {

constexpr int kReceiveGuideStep = 4;
constexpr float kGuideDelay = 0.01f;
constexpr size_t kDoubleEquipmentFlights = 10;

PlayerFangZhiProxy& Income() { return *DB().PlayerFangZhiProxy; }

}  // namespace

struct QuicklyRewardBhvr : UIBehavior {
  Widget<Text> TitleText{this, "TitleText"};
  Widget<Text> UpText{this, "UpText"};
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> RecieveButton{this, "RecieveButton"};
  Widget<Text> RecieveButtonText{this, "RecieveButtonText"};
  Widget<Text> TuJianText{this, "TuJianText"};
  Widget<Text> TianFuText{this, "TianFuText"};
  Widget<Text> TuJianAddText{this, "TuJianAddText"};
  Widget<Text> TianFuAddText{this, "TianFuAddText"};
  Widget<LoopList> LoopVerticalScroll{this, "LoopVerticalScroll"};
  Widget<Button> DoubleButton{this, "DoubleButton"};
};

KESTROW_COMPONENT(QuicklyRewardBhvr);
KESTROW_WINDOW(QuicklyRewardWin, QuicklyReward);

void QuicklyRewardWin::ShowByRewards(std::vector<BaseItem> items, Action get) {
  mItems = std::move(items);
  mGetAction = std::move(get);
  // Show comes last because OnShow sizes the scroll from mItems.
  Show();
}

EventTable QuicklyRewardWin::ListenEvents() { return {ClosesWhenStale(*this)}; }

void QuicklyRewardWin::OnSetBehavior() {
  QuicklyRewardBhvr& view = *mUIRes();
  view.CloseButton->OnClick.Add(this, &QuicklyRewardWin::GetRecieveButton);
  view.RecieveButton->OnClick.Add(this, &QuicklyRewardWin::GetRecieveButton);
  view.DoubleButton->OnClick.Add(this, &QuicklyRewardWin::GetDoubleButton);
  view.LoopVerticalScroll->SetSource([this](int index) { return mItems.at(static_cast<size_t>(index)); });
}

void QuicklyRewardWin::OnShow() {
  mFzShow = true;
  // Undoes the true that OnHide left behind; without this a second showing could not claim.
  mIsClaimed = false;
  QuicklyRewardBhvr& view = *mUIRes();
  view.RecieveButton.SetActive(true);
  view.DoubleButton.SetActive(false);
  // Runs after the button was switched on above, and hides it again when the day's claims are used
  // up.
  DiamondText();
  ShowIdleBonuses(view);
  view.TitleText->SetText(LanguageUtil::GetLanguage("FangZhiQRTitile"));
  view.LoopVerticalScroll->RefillWith(mItems.size());
  Window::OnShow();
}

void QuicklyRewardWin::OnOpenAniComplete() {
  Window::OnOpenAniComplete();
  // The step waits for the opening animation to end before it points at the button.
  DB().PlayerGuideProxy->TryActiveGuideStep(GuideType::FangZhi, kReceiveGuideStep, {mUIRes()->RecieveButton.GetNode()});
}

void QuicklyRewardWin::DiamondText() {
  // With a limit of six, the button shows at a count of 5 and is hidden at 6.
  mUIRes()->RecieveButton.SetActive(Income().getCount < PlayerFangZhiProxy::kQuicklyPerDay);
}

bool QuicklyRewardWin::Take(int times, size_t equipmentPlaces) {
  // One claim a showing, and none beyond the day's six.
  if (mIsClaimed || Income().getCount >= PlayerFangZhiProxy::kQuicklyPerDay) return false;
  // Set before anything is granted, so that a call coming back in from the steps below is refused.
  mIsClaimed = true;
  Income().SetQuicklyTime();
  DiamondText();
  // Taken right before the grant, so that ShowLevelUp sees just the levels this claim brought.
  mPrevLevel = DB().PlayerBaseProxy->Level();
  GrantIdleRewards(Income().GetQRecieve(), StatisticsTools::ResouceChangeReason::FangZhi,
                   {.equipmentPlaces = equipmentPlaces, .times = times});
  // The member is emptied before the continuation runs, so it runs once, and a new one stored
  // meanwhile is not wiped.
  std::exchange(mGetAction, {})();
  ShowLevelUp();
  return true;
}

void QuicklyRewardWin::GetRecieveButton() {
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::FangZhi, kReceiveGuideStep,
                                              [] { GetWindow<FangZhiWin>()->Hide(); });
  const uint32_t before = DB().PlayerBaseProxy->Level();
  // SIZE_MAX lets all gear in the list fly. OnHide here does not call NoteLevelOnHide, so the
  // tutorials are looked at from this handler, and only when no level rose, since the level-up
  // window would otherwise stand in the way.
  if (Take(1, SIZE_MAX) && DB().PlayerBaseProxy->Level() <= before) {
    CoroutineUtil::StartDelayExec(kGuideDelay, [] {
      DB().PlayerGuideProxy->SetGuide();
      GetWindow<HallWin>()->CheckGuide();
    });
  }
  if (mUIRes()->DoubleButton.IsActive()) DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::PlaceRewardDouble);
  // Reached for a refused claim too, so the close button closes the window either way.
  Hide();
}

void QuicklyRewardWin::GetDoubleButton() {
  DB().PlayerVideoProxy->ShowVideo(EVideoType::QuickDoubleGain, [this] {
    // Take tests the claim when the video answers. The window hides only if the double reward was
    // really paid.
    if (Take(2, kDoubleEquipmentFlights)) Hide();
  });
}

void QuicklyRewardWin::OnHide() {
  Window::OnHide();
  mFzShow = false;
  mIsClaimed = true;  // a video that answers after the window has closed takes nothing
}

}  // namespace kestrow
