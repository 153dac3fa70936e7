/*
 * Adds up what the levels just gained give, shows the sum beside the new level, and lets the
 * player take it plainly or have it multiplied for a video. ShowByPrevLevel stores the two levels
 * and the callback before it opens the window, because OnShow reads the levels. The take button
 * and the end of the multiplier's roll both lead to OnClickGet, which closes the window and hands
 * control back through the callback. Closing also runs the tutorial checks in OnHide.
 */
#include "ui/battle/popups/level_up_win.h"

#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/sound/sound_manager.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/item_type.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "ui/battle/popups/multiple_button.h"
#include "ui/hall/hall_win.h"
#include "ui/idle/income/fang_zhi_win.h"
#include "ui/idle/income/offline_fang_zhi_win.h"

namespace kestrow {
namespace {

/// One entry for each currency that the levels after `prevLevel`, up to `nextLevel`, give.
std::vector<BaseItem> RewardsBetween(int prevLevel, int nextLevel) {
  std::vector<BaseItem> rewards;
  // The level that the player leaves is not paid again: from 3 to 5, rows 4 and 5 are read.
  for (int level = prevLevel + 1; level <= nextLevel; ++level) {
    const PlayerLevelData& row = Tables().CfgPlayerLevel.At(level);
    rewards.insert(rewards.end(),
                   {{AppConst::DiamondId, row.gems}, {AppConst::GoldId, row.coins}, {AppConst::EnergyId, row.energy}});
  }
  // A currency that gives nothing is dropped here, so it gets no row in the reward list.
  std::erase_if(rewards, [](const BaseItem& item) { return item.value <= 0; });
  return LogicUtil::CombineBaseItems(rewards);
}

// A currency missing from the list comes back with an amount of 0, so the caller has an item
// either way.
BaseItem AmountIn(const std::vector<BaseItem>& items, int id) {
  const auto item = std::ranges::find(items, id, &BaseItem::id);
  return item == items.end() ? BaseItem{id, 0} : *item;
}

}  // namespace

struct LevelUpBhvr : UIBehavior {
  Widget<Text> LevelText{this, "LevelText"};
  Widget<LoopList> RewardScrollRect{this, "RewardScrollRect"};
  Widget<Button> GetButton{this, "GetButton"};
  Widget<kestrow::MultipleButton> MultipleButton{this, "MultipleButton"};
};

KESTROW_COMPONENT(LevelUpBhvr);
KESTROW_WINDOW(LevelUpWin, LevelUp);

void LevelUpWin::ShowByPrevLevel(int prevLevel, int nextLevel, Action onTaken) {
  // This return comes before anything is stored, so an `onTaken` passed with equal levels is
  // dropped and never runs.
  if (prevLevel == nextLevel) return;
  mPrevLevel = prevLevel;
  mNextLevel = nextLevel;
  mGetCallAction = std::move(onTaken);
  Show();
}

EventTable LevelUpWin::ListenEvents() {
  return {{EventName::EVENT_CLICK_MULTIPLE_BUTTON, [this](MultipleButton::MultipleType type) {
             // The settlement's multiplier raises the same event, hence the check of the kind.
             // Once the roll has begun, its end closes the window, and a press on the take button
             // would cut it short.
             if (type == MultipleButton::MultipleType::LevelUp) mUIRes()->GetButton.SetActive(false);
           }}};
}

void LevelUpWin::OnSetBehavior() {
  const Ref<Button> take = mUIRes()->GetButton;
  take->OnClick.Add(this, &LevelUpWin::OnClickGet);
  // While a video is awaited the plain take is blocked. It comes back if the video ends without a
  // reward.
  mUIRes()->MultipleButton->OnAwaitingVideo.Add([take](bool isAwaiting) { take->SetInteractable(!isAwaiting); });
}

void LevelUpWin::OnShow() {
  Window::OnShow();
  SoundManager::Instance().Play(SoundName::LevelUp);
  LevelUpBhvr& view = *mUIRes();
  const std::vector<BaseItem> rewards = RewardsBetween(mPrevLevel, mNextLevel);
  view.LevelText->SetText(std::to_string(mNextLevel));
  view.RewardScrollRect->ShowRows(rewards);
  view.MultipleButton->ShowButton(MultipleButton::MultipleType::LevelUp,
                                  {AmountIn(rewards, AppConst::GoldId), AmountIn(rewards, AppConst::DiamondId)},
                                  {this, &LevelUpWin::OnClickGet});

  VrelStatistics::TriggerUpdateLevel(mNextLevel);
  GDTStatistics::TriggerUpdateLevel(mNextLevel);
  StatisticsTools::TriggerBriscaLevelUp(mPrevLevel, mNextLevel);
  StatisticsTools::SetLevel(mNextLevel);
}

void LevelUpWin::OnHide() {
  Window::OnHide();
  // An idle window that raised the level left its tutorial check to this window.
  FangZhiWin& income = *GetWindow<FangZhiWin>();
  OfflineFangZhiWin& offline = *GetWindow<OfflineFangZhiWin>();
  if (income.mIsLvlUp() || offline.mIsLvlUp()) {
    income.ResetCheck();
    offline.ResetCheck();
    GetWindow<HallWin>()->CheckGuide();
  }
  if (DB().PlayerGuideProxy->isFangZhiGuide()) {
    DB().PlayerGuideProxy->SetGuide();
    GetWindow<HallWin>()->CheckGuide();
  }
}

void LevelUpWin::OnClickGet() {
  DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::LevelUpRewardDouble);
  // This comes first so that a video result arriving after the close finds the offer hidden and
  // starts no roll.
  mUIRes()->MultipleButton->HideButton();
  Hide();
  // The member is emptied before the call, so a callback that opens this window for the next level
  // can store a new one without losing it.
  std::exchange(mGetCallAction, {})();
}

}  // namespace kestrow
