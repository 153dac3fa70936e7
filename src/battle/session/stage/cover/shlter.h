#pragma once

#include <array>

#include "battle/session/stage/cover/be_shoot.h"

namespace kestrow {

/// The soldier's cover: two halves, each shot down through four looks. It protects him while `CURRENTHP` is above 0,
/// which both halves draw on and which is gone as soon as either is wrecked.
class Shlter : public Component {
 public:
  /// Makes the cover whole, with this many points.
  void UpdateBlood(int blood);
  /// Shows its armoured look and makes it whole with that many more points, which each look gets once more on top.
  void Reinforce(int points);

  int MAXHP = 0;
  int CURRENTHP = 0;

 protected:
  void OnCreate() override;

 private:
  void BeHitCB(BeShoot& target, int hitNum);
  void BeDestroy(BeShoot& target);
  static Routine Flash(Ref<BeShoot> target);

  /// Each half's looks, from intact to wrecked; none when the cover cannot be damaged.
  std::array<std::array<Ref<BeShoot>, 4>, 2> mHalves;
};

}  // namespace kestrow
