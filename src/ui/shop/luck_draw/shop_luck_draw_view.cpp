// The shop's luck-draw section: eight prizes round a wheel, the draw button of the day's state, the way to the grand
// prize, and the spin that runs the highlight round the wheel to the prize before it is granted.

#include "base/text/format.h"
#include "battle/idle/luck_draw/player_luck_draw_proxy.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_name.h"
#include "core/time/timer_manager.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/save/player_kv_proxy.h"
#include "engine/scene/time.h"
#include "ui/hall/pop_ups/player_begin_proxy.h"
#include "ui/idle/income/fang_zhi_win.h"
#include "ui/shop/luck_draw/luck_draw_item.h"
#include "ui/shop/luck_draw/luck_draw_win.h"

namespace kestrow {
namespace {

constexpr float kGuideDelay = 0.01f;
constexpr float kPrizeDelay = 0.5f;
constexpr int kChipDrawStep = 2;
constexpr int kCells = PlayerLuckDrawProxy::MaxDrawItemNum;

PlayerLuckDrawProxy& Wheel() { return *DB().PlayerLuckDrawProxy; }

}  // namespace

class ShopLuckDrawView : public UIComponent {
 private:
  void OnEnable() override {
    isShowHighlight = false;
    SetTitile();
    SetView();
    Events().Register(EventName::EVENT_REFRESH_LUCKDRAW_VIEW, {this, &ShopLuckDrawView::RefreshView});
    DarwButton->OnClick.Add(this, &ShopLuckDrawView::OnClickDarwButton);
    DarwBuyGrayButton->OnClick.Add(this, &ShopLuckDrawView::OnClickGrayButton);
    DarwByBuyDiamondButton->OnClick.Add(this, &ShopLuckDrawView::OnClickDarwButton);
    ProbabilityButton->OnClick.Add(this, &ShopLuckDrawView::ShowProView);
    TimerManager::Instance().Register(kGuideDelay,
                                      {this,
                                       [this] {
                                         Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
                                         mIsBlocking = false;
                                         CheckChipGuide();
                                       }},
                                      {.owner = this});
  }

  void OnDisable() override {
    for (const auto* button : {&DarwButton, &DarwBuyGrayButton, &DarwByBuyDiamondButton, &ProbabilityButton}) {
      (*button)->OnClick.Clear();
    }
    Events().Unregister(EventName::EVENT_REFRESH_LUCKDRAW_VIEW, {this, &ShopLuckDrawView::RefreshView});
  }

  void RefreshView() {
    SetTitile();
    SetView();
  }

  void SetTitile() { TitleText->SetText(LanguageUtil::GetLanguage("Zhuanpan_01")); }

  void SetView() {
    // A draw whose video went past the gate's patience may still pay; until it answers, presses are ignored. So are
    // they while the wheel turns, whatever redraws the section (a new day, a grant) or lowers the touch blocker.
    mIsCantouch = !mIsWaitingForVideo && !mIsSpinning;
    SetDrawItemView();
    SetLeftDrawNum();
    SetLeftDrawNumToGetGoldReward();
    SetPriceNum();
  }

  void SetDrawItemView() {
    const std::vector<int>& wheel = Wheel().LuckDarwItemList();
    for (size_t k = 0; k < LuckyDarwItemList.size() && k < wheel.size(); ++k) LuckyDarwItemList[k]->ShowItem(wheel[k]);
    if (isShowHighlight) LuckyDarwItemList[static_cast<size_t>(mIndex)]->ShowHighLight();
  }

  void SetLeftDrawNum() {
    SetLeftDrawNumText();
    if (mIsWaitingForVideo || mIsSpinning) return HideDrawButtonInDraw();
    SetButtonState();
  }

  void SetLeftDrawNumText() {
    const std::string left = "(" + std::to_string(Wheel().GetLeftWatchVideoDrawNum()) + "/" +
                             std::to_string(AppConst::DailyLuckDarwWatchNum) + ")";
    LeftDarwNumText->SetText(left);
    LeftDarwNumGrayText->SetText(left);
  }

  void SetButtonState() {
    const LuckDrawState state = Wheel().GetCurLuckDrawState();
    DarwButton.SetActive(state == LuckDrawState::WatchVideo);
    DarwByBuyDiamondButton.SetActive(state == LuckDrawState::Diamond);
    DarwBuyGrayButton.SetActive(state == LuckDrawState::CanNotDraw);
    DarwWatchGrayButton.SetActive(false);
  }

  void SetLeftDrawNumToGetGoldReward() {
    const int left = Wheel().GetLeftDrawNumToGetGoldReward();
    LeftDarwNumGetGoldRewardText->SetText(
        Format(LanguageUtil::GetLanguage(left == 1 ? "LuckDrawTips_01_One" : "LuckDrawTips_01"), left));
    SetSlider(left);
  }

