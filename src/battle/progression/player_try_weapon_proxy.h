#pragma once

#include <vector>

#include "base/delegate.h"
#include "core/util/daily_count.h"
#include "data/data_interface.h"
#include "data/equipment/equip_item.h"

namespace kestrow {

/// The daily offer to fight one battle with a top weapon, for a video. The offer is switched off: its two checks always
/// answer false, while its books are kept all the same.
class PlayerTryWeaponProxy : public DataInterface {
 public:
  void Init() override;
  void Uninit() override;

  bool CheckIsShowTryWeaponWin(int /*chapterId*/) const { return false; }
  bool CheckIsUewTryWeapon(EquipType) const { return false; }

  /// The weapons that a chapter can offer.
  static std::vector<int> GetRandomList(int chapterId);
  /// Puts one of the current chapter's on offer, as strong as the worn one.
  void RandomWeaponId();
  /// Null while nothing is on offer.
  const EquipItemPtr& CurTryWeaponItem() const { return mCurTryWeaponItem; }

  /// Plays the video, and when it was watched takes the weapon for the next battle and runs `cb`.
  void UseTryWeapon(Action cb);
  bool IsCurUseTryWeapon() const { return mIsCurUseTryWeapon; }
  void ResetUseTryWeaponState() { mIsCurUseTryWeapon = false; }
  int DailyTryWeaponNum() const { return mDailyTryWeaponNum; }

  void SetLastFailChapter(int chapterId) { mLastFailChapterId = chapterId; }

 private:
  /// The record's count of trials, which is only ever started again: the day's trials are counted in memory.
  static DailyCount Day();
  void ResetTryWeaponTime();

  EquipItemPtr mCurTryWeaponItem;
  int mDailyTryWeaponNum = 0;
  int mLastFailChapterId = 0;
  bool mIsCurUseTryWeapon = false;
};

}  // namespace kestrow
