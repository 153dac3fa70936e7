#pragma once

#include <vector>

#include "data/equipment/equip_types.h"
#include "engine/scene/component.h"

namespace kestrow {

/// On a chest's model in the opening window. Its clips' events reach the window through it: the landing of the fall
/// raises `EVENT_SUPPLY_BOX_JUMP_DOWN`, and the lid's spring shows the open glow. It also lights the glow of the
/// quality that the chest is giving.
class SupplyBoxEvent : public Component {
 public:
  /// A Plus quality lights the glow of its plain one; white lights none.
  void ShowParticle(EquipQuality quality);
  void HideParticle();
  void HideOpenParticle();

 private:
  void OnCreate() override;
  void OnMessage(const Message& message) override;

  /// "Particle1" to "Particle5", from green up.
  std::vector<Ref<Node>> mParticleList;
  Ref<Node> mOpenParticle;
};

}  // namespace kestrow
