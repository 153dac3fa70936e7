/*
 * Keeps material counts as one stack object per held id, filled from the record's text in Init and
 * written back as text by Serialize. Grants and costs change the stacks in memory and raise the
 * change event. An id is held only while it has a stack in the map, so lookups of other ids answer
 * 0 or hand out a loose stack.
 */
#include "data/items/player_stuff_proxy.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "data/equipment/equip_rules.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "data/save/stored_text.h"
#include "data/save/text_codecs.h"

namespace kestrow {
namespace {

// A threshold, not a cap: a stack of 9998 still accepts a grant of 500 and ends at 10498, after
// which grants are ignored.
constexpr int kFullStack = 9999;

}  // namespace

KESTROW_PROXY(PlayerStuffProxy);

void PlayerStuffProxy::Init() {
  for (const auto& [id, count] : ReadStoredMap("StuffDicStr", PlayerRecord().StuffDicStr.value_or(""))) {
    if (count > 0 && LogicUtil::IsValidId(id)) {
      mStuffItems.emplace(id, std::make_shared<StuffItem>(id, count));
    } else {
      // A refused entry gets no stack, so the next Serialize, which rebuilds the text from the
      // stacks, drops it from the record.
      ReportDamagedText("StuffDicStr", BaseItem{id, count}.ToString());
    }
  }
}

void PlayerStuffProxy::Serialize() {
  OrderedMap<int, int> counts;
  for (const auto& [id, stack] : mStuffItems) counts[id] = stack->Count();
  PlayerRecord().StuffDicStr = LogicUtil::DictionaryToString(counts);
}

void PlayerStuffProxy::PushStuffs(int id, int count) {
  if (count <= 0 || IsFull(id)) return;
  const StuffItemPtr stack = GetStuffItem(id);
  stack->Add(count);
  // Makes a loose stack from GetStuffItem a held one. For an id already in the map, emplace
  // changes nothing, as the shared stack has already grown.
  mStuffItems.emplace(id, stack);
  Events().Trigger(EventName::EVENT_STUFF_DATA_CHANGE);
}

void PlayerStuffProxy::CostStuffs(int id, int count) {
  const StuffItemPtr stack = ValueOr(mStuffItems, id);
  if (!stack || count < 0) return;
  stack->Cost(count);
  if (stack->Count() == 0) mStuffItems.erase(id);
  Events().Trigger(EventName::EVENT_STUFF_DATA_CHANGE);
}

int PlayerStuffProxy::GetCount(int id) const {
  const StuffItemPtr* stack = FindValue(mStuffItems, id);
  return stack ? (*stack)->Count() : 0;
}

bool PlayerStuffProxy::IsFull(int id) const { return GetCount(id) >= kFullStack; }

// Raising the count to at least 1 makes a cost of 0 need one piece: with none held, 0 >= 1 is
// false.
bool PlayerStuffProxy::CanCostStuffs(int id, int count) const { return GetCount(id) >= std::max(count, 1); }

StuffItemPtr PlayerStuffProxy::GetStuffItem(int id) const {
  const StuffItemPtr* stack = FindValue(mStuffItems, id);
  return stack ? *stack : std::make_shared<StuffItem>(id, 0);
}

StuffItemPtr PlayerStuffProxy::GetStrengthenStuffItem(EquipType type, EquipQuality quality) const {
  return GetStuffItem(LogicUtil::SpellStrengthenStuffId(type, quality));
}

std::vector<StuffItemPtr> PlayerStuffProxy::StacksOf(ItemType kind) const {
  std::vector<StuffItemPtr> stacks;
  for (const auto& [id, stack] : mStuffItems) {
    if (LogicUtil::GetTypeById(id) == kind) stacks.push_back(stack);
  }
  std::ranges::sort(stacks, {}, &StuffItem::GetId);
  return stacks;
}

}  // namespace kestrow
