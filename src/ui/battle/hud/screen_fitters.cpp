#include "core/config/app_const.h"
#include "core/windows/panel_manager.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout/ui_rect.h"

namespace kestrow {
namespace {

/// Makes a widget that fills its window cover the whole screen, also the margin that tall screens leave at the top.
/// Its middle is then the middle of the 3D picture.
class WholeScreen : public Component {
 protected:
  void OnEnable() override {
    if (!PanelManager::Instance().IsIphoneXDevice()) return;
    GetComponent<UiRect>()->SetMargins({.top = -static_cast<float>(AppConst::UIAdjustY)});
  }
};

/// Sizes the pictures of the low-health overlay as shares of the screen.
class AdjustBattleLowHpTip : public WholeScreen {
  void Describe(Fields& f) override {
    f("adjustWidth", AdjustWidth);
    f("adjustHeight", AdjustHeight);
    f("widthPercent", AdjustWidthPercent);
    f("heightPercent", AdjustHeightPercent);
    f("ignoreUIAdjust", IsIgnoreUIAdjust);
  }

  void OnEnable() override {
    if (!IsIgnoreUIAdjust) WholeScreen::OnEnable();
    const Vec2 size = GetComponent<UiRect>()->Size();
    for (const Ref<Node>& child : GetNode()->Children()) {
      const Ref<UiRect> rect = child->GetComponent<UiRect>();
      if (AdjustWidth) rect->SetWidth(size.x * AdjustWidthPercent);
      if (AdjustHeight) rect->SetHeight(size.y * AdjustHeightPercent);
    }
  }

  bool AdjustWidth = true;
  bool AdjustHeight = true;
  float AdjustWidthPercent = 1;
  float AdjustHeightPercent = 1;
  bool IsIgnoreUIAdjust = false;
};

}  // namespace

KESTROW_COMPONENT(WholeScreen);
KESTROW_COMPONENT(AdjustBattleLowHpTip);

}  // namespace kestrow
