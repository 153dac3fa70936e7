#include "battle/bosses/machine_parts.h"

#include "battle/enemies/enemy.h"
#include "battle/session/stage/shlter_be_shoot.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

struct FlashMaterial {
  FlashMaterial() { white->shading = Shading::Flat; }
  const std::shared_ptr<Material> white = std::make_shared<Material>();
};

}  // namespace

std::vector<Ref<ShlterBeShoot>> MachineParts::ArmourOf(Node& machine) {
  std::vector<Ref<ShlterBeShoot>> parts = machine.GetComponentsInChildren<ShlterBeShoot>();
  std::erase_if(parts, [](const Ref<ShlterBeShoot>& part) { return !part->isInVehicle; });
  return parts;
}

int MachineParts::HpOfEach(int maxHp, float share, size_t count) {
  return TruncToInt(static_cast<float>(maxHp) * share / static_cast<float>(count));
}

void MachineParts::Flash(Component& owner, const Strike& strike) {
  const auto mesh = strike.collider ? strike.collider->GetNode()->GetComponentInChildren<MeshRenderer>() : nullptr;
  if (!mesh) return;
  mesh->overrideMaterial = Service<FlashMaterial>().white;
  owner.After(Seconds(Enemy::WHITE_TIME), {mesh, [mesh] { mesh->overrideMaterial = nullptr; }});
}

Ref<Node> MachineParts::HullOf(Node& machine) {
  const auto firstChildOr = [](const Ref<Node>& node) { return node->ChildCount() > 0 ? node->Child(0) : node; };
  return firstChildOr(firstChildOr(&machine));
}

void MachineParts::Loosen(const std::vector<Ref<Node>>& pieces) {
  for (const Ref<Node>& piece : pieces) piece->GetOrAddComponent<RigidBody>();
}

void MachineParts::Show(const Ref<Node>& parent, std::string_view name, bool show) {
  if (const Ref<Node> child = parent ? parent->FindDescendant(name) : nullptr) child->SetActive(show);
}

}  // namespace kestrow
