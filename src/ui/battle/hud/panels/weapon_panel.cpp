#include "ui/battle/hud/panels/weapon_panel.h"

#include "battle/session/game.h"
#include "battle/session/player/player.h"
#include "battle/weapons/weapon_property.h"
#include "core/windows/ui_tools.h"
#include "data/items/item_type.h"
#include "engine/scene/time.h"

namespace kestrow {

KESTROW_COMPONENT(WeaponButton);
KESTROW_COMPONENT(WeaponPanel);

void WeaponButton::SetWeapon(const WeaponProperty* weapon) {
  mHasWeapon = weapon != nullptr;
  if (!weapon) return;
  const std::string icon = LogicUtil::GetItemIcon(weapon->ItemId);
  UITools::FillIcon(icon, mSelectIcon);
  UITools::FillIcon(icon, mUnselectIcon);
}

void WeaponButton::SetRounds(int rounds) {
  const std::string text = fmt::format("x{}", rounds);
  mSelectNum->SetText(text);
  mUnselectNum->SetText(text);
}

void WeaponButton::SetSelected(bool isSelected) {
  mSelect.SetActive(isSelected);
  mUnselect.SetActive(!isSelected);
}

void WeaponPanel::OnCreate() {
  for (const int index : {0, 1}) ButtonOf(index)->Touch->OnClick.Add(this, [this, index] { OnSelectGun(index); });
}

void WeaponPanel::InitWeapons(const WeaponSlots& weapons) {
  mChangeInfo.reset();
  SelectGun1->SetWeapon(weapons[0].get());
  SelectGun2->SetWeapon(weapons[1].get());
}

void WeaponPanel::ChangeWeapon(const WeaponProperty& weapon, int index, int fromIndex) {
  mChangeInfo = Swap{fromIndex, index};
  ButtonOf(index)->SetWeapon(&weapon);
  ShowButtons(SelectGun1.IsActive());
}

void WeaponPanel::ChangeSelectWeapon(int index, bool forced) {
  SelectGun1->SetSelected(index == 0);
  SelectGun2->SetSelected(index != 0);
  if (!forced) OnWeaponChosen();
}

void WeaponPanel::OnSelectGun(int index) {
  Player* soldier = Game::Soldier();
  if (soldier && !soldier->Dead && soldier->ClickGunBtn(index == 0)) ChangeSelectWeapon(index, false);
}

void WeaponPanel::UpdateCapacity(int rounds, int index) {
  if (mChangeInfo && index == mChangeInfo->fromIndex) index = mChangeInfo->button;
  if (index == 0 || index == 1) ButtonOf(index)->SetRounds(rounds);
}

void WeaponPanel::ShowButtons(bool show) {
  SelectGun1->Show(show);
  SelectGun2->Show(show);
}

void WeaponPanel::ShowReload(float seconds) {
  mTotalTime = seconds;
  mDuringTime = 0;
  ReloadFill->SetFillAmount(0);
  Replay(Reload);
}

void WeaponPanel::OnFrame() {
  if (!Reload.IsActive() || Game::IsPaused()) return;
  ReloadFill->SetFillAmount(mTotalTime > 0 ? mDuringTime / mTotalTime : 1);
  mDuringTime += Time::Delta();
}

void WeaponPanel::ShowOrHideFireNotice(bool show) {
  mIsFireShow = show;
  NoticeFire.SetActive(show && !NoticeChange.IsActive());
}

void WeaponPanel::ShowOrHideReloadNotice(bool show) {
  NoticeChange.SetActive(show);
  ShowOrHideFireNotice(mIsFireShow && !show);
}

}  // namespace kestrow
