/*
 * Runs a video offer as a small state machine: Hidden, Offer, Video, Roll. ShowButton opens the
 * offer, ClickButton asks for the video, and the two video callbacks lead either back to the offer
 * or on to Roll. Roll draws the multiplier first, plays the animation towards it, grants the
 * difference and then calls the owner's callback. The handlers check the state before they act,
 * which keeps repeated presses and late video results from taking effect.
 */
#include "ui/battle/popups/multiple_button.h"

#include "base/random.h"
#include "base/text/format.h"
#include "core/analytics/statistics_tools.h"
#include "core/language/language_util.h"
#include "core/log.h"
#include "core/sound/sound_manager.h"
#include "core/util/random_util.h"
#include "core/util/string_util.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/items/item_type.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/video_rows.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/ads/player_video_proxy.h"

namespace kestrow {
namespace {

// The offer shows the rewards at this ratio before anything is drawn; the multiplier that the
// player gets can differ.
constexpr int kPreviewRatio = 5;
constexpr int kFallbackMultiplier = 3;
constexpr size_t kColumnLength = 30;
constexpr float kRollSpeed = 1300;
constexpr float kRollTime = 1.5f;
constexpr float kSettleTime = 0.5f;
constexpr float kResultTime = 2.5f;

// What differs between the two uses of the button. `weight` points to the column of the reward
// table that holds the chances for this use, so one draw routine serves both.
struct Kind {
  EVideoType video;
  EPopAdsType offer;
  int RewardUpData::*weight;
  std::string_view firstUseKey;
  std::string_view reason;
};

const Kind& KindOf(MultipleButton::MultipleType type) {
  using Reason = StatisticsTools::ResouceChangeReason;
  static constexpr Kind kLevelUp{EVideoType::LevelUp, EPopAdsType::LevelUpRewardDouble, &RewardUpData::levelWeight,
                                 KVKey::LevelUpMultipleReward, Reason::LevelUp};
  static constexpr Kind kSettlement{EVideoType::Settlement, EPopAdsType::BattleRewardDouble,
                                    &RewardUpData::challengeWeight, KVKey::SettlementMultipleReward, Reason::Battle};
  return type == MultipleButton::MultipleType::LevelUp ? kLevelUp : kSettlement;
}

/// The multipliers that roll by; the last is the one that the player gets.
std::vector<int> DrawColumn(const Kind& kind) {
  RandomUtil::Weighted<int> weights;
  for (const auto& [id, row] : Tables().CfgRewardUp.Dic) {
    // A row without a positive weight can't be drawn, and it doesn't widen the range of the
    // numbers that roll by either.
    if (row.*kind.weight > 0) weights.emplace_back(row.rewardUp, row.*kind.weight);
  }
  if (weights.empty()) {
    Log::Error("Error! GetRandomMultipleValueByWeight");
    return std::vector(kColumnLength, kFallbackMultiplier);
  }

  // Pairs compare by their first part, the multiplier, so these are the smallest and the largest
  // multiplier that can be drawn.
  const auto [lowest, highest] = std::ranges::minmax(weights);
  PlayerKVProxy& store = *DB().PlayerKVProxy;
  // The flag has to be read before it is set below. The first draw of a kind gives the highest
  // multiplier, later ones follow the weights.
  const int result = store.HasFlag(kind.firstUseKey) ? RandomUtil::RandomOne(weights).value() : highest.first;
  store.SetFlag(kind.firstUseKey);

  std::vector<int> column(kColumnLength, result);
  // The cells before the last are just for show and ignore the weights. With multipliers 2 and 5
  // in the table, a 3 or a 4 can roll by although neither can be won.
  for (size_t i = 0; i + 1 < kColumnLength; ++i) column[i] = SharedRandom().Range(lowest.first, highest.first + 1);
  return column;
}

std::string MultiplierText(int multiplier) { return Format(LanguageUtil::GetLanguage("KEY_RewardUp_01"), multiplier); }

class MultipleTextItem : public LoopItemView {
  void UpdateData(int) override { mText->SetText(MultiplierText(GetData<int>().value())); }

