/*
 * Runs the sign-in round: a cell for each day, a video button for the double or extra sign, and a
 * close button that makes the plain sign if the day has none yet. The sign proxy holds all
 * progress; the window only draws what it reports and sends it `DoSign` with the position of
 * today's cell. `EVENT_REFRESH_SIGN_VIEW` leads back to `RefreshUI`, which redraws the cells, the
 * buttons and the close button. The window can be opened directly or by the queue of pop-ups on
 * entering the hall.
 */
#include "ui/daily/sign_new_win.h"

#include "base/text/format.h"
#include "core/analytics/statistics_tools.h"
#include "core/language/language_util.h"
#include "core/time/timer_manager.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/items/base_item.h"
#include "data/items/item_type.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/widgets.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/daily/player_sign_proxy.h"
#include "ui/common/items/loop_item_base_view.h"
#include "ui/hall/pop_ups/player_begin_proxy.h"

namespace kestrow {
namespace {

// Seconds before an unsigned day's close button appears.
constexpr float kCloseDelay = 2;

PlayerSignProxy& Sign() { return *DB().PlayerSignProxy; }

// Raycast blocking follows the alpha, so that an invisible group does not catch taps meant for
// what lies beneath.
void SetLook(const Ref<CanvasGroup>& group, bool isShown) {
  group->SetAlpha(isShown ? 1 : 0);
  group->SetBlocksRaycasts(isShown);
}

}  // namespace

/// One day of the round.
class SignNewItem : public UIComponent {
 public:
  void SetData(uint32_t index) {
    const uint32_t signId = Sign().GetSignIdByIndex(index);
    // Indexes start at 0 and the days shown at 1, so index 6 is day 7.
    SignDaysText->SetText(Format(LanguageUtil::GetLanguage("SignDate_01"), index + 1));
    bool isSigned = Sign().CheckIsSignByIndex(index);
    bool isHighlighted = false;
    // For today's cell, whether a sign is still open outweighs the stored mark. After a single
    // sign with the extra still on offer, the cell stays highlighted and is not yet drawn as
    // signed.
    if (Sign().CheckIsTodaySignIndex(index)) {
      const bool canSign = Sign().CheckTodayCanSignNormalOrExtra();
      isSigned = !canSign;
      isHighlighted = canSign;
    } else if (!Sign().CheckTodayCanSignNormalOrExtra()) {
      // Once today has nothing left to sign, the highlight can move on to the next day's cell.
      isHighlighted = Sign().CheckIsShowNextDaySignHighLight(index);
    }
    SetLook(SignedCanvasGroup, isSigned);
    SignedTodayCanvasGroup->SetAlpha(isHighlighted ? 1 : 0);
    // A signed day's mark takes the place of the reward's name.
    const SignInData* row = Tables().CfgSignIn[static_cast<int>(signId)];
    // If the table has no row for this day, the item cell is left untouched and the name is
    // emptied.
    if (row) Item->UpdateData(BaseItem{row->itemID, Decimal(row->itemCount)});
    ItemNameText->SetText(row && !isSigned ? LanguageUtil::GetLanguage(LogicUtil::GetItemNameKey(row->itemID)) : "");
  }

  Vec3 Position() const { return GetNode()->GetComponent<UiRect>()->WorldCenter(); }

 private:
  Widget<Text> SignDaysText{this, "SignDaysText"};
  Widget<Text> ItemNameText{this, "ItemNameText"};
  Widget<LoopItemBaseView> Item{this, "Item"};
  Widget<CanvasGroup> SignedCanvasGroup{this, "SignedCanvasGroup"};
  Widget<CanvasGroup> SignedTodayCanvasGroup{this, "SignedTodayCanvasGroup"};
};

struct SignNewBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> SignDoubleButton{this, "SignDoubleButton"};
  Widget<Button> SignDoubleDisableButton{this, "SignDoubleDisableButton"};
  Widget<Button> SignExtraButton{this, "SignExtraButton"};
  Widget<Button> SignExtraDisableButton{this, "SignExtraDisableButton"};
  Widget<Text> AccumulateSignDaysText{this, "AccumulateSignDaysText"};
  /// Says that closing takes the day's reward once, without the video.
  Widget<Text> SignCloseHint{this, "SignCloseHint"};
  Widgets<SignNewItem> SignItemList{this, "Day", PlayerSignProxy::RoundDays};
};

KESTROW_COMPONENT(SignNewItem);
KESTROW_COMPONENT(SignNewBhvr);
KESTROW_WINDOW(SignNewWin, Sign);
// Entering the hall, after the offline income: the day's sign-in, while it is still to do.
[[maybe_unused]] const bool kSignPopsUp =
    PlayerBeginProxy::RegisterEntry(BeginBatch::EnterHall, 2,
                                    {[] { return DB().PlayerSignProxy->IsShowByBegin(); },
                                     [] { GetWindow<SignNewWin>()->ShowByPop(); }, ViewName::Sign});

EventTable SignNewWin::ListenEvents() { return {{EventName::EVENT_REFRESH_SIGN_VIEW, {this, &SignNewWin::RefreshUI}}}; }

