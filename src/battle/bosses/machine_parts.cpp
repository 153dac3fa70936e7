/*
 * Finds the breakable parts of a machine, shares out HP among them, and changes how the machine
 * looks when it is hit or wrecked. The helpers keep nothing about a machine between calls and work
 * on the nodes they are given; only the white flash material is shared. A mesh or named child that
 * isn't found is skipped.
 */
#include "battle/bosses/machine_parts.h"

#include "battle/enemies/enemy.h"
#include "battle/session/stage/cover/shlter_be_shoot.h"
#include "battle/weapons/utils.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

constexpr float kLeastBurst = 4, kMostBurst = 7;
/// Over the ground, which runs a little faster the other way.
constexpr float kDebrisSpeed = 24;
const Color kSoot{0.66f, 0.6f, 0.58f, 1};
constexpr float kSootGrey = 0.6f;

struct FlashMaterial {
  // Default member initializers run before the constructor's body, so `white` already exists here.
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
  // For 200 HP, a share of 0.8 and 3 parts, each gets 53, so together they hold 159 and not 160.
  // `count` must be above 0.
  return TruncToInt(static_cast<float>(maxHp) * share / static_cast<float>(count));
}

void MachineParts::Flash(Component& owner, const Strike& strike) {
  const auto mesh = strike.collider ? strike.collider->GetNode()->GetComponentInChildren<MeshRenderer>() : nullptr;
  if (!mesh) return;
  // The mesh's own materials stay untouched, so clearing the override is enough to restore them.
  // When hits overlap, the first timer to run ends the flash.
  mesh->overrideMaterial = Service<FlashMaterial>().white;
  owner.After(Seconds(Enemy::WHITE_TIME), {mesh, [mesh] { mesh->overrideMaterial = nullptr; }});
}

Ref<Node> MachineParts::HullOf(Node& machine) {
  const auto firstChildOr = [](const Ref<Node>& node) { return node->ChildCount() > 0 ? node->Child(0) : node; };
  return firstChildOr(firstChildOr(&machine));
}

void MachineParts::Burst(const std::vector<Ref<Node>>& pieces) {
  for (const Ref<Node>& piece : pieces) {
    const bool isOnTheRoad = Utils::CheckBindGroundNoRigid(piece);
    // The size comes from the draw and the sign from the piece's x: a draw of 5 at x = -2 gives
    // -5, away from the middle.
    const float sideways = std::copysign(Utils::RandomRange(kLeastBurst, kMostBurst), piece->Position().x);
    const float upward = Utils::RandomRange(kLeastBurst, kMostBurst);
    piece->GetOrAddComponent<RigidBody>()->SetVelocity({sideways, upward, isOnTheRoad ? kDebrisSpeed : 0});
  }
}

void MachineParts::Char(Node& machine) {
  for (const auto& mesh : machine.GetComponentsInChildren<MeshRenderer>()) {
    for (size_t index = 0; index < mesh->materials.size(); ++index) {
      // This changes the materials beneath any override, so a flash that ends later uncovers the
      // soot.
      Material& paint = mesh->OwnMaterial(index);
      paint.color = kSoot;
      paint.grey = kSootGrey;
    }
  }
}

void MachineParts::Show(const Ref<Node>& parent, std::string_view name, bool show) {
  if (const Ref<Node> child = parent ? parent->FindDescendant(name) : nullptr) child->SetActive(show);
}

}  // namespace kestrow