  Widget<Text> mText{this, ""};
};

}  // namespace

KESTROW_COMPONENT(MultipleTextItem);
KESTROW_COMPONENT(MultipleButton);

void MultipleButton::OnCreate() { MulButton->OnClick.Add(this, &MultipleButton::ClickButton); }

void MultipleButton::ShowButton(MultipleType type, std::vector<BaseItem> rewards, Action onEnd) {
  mCurType = type;
  mRewardList = std::move(rewards);
  mCb = std::move(onEnd);
  mState = State::Offer;
  SetRewradView(*Step1GoldText, *Step1DiamondText, kPreviewRatio);
  StatisticsTools::TriggerAdButtonShow(KindOf(type).video);
  // The proxy gets the same handler as the button. The state must already be Offer here, since
  // ClickButton ignores a call in any other state.
  DB().PlayerPopAdsProxy->CheckPopAdsCount(KindOf(type).offer, Action(this, &MultipleButton::ClickButton));
}

// Changes the state and nothing on screen. A video still under way then ends without a roll,
// because both video callbacks ignore the Hidden state.
void MultipleButton::HideButton() { mState = State::Hidden; }

void MultipleButton::SetRewradView(Text& gold, Text& diamonds, int ratio) const {
  for (const auto& [type, text] : {std::pair{ItemType::Gold, &gold}, {ItemType::Diamond, &diamonds}}) {
    const auto item =
        std::ranges::find(mRewardList, type, [](const BaseItem& it) { return LogicUtil::GetTypeById(it.id); });
    // The parent node goes with the text, so a currency that is not among the rewards leaves no
    // empty entry behind.
    text->GetNode()->Parent()->SetActive(item != mRewardList.end());
    if (item != mRewardList.end()) text->SetText("x" + StringUtil::FormatNumberToString(item->value * ratio));
  }
}

void MultipleButton::ClickButton() {
  if (mState != State::Offer) return;
  // Set before the video is asked for, so that a second press does nothing and a callback that
  // comes at once meets the right state.
  mState = State::Video;
  OnAwaitingVideo(true);
  DB().PlayerVideoProxy->ShowVideo(KindOf(mCurType).video, {this, &MultipleButton::OnVideoWatched}, {},
                                   {this, &MultipleButton::OnVideoOver});
}

void MultipleButton::OnVideoOver() {
  // After a watched video the state is already Roll, so the offer stays closed and the owner's
  // button stays blocked.
  if (mState != State::Video) return;
  mState = State::Offer;
  OnAwaitingVideo(false);
}

void MultipleButton::OnVideoWatched() {
  // Offer is accepted too, because the end of the video may be reported before its reward. A
  // second report finds the state at Roll and is ignored.
  if (mState != State::Video && mState != State::Offer) return;
  mState = State::Roll;
  Events().Trigger(EventName::EVENT_CLICK_MULTIPLE_BUTTON, mCurType);
  StartRoutine(Roll());
}

// On the interface's clock: a level-up can come over a paused battle, and the way on must still come.
Routine MultipleButton::Roll() {
  const Kind& kind = KindOf(mCurType);
  const std::vector<int> column = DrawColumn(kind);
  // The result is settled before anything moves; the rest of the routine shows it.
  const int multiplier = column.back();
  Step1CanvasGroup->SetAlpha(0);
  RollCanvasGroup->SetAlpha(1);
  MultipleScroll->ShowRows(column);
  MultipleScroll->ScrollToCell(MultipleScroll->Count() - 1, kRollSpeed);
  const Ref<AudioSource> rattle = SoundManager::Instance().Play(SoundName::SlotMachine);
  // The wait is fixed and does not depend on the list reaching its last cell. The list is then
  // swapped for a text with the result.
  co_await RealSeconds(kRollTime);

  SoundManager::Instance().Stop(SoundName::SlotMachine, rattle);
  SoundManager::Instance().Play(SoundName::SlotMachineStop);
  MultipleScroll.SetActive(false);
  MultipleRollText->SetText(MultiplierText(multiplier));
  MultipleRollText.SetActive(true);
  co_await RealSeconds(kSettleTime);

  RollCanvasGroup->SetAlpha(0);
  RewardCanvasGroup->SetAlpha(1);
  MultipleText->SetText(MultiplierText(multiplier));
  SetRewradView(*GoldText, *DiamondText, multiplier);
  for (const BaseItem& item : mRewardList) {
    // The rewards were granted once already, so one share is left out: 200 gold at a multiplier of
    // 3 adds 400, which makes 600 in all.
    LogicUtil::AddItem(item.id, item.value * (multiplier - 1), kind.reason, true, MulButton.GetNode()->Position());
  }
  co_await RealSeconds(kResultTime);
  mCb();
}

}  // namespace kestrow
