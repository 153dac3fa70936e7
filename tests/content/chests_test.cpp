// Holds the supply chests' tables to what the chest rolls presume.

#include <cmath>

#include "battle/progression/enemy_drop_util.h"
#include "core/resources/res_uri.h"
#include "data/equipment/equip_rules.h"
#include "data/items/item_type.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/item_rows.h"
#include "data/tables/shop_rows.h"
#include "engine/anim/animator.h"
#include "engine/assets/template.h"
#include "platform/shop/player_chest_proxy.h"
#include "support/game/player_data_test.h"
#include "ui/shop/chests/supply_box_event.h"

namespace kestrow {
namespace {

// Refers to the lists of one table row without copying them, so a slot must not outlive its row.
// The lists run in parallel: candidate k has weight k and amount k.
struct Slot {
  const std::vector<int>& candidates;
  const std::vector<float>& weights;
  const std::vector<int>& amounts;
};

// Turns the row's numbered columns into a list that can be looped over. Possquantity says how many
// of the ten count, and clamping it keeps the copy inside the array. A row with Possquantity 3 and
// Monthcard 1 gives four slots: the first three and the monthly one.
std::vector<Slot> SlotsOf(const ChestBoxData& row) {
  const Slot all[] = {{row.Poss1, row.probability1, row.number1}, {row.Poss2, row.probability2, row.number2},
                      {row.Poss3, row.probability3, row.number3}, {row.Poss4, row.probability4, row.number4},
                      {row.Poss5, row.probability5, row.number5}, {row.Poss6, row.probability6, row.number6},
                      {row.Poss7, row.probability7, row.number7}, {row.Poss8, row.probability8, row.number8},
                      {row.Poss9, row.probability9, row.number9}, {row.Poss10, row.probability10, row.number10}};
  std::vector<Slot> slots(all, all + std::clamp(row.Possquantity, 0, 10));
  if (row.Monthcard == 1) slots.push_back({row.Monthposs, row.probability999, row.number999});
  return slots;
}

class ChestTables : public PlayerDataTest {
 protected:
  /// Whether the chest entry gives something to a player who has just reached `chapter`.
  bool Yields(const ChestItemData& entry, int chapter) {
    // The chip check below is handed no chapter, so the player's progress has to be in place
    // before it is asked.
    mChapters.reached = chapter;
    switch (ChestType(entry.chestType)) {
      case ChestType::Gold: return true;
      case ChestType::Equipment: return EquipmentBagYields(entry.parameter);
      case ChestType::Ornament:
        return std::ranges::any_of(Tables().CfgItemBase.Dic, [&](const auto& item) {
          // Compares the thousands and hundreds digits of the item id. For an id ending in 4567,
          // the remainder is 4567 and the division gives 45, which must equal the parameter.
          return item.second.type == 11 && item.first % 10000 / 100 == entry.parameter;
        });
      case ChestType::EquipmentUpMaterial:
        return std::ranges::any_of(Tables().CfgItemBase.Dic, [&](const auto& item) {
          // Here the last digit alone decides: an id ending in 3 answers a parameter of 3.
          return item.second.type == 6 && item.first % 10 == entry.parameter;
        });
      case ChestType::Chip:
        return std::ranges::any_of(Tables().CfgEquipment.Dic, [&](const auto& piece) {
          // An id of 30010203 leaves 203 and then 2, so it answers a parameter of 2, provided that
          // its type is unlocked for the player.
          return piece.first >= 30000000 && piece.first % 10000 / 100 == entry.parameter &&
                 LogicUtil::CheckChipUnlock(LogicUtil::GetEquipType(piece.first));
        });
    }
    // A chest type without a case above counts as yielding nothing, so a table that uses one fails
    // the slot test.
    return false;
  }

