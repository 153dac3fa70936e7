#pragma once

#include "engine/scene/component.h"

namespace kestrow {

/// Leaves tyre tracks on the moving ground while it is enabled.
class Wheel : public Component {
 protected:
  void OnFixedStep() override;

 private:
  float mAtPosZ = 0.f;
};

}  // namespace kestrow
