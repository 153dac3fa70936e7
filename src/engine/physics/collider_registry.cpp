/*
 * Holds each enabled collider in one table of all entries and again in a list for its layer, and
 * stores its index in both on the collider itself. Removal can therefore fill the gap with the
 * last entry instead of searching or shifting, at the price of a changing order.
 */
#include "engine/physics/collider_registry.h"

namespace kestrow {

void ColliderRegistry::Add(Collider& collider) {
  collider.mSlot = mEntries.size();
  const Entry& entry = mEntries.emplace_back(Entry{&collider, collider.GetNode().Get(), mNextSerial++});
  mLayers.push_back(LayerMask::Only(entry.node->Layer()).bits);
  Enter(entry, entry.node->Layer());
}

void ColliderRegistry::Remove(const Collider& collider) {
  if (!Holds(collider)) return;
  const size_t slot = collider.mSlot;
  // The recorded mask names the list that holds the collider, even if the node's layer has changed
  // since; its one set bit gives the layer back, as 8 gives 3.
  Leave(collider, std::countr_zero(mLayers[slot]));
  mEntries[slot] = mEntries.back();
  mLayers[slot] = mLayers.back();
  mEntries[slot].collider->mSlot = slot;
  mEntries.pop_back();
  mLayers.pop_back();
}

void ColliderRegistry::Relayer(const Collider& collider) {
  if (!Holds(collider)) return;
  const Entry& entry = mEntries[collider.mSlot];
  const int before = std::countr_zero(mLayers[collider.mSlot]), now = entry.node->Layer();
  if (before == now) return;
  Leave(collider, before);
  mLayers[collider.mSlot] = LayerMask::Only(now).bits;
  Enter(entry, now);
}

void ColliderRegistry::Enter(const Entry& entry, int layer) {
  std::vector<Entry>& list = mByLayer[layer];
  entry.collider->mLayerSlot = list.size();
  list.push_back(entry);
  mOccupied |= LayerMask::Only(layer).bits;
}

void ColliderRegistry::Leave(const Collider& collider, int layer) {
  std::vector<Entry>& list = mByLayer[layer];
  const size_t slot = collider.mLayerSlot;
  list[slot] = list.back();
  list[slot].collider->mLayerSlot = slot;
  list.pop_back();
  if (list.empty()) mOccupied &= ~LayerMask::Only(layer).bits;
}

}  // namespace kestrow
