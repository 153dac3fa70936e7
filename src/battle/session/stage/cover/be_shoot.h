#pragma once

#include "base/delegate.h"
#include "battle/session/actors/human.h"

namespace kestrow {

struct Strike;

/// Something that is no fighter but has hit points for bullets and blasts to take.
class BeShoot : public Component, public IAliveEntity {
 public:
  void Describe(Fields& f) override;

  bool IsDead() const override { return CurHp <= 0; }
  /// Takes `hitNum` points. A piece that is dead already goes through its death again.
  virtual void BeHitted(const Strike& strike, int hitNum);
  virtual void Dead() {}

  /// Hears of every hit, before the points are taken.
  Delegate<void(BeShoot&, int)> BeHitCB;
  /// Hears of a hit that leaves the piece dead.
  Delegate<void(BeShoot&)> BeDestroy;
  /// What takes its place then.
  Ref<BeShoot> NextLevel;

 protected:
  void OnCreate() override { CurHp = MaxHp; }
  void Lose(int hitNum);
};

}  // namespace kestrow
