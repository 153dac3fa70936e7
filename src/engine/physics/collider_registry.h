#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace kestrow {

/// The enabled colliders. It keeps no poses: a query reads them from the nodes, and only on the layers it asks for. It
/// keeps each node's layer beside its entry, so that a query passes over the other layers without visiting their nodes;
/// they are read again after any node changed its layer.
class ColliderRegistry {
 public:
  struct Entry {
    Collider* collider;
    const Node* node;
    /// Rises with every enabling; it breaks ties, so that results never depend on addresses.
    uint64_t serial;
  };

  void Add(Collider& collider) {
    collider.mSlot = mEntries.size();
    mEntries.push_back({&collider, collider.GetNode().Get(), mNextSerial++});
    mLayers.push_back(LayerMask::Only(mEntries.back().node->Layer()).bits);
  }

  void Remove(const Collider& collider) {
    const size_t slot = collider.mSlot;
    if (slot >= mEntries.size() || mEntries[slot].collider != &collider) return;
    mEntries[slot] = mEntries.back();
    mLayers[slot] = mLayers.back();
    mEntries[slot].collider->mSlot = slot;
    mEntries.pop_back();
    mLayers.pop_back();
  }

  /// Visits the colliders on `layers`, in the registry's order.
  template <class Visit>
  void ForEachOn(LayerMask layers, Visit visit) const {
    if (mLayersEra != Node::LayerEra()) {
      for (size_t slot = 0; slot < mEntries.size(); ++slot)
        mLayers[slot] = LayerMask::Only(mEntries[slot].node->Layer()).bits;
      mLayersEra = Node::LayerEra();
    }
    for (size_t slot = 0; slot < mEntries.size(); ++slot) {
      if (mLayers[slot] & layers.bits) visit(mEntries[slot]);
    }
  }

  /// Visits the colliders on `layers` that may come within `radius` of the segment. The visitor may shorten it.
  template <class Visit>
  void ForEachNear(const Segment& segment, float radius, LayerMask layers, Visit visit) const {
    ForEachOn(layers, [&](const Entry& entry) {
      const Mat4& pose = entry.node->WorldMatrix();
      const auto squared = [](const Vec3& v) { return glm::dot(v, v); };
      const float scale = std::sqrt(std::max({squared(pose[0]), squared(pose[1]), squared(pose[2])}));
      const float reach = entry.collider->Reach() * scale + radius;
      const Vec3 center = pose * Vec4(entry.collider->center, 1.f);
      const float along = std::clamp(glm::dot(center - segment.origin, segment.direction), 0.f, segment.length);
      if (squared(center - segment.At(along)) <= reach * reach) visit(entry);
    });
  }

 private:
  std::vector<Entry> mEntries;
  /// Each entry's layer as a mask, as it was in `mLayersEra`.
  mutable std::vector<uint32_t> mLayers;
  mutable uint64_t mLayersEra = 0;
  uint64_t mNextSerial = 0;
};

}  // namespace kestrow
