#pragma once

#include <memory>
#include <vector>

#include "battle/progression/buffs/buff_item.h"

namespace kestrow {

/// Where a buff comes from: worn equipment, or the run. The same row from both sources makes two buffs.
enum class BuffType { WeaponBuff = 1, PickupBuff = 2 };

/// All the soldier's buffs. Between `Init` and `Uninit` they hear the buff events and run on game time. None is ever
/// removed.
class BuffContainer : public Tracked {
 public:
  /// The buffs write `stats`.
  void Init(std::shared_ptr<BuffProperty> stats);
  void Uninit();

  /// A buff that is held already gains a stack. An id without a row is logged and adds nothing.
  void AddBuff(BuffType type, int id);
  const BuffItem* Find(BuffType type, int id) const { return FindItem(type, id); }

  /// Hands an event to the conditions of one type, in the order in which their buffs were added.
  void Tell(BuffConditionType type, std::string_view event, const EventArgs& args);

 private:
  struct Entry {
    BuffType type;
    int id;
    std::unique_ptr<BuffItem> buff;
  };

  BuffItem* FindItem(BuffType type, int id) const;
  void Tick(float deltaTime);

  std::shared_ptr<BuffProperty> mStats;
  std::vector<Entry> mBuffs;
};

}  // namespace kestrow
