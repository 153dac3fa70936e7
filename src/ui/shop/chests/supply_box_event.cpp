/*
 * Passes a chest model's clip messages on and switches its glow nodes, which are found by name
 * when the component is created and skipped where the model lacks them.
 */
#include "ui/shop/chests/supply_box_event.h"

#include <string>

#include "core/events/event_manager.h"
#include "data/equipment/equip_rules.h"
#include "engine/scene/node.h"

namespace kestrow {

KESTROW_COMPONENT(SupplyBoxEvent);

namespace {

constexpr int kQualityGlows = 5;

}  // namespace

void SupplyBoxEvent::OnCreate() {
  for (int glow = 1; glow <= kQualityGlows; ++glow) {
    // A glow that is not found keeps its empty place, so that index i still means glow i + 1.
    mParticleList.push_back(GetNode()->FindDescendant("Particle" + std::to_string(glow)));
  }
  mOpenParticle = GetNode()->FindDescendant("OpenParticle");
}

void SupplyBoxEvent::ShowParticle(EquipQuality quality) {
  const auto base = static_cast<size_t>(LogicUtil::GetCurEquipQuality(quality));
  for (size_t i = 0; i < mParticleList.size(); ++i) {
    // A base of 3 lights index 2, which is "Particle3"; 0 matches none, so all go dark.
    if (mParticleList[i]) mParticleList[i]->SetActive(base == i + 1);
  }
}

void SupplyBoxEvent::HideParticle() {
  for (const Ref<Node>& glow : mParticleList) {
    if (glow) glow->SetActive(false);
  }
}

void SupplyBoxEvent::HideOpenParticle() {
  if (mOpenParticle) mOpenParticle->SetActive(false);
}

void SupplyBoxEvent::OnMessage(const Message& message) {
  if (message.name == "OnDrop") Events().Trigger(EventName::EVENT_SUPPLY_BOX_JUMP_DOWN);
  if (message.name == "OnOpen" && mOpenParticle) mOpenParticle->SetActive(true);
}

}  // namespace kestrow
