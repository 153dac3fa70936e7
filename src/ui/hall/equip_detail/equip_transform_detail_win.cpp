/*
 * Shows a fixed help window whose one control is the button that hides it; it takes no data, so it
 * can be opened without any preparation.
 */
#include "core/windows/ui_window.h"
#include "engine/ui/controls/button.h"

namespace kestrow {

struct EquipTransformDetailBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
};

/// A few words on bonus lines.
class EquipTransformDetailWin : public Window<EquipTransformDetailBhvr> {
  std::string UIPath() const override { return "Builds/Hall/info"; }
  void OnSetBehavior() override {
    mUIRes()->CloseButton->OnClick.Add([this] { Hide(); });
  }
};

KESTROW_COMPONENT(EquipTransformDetailBhvr);
KESTROW_WINDOW(EquipTransformDetailWin, EquipTransformDetail);

}  // namespace kestrow
