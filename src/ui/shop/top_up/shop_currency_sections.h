#pragma once

#include "engine/ui/view.h"
#include "engine/ui/widgets.h"

namespace kestrow {

/// What the shop's gold and diamond sections share: a title, and a close button that shows only where the section
/// stands alone in the currency-add window, which it closes. Each enabling redraws the section.
class CurrencySection : public View {
 public:
  void ShowCloseBtn() { CloseButton.SetActive(true); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void RefreshView() = 0;

  Widget<Text> TitleText{this, "TitleText"};
  Widget<Button> CloseButton{this, "CloseButton"};
};

/// The shop's gold section: packs worth hours of the idle battle's income, the first by video twice a day, the others
/// for diamonds. Its packs are redrawn when the idle stage changes what they are worth.
class ShopGoldView : public CurrencySection {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void RefreshView() override;
};

/// The shop's diamond packs. No screen of the game sells them yet, so the shop tab keeps the section hidden.
class ShopDiamondView : public CurrencySection {
 private:
  void RefreshView() override;
};

}  // namespace kestrow
