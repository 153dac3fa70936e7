#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace kestrow {

struct Material;

/// Fades in those materials of a freshly laid ground plate whose name has "_a" in it.
class PlateFade : public Component {
 public:
  /// Makes them invisible, and notes where the plate is.
  void Reset();
  /// They are whole when the plate has run `distance` from there.
  void OnMove(float distance);

 private:
  std::vector<std::shared_ptr<Material>> mMatList;
  float mStartZ = 0.f;
};

}  // namespace kestrow
