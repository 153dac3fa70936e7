#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/event_manager.h"
#include "data/items/base_item.h"

namespace kestrow {

struct FangZhiStageData;
class UIWindow;

/// How a claim of idle rewards shows itself.
struct IdleFlights {
  /// Of the equipment, the entries at the list's first places fly to the equipment tab; the rest do not.
  size_t equipmentPlaces = 10;
  /// Each entry is granted this many times over; the icons fly the single amount.
  int times = 1;
};

/// Flies the rewards' icons as the idle windows do: gold at once, equipment to the equipment tab, diamonds, energy and
/// materials a second later; then grants each entry.
void GrantIdleRewards(const std::vector<BaseItem>& items, std::string_view reason, IdleFlights flights = {});

/// "Bonus+15%": a share shown in percent with no decimals.
std::string IdleBonusText(float share);

/// The collection's and the talents' bonuses to the idle income, as bonus texts, with their labels.
struct IdleBonuses {
  std::string collection;
  std::string talents;
  std::string collectionLabel;
  std::string talentsLabel;
};
IdleBonuses CurrentIdleBonuses();
/// Shows the bonuses on a view's `TuJianText` and `TianFuText`, and their labels on `TuJianAddText` and
/// `TianFuAddText` where the view has those.
template <class View>
void ShowIdleBonuses(View& view) {
  const IdleBonuses bonuses = CurrentIdleBonuses();
  view.TuJianText->SetText(bonuses.collection);
  view.TianFuText->SetText(bonuses.talents);
  if constexpr (requires { view.TuJianAddText; }) {
    view.TuJianAddText->SetText(bonuses.collectionLabel);
    view.TianFuAddText->SetText(bonuses.talentsLabel);
  }
}

/// The idle stage's rate an hour, "+2160/h".
std::string IdleRateText(float perHour);

/// What an idle stage drops a second.
struct IdleDrops {
  float gold;
  float exp;
};
/// Shows on a view's `LastTimeGold` and `LastTimeExp` what the idle stage paid an hour before it moved on, and on
/// `CurrentGold` and `CurrentExp` what it pays now, without bonuses.
template <class View>
void ShowIdleRateChange(View& view, IdleDrops before, IdleDrops now) {
  view.LastTimeGold->SetText(IdleRateText(before.gold * 3600));
  view.LastTimeExp->SetText(IdleRateText(before.exp * 3600));
  view.CurrentGold->SetText(IdleRateText(now.gold * 3600));
  view.CurrentExp->SetText(IdleRateText(now.exp * 3600));
}

/// Gold and exp an hour, as rate texts.
struct IdleRates {
  std::string gold;
  std::string exp;
};
/// The current idle stage's rates with the talents, the passive skills and `skills` added (the bonuses of the skills
/// running now, or of those the auto battle takes).
IdleRates IdleRatesWith(const std::array<float, 4>& skills);

/// The current idle stage's row, with the chapter number and the step of the main-line stage that it stands for.
struct IdleStage {
  const FangZhiStageData& row;
  int chapter;
  int step;
};
IdleStage CurrentIdleStage();
/// The text of `key` with the current idle stage's chapter and step.
std::string IdleStageText(std::string_view key);
/// The idle time as the windows show it: never below zero, and with hours from an hour on.
std::string IdleTimeText();

/// What the windows that pay idle rewards share: whether one shows, the level-up that a claim may bring, and closing
/// once what they show has gone stale.
class IdleClaimWindow {
 public:
  bool FangZhiShow() const { return mFzShow; }
  /// The level rose while the window was open; the level-up window then looks at the tutorials.
  bool mIsLvlUp() const { return CheckLvlUp; }
  void ResetCheck() { CheckLvlUp = false; }

 protected:
  /// Closes `window` on a return after half an hour or more away from the app: what a window that pays idle rewards
  /// showed has gone stale by then.
  static EventBinding ClosesWhenStale(UIWindow& window);

  /// After a claim: a level that rose since `mPrevLevel` opens the level-up window.
  void ShowLevelUp();
  /// On hide: notes a level that rose while the window was open, or else has the hall look at its tutorials.
  void NoteLevelOnHide();

  bool mFzShow = false;
  bool CheckLvlUp = false;
  uint32_t mPrevLevel = 0;
};

/// Some idle window that pays shows: the reward cells then leave the bonus mark off gold.
bool IsIdleWindowShown();

}  // namespace kestrow