  /// A gear bag of which some piece is not a chip, and none is a chest.
  static bool EquipmentBagYields(int bagId) {
    // An unknown bag is turned away before its items are asked for.
    if (!Tables().CfgDropEquipment.Find(bagId)) return false;
    bool hasGear = false;
    for (const int id : EnemyDropUtil::GetDropBagItems({bagId})) {
      // One chest spoils the bag even when gear was found earlier, hence the immediate return.
      if (LogicUtil::GetTypeById(id) == ItemType::SupplyBox) return false;
      hasGear |= LogicUtil::IsEquipEquip(id);
    }
    return hasGear;
  }
};

// Kinds without an item are passed over: kind 3 is checked only if item 2003 exists.
TEST_F(ChestTables, EveryChestHasARowFromTheFirstChapter) {
  for (int kind = 1; kind <= 9; ++kind) {
    if (!Tables().CfgItemBase.Find(2000 + kind)) continue;
    mChapters.reached = 1001;
    EXPECT_TRUE(DB().PlayerChestProxy->FindChestRow(ChestBoxType(kind))) << kind;
  }
}

// Checks each slot of each chest row, taking the row's costoms as the chapter that the player has
// reached.
TEST_F(ChestTables, EverySlotDrawsAnEntryThatYieldsFromItsChapter) {
  for (const auto& [id, row] : Tables().CfgChestBox.Dic) {
    for (const Slot& slot : SlotsOf(row)) {
      EXPECT_FALSE(slot.candidates.empty()) << id;
      EXPECT_EQ(slot.weights.size(), slot.candidates.size()) << id;
      EXPECT_EQ(slot.amounts.size(), slot.candidates.size()) << id;
      float total = 0;
      for (const float weight : slot.weights) {
        // Weights are stored as floats but must be whole numbers. A total of at least 1 then means
        // that a slot whose weights are all 0 fails.
        EXPECT_EQ(weight, std::trunc(weight)) << id;
        total += weight;
      }
      EXPECT_GE(total, 1) << id;
      for (size_t k = 0; k < slot.candidates.size(); ++k) {
        const ChestItemData* entry = Tables().CfgChestItem.Find(slot.candidates[k]);
        ASSERT_TRUE(entry) << id << " names the chest entry " << slot.candidates[k];
        EXPECT_TRUE(Yields(*entry, row.costoms)) << id << " holds the entry " << entry->id;
        // A list of amounts that is too short has already failed the size check; this keeps the
        // index inside it.
        if (k < slot.amounts.size()) {
          EXPECT_GT(slot.amounts[k], 0) << id;
        }
      }
    }
  }
}

// Instantiates the model of each supply chest and checks its component, its particle nodes and its
// animator's states.
TEST_F(ChestTables, EveryChestsModelFallsOpensAndGlowsAsTheOpeningWindowWaitsFor) {
  // Pairs a state with the event that its clip must raise. An empty event means that the state
  // merely has to exist, with or without a clip.
  const std::vector<std::pair<std::string, std::string>> states{
      {"baoxiang_down", "OnDrop"}, {"baoxiang_open", "OnOpen"}, {"baoxiang_jump", "OnOpen"}, {"start", ""}};
  for (const auto& [id, row] : Tables().CfgItemBase.Dic) {
    if (LogicUtil::GetTypeById(id) != ItemType::SupplyBox) continue;
    const ResURI uri(row.itemModel);
    const auto model = Assets::Load<Template>(uri.mPath);
    ASSERT_TRUE(uri.mValid && uri.mType == ResType::ResourceRes && model) << id << " " << row.itemModel;
    const Ref<Node> chest = model->Instantiate();
    EXPECT_TRUE(chest->GetComponent<SupplyBoxEvent>()) << id;
    for (const char* name : {"OpenParticle", "Particle1", "Particle2", "Particle3", "Particle4", "Particle5"})
      EXPECT_TRUE(chest->FindDescendant(name)) << id << " lacks " << name;
    const Ref<Animator> animator = chest->GetComponent<Animator>();
    ASSERT_TRUE(animator && animator->Controller()) << id;
    for (const auto& [name, event] : states) {
      const auto& all = animator->Controller()->layers[0].states;
      const auto state = std::ranges::find(all, name, &AnimatorController::State::name);
      // Must stop the test here, because the iterator is dereferenced below.
      ASSERT_NE(state, all.end()) << id << " lacks " << name;
      if (event.empty()) continue;
      ASSERT_TRUE(state->clip) << id << " " << name;
      EXPECT_TRUE(
          std::ranges::any_of(state->clip->events, [&](const ClipEvent& raised) { return raised.name == event; }))
          << id << " " << name << " raises no " << event;
    }
    chest->DestroyNow();
  }
}

}  // namespace
}  // namespace kestrow
