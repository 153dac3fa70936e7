#pragma once

#include <string>

#include "battle/session/stage/cover/be_shoot.h"

namespace kestrow {

class EnemyPersonAI;
class Exploder;
class Vehicle;

/// A part that breaks: of the enemies' cover, of a vehicle, of a boss or of an explosive. It hands a hit on to what it
/// belongs to, or takes it itself.
class ShlterBeShoot : public BeShoot {
 public:
  void Describe(Fields& f) override;

  /// Makes it armour of a vehicle or a boss, which breaks once `hp` of their damage has gone through it.
  void SetInVehicle(Vehicle& vehicle, int hp);
  void SetInVehicle(EnemyPersonAI& ai, int hp, std::string name);
  /// Makes any hit set off the explosive.
  void SetExploder(Exploder& exploder);

  void BeHitted(const Strike& strike, int hitNum) override;
  /// Breaks, once: swaps in the broken look, sheds the loose pieces and gives up the stop points behind it.
  void Dead() override;
  /// Breaks it now. False when it was broken already.
  bool SetBroken();
  bool IsBroken() const { return mIsDead; }
  /// Its hits go on to the vehicle or boss that it belongs to.
  bool HandsHitsOn() const { return !mIsDead && (mVehicle || mAI); }

  Ref<Node> partsParent;  ///< The loose pieces that come off.
  Ref<Node> partsBroken;  ///< The broken look.
  /// The vehicle or boss above it is to claim it.
  bool isInVehicle = false;

 private:
  void OnOwnerDamaged(int damage);
  void PushLoosePieces();
  void InvalidateStopPoints();

  Ref<Vehicle> mVehicle;
  Ref<EnemyPersonAI> mAI;
  Ref<Exploder> mExploder;
  std::string mName;
  int mHpInVehicle = 0;
  bool mIsDead = false;
};

}  // namespace kestrow
