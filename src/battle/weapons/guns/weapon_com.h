#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "battle/session/battle_hud.h"

namespace kestrow {

/// The weapons that the soldier is seen to carry: the one in use in his hand, the other on his back. His two slots map
/// to the models 0 (main), 1 (sub) and 2 (on trial). A model that he does not have is left empty, and so is its slot.
class WeaponCom : public Tracked {
 public:
  static constexpr int kModelCount = 3;

  void SetHand(Ref<Node> hand, Ref<Node> back);

  /// `done` gets the address of each model, empty for one that he does not have.
  void InitWeapon(const WeaponSlots& weapons, Delegate<void(const std::vector<std::string>&)> done);

  /// Makes a slot the current one. The models move only with `isChangeActive` or `forcibly`.
  void SelectCurrentWeapon(int index, bool isChangeActive, bool forcibly);

  /// Puts the model `changeIndexNum` into the slot `toIndex`.
  void ChangeWeaponInfo(int toIndex, int changeIndexNum);

  /// The model that a slot holds.
  int ModelIndexOf(int slot) const { return mWeaponIndexs.at(slot); }
  const std::shared_ptr<WeaponProperty>& PropertyOfModel(int model) const { return mCarried.at(model).weapon; }

  Ref<Node> GetWeapon(int index) const { return InSlot(index).model; }
  Ref<Node> GetCurrentWeapom() const { return GetWeapon(mCurrentIndex); }
  const std::shared_ptr<WeaponProperty>& GetCurrentWP() const { return InSlot(mCurrentIndex).weapon; }
  /// Where the left hand goes; none until the models are made.
  Ref<Node> GetIK() const;

  void ShowThird() { ShowSlots(true); }
  void HideThird() { ShowSlots(false); }

 private:
  struct Carried {
    std::shared_ptr<WeaponProperty> weapon;
    Ref<Node> model;
  };

  const Carried& InSlot(int slot) const { return mCarried.at(ModelIndexOf(slot)); }
  void PutOnBack(const Carried& carried) const;
  void ShowSlots(bool show) const;

  Ref<Node> mHand;
  Ref<Node> mBack;
  std::array<Carried, kModelCount> mCarried;
  std::array<int, 2> mWeaponIndexs{0, 1};
  int mCurrentIndex = 0;
  int mShowIndex = 0;
};

}  // namespace kestrow
