#include "engine/ui/widget_part.h"

#include "engine/scene/node.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace kestrow {

UiRect& WidgetPart::GetRect() const {
  if (!mRect) mRect = GetNode()->GetOrAddComponent<UiRect>();
  return *mRect;
}

void WidgetPart::OnCreate() { GetRect().ForgetParts(); }
void WidgetPart::OnEnable() { UiSystem::InvalidateLayout(); }
void WidgetPart::OnDisable() { UiSystem::InvalidateLayout(); }

}  // namespace kestrow
