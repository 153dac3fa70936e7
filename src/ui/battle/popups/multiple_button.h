#pragma once

#include <vector>

#include "core/windows/loop_item_view.h"
#include "data/items/base_item.h"
#include "engine/ui/widgets.h"

namespace kestrow {

/// The window whose rewards a multiplier multiplies.
enum class MultipleType { LevelUp = 1, Settlement };

/// Offers to multiply a window's gold and diamonds for a video. A column of multipliers then rolls and stops on a
/// weighted random one, the highest at the player's first try, and what is missing of the multiplied rewards is
/// granted. Raises `EVENT_CLICK_MULTIPLE_BUTTON` (kind) when the roll starts. Layout "Builds/lvlup/multiplier".
class MultipleButton : public UIComponent {
 public:
  using MultipleType = kestrow::MultipleType;

  /// `rewards` have been granted once already. `onEnd` runs when the result has been shown for a while.
  void ShowButton(MultipleType type, std::vector<BaseItem> rewards, Action onEnd);
  /// Takes no more presses.
  void HideButton();

  /// True when a video has been asked for, and false when the offer stands again without one.
  Signal<bool> OnAwaitingVideo;

 private:
  enum class State { Hidden, Offer, Video, Roll };

  void OnCreate() override;
  void ClickButton();
  void OnVideoOver();
  void OnVideoWatched();
  Routine Roll();
  void SetRewradView(Text& gold, Text& diamonds, int ratio) const;

  Widget<Button> MulButton{this, "MulButton"};
  Widget<CanvasGroup> Step1CanvasGroup{this, "Step1"};
  Widget<Text> Step1GoldText{this, "Step1GoldText"};
  Widget<Text> Step1DiamondText{this, "Step1DiamondText"};
  Widget<CanvasGroup> RollCanvasGroup{this, "Roll"};
  Widget<LoopList> MultipleScroll{this, "MultipleScroll"};
  Widget<Text> MultipleRollText{this, "MultipleRollText"};
  Widget<CanvasGroup> RewardCanvasGroup{this, "Reward"};
  Widget<Text> MultipleText{this, "MultipleText"};
  Widget<Text> GoldText{this, "GoldText"};
  Widget<Text> DiamondText{this, "DiamondText"};

  MultipleType mCurType = MultipleType::LevelUp;
  std::vector<BaseItem> mRewardList;
  Action mCb;
  State mState = State::Hidden;
};

}  // namespace kestrow
