#pragma once

#include <optional>

#include "base/math.h"
#include "core/windows/ui_behavior.h"

namespace kestrow {

/// Shows an equipment picture in the image of its node, large or small. `isInitLarge` says which of the two sizes the
/// layout gives; the small one is five ninths of the large.
class EquipIconSizeFitter : public UIComponent {
 public:
  void Describe(Fields& f) override;
  void UpdateIcon(std::string_view iconPath, bool isLarge);

 private:
  bool mIsInitLarge = true;
  std::optional<Vec2> mInitSize;
};

}  // namespace kestrow
