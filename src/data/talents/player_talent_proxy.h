#pragma once

#include <array>
#include <vector>

#include "base/decimal.h"
#include "base/ordered_map.h"
#include "data/data_interface.h"

namespace kestrow {

struct TalentData;

enum class E_TalentType { Invalid = -1, Attack, Defense, Auxiliary };

/// The bonuses of the auxiliary tree, which other features apply to their own numbers.
enum class E_TalentAuxiliarySkillType {
  PlaceBenefitsAddPct,
  ShopDiamondAddPct,
  GoldAddPct,
  EquipAddPct,
  EquipUpGoldReducePct,
  TalentUpItemReducePct,
  ShopChestAdCountAddAbs,
  DiamondAdCountAddAbs,
};

/// The three talent trees. Each place in a tree is a chain of levels, of which only the highest learned is kept.
/// Learning costs nothing here: the caller tests `CheckCanUp` and pays.
class PlayerTalentProxy : public DataInterface {
 public:
  using Levels = std::vector<const TalentData*>;

  void Init() override;
  void Uninit() override;
  void Serialize() override;

  /// The levels of each place in a tree.
  const OrderedMap<int, Levels>& Dict(E_TalentType tree) const { return TreeOf(tree).places; }
  /// The id learned last at each place.
  const OrderedMap<int, int>& GetSelectTalentDict(E_TalentType tree) const { return TreeOf(tree).learned; }
  /// The level to learn next at a place; null when the place is mastered or does not exist.
  const TalentData* GetNextTalent(E_TalentType tree, int index) const;

  /// The talent, or a later level of it, is learned. -1 needs nothing and is always true.
  bool CheckTalentUnLock(E_TalentType tree, int talentId) const;
  /// Gold and material cover the full price.
  bool CanPay(const TalentData& talent) const;
  /// Its prerequisite or its chapter opens it, and the player can pay.
  bool CheckCanUp(const TalentData* talent) const;

  /// Raises EVENT_TALENT_REFRESH (int equipTId).
  void UnLockAttAndDefTalent(const TalentData* talent);
  /// The same, or for a plain bonus EVENT_TALENTAUX_REFRESH (E_TalentAuxiliarySkillType).
  void UnLockAuxTalent(const TalentData* talent);

  /// The transformation ids that the learned talents add to the soldier.
  std::vector<int> GetAllTalentList() const;
  /// The levels of all three trees together.
  int ComputeTalentLevel() const;

  /// The value of a bonus; 0 when it is not learned.
  float GetAuxAttribute(E_TalentAuxiliarySkillType kind) const;
  /// Applies a bonus to an amount.
  void GetAuxAttribute(E_TalentAuxiliarySkillType kind, Decimal& amount) const;
  void GetAuxAttribute(E_TalentAuxiliarySkillType kind, int& amount) const;
  void GetAuxAttribute(E_TalentAuxiliarySkillType kind, float& amount) const;

  /// Raises EVENT_TALENTREDPOINT_CHANGE (int: 1 when something can be learned, else 0).
  void CheckHallRedPoint();

 private:
  struct Tree {
    OrderedMap<int, Levels> places;
    OrderedMap<int, int> learned;
  };

  const Tree& TreeOf(E_TalentType tree) const;
  bool Learn(E_TalentType tree, const TalentData& talent);
  Levels LearnedTalents(E_TalentType tree) const;
  void UpdateAuxiliaryData();

  std::array<Tree, 3> mTrees;
  OrderedMap<E_TalentAuxiliarySkillType, const TalentData*> mBonuses;
};

}  // namespace kestrow
