/*
 * Keeps the process-wide table that pairs layer names with numbers, and builds masks from names by
 * looking each one up there.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kestrow {
namespace {

std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names{"Default", "", "", "", "", "UI"};
  return names;
}

}  // namespace

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask = mask | Only(Layers::Index(name));
  return mask;
}

// Looking up an unknown name claims a slot for it, so even a misspelt one uses up a layer; when
// none is left, it throws.
int Layers::Index(std::string_view name) {
  auto& names = Names();
  auto found = std::ranges::find(names, name);
  if (found == names.end()) {
    found = std::ranges::find(names, "");
    if (found == names.end()) throw std::length_error("no layer is left for " + std::string(name));
    *found = name;
  }
  return static_cast<int>(found - names.begin());
}

const std::string& Layers::Name(int layer) { return Names().at(static_cast<size_t>(layer)); }

}  // namespace kestrow
