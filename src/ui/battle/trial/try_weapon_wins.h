#pragma once

#include "core/windows/ui_window.h"
#include "engine/anim/clip_player.h"
#include "engine/ui/widgets.h"
#include "ui/common/items/item_picture.h"

namespace kestrow {

/// A weapon's card, whose picture can fly off into a slot of the battle's screen.
struct WeaponCardBhvr : UIBehavior {
  /// Keeps all touches off until `onArrived`.
  Routine FlyInto(Ref<UiRect> slot, Action onArrived);

  EquipHead Head{this};
  Widget<ClipPlayer> RootAnimation{this, "Card"};
  Widget<Node> EquipRoot{this, "EquipRoot"};
  Widget<UiRect> IconImage{this, "Head/Icon"};
  Widget<Button> TryButton{this, "TryButton"};
};

struct TryWeaponGuideBhvr : WeaponCardBhvr {};

/// Hands the player the weapon that he may use for the rest of the first chapter.
class TryWeaponGuideWin : public Window<TryWeaponGuideBhvr> {
 public:
  std::string UIPath() const override { return "Builds/guide/guidenewweapon"; }

  /// `callback` runs when the weapon has flown into `target` and the window has closed.
  void ShowByCallback(Action callback, Ref<UiRect> target);

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;
  void OnClickTryButton();

  Action mFinishCallback;
  Ref<UiRect> mTargetRect;
  RoutineHandle mGuideDelay;
};

struct TryFreeWeaponBhvr : WeaponCardBhvr {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Text> WeaponAbilityText{this, "WeaponAbilityText"};
  Widget<Node> AbilityUpperTag{this, "AbilityUpperTag"};
};

/// Offers the weapon of `PlayerTryWeaponProxy` for a video. `cb` hears whether it was taken.
class TryFreeWeaponWin : public Window<TryFreeWeaponBhvr> {
 public:
  using Answer = Delegate<void(bool)>;

  std::string UIPath() const override { return "Builds/Hall/mianfeishiyong"; }

  void ShowWin(Answer cb) { ShowOnBattle(std::move(cb), nullptr, {}); }
  /// A weapon that is taken flies into `target`; `beginFly` runs as it sets off.
  void ShowOnBattle(Answer cb, Ref<UiRect> target, Action beginFly);

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnClickTryButton();
  void OnWeaponTaken();
  void Finish(bool isTaken);

  Answer mCb;
  Ref<UiRect> mTargetRect;
  Action mBeginFlyOnBattleAction;
};

}  // namespace kestrow
