#pragma once

#include "base/enum_names.h"
#include "base/math.h"
#include "engine/scene/component.h"

namespace kestrow {

enum class ExploderType { Oil = 2, Electronic, Erosion, AirdropOil, AirdropElectronic, AirdropErosion, AirdropSkill };
KESTROW_ENUM_NAMES(ExploderType, Oil, Electronic, Erosion, AirdropOil, AirdropElectronic, AirdropErosion, AirdropSkill)

/// A drum, box or crate that the first hit on the breakable part below it sets off. Its blast is the soldier's.
class Exploder : public Component {
 public:
  void Describe(Fields& f) override;

  /// Switches all its colliders on or off.
  void SetCanBeShoot(bool enable);

  /// Explodes, once.
  void BoomOK();

  ExploderType Type = ExploderType::Oil;
  /// Runs at the end of the explosion.
  Action OnDead;

 protected:
  void OnStart() override;

 private:
  Vec3 mPos{0.f};
  bool mHasExploded = false;
};

}  // namespace kestrow
