#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/decimal.h"
#include "base/delegate.h"
#include "base/math.h"
#include "base/ref.h"
#include "battle/session/actors/hurt_types.h"
#include "data/items/base_item.h"

namespace kestrow {

class Node;
class Player;

/// A pickup lying in the stage or flying to the soldier.
struct EItemInfo {
  BaseItem item;
  Ref<Node> obj;
  std::string name;  ///< A language key.
  std::string ui;    ///< The icon.
  bool isEquipe = false;
  int flyNum = 0;
};

/// Shows the loot of kills where they fell and draws it to the soldier: heal packs at once, the rest when the stage is
/// cleared, or at once on a vehicle stage.
class DropCollection : public Tracked {
 public:
  using PickupNotice = Delegate<void(const EItemInfo&)>;

  explicit DropCollection(Player& player) : mPlayer(player) {}

  /// Begins a stage.
  void Init();
  void StopFly();
  /// `notice` hears of every pickup but gold as it arrives.
  void StartFly(PickupNotice notice);
  void EnemyDrop(std::span<const BaseItem> items, const Vec3& position, EnemyType enemyType);
  void Fixupdate();

 private:
  void Drop(const BaseItem& item, const Vec3& position, float heading);
  bool FlyItem(EItemInfo& pickup);
  bool FlyBlood(EItemInfo& pickup);
  void GetGold();

  Player& mPlayer;
  PickupNotice mNotice;
  std::vector<EItemInfo> mItemList;
  std::vector<EItemInfo> mBloodList;
  bool mStartFly = false;
  int mGoldMeshNum = 0;
  int mGoldMeshGettedNum = 0;
  Decimal mGoldMeshGetted;
  Decimal mGoldMeshLastGetted;
};

}  // namespace kestrow
