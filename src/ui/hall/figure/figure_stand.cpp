// Where the interface meets the hall's 3D picture: the surface that turns a figure, and the camera that keeps the
// figure behind that surface.

#include <cmath>

#include "core/windows/panel_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/device/application.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/pointer_target.h"
#include "engine/ui/layout/ui_rect.h"

namespace kestrow {

/// Reports drags (Vec2 pixels) as `EVENT_EQUIP_DRAG_3D_ROLE` or, with `isEquipRole3D` off, as
/// `EVENT_TUJIAN_DRAG_3D_ROLE`.
class Role3DUIOperate : public PointerTarget {
 public:
  void Describe(Fields& f) override {
    PointerTarget::Describe(f);
    f("isEquipRole3D", mIsEquipRole3D);
  }

  bool WantsDrag(Vec2) const override { return true; }
  void OnDrag(const Pointer& pointer) override {
    Events().Trigger(mIsEquipRole3D ? EventName::EVENT_EQUIP_DRAG_3D_ROLE : EventName::EVENT_TUJIAN_DRAG_3D_ROLE,
                     pointer.delta);
  }

 private:
  bool mIsEquipRole3D = true;
};

/// Aims and zooms its camera so that, on a screen of any shape, the drag surface that is shown covers `height` metres
/// round the point `focus`.
class FigureCamera : public Component {
 public:
  void Describe(Fields& f) override {
    f("focus", mFocus);
    f("height", mHeight);
  }

 private:
  void OnLateFrame() override {
    if (!mSurface) mSurface = PanelManager::Instance().GuiCamera()->GetComponentInChildren<Role3DUIOperate>();
    if (!mSurface) return;
    const Rect area = mSurface->GetComponent<UiRect>()->ScreenBounds();
    const float halfScreen = static_cast<float>(Screen::Size().y) / 2;
    // How many pixels the screen lies in front of the eye.
    const float focalLength = (area.max.y - area.min.y) / mHeight * Distance(GetNode()->Position(), mFocus);
    const float aboveMiddle = (area.min.y + area.max.y) / 2 - halfScreen;

    GetComponent<Camera>()->fieldOfView = 2 * std::atan2(halfScreen, focalLength) * kRadToDeg;
    GetNode()->LookAt(mFocus);
    GetNode()->SetRotation(GetNode()->Rotation() * AngleAxis(std::atan2(aboveMiddle, focalLength) * kRadToDeg, kRight));
  }

  Vec3 mFocus{0};
  float mHeight = 1;
  Ref<Role3DUIOperate> mSurface;
};

KESTROW_COMPONENT(Role3DUIOperate);
KESTROW_COMPONENT(FigureCamera);

}  // namespace kestrow
