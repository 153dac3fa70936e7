/*
 * Registers drawables on enabling and removes them on disabling, keyed by rising tickets.
 */
#include "engine/render/frame/drawable.h"

#include "engine/scene/engine.h"

namespace kestrow {
namespace {

struct Registry {
  std::map<uint64_t, Ref<Drawable>> drawables;
  uint64_t lastTicket = 0;
};

}  // namespace

const std::map<uint64_t, Ref<Drawable>>& Drawable::Enabled() { return Service<Registry>().drawables; }

void Drawable::OnEnable() {
  Registry& registry = Service<Registry>();
  // A fresh ticket each time puts a re-enabled drawable last in the map's order.
  mTicket = ++registry.lastTicket;
  registry.drawables.emplace(mTicket, this);
}

void Drawable::OnDisable() { Service<Registry>().drawables.erase(mTicket); }

}  // namespace kestrow
