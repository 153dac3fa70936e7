#pragma once

#include <memory>

#include "base/math.h"
#include "core/events/event_manager.h"
#include "engine/scene/component.h"

namespace kestrow {

class WeaponProperty;

/// The parent of the first-person weapons. It holds the pose of the weapon in hand and sways as the view is dragged.
class WeaponRoot : public Component {
 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  struct Sway {
    bool isFirstRotate = true;
    Vec2 wantedTurn{0.f};
    Vec2 turn{0.f};
    float lastDragX = 0.f;
    float wantedRoll = 0.f;
    float roll = 0.f;
    int rollHoldFrames = 0;
  };

  EventTable Handlers();
  void OnChangeWeapon(const std::shared_ptr<WeaponProperty>& weapon);
  void InitParam();
  void OnCameraRotate(Vec2 drag);

  Vec3 mBaseRotation{0.f};
  Sway mSway;
};

}  // namespace kestrow
