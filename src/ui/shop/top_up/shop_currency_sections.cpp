/*
 * Redraws a section and hooks up its close button at each enabling, and clears the button's
 * handlers at disabling so that they do not pile up.
 */
#include "ui/shop/top_up/shop_currency_sections.h"

#include "core/windows/panel_manager.h"
#include "ui/shop/top_up/currency_add_win.h"

namespace kestrow {

void CurrencySection::OnEnable() {
  RefreshView();
  CloseButton->OnClick.Add(this, [] { GetWindow<CurrencyAddWin>()->Hide(); });
}

void CurrencySection::OnDisable() { CloseButton->OnClick.Clear(); }

}  // namespace kestrow
