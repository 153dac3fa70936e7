#pragma once

#include "engine/ui/view.h"
#include "engine/ui/widgets.h"

namespace kestrow {

/// The shop's gold section: packs worth hours of the idle battle's income, the first by video twice a day, the others
/// for diamonds. Its packs are redrawn when the idle stage changes what they are worth.
class ShopGoldView : public View {
 public:
  /// Shows the close button, as the currency-add window does; it closes that window.
  void ShowCloseBtn() { CloseButton.SetActive(true); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RefreshView();

  Widget<Text> TitleText{this, "TitleText"};
  Widget<Button> CloseButton{this, "CloseButton"};
};

/// The shop's diamond packs. No screen of the game sells them yet, so the shop tab keeps the section hidden.
class ShopDiamondView : public View {
 public:
  void ShowCloseBtn() { CloseButton.SetActive(true); }
  void RefreshView();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Widget<Text> TitleText{this, "TitleText"};
  Widget<Button> CloseButton{this, "CloseButton"};
};

}  // namespace kestrow
