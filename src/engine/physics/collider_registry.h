#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace kestrow {

/// The enabled colliders. It keeps no poses: a query reads them from the nodes, and only on the layers it asks for. It
/// keeps each node's layer, told by the collider when the node changes it, and a list of the colliders on each layer,
/// so that a query never looks at the colliders of the other layers.
class ColliderRegistry {
 public:
  struct Entry {
    Collider* collider;
    const Node* node;
    /// Rises with every enabling; it breaks ties, so that results never depend on addresses.
    uint64_t serial;
  };

  void Add(Collider& collider);
  void Remove(const Collider& collider);
  /// Moves the collider to the list of its node's layer now.
  void Relayer(const Collider& collider);

  /// Visits the colliders on `layers`, in the registry's order.
  template <class Visit>
  void ForEachOn(LayerMask layers, Visit visit) const {
    // A visitor adds and removes no collider, so the lists stand still meanwhile.
    const uint32_t* const layersOf = mLayers.data();
    const Entry* const entries = mEntries.data();
    for (size_t slot = 0, count = mEntries.size(); slot < count; ++slot) {
      if (layersOf[slot] & layers.bits) visit(entries[slot]);
    }
  }

  /// Visits the colliders on `layers` that may come within `radius` of the segment, layer by layer, so that a caller
  /// must not depend on the order. The visitor may shorten the segment.
  template <class Visit>
  void ForEachNear(const Segment& segment, float radius, LayerMask layers, Visit visit) const {
    for (uint32_t left = layers.bits & mOccupied; left != 0; left &= left - 1) {
      for (const Entry& entry : mByLayer[std::countr_zero(left)]) {
        const Mat4& pose = entry.node->WorldMatrix();
        const auto squared = [](const Vec3& v) { return glm::dot(v, v); };
        const float scale = std::sqrt(std::max({squared(pose[0]), squared(pose[1]), squared(pose[2])}));
        const float reach = entry.collider->Reach() * scale + radius;
        const Vec3 center = pose * Vec4(entry.collider->center, 1.f);
        const float along = std::clamp(glm::dot(center - segment.origin, segment.direction), 0.f, segment.length);
        if (squared(center - segment.At(along)) <= reach * reach) visit(entry);
      }
    }
  }

 private:
  bool Holds(const Collider& collider) const {
    return collider.mSlot < mEntries.size() && mEntries[collider.mSlot].collider == &collider;
  }
  void Enter(const Entry& entry, int layer);
  void Leave(const Collider& collider, int layer);

  std::vector<Entry> mEntries;
  /// Each entry's layer, as a mask.
  std::vector<uint32_t> mLayers;
  std::array<std::vector<Entry>, Layers::kCount> mByLayer;
  /// The layers whose lists are not empty.
  uint32_t mOccupied = 0;
  uint64_t mNextSerial = 0;
};

}  // namespace kestrow
