/*
 * Keeps the roots and the lists of live components, and runs starts, hooks and delayed destroys. A
 * component is enlisted once for each hook it has; a run first starts the newcomers, then drops
 * dead entries, then calls the hook. Roots leave holes that are closed in bulk, and destroys wait
 * in a queue until their time has come.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/io/console.h"
#include "engine/scene/time.h"

namespace kestrow {

std::vector<Ref<Node>> World::Roots() const {
  std::vector<Ref<Node>> snapshot;
  snapshot.reserve(roots.size() - mRootHoles);
  for (const auto& root : roots) {
    if (root) snapshot.push_back(root.get());
  }
  return snapshot;
}

std::unique_ptr<Node> World::TakeRoot(const Node& root) {
  size_t slot = root.mRootSlot;
  // The stored slot is only a hint, so it is checked against the list. If it is wrong, closing the
  // holes renumbers all roots and a search finds the place.
  if (slot >= roots.size() || roots[slot].get() != &root) {
    CloseRootHoles();
    slot = static_cast<size_t>(std::ranges::find(roots, &root, &std::unique_ptr<Node>::get) - roots.begin());
  }
  std::unique_ptr<Node> taken = std::move(roots.at(slot));
  ++mRootHoles;
  // Holes that reach the end are dropped and no longer counted, which keeps the last place filled.
  for (; !roots.empty() && !roots.back(); --mRootHoles) roots.pop_back();
  // Bounds the holes by the roots, so that a walk of the list stays as cheap as the roots it holds.
  if (mRootHoles > roots.size() / 2) CloseRootHoles();
  return taken;
}

void World::CloseRootHoles() {
  if (mRootHoles > 0) roots.EraseEmpty();
  mRootHoles = 0;
  for (size_t slot = 0; slot < roots.size(); ++slot) roots[slot]->mRootSlot = slot;
}

void World::Enlist(Component& component) {
  if (!component.mIsStarted) mUnstarted.push_back(&component);
  // A component switched off and on between two runs is still listed, and must not be added a
  // second time.
  const uint8_t missing = component.mHooks & ~component.mListedHooks;
  if (missing & Component::kFrameHook) mFrame.push_back(&component);
  if (missing & Component::kLateHook) mLate.push_back(&component);
  if (missing & Component::kFixedHook) mFixed.push_back(&component);
  component.mListedHooks = component.mHooks;
}

void World::DestroyLater(Action destroy, float delay) {
  mDooms.push_back({std::move(destroy), Time::NowPrecise() + delay});
}

void World::RunStarts() {
  // Repeats because a start may enlist more components; each round works on a list of its own.
  while (!mUnstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(mUnstarted, {})) {
      // Marked as started before the call, so a component listed twice starts once. One that is
      // not live is dropped unstarted, and `Enlist` adds it again.
      if (!component || !component->mIsLive || std::exchange(component->mIsStarted, true)) continue;
      Contain([&] { component->OnStart(); });
    }
  }
}

void World::Run(List& list, uint8_t bit, void (Component::*hook)()) {
  RunStarts();
  std::erase_if(list, [bit](const Ref<Component>& component) {
    if (component && component->mIsLive) return false;
    // Clearing the bit lets `Enlist` put the component back when it is live again.
    if (component) component->mListedHooks &= ~bit;
    return true;
  });
  // What a hook enlists waits for the next run.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->mIsLive && component->mIsStarted) Contain([&] { (component->*hook)(); });
  }
}

void World::RunDestroys() {
  // A destroy hook may doom more, and those go in this pass too.
  for (size_t i = 0; i < mDooms.size(); ++i) {
    // Emptied before the call, since the action may grow `mDooms` and move its entries. The empty
    // action also marks the entry for removal below.
    if (mDooms[i].time <= Time::NowPrecise()) std::exchange(mDooms[i].destroy, nullptr)();
  }
  std::erase_if(mDooms, [](const Doom& doom) { return !doom.destroy; });
}

}  // namespace kestrow
