#pragma once

#include <optional>

#include "battle/session/battle_hud.h"
#include "ui/battle/hud/panels/hud_panel.h"

namespace kestrow {

/// A weapon's button, with one look for when the weapon is in hand and one for when it is not.
class WeaponButton : public View {
 public:
  void SetWeapon(const WeaponProperty* weapon);
  /// Without a weapon it stays away, and takes no touch from the fight.
  void Show(bool show) { GetNode()->SetActive(show && mHasWeapon); }
  void SetRounds(int rounds);
  void SetSelected(bool isSelected);

  Widget<Button> Touch{this, ""};

 private:
  Widget<Node> mSelect{this, "select"};
  Widget<Image> mSelectIcon{this, "select/icon"};
  Widget<Text> mSelectNum{this, "select/num"};
  Widget<Node> mUnselect{this, "unselect"};
  Widget<Image> mUnselectIcon{this, "unselect/icon"};
  Widget<Text> mUnselectNum{this, "unselect/num"};
  bool mHasWeapon = false;
};

/// The two weapon buttons with their rounds, the reload ring, and the hints to fire and to reload.
class WeaponPanel : public HudPanel {
 public:
  /// The number of the weapon on trial among those that the soldier carries.
  static constexpr int kTryWeaponIndex = 2;

  void InitWeapons(const WeaponSlots& weapons);
  /// Button `index` now stands for `weapon`, whose rounds are reported under `fromIndex`.
  void ChangeWeapon(const WeaponProperty& weapon, int index, int fromIndex);
  void ChangeSelectWeapon(int index, bool forced);
  void UpdateCapacity(int rounds, int index);
  void ShowButtons(bool show);

  void ShowReload(float seconds);
  void HideReload() { Reload.SetActive(false); }

  /// The hint to reload goes first: one to fire that is asked for meanwhile waits for it.
  void ShowOrHideFireNotice(bool show);
  void ShowOrHideReloadNotice(bool show);

  const Widget<WeaponButton>& ButtonOf(int index) const { return index == 0 ? SelectGun1 : SelectGun2; }

  /// The player, and not the game, has chosen a weapon.
  Signal<> OnWeaponChosen;

 private:
  struct Swap {
    int fromIndex;
    int button;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnSelectGun(int index);

  Widget<WeaponButton> SelectGun1{this, "SelectGun1"};
  Widget<WeaponButton> SelectGun2{this, "SelectGun2"};
  Widget<Node> Reload{this, "Reload"};
  Widget<Image> ReloadFill{this, "Reload/fill"};
  Widget<Node> NoticeFire{this, "NoticeFire"};
  Widget<Node> NoticeChange{this, "NoticeChange"};

  std::optional<Swap> mChangeInfo;
  float mTotalTime = 0;
  float mDuringTime = 0;
  bool mIsFireShow = false;
};

}  // namespace kestrow
