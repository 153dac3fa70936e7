/*
 * Fits exchangeable body meshes to a figure's skeleton by matching bone names, and spells out node
 * paths. SortPartBones finds the pairs of meshes by name, ChangePart looks up both renderers, and
 * SortBones picks the bones.
 */
#include <algorithm>

#include "battle/weapons/utils.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace kestrow {

std::string Utils::GetPath(Ref<Node> node) {
  if (!node) return {};
  const Ref<Node> root = node->Root();
  std::string path = node->Name();
  // For Spine in role/Bip001/Spine this gives "Bip001/Spine". The topmost node is left out, unless
  // it was itself passed in.
  while (node->Name() != "Bip001" && node->Parent() && node->Parent() != root && node->Parent()->Name() != "role") {
    node = node->Parent();
    path = node->Name() + "/" + path;
  }
  return path;
}

std::vector<Ref<Node>> Utils::SortBones(const std::vector<Ref<Node>>& oldBones,
                                        const std::vector<Ref<Node>>& targetBones) {
  std::vector<Ref<Node>> sorted;
  for (const Ref<Node>& wanted : targetBones) {
    // The result follows the order of `targetBones`, because a skinned mesh refers to its bones by
    // index.
    const auto match = std::ranges::find_if(
        oldBones, [&](const Ref<Node>& bone) { return bone && wanted && bone->Name() == wanted->Name(); });
    if (match != oldBones.end()) sorted.push_back(*match);
  }
  return sorted;
}

void Utils::ChangePart(const Ref<Node>& figure, std::string_view name, std::string_view nameChanged) {
  const auto skinAt = [&](std::string_view path) {
    const Ref<Node> node = figure->Find(path);
    return node ? node->GetComponent<SkinnedRenderer>() : nullptr;
  };
  const Ref<SkinnedRenderer> base = skinAt(name);
  const Ref<SkinnedRenderer> changed = skinAt(nameChanged);
  if (base && changed) changed->bones = SortBones(base->bones, changed->bones);
}

void Utils::SortPartBones(const Ref<Node>& figure) {
  for (const Ref<Node>& child : figure->Children()) {
    const std::string_view name = child->Name();
    for (const std::string_view ending : {"_t", "_t2"}) {
      // "arm_t2" is paired with "arm"; it does not end in "_t", so only one ending fits.
      if (name.ends_with(ending)) ChangePart(figure, name.substr(0, name.size() - ending.size()), name);
    }
  }
}

}  // namespace kestrow
