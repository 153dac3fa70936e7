#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/delegate.h"
#include "base/ref.h"

namespace kestrow {

class Boom;
class Node;
class WeaponProperty;

/// The soldier's weapons: main, sub, drone and the one on trial. All but the first may be null.
using WeaponSlots = std::array<std::shared_ptr<WeaponProperty>, 4>;

/// What the battle tells and asks the in-battle screen. Every call must be harmless while that screen is closed.
class BattleHud {
 public:
  virtual ~BattleHud() = default;

  /// Opens the screen, or keeps it open, for a stage that loads at `step`.
  virtual void ShowForStage(int step, Action onShown) = 0;

  virtual void UpdateBlood(int current, int total, bool isInit) = 0;
  /// Offers health after a boss; `onClosed` runs once, whatever the player chose.
  virtual void ShowHPView(Action onClosed) = 0;
  /// Asks the screen to hand the soldier its pickup notice, through `Player::RegFlyOverCB`.
  virtual void InitRegFlyOverCB() = 0;

  virtual void InitWeapons(const WeaponSlots& weapons) = 0;
  /// Button `index` now stands for `weapon`, the carried weapon `fromIndex`.
  virtual void ChangeWeapon(const std::shared_ptr<WeaponProperty>& weapon, int index, int fromIndex) = 0;
  virtual void ChangeSelectWeapon(int index, bool forced) = 0;
  virtual void UpdateCapacity(int rounds, int index) = 0;
  virtual void ShowGunUI() = 0;
  virtual void HideGunUI(bool hideGrenadeToo) = 0;
  virtual void ShowReload(float seconds) = 0;
  virtual void HideReload() = 0;
  virtual void ShowOrHideFireNotice(bool show) = 0;
  virtual void ShowOrHideReloadNotice(bool show) = 0;

  virtual void UpdateBoomNum(bool isAddition) = 0;
  virtual void UpdateBoomMask(float value, float maximum) = 0;
  /// Shows a sign that follows an enemy grenade and runs `onTap` when it is tapped.
  virtual void ShowClickBoom(Node& grenade, Action onTap) = 0;
  virtual void EndFollowBoom(Node& grenade) = 0;
  virtual void OnClickedBoom(Boom& grenade) = 0;

  /// The marker that the camera keeps over its target.
  virtual Ref<Node> GetSign() = 0;
  virtual Ref<Node> GetHealthBarRoot() = 0;
  /// The parent of the floating damage numbers, and their templates in the order of `EBehurtType`.
  virtual Ref<Node> GetHurtRoot() = 0;
  virtual std::vector<Ref<Node>> GetHurtNums() = 0;
};

/// The connected screen.
BattleHud& Hud();

}  // namespace kestrow