  void SetSlider(int left) {
    const int done = AppConst::MaxDailyLuckDarwNum - left;
    LeftDarwNumGetGoldRewardSliderText->SetText(LanguageUtil::GetLanguage("Progress") + std::to_string(done) + "/" +
                                                std::to_string(AppConst::MaxDailyLuckDarwNum));
    GetGoldRewardSlider->SetValue(static_cast<float>(done) / static_cast<float>(AppConst::MaxDailyLuckDarwNum));
  }

  void SetPriceNum() {
    const std::string price = std::to_string(PlayerLuckDrawProxy::DrawOnceCostDiamondNum);
    // The chip lesson's draw costs nothing, and the diamond button it may point at says so.
    const bool isLessonDraw = DB().PlayerGuideProxy->IsCurrentStep(GuideType::Chip, kChipDrawStep);
    PriceText->SetText(isLessonDraw ? LanguageUtil::GetLanguage("ShopFree") : price);
    if (const Ref<Node> diamond = DarwByBuyDiamondButton.GetNode()->FindDescendant("Icon")) {
      diamond->SetActive(!isLessonDraw);
    }
    PriceGrayText->SetText(price);
  }

  void OnClickGrayButton() { UITools::ShowToastByKey("FreeDiamindLimit"); }
  void ShowProView() { GetWindow<LuckDrawWin>()->Show(); }

  void CheckChipuide() { DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Chip, kChipDrawStep); }

  void CheckChipGuide() {
    DB().PlayerKVProxy->Set(KVKey::IsUnLockChipFirstEquipGuide, "1");
    DB().PlayerGuideProxy->TryActiveGuideStep(GuideType::Chip, kChipDrawStep, {ShownDrawButton()});
  }

  /// The lesson's draw is free whichever way the wheel is drawn today, so it points at the button that is showing:
  /// once the day's videos are spent, that is the diamond one.
  Ref<Node> ShownDrawButton() const {
    return Wheel().GetCurLuckDrawState() == LuckDrawState::Diamond ? DarwByBuyDiamondButton.GetNode()
                                                                   : DarwButton.GetNode();
  }

  void HideDrawButtonInDraw() {
    const LuckDrawState state = Wheel().GetCurLuckDrawState();
    DarwButton.SetActive(false);
    DarwByBuyDiamondButton.SetActive(false);
    DarwBuyGrayButton.SetActive(state == LuckDrawState::Diamond);
    DarwWatchGrayButton.SetActive(state == LuckDrawState::WatchVideo);
  }

  void Block() {
    if (!std::exchange(mIsBlocking, true)) Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  }
  void Unblock() {
    if (std::exchange(mIsBlocking, false)) Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
  }

  void OnClickDarwButton() {
    CheckChipuide();
    if (!mIsCantouch) return;
    Block();
    mIsCantouch = false;
    if (Wheel().CheckCurCanDraw()) HideDrawButtonInDraw();
    mIsWaitingForVideo = Wheel().GetCurLuckDrawState() == LuckDrawState::WatchVideo;
    Wheel().DoDraw({this, &ShopLuckDrawView::PlayLuckyDarwAni}, {this, &ShopLuckDrawView::DarwButtonErrorCb},
                   {this, &ShopLuckDrawView::OnVideoReleased});
  }

  /// The video has not answered in time: the screen may be touched again, but the buttons stay grey.
  void OnVideoReleased() { Unblock(); }

  void DarwButtonErrorCb() {
    mIsWaitingForVideo = false;
    mIsCantouch = true;
    SetButtonState();
    Unblock();
  }

  void PlayLuckyDarwAni() {
    mIsWaitingForVideo = false;
    mIsSpinning = true;
    mIsCantouch = false;
    Block();
    // The draw is paid now, so the count of video draws left says so; the buttons stay as they are until the prize.
    SetLeftDrawNumText();
    mDrawId = Wheel().GetRandomDrawId();
    mIndex = Wheel().GetIndexById(mDrawId);
    if (!isShowHighlight) {
      isShowHighlight = true;
      aniCurIndex = 0;
    }
    StartAnimal(mIndex);
  }

  void StartAnimal(int index) {
    _rotateTimer.Cancel();
    InitAniData(index);
    ShowItemHighLight(aniCurIndex);
    mStepDue = Time::NowPrecise();
    _rotateTimer =
        ScheduleStep(aniStep1Num > 0 ? aniPerRoateTime2 : aniPerRoateTime1, {this, &ShopLuckDrawView::OnTimerRotation});
    SoundManager::Instance().Play(SoundName::LuckDraw);
  }

  void InitAniData(int index) {
    const int c = aniCurIndex % kCells;
    aniCurIndex = c;
    aniTotalIndex = index + 7 * kCells - c;
    aniStep1Num = static_cast<float>(aniTotalIndex % kCells);
    aniStep2Num = static_cast<float>(aniTotalIndex) - aniStep1Num - aniStep3Num;
    aniPerRoateTime1 =
        (aniTotalSec - (aniStep3Num + aniStep1Num) * aniPerRoateTimeSlowOffest) / static_cast<float>(aniTotalIndex);
    aniPerRoateTime2 = aniPerRoateTime1 + aniPerRoateTimeSlowOffest;
    aniRoateCount = 0;
  }

