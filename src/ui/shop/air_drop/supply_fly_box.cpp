/*
 * Keeps the hall's air-drop button in step with the hall, the tab and the drop. One flag is set by
 * the hall and the show event and cleared by a press, the other follows the tab. A press hides the
 * button first, then opens the drop's window.
 */
#include "ui/shop/air_drop/supply_fly_box.h"

#include "base/seam.h"
#include "core/events/event_manager.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "ui/shop/air_drop/supply_win.h"

namespace kestrow {

KESTROW_COMPONENT(SupplyFlyBox);

std::string_view SupplyIcon(ChestBoxType kind) {
  return kind == ChestBoxType::OrangeC ? "icon/ktchest1" : "icon/ktchest2";
}

void SupplyFlyBox::Initialize() {
  UIComponent::Initialize();
  mButton->OnClick.Add(this, &SupplyFlyBox::OnClickSupply);
  Events().Register(EventName::EVENT_SUPPLY_SHOW, {this, &SupplyFlyBox::OnShowSupplyBox});
  Seam<AirDropShelf>::Connect(this);
  GetNode()->SetActive(false);
}

void SupplyFlyBox::OnDestroy() {
  Events().Unregister(EventName::EVENT_SUPPLY_SHOW, {this, &SupplyFlyBox::OnShowSupplyBox});
}

void SupplyFlyBox::Show() {
  mIsShow = true;
  SetActive(true);
}

void SupplyFlyBox::Hide() {
  mIsShow = false;
  mIsOnDropTab = false;
  SetActive(false);
}

void SupplyFlyBox::SetActive(bool active) {
  const PlayerSupplyProxy& drops = *DB().PlayerSupplyProxy;
  GetNode()->SetActive(active && mIsShow);
  // With no drop on offer the last kind stays, and so does its icon.
  if (drops.IsDropAvailable()) curType = drops.GetChestBoxType();
  UITools::FillIcon(SupplyIcon(curType), icon);
}

void SupplyFlyBox::SetUIShowHide(bool active) {
  mIsOnDropTab = active;
  if (!DB().PlayerSupplyProxy->IsDropAvailable()) return GetNode()->SetActive(false);
  SetActive(active);
  // On a drop tab the button shows even if a press has cleared `mIsShow`, which the call above
  // heeds.
  GetNode()->SetActive(active);
}

void SupplyFlyBox::OnShowSupplyBox() { Show(); }

void SupplyFlyBox::OnClickSupply() {
  mIsShow = false;
  SetActive(false);
  GetWindow<SupplyWin>()->ShowByEnter();
}

}  // namespace kestrow
