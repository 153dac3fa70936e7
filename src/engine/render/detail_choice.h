#pragma once

#include <cstddef>
#include <span>

#include "base/bounds.h"
#include "engine/render/frame/view.h"
#include "engine/render/mesh.h"

namespace kestrow {

/// How many pixels high a box stands on a view that covers `pixels`: its round diameter, seen at its centre.
float ScreenHeight(const CameraView& view, Vec2 pixels, const Bounds& box);

/// Which of a mesh's levels of detail to draw, frame after frame. A level is left only once the size has passed its
/// threshold by a share, so that a figure standing at the threshold keeps its look.
class DetailChoice {
 public:
  /// The share by which the size must pass a threshold.
  static constexpr float kMargin = 0.1f;

  /// 0 for the mesh itself, k for `coarser[k - 1]`, at a height of `pixels`.
  size_t Choose(std::span<const Mesh::Level> coarser, float pixels);

  /// The mesh that level stands for.
  static const Mesh& MeshAt(const Mesh& mesh, size_t level) {
    return level == 0 ? mesh : *mesh.Coarser()[level - 1].mesh;
  }

 private:
  size_t mLevel = 0;
};

}  // namespace kestrow
