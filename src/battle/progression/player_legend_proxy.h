#pragma once

#include <utility>
#include <vector>

#include "base/ordered_map.h"
#include "data/data_interface.h"

namespace kestrow {

enum class LegendType { None = 0, Level = 1, Equip = 2, Chapter = 3 };
enum class LegendRewardStatus { Doing = 1, Complete = 2, GetOrigin = 3, GetDouble = 4 };

/// One row of the legend track as the track sees it.
struct LegendItem {
  int Id = 0;
  LegendType Type = LegendType::None;
  LegendRewardStatus Status = LegendRewardStatus::Doing;
  int CompleteValue = 0;
  int RewardId = 0;
  int RewardCount = 0;
};

/// The legend track: three ladders of one-time rewards, for the player's level, the families collected and the
/// chapters passed. A row reached can be taken once free and once more by video, or twice at once by video. Only the
/// claims are stored; every other status is worked out from the current values. Each ladder is listed from its
/// highest condition down.
class PlayerLegendProxy : public DataInterface {
 public:
  void Init() override;
  void Uninit() override;

  /// Empty for a kind that is none of the three.
  std::vector<LegendItem>& GetDatasByType(LegendType type);
  /// How full the kind's bar is, from 0 to 1.
  float GetProgress(LegendType type);
  /// The lowest row that can be claimed, else the highest one fully claimed, else -1.
  int GetFirstCanGetRewardIndexOrProgressNearIndex(LegendType type);
  bool GetIsCanGetReward(LegendType type);
  /// Records a claim and stores it.
  void ChangeStatus(LegendItem& item, LegendRewardStatus status);

 private:
  void DoData();
  void Recheck(LegendType type);
  void OnCheckLevelDatas() { Recheck(LegendType::Level); }
  void OnCheckEquipDatas() { Recheck(LegendType::Equip); }
  void OnCheckChapterDatas() { Recheck(LegendType::Chapter); }
  static LegendRewardStatus CheckStatus(const LegendItem& item, std::pair<int, bool> current,
                                        const OrderedMap<int, int>& claims);
  /// The kind's current value, and whether reaching a condition exactly counts.
  std::pair<int, bool> CurrentValue(LegendType type) const;

  std::vector<LegendItem> mLevelDatas, mEquipDatas, mChapterDatas, mNone;
};

}  // namespace kestrow
