/*
 * Fits an equipment picture to its node by scaling the size that the layout gave it.
 */
#include "ui/common/items/equip_icon_size_fitter.h"

#include "core/windows/ui_tools.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/ui_rect.h"

namespace kestrow {
namespace {

float TemplateSize(bool isLarge) { return isLarge ? 450.0f : 250.0f; }

}  // namespace

KESTROW_COMPONENT(EquipIconSizeFitter);

void EquipIconSizeFitter::Describe(Fields& f) { f("isInitLarge", mIsInitLarge); }

void EquipIconSizeFitter::UpdateIcon(std::string_view iconPath, bool isLarge) {
  const Ref<UiRect> rect = GetComponent<UiRect>();
  // Kept from the first call, so that repeated updates do not scale an already scaled size.
  if (!mInitSize) mInitSize = rect->Size();
  UITools::FillIcon(iconPath, GetComponent<Image>());
  // A large layout 180 wide gives 180 × 250 / 450 = 100 for a small picture.
  rect->SetSize(*mInitSize * TemplateSize(isLarge) / TemplateSize(mIsInitLarge));
}

}  // namespace kestrow