  void OnTimerRotation() {
    ++aniCurIndex;
    const int n = ++aniRoateCount;
    ShowItemHighLight(aniCurIndex % kCells);
    const float s1 = aniStep1Num;
    const float s2 = aniStep2Num;
    float next = aniPerRoateTime2;
    if (static_cast<float>(n) > s1 && static_cast<float>(n) <= s1 + s2) next = aniPerRoateTime1;
    if (n == aniTotalIndex) {
      _rotateTimer.Cancel();
      _rotateTimer = {};
      ScheduleStep(kPrizeDelay, {this, &ShopLuckDrawView::OnAniEnd});
      return;
    }
    if (n > aniTotalIndex) return;
    _rotateTimer = ScheduleStep(next, {this, &ShopLuckDrawView::OnTimerRotation});
  }

  /// A step is counted from the moment the one before it was due, not from the frame it came in, so that the frames'
  /// rounding does not add up over the spin's sixty steps.
  Timer ScheduleStep(float seconds, Action then) {
    mStepDue += seconds;
    const auto left = static_cast<float>(mStepDue - Time::NowPrecise());
    return TimerManager::Instance().Register(left > 0 ? left : 0, std::move(then), {.owner = this});
  }

  void ShowItemHighLight(int index) {
    for (size_t k = 0; k < LuckyDarwItemList.size(); ++k) {
      if (static_cast<int>(k) == index) {
        LuckyDarwItemList[k]->ShowHighLight();
      } else {
        LuckyDarwItemList[k]->HideHighLight();
      }
    }
  }

  void OnAniEnd() {
    mIsSpinning = false;
    Wheel().GetReward(mDrawId, LuckyDarwItemList[static_cast<size_t>(mIndex)]->GetComponent<UiRect>()->WorldCenter());
    Unblock();
    mIsCantouch = true;
  }

  Widget<Text> TitleText{this, "TitleText"};
  Widgets<LuckDrawItem> LuckyDarwItemList{this, "LuckDrawItem", kCells};
  Widget<Button> DarwButton{this, "DarwButton"};
  Widget<Button> DarwByBuyDiamondButton{this, "DarwByBuyDiamondButton"};
  Widget<Button> DarwBuyGrayButton{this, "DarwBuyGrayButton"};
  Widget<Button> DarwWatchGrayButton{this, "DarwWatchGrayButton"};
  Widget<Button> ProbabilityButton{this, "ProbabilityButton"};
  Widget<Text> LeftDarwNumText{this, "LeftDarwNumText"};
  Widget<Text> LeftDarwNumGrayText{this, "LeftDarwNumGrayText"};
  Widget<Text> LeftDarwNumGetGoldRewardText{this, "LeftDarwNumGetGoldRewardText"};
  Widget<Text> LeftDarwNumGetGoldRewardSliderText{this, "LeftDarwNumGetGoldRewardSliderText"};
  Widget<Slider> GetGoldRewardSlider{this, "GetGoldRewardSlider"};
  Widget<Text> PriceText{this, "PriceText"};
  Widget<Text> PriceGrayText{this, "PriceGrayText"};

  bool mIsCantouch = true;
  /// A video draw is paid for once its video answers; the gate may let the screen go before that.
  bool mIsWaitingForVideo = false;
  /// From the paid draw until its prize is granted.
  bool mIsSpinning = false;
  bool mIsBlocking = false;
  int mDrawId = 0;
  int mIndex = 0;
  bool isShowHighlight = false;

  float aniTotalSec = 6;
  float aniStep3Num = 8;
  float aniPerRoateTimeSlowOffest = 0.1f;
  int aniCurIndex = 0;
  int aniTotalIndex = 0;
  float aniStep1Num = 0;
  float aniStep2Num = 0;
  float aniPerRoateTime1 = 0;
  float aniPerRoateTime2 = 0;
  int aniRoateCount = 0;
  /// When the spin's latest step is due, on the game clock.
  double mStepDue = 0;
  Timer _rotateTimer;
};

KESTROW_COMPONENT(ShopLuckDrawView);

// Back in the hall from a battle, once the day's draws are spent: the idle income that waits to be taken.
[[maybe_unused]] const bool kIdleRewardsPopUp =
    PlayerBeginProxy::RegisterEntry(BeginBatch::HallReady, 2,
                                    {[] { return DB().PlayerLuckDrawProxy->CanFangZhiShow(); },
                                     [] { GetWindow<FangZhiWin>()->ImdShow(); }, ViewName::InComeLay});

}  // namespace kestrow