void SignNewWin::OnSetBehavior() {
  SignNewBhvr& view = *mUIRes();
  view.CloseButton->OnClick.Add(this, &SignNewWin::OnClickCloseButton);
  view.SignDoubleButton->OnClick.Add(this, &SignNewWin::OnClickSignButton);
  view.SignExtraButton->OnClick.Add(this, &SignNewWin::OnClickSignButton);
  // A disabled button still answers a tap, with a toast in place of a sign.
  for (const auto* disabled : {&view.SignDoubleDisableButton, &view.SignExtraDisableButton}) {
    (*disabled)->OnClick.Add(this, [] { UITools::ShowToastByKey("SignTitle_02"); });
  }
}

void SignNewWin::OnShow() {
  UIWindow::OnShow();
  RefreshUI();
  CheckTDInfo();
}

void SignNewWin::RefreshUI() {
  if (!Behavior()) return;
  SignNewBhvr& view = *mUIRes();
  // The index type is unsigned to match `SetData`, and the loop covers the whole round because a
  // sign can move the highlight from one cell to another.
  for (uint32_t i = 0; i < PlayerSignProxy::RoundDays; ++i) view.SignItemList[i]->SetData(i);
  view.AccumulateSignDaysText->SetText(
      Format(LanguageUtil::GetLanguage("SignTitle_01"), Sign().GetAccumulateSignDays()));
  SetSignButton();
  ShowCloseAni();
}

void SignNewWin::SetSignButton() {
  const auto state = static_cast<SignState>(Sign().GetTodaySignState());
  // `None` leaves the four buttons as they were.
  if (state == SignState::None) return;
  SignNewBhvr& view = *mUIRes();
  // Each button is tied to a different state, so at most one of the four is visible after this.
  view.SignDoubleButton.SetActive(state == SignState::CanSignSingleAndDouble);
  view.SignExtraButton.SetActive(state == SignState::CanSignExtra);
  view.SignDoubleDisableButton.SetActive(state == SignState::CanNotSignAndLastSignIsDouble);
  view.SignExtraDisableButton.SetActive(state == SignState::CanNotSignAndLastSignIsExtra);
}

void SignNewWin::ShowCloseAni() {
  // A refresh may come while the delay is running. The old timer is dropped, so an unsigned day
  // starts the full delay again and a signed one is not touched by a late callback.
  mCloseTimer.Cancel();
  SignNewBhvr& view = *mUIRes();
  // With the day signed, closing has no side effect on the reward, so the button is there at once
  // and needs no hint.
  if (Sign().IsSignedToday()) {
    view.CloseButton.SetActive(true);
    view.SignCloseHint.SetActive(false);
    return;
  }
  view.CloseButton.SetActive(false);
  view.SignCloseHint.SetActive(false);
  mCloseTimer = TimerManager::Instance().Register(kCloseDelay,
                                                  {this,
                                                   [this] {
                                                     mUIRes()->CloseButton.SetActive(true);
                                                     // Asked again here, since the day may have been
                                                     // signed during the delay, and the hint would then
                                                     // be untrue.
                                                     mUIRes()->SignCloseHint.SetActive(!Sign().IsSignedToday());
                                                   }},
                                                  {.owner = Behavior()});
}

void SignNewWin::CheckTDInfo() {
  const auto state = static_cast<SignState>(Sign().GetTodaySignState());
  // The extra and the double sign are reported as different videos, and the two disabled states
  // report nothing.
  if (state == SignState::CanSignExtra) StatisticsTools::TriggerAdButtonShow(EVideoType::SignInExtra);
  if (state == SignState::CanSignSingleAndDouble) StatisticsTools::TriggerAdButtonShow(EVideoType::SignIn);
  // The pop-up ad ends in the same handler as a tap on the sign button, so both routes sign alike.
  DB().PlayerPopAdsProxy->CheckPopAdsCount(EPopAdsType::SignDouble, {this, &SignNewWin::OnClickSignButton});
}

// The place handed to `DoSign`. If no cell counts as today's, the first cell stands in, so the
// caller gets a valid position either way.
Vec3 SignNewWin::GetItemPosition() {
  for (uint32_t i = 0; i < PlayerSignProxy::RoundDays; ++i) {
    if (Sign().CheckIsTodaySignIndex(i)) return mUIRes()->SignItemList[i]->Position();
  }
  return mUIRes()->SignItemList[0]->Position();
}

void SignNewWin::OnClickCloseButton() {
  // Closing an unsigned day is itself the single sign, which the `true` marks; the sign buttons
  // pass `false`. It comes before `Hide()` because `GetItemPosition` needs the cells of the view.
  if (!Sign().IsSignedToday()) Sign().DoSign(GetItemPosition(), true);
  SignNewBhvr& view = *mUIRes();
  // A video button still on the screen means an offer was left unused, and that is what the pop-up
  // ads proxy is told.
  if (view.SignDoubleButton.IsActive() || view.SignExtraButton.IsActive()) {
    DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::SignDouble);
  }
  Hide();
}

void SignNewWin::OnClickSignButton() {
  // The double and extra buttons both arrive here without saying which was pressed, so the proxy
  // has to decide from its own state. The check covers a pop-up callback that comes when the view
  // no longer exists.
  if (Behavior()) Sign().DoSign(GetItemPosition(), false);
}

}  // namespace kestrow
