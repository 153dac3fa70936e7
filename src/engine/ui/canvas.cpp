/*
 * Fits a canvas to the screen, paints its tree of widgets and converts between pixels and world
 * units. `FitScreen` derives scale and size from the screen, and `Draw` brings the layout up to
 * date before it walks the nodes depth first, so that children paint over their parents. The
 * canvas is registered with the interface system while it is enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/render/frame/draw_list.h"
#include "engine/scene/device/application.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_part.h"

namespace kestrow {

KESTROW_COMPONENT(Canvas);

namespace {

// At least one pixel each way, so that the divisions by this size or by the scale made from it
// never meet a zero.
Vec2 ScreenPixels() { return glm::max(Vec2(Screen::Size()), Vec2(1)); }
float PixelsPerWorldUnit() { return ScreenPixels().y / Canvas::kWorldHeight; }

void PaintChildren(const Node& node, const Painter& outer) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = *node.Child(i);
    if (!child.IsActive() || child.LocalScale().x == 0 || child.LocalScale().y == 0) continue;
    Painter painter = outer.Inside(child);
    if (const Ref<UiRect> rect = child.GetComponent<UiRect>()) {
      // All parts style the painter before any of them paints, so a style holds for every part of
      // the node and for its children.
      for (const Ref<WidgetPart>& part : rect->Parts())
        if (part && part->IsEnabled()) part->Style(painter);
      // Skips the children as well, since they would paint through this same painter.
      if (painter.IsInvisible()) continue;
      for (const Ref<WidgetPart>& part : rect->Parts())
        if (part && part->IsEnabled()) part->Paint(painter);
    }
    PaintChildren(child, painter);
  }
}

}  // namespace

// The world's origin is the middle of the screen: at 1920 by 1080, (0, 0) becomes (960, 540).
Vec2 Canvas::WorldToScreen(const Vec3& point) { return Vec2(point) * PixelsPerWorldUnit() + ScreenPixels() * 0.5f; }

Vec3 Canvas::ScreenToWorld(Vec2 pixel) { return {(pixel - ScreenPixels() * 0.5f) / PixelsPerWorldUnit(), 0}; }

Vec2 Canvas::ScreenToLocal(const Node& widget, Vec2 pixel) {
  // Solved in the plane, since interface nodes are often scaled to nothing along z.
  const Mat4& world = widget.WorldMatrix();
  const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
  // A widget flattened to a line or a point has no inverse; the huge result stands for a pixel far
  // away from it.
  if (glm::determinant(axes) == 0) return Vec2(FLT_MAX);
  return glm::inverse(axes) * (Vec2(ScreenToWorld(pixel)) - Vec2(world[3]));
}

void Canvas::FitScreen() {
  if (std::exchange(mScreenSize, Screen::Size()) == mScreenSize) return;
  const Vec2 screen = ScreenPixels();
  // The smaller ratio lets the whole design fit. A design of 1000 by 500 on a screen of 1500 by
  // 1000 gives min(1.5, 2) = 1.5, and the canvas becomes 1000 by about 667 units.
  mScale = std::min(screen.x / kDesignSize.x, screen.y / kDesignSize.y);
  // Divided so that one canvas unit covers `mScale` pixels once the world is drawn.
  GetNode()->SetLocalScale(Vec3(mScale / PixelsPerWorldUnit()));
  GetNode()->GetOrAddComponent<UiRect>()->SetSize(screen / mScale);
}

void Canvas::Draw(DrawList& list) {
  UiSystem::UpdateLayout();
  Service<Atlas>().BeginFrame();
  PaintChildren(*GetNode(), Painter(list.Canvas(), ScreenPixels(), mScale));
}

void Canvas::OnCreate() { FitScreen(); }

void Canvas::OnEnable() {
  Drawable::OnEnable();
  UiSystem::AddCanvas(*this);
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  UiSystem::RemoveCanvas(*this);
}

}  // namespace kestrow
