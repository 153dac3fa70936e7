#pragma once

#include "core/windows/ui_behavior.h"
#include "engine/ui/widgets.h"
#include "platform/shop/player_chest_proxy.h"
#include "platform/shop/player_supply_proxy.h"

namespace kestrow {

/// The hall's air-drop button. It shows on the gear and chapter tabs while a drop is available; pressing it opens the
/// drop's window.
class SupplyFlyBox : public UIComponent, public AirDropShelf {
 public:
  void Initialize() override;
  /// The hall shows.
  void Show();
  /// The hall hides.
  void Hide();
  /// On every tab switch: `active` on the tabs where a drop may show.
  void SetUIShowHide(bool active);
  bool IsOnDropTab() const override { return mIsOnDropTab; }

 private:
  void OnDestroy() override;
  void SetActive(bool active);
  void OnShowSupplyBox();
  void OnClickSupply();

  bool mIsShow = false;
  bool mIsOnDropTab = false;
  ChestBoxType curType = ChestBoxType::Invalid;
  Widget<Button> mButton{this, ""};
  Widget<Image> icon{this, "Icon"};
};

}  // namespace kestrow
