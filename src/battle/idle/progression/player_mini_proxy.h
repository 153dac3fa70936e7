#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "core/events/event_manager.h"
#include "data/data_interface.h"
#include "data/items/base_item.h"
#include "platform/shop/idle_stage_price.h"

namespace kestrow {

enum class MiniStageStatus { Pass = 1, CurrentUnlock = 2, CurrentLock = 3, NonArrival = 4 };

/// A node of the idle ladder: an idle stage, the main-line stage that it stands for, and how the player stands to it.
struct MiniStageItem {
  int Index = 0;
  int StageId = 0;
  MiniStageStatus Status = MiniStageStatus::NonArrival;
};

/// The idle ladder: which idle stage the hall's idle battle is at, the few nodes around it, and what its bosses pay.
/// The current stage is open while the main line has got beyond the stage it stands for, and locked otherwise.
class PlayerMiniProxy : public DataInterface, public IdleStagePrice {
 public:
  /// Gold, exp, damage and fire speed, each a share added to 1.
  using Bonuses = std::array<float, 4>;

  void Init() override;
  void Uninit() override;

  int MaxIndex() const { return mMaxIndex; }
  bool IsNeedLevelUp() const;
  const OrderedMap<int, MiniStageItem>& MiniStageItems() const { return mMiniStageItemMap; }

  /// The first node that is current, open or locked; else the last node's index, 0 for an empty ladder.
  int GetCurrentFangZhiIndex() const override;
  std::optional<MiniStageItem> GetCurrentStageItem() const;
  /// The chapter number that the player sees, of the current stage's main-line stage.
  int GetCurrentFangZhiChapterIndex() const;
  /// The ladder's node, or a new one from the table for an index outside it; none without a row.
  std::optional<MiniStageItem> GetStageItemByIndex(int index) const;

  /// One item rolled from the stage's boss bag; every call rolls anew.
  static std::vector<BaseItem> HaveBossRewards(int stage);
  /// The bag ids in the stage's idle drops.
  static std::vector<int> DropBossBagIds(int stageId);
  /// Every item id that the bags can give.
  static std::vector<int> FreeChangeBossGetEquip(const std::vector<int>& mList);
  /// The stage at which the running free challenge began; 0 until one begins.
  static int GetStartStage();
  /// Some bag of `Bags1` is missing from `Bags2`.
  static bool IsHaveNewBags(const std::vector<int>& Bags1, const std::vector<int>& Bags2);
  static std::vector<BaseItem> GetNewEquips(const std::vector<int>& Bags2);
  /// After a boss: the pieces of the new stage's bags, when they hold a bag that the old stage's lack; else none.
  /// `CheckNum` is set after a free challenge, whose old stage is the one it began at.
  static std::optional<std::vector<BaseItem>> CompareNewEquip(bool CheckNum);

  /// The bonuses of the idle skills that run now, of the automatic mode, and of the passive skills. Until the idle
  /// battle teaches its skills, none is learned and all are 0.
  Bonuses GetTimeNowSkillAddition() const { return {}; }
  Bonuses GetAutoSkillAddition() const { return {}; }
  Bonuses GetPassivitySkillAddition() const { return {}; }
  std::array<float, 2> PassiveGoldAndExp() const override {
    const Bonuses passive = GetPassivitySkillAddition();
    return {passive[0], passive[1]};
  }

 private:
  void ComputeMaxStage();
  void ComputeStageData();
  EventTable Handlers();

  OrderedMap<int, MiniStageItem> mMiniStageItemMap;
  int mMaxIndex = 0;
};

}  // namespace kestrow
