/*
 * Ties the alpha of chosen materials to how far the plate has moved since Reset, not to time, so a
 * standing plate stays half faded.
 */
#include "battle/session/stage/road/plate_fade.h"

#include "base/text/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace kestrow {

void PlateFade::Reset() {
  mStartZ = GetNode()->Position().z;
  mMatList.clear();
  for (const auto& renderer : GetNode()->GetComponentsInChildren<ModelRenderer>()) {
    for (size_t i = 0; i < renderer->materials.size(); ++i) {
      if (!Contains(renderer->materials[i]->name, "_a")) continue;
      renderer->OwnMaterial(i).color.a = 0.f;
      mMatList.push_back(renderer->materials[i]);
    }
  }
}

void PlateFade::OnMove(float distance) {
  // With a distance of 33.753, a plate that has moved 16.8765 is at 0.5.
  const float alpha = Clamp01(std::abs(GetNode()->Position().z - mStartZ) / distance);
  for (const auto& material : mMatList) material->color.a = alpha;
  // Later calls then do nothing until the next Reset.
  if (alpha >= 1.f) mMatList.clear();
}

}  // namespace kestrow
