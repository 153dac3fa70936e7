#pragma once

#include <optional>
#include <vector>

#include "base/delegate.h"
#include "base/math.h"
#include "data/data_interface.h"
#include "data/items/base_item.h"

namespace kestrow {

struct LuckyDrawData;

/// How the next draw of the day is paid for.
enum class LuckDrawState { WatchVideo = 1, Diamond, CanNotDraw };

/// The luck-draw wheel of the shop: eight prizes picked for the player's chapter each day and on each new chapter, ten
/// draws a day (the first three for a video, the rest for diamonds), a weighted draw with pity counters that force a
/// prize after a run without it, and the grant of the prize.
///
/// A draw is `DoDraw`, then `GetRandomDrawId` when it is paid, then `GetReward` once the wheel has stopped. A prize
/// drawn and not yet granted when a save begins is granted first, silently; `GetReward` then only shows it.
///
/// Wheel position 0 holds the prize of order 8, positions 1 to 7 those of orders 1 to 7. The pity counter of order k
/// sits at k - 1. Raises `EVENT_REFRESH_LUCKDRAW_VIEW` after midnight and after every grant.
class PlayerLuckDrawProxy : public DataInterface {
 public:
  static constexpr int MaxDrawItemNum = 8;
  /// Where the counter of the grand prize, order 8, stands.
  static constexpr int BottomIndex = 7;
  static constexpr int DrawOnceCostDiamondNum = 100;
  /// The pity shown for the grand prize.
  static constexpr int DrawBottomNum = 10;
  /// The order of the prize that the chip tutorial's draw wins.
  static constexpr int GuideDrawIdIndex = 2;

  void Init() override;
  void Uninit() override;
  void BeforeSave() override;
  void Serialize() override;

  bool CheckIsUnlockLuckDraw() const;
  /// The eight row ids by wheel position; empty while the wheel is locked or could not be built.
  const std::vector<int>& LuckDarwItemList() const { return mLuckDarwItemList; }
  /// The pity counters by order - 1.
  const std::vector<int>& BottomList() const { return mBottomList; }

  int GetLeftDrawNum() const;
  LuckDrawState GetCurLuckDrawState() const;
  int GetLeftWatchVideoDrawNum() const;
  /// The next draw can be paid for now.
  bool CheckCurCanDraw() const;
  /// Pays for one draw, then runs `cb`; runs `errorCb` instead when it is not paid, with its toast. `onRelease` runs
  /// when a draw's video has not answered in time and the screen may be touched again; the video may still pay later.
  void DoDraw(Action cb, Action errorCb, Action onRelease = {});

  /// Draws a prize and advances the pity counters. The prize waits for `GetReward`.
  /// Requires: a built wheel.
  int GetRandomDrawId();
  /// The wheel position of the row; 0, logged, when it is not on the wheel.
  int GetIndexById(int id) const;
  /// Grants the drawn prize, unless a save has already, and shows it: icons fly from `pos`, equipment and chips are
  /// revealed.
  void GetReward(int drawId, const Vec3& pos);

  static BaseItem GetDrawItemByDrawId(int drawId);
  /// The row's weight over the weights of the wheel, rounded to four places, halves to even. Pity is left out.
  double GetDrawItemProbabilityById(int id) const;
  /// The wheel's row of order `index` + 1.
  int GetProbabilityDrawIdByIndex(int index) const;
  int GetLeftDrawNumToGetGoldReward() const;
  /// After a battle the idle income may pop up: it has something to take, and no draw is left today.
  bool CanFangZhiShow() const;

  /// Picks by weight: `draw` in [0, total) falls on the first id whose span holds it; the first id when none does.
  static int PickByWeight(const std::vector<int>& ids, int draw);

 private:
  /// A drawn prize on its way to the player. `granted` holds what was granted once a save has granted it.
  struct Pending {
    int drawId = 0;
    std::optional<std::vector<BaseItem>> granted;
  };

  void CheckIsResetLuckDarw();
  void ResetLuckDarwInfo();
  void ResetLuckDarwItemList();
  void InitLuckDarwInfo();
  void OnZeroRefresh();
  void OnStageChange();
  bool ReadStoredWheel();
  void CreateDarwItemList();
  void WriteState();
  bool IsChipGuide() const;
  int GetOneDrawId();
  int GetDrawIdByWeightFromList(const std::vector<int>& ids) const;
  void PayByVideo(Action cb, Action errorCb, Action onRelease);
  /// Grants a prize with nothing shown, and answers what was granted.
  std::vector<BaseItem> Grant(int drawId) const;
  void Show(int drawId, const std::vector<BaseItem>& granted, const Vec3& pos) const;
  void GrantPendingSilently();

  std::vector<int> mLuckDarwItemList;
  std::vector<int> mBottomList;
  int mDailyLuckDrawNum = 0;
  /// The chapter whose table has no whole wheel, once one was asked for.
  int mUnbuildableChapter = 0;
  std::optional<Pending> mPending;
};

}  // namespace kestrow
