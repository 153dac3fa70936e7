#pragma once

#include "battle/progression/run_screens.h"
#include "battle/session/battle_hud.h"
#include "core/windows/ui_window.h"

namespace kestrow {

struct BattleBhvr;

/// The in-battle screen. The first stage of a battle shows it, and it stays until the run ends. It pauses and ends the
/// run; all else is the work of the panels in its layout, to which it hands on what the battle tells it.
class BattleWin : public Window<BattleBhvr>, public BattleHud, public RunHud {
 public:
  std::string UIPath() const override { return "Builds/gameplay/battle"; }
  void Init() override;

  void ReInitBattleGoldViewAndDiamond(int gold, int diamonds) override;
  void ShowSkillTakeEffect(int skillId) override;
  void SetCanPauseFalse() override { mIsCheckAppPause = false; }
  void HideHud() override { Hide(); }

  void ShowForStage(int step, Action onShown) override;

  void UpdateBlood(int current, int total, bool isInit) override;
  void ShowHPView(Action onClosed) override;
  void InitRegFlyOverCB() override;

  void InitWeapons(const WeaponSlots& weapons) override;
  void ChangeWeapon(const std::shared_ptr<WeaponProperty>& weapon, int index, int fromIndex) override;
  void ChangeSelectWeapon(int index, bool forced) override;
  void UpdateCapacity(int rounds, int index) override;
  void ShowGunUI() override;
  void HideGunUI(bool hideGrenadeToo) override;
  void ShowReload(float seconds) override;
  void HideReload() override;
  void ShowOrHideFireNotice(bool show) override;
  void ShowOrHideReloadNotice(bool show) override;

  void UpdateBoomNum(bool isAddition) override;
  void UpdateBoomMask(float value, float maximum) override;
  void ShowClickBoom(Node& grenade, Action onTap) override;
  void EndFollowBoom(Node& grenade) override;
  void OnClickedBoom(Boom& grenade) override;

  Ref<Node> GetSign() override;
  Ref<Node> GetHealthBarRoot() override;
  Ref<Node> GetHurtRoot() override;
  std::vector<Ref<Node>> GetHurtNums() override;

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  void onReady();
  void onReadyPlay();
  void onWin();
  void OnDeadAniOver();
  void OnChapterEnd();

  void SetPauseButtonShown(bool show);
  void OnClickPauseButton();
  void OnAppPause();
  void OnClickTryFreeWeapon();

  /// Leaving the app pauses the battle.
  bool mIsCheckAppPause = false;
};

}  // namespace kestrow
