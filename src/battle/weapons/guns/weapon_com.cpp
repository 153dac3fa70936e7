/*
 * Moves weapon models between the soldier's hand and back and switches which of them are seen.
 * SetHand has to come first, then InitWeapon, which receives its models through a callback;
 * SelectCurrentWeapon swaps hand and back after that. Slots reach their models through
 * mWeaponIndexs, so a slot can change its model without loading anything.
 */
#include "battle/weapons/guns/weapon_com.h"

#include "battle/session/layers.h"
#include "battle/session/player/generate_character_com.h"
#include "battle/weapons/weapon_property.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

/// Which of the soldier's weapons each model shows; the drone is not carried.
constexpr std::array<size_t, WeaponCom::kModelCount> kCarriedWeapons = {0, 1, 3};

void Animate(const Ref<Node>& model, bool on) {
  if (const Ref<Animator> animator = model ? model->GetComponent<Animator>() : nullptr) animator->SetEnabled(on);
}

void Show(const Ref<Node>& model, bool show) {
  if (model) model->SetActive(show);
}

}  // namespace

void WeaponCom::SetHand(Ref<Node> hand, Ref<Node> back) {
  if (!hand || !back) Log::Error("cant find");
  mHand = hand;
  mBack = back;
}

void WeaponCom::InitWeapon(const WeaponSlots& weapons, Delegate<void(const std::vector<std::string>&)> done) {
  std::vector<std::string> addresses;
  for (size_t i = 0; i < mCarried.size(); ++i) {
    mCarried[i].weapon = weapons[kCarriedWeapons[i]];
    // An empty address keeps its place in the list, so that addresses, models and mCarried share
    // one index.
    addresses.push_back(mCarried[i].weapon ? mCarried[i].weapon->WeaponModel : "");
  }
  const auto mount = [this, addresses, done](const std::vector<Ref<Node>>& models) {
    for (size_t i = 0; i < mCarried.size(); ++i) {
      mCarried[i].model = models.at(i);
      if (models[i] && mHand) models[i]->SetParent(mHand, Keep::LocalPose);
    }
    const auto& [main, sub, trial] = mCarried;
    PutOnBack(sub);
    Show(trial.model, false);
    Animate(main.model, mCurrentIndex == 0);
    Animate(sub.model, mCurrentIndex != 0);
    done(addresses);
  };
  GenerateCharacterCom::LoadWeaponMesh(addresses, BattleLayers::Player, {this, mount});
}

void WeaponCom::SelectCurrentWeapon(int index, bool isChangeActive, bool forcibly) {
  if (index == mShowIndex && !forcibly) return;
  mCurrentIndex = index;
  // Up to here only the current slot is noted. mShowIndex still names the slot whose model was
  // last put in the hand, so a later call with `isChangeActive` sees the difference and moves the
  // models.
  if (!isChangeActive && !forcibly) return;

  mShowIndex = index;
  PutOnBack(InSlot(index == 0 ? 1 : 0));
  if (const Ref<Node> model = GetCurrentWeapom()) {
    model->SetParent(mHand, Keep::LocalPose);
    model->SetLocalPose(kZero, kNoRotation, model->LocalScale());
    Animate(model, true);
  }
}

void WeaponCom::PutOnBack(const Carried& carried) const {
  if (!carried.model) return;
  carried.model->SetParent(mBack, Keep::LocalPose);
  // The pose on the back comes from the weapon, but the model keeps its own scale.
  carried.model->SetLocalPose(carried.weapon->BackPosition, FromEuler(carried.weapon->BackRotation),
                              carried.model->LocalScale());
  Animate(carried.model, false);
}

void WeaponCom::ChangeWeaponInfo(int toIndex, int changeIndexNum) {
  // The old model is hidden before the slot is remapped, because GetWeapon looks through the
  // mapping. With {0, 1}, the call (1, 2) hides model 1, stores {0, 2} and shows model 2.
  Show(GetWeapon(toIndex), false);
  mWeaponIndexs.at(toIndex) = changeIndexNum;
  Show(GetWeapon(toIndex), true);
}

Ref<Node> WeaponCom::GetIK() const {
  const Ref<Node> model = GetCurrentWeapom();
  return model ? model->Find("ikr") : nullptr;
}

void WeaponCom::ShowSlots(bool show) const {
  for (const int model : mWeaponIndexs) Show(mCarried.at(model).model, show);
}

}  // namespace kestrow
