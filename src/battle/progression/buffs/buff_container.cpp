/*
 * Holds the soldier's buffs and passes battle events and game time on to them. `Init` must come
 * before `AddBuff`, because every new buff keeps a reference to `*mStats`.
 */
#include "battle/progression/buffs/buff_container.h"

#include "battle/progression/buffs/buff_event_center.h"
#include "core/time/ticker.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/skill_rows.h"

namespace kestrow {

void BuffContainer::Init(std::shared_ptr<BuffProperty> stats) {
  mStats = std::move(stats);
  Ticker::BeginTick({this, &BuffContainer::Tick});
  BuffEventCenter::Register(*this);
}

void BuffContainer::Uninit() {
  BuffEventCenter::Unregister(*this);
  Ticker::EndTick({this, &BuffContainer::Tick});
}

void BuffContainer::AddBuff(BuffType type, int id) {
  if (BuffItem* held = FindItem(type, id)) return held->AddOne();
  // The buff is built before it joins the list, so an effect that it starts at once runs while
  // `FindItem` cannot find it yet.
  if (const BuffData* row = Tables().CfgBuff[id])
    mBuffs.push_back({type, id, std::make_unique<BuffItem>(*mStats, *row)});
}

BuffItem* BuffContainer::FindItem(BuffType type, int id) const {
  for (const Entry& entry : mBuffs) {
    if (entry.type == type && entry.id == id) return entry.buff.get();
  }
  return nullptr;
}

// These two walk by index, so that an effect may bring another buff.

void BuffContainer::Tell(BuffConditionType type, std::string_view event, const EventArgs& args) {
  for (size_t i = 0; i < mBuffs.size(); ++i) {
    if (mBuffs[i].buff->ConditionType == type) mBuffs[i].buff->Condition->Trigger(event, args);
  }
}

void BuffContainer::Tick(float deltaTime) {
  // The size is read anew each time round, so a buff added during the walk ticks in the same
  // frame.
  for (size_t i = 0; i < mBuffs.size(); ++i) mBuffs[i].buff->Tick(deltaTime);
}

}  // namespace kestrow
