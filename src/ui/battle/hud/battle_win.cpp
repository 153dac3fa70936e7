/*
 * Connects the battle and the run to the panels on the screen. Calls from the battle arrive
 * through the two interfaces and go on to a panel if the view exists; battle events steer the
 * guns, the pause button and the end of the run. Pausing depends on three things: `MayPause`, the
 * flag `mIsCheckAppPause` for pauses that the player did not tap for, and whether the stage is
 * paused already. A death goes first to the tutorial, then to a revive, and only then ends the
 * run.
 */
#include "ui/battle/hud/battle_win.h"

#include "base/seam.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/player_try_weapon_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/health_bar_single_manager.h"
#include "battle/session/player/player.h"
#include "core/config/app_const.h"
#include "core/pools/reusable_obj.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/chapter_progress.h"
#include "data/equipment/equip_item.h"
#include "data/game_db.h"
#include "data/items/item_type.h"
#include "ui/battle/guide/guide_win.h"
#include "ui/battle/hud/battle_mode_view.h"
#include "ui/battle/hud/panels/grenade_panel.h"
#include "ui/battle/hud/panels/health_panel.h"
#include "ui/battle/hud/panels/pickup_panel.h"
#include "ui/battle/hud/panels/skill_panel.h"
#include "ui/battle/hud/panels/stage_panel.h"
#include "ui/battle/hud/panels/tutorial_panel.h"
#include "ui/battle/hud/panels/weapon_panel.h"
#include "ui/battle/popups/battle_revive_win.h"
#include "ui/battle/popups/pause_win.h"
#include "ui/battle/trial/try_weapon_wins.h"

namespace kestrow {

// The panels run their own parts of the screen. Of the other widgets, the buttons and the icon are
// worked by the window itself, while the nodes from `Sign` on are handed out to the battle by the
// getters at the end.
struct BattleBhvr : UIBehavior {
  Widget<WeaponPanel> Weapons{this, ""};
  Widget<GrenadePanel> Grenades{this, ""};
  Widget<HealthPanel> Health{this, ""};
  Widget<PickupPanel> Pickups{this, ""};
  Widget<StagePanel> Stage{this, ""};
  Widget<SkillPanel> Skills{this, ""};
  Widget<TutorialPanel> Tutorial{this, ""};
  Widget<BattleModeView> ModeView{this, "ModeView"};

  Widget<Button> PauseButton{this, "PauseButton"};
  Widget<Button> TryFreeWeaponButton{this, "TryFreeWeaponButton"};
  Widget<Image> TryFreeWeaponIcon{this, "TryFreeWeaponIcon"};
  Widget<Node> Sign{this, "Sign"};
  Widget<Node> HealthBarRoot{this, "HealthBarRoot"};
  Widget<Node> HurtRoot{this, "HurtRoot"};
  Widget<Node> HurtTypeNum{this, "HurtTypeNum"};
};

namespace {

/// A player who has not passed the first chapter is led through it without a break.
bool MayPause() { return Seam<ChapterProgress>::Get().EasyChapter() != AppConst::FirstChapterId; }

}  // namespace

KESTROW_COMPONENT(BattleBhvr);
KESTROW_WINDOW(BattleWin, Battle);

void BattleWin::Init() {
  Window::Init();
  // The battle and the run each reach the screen through an interface of their own, so neither
  // needs to know this class.
  Seam<BattleHud>::Connect(this);
  Seam<RunHud>::Connect(this);
}

EventTable BattleWin::ListenEvents() {
  // `EVENT_MISSION_CLEAR` stands here twice: it hides the button and also stops pauses on leaving
  // the app, until `EVENT_MISSION_CAN_PAUSE` allows them again. The last two events share one
  // handler, so a popup ad pauses under the same conditions as leaving the app.
  return {{EventName::EVENT_DEAD_OVER, {this, &BattleWin::OnDeadAniOver}},
          {EventName::EVENT_MISSION_END, {this, &BattleWin::OnChapterEnd}},
          {EventName::EVENT_READY_MISSION, {this, &BattleWin::onReady}},
          {EventName::EVENT_MISSION_VEHICLE_READY, {this, &BattleWin::onReadyPlay}},
          {EventName::EVENT_MISSION_WIN, {this, &BattleWin::onWin}},
          {EventName::EVENT_MISSION_START, [this] { SetPauseButtonShown(true); }},
          {EventName::EVENT_MISSION_CLEAR, [this] { SetPauseButtonShown(false); }},
          {EventName::EVENT_MISSION_CLEAR, {this, &BattleWin::SetCanPauseFalse}},
          {EventName::EVENT_MISSION_CAN_PAUSE, [this] { mIsCheckAppPause = true; }},
          {EventName::EVENT_APPLICATION_PAUSE, {this, &BattleWin::OnAppPause}},
          {EventName::EVENT_PAUSE_BATTLE_BY_POPAD, {this, &BattleWin::OnAppPause}}};
}

void BattleWin::ShowForStage(int step, Action onShown) {
  // The stage panel can be reached only once the view is there, so the step is set in the
  // callback. It is set before `onShown`, which may therefore rely on it.
  Show([this, step, onShown](UIWindow&) {
    mUIRes()->Stage->GameStartStep = step;
    onShown();
  });
}

void BattleWin::OnSetBehavior() {
  mUIRes()->PauseButton->OnClick.Add(this, &BattleWin::OnClickPauseButton);
  mUIRes()->TryFreeWeaponButton->OnClick.Add(this, &BattleWin::OnClickTryFreeWeapon);
}

void BattleWin::OnShow() {
  Window::OnShow();
  BattleBhvr& hud = *mUIRes();
  // The screen starts without guns and grenades; `onReady` brings them in, or `onReadyPlay` on a
  // vehicle stage.
  HideGunUI(true);
  hud.Pickups->InitCounters(0, 0);
  hud.ModeView->Show(Game::Stage()->PlayMode(), Game::Stage()->CurChapterId());
  // Only the icon is filled here. Whether the button shows is settled in `SetPauseButtonShown`.
  if (const EquipItemPtr& weapon = DB().PlayerTryWeaponProxy->CurTryWeaponItem()) {
    UITools::FillIcon(LogicUtil::GetItemIcon(weapon->EquipId()), hud.TryFreeWeaponIcon);
  }
}

void BattleWin::OnHide() {
  Window::OnHide();
  // Bars and numbers still on the screen belong to the battle that is over, and would otherwise be
  // there at the next show. The manager may not exist, hence the check.
  if (HealthBarSingleManager* bars = HealthBarSingleManager::Instance()) bars->Clear();
  for (const auto& number : mUIRes()->HurtRoot->GetComponentsInChildren<ReusableObj>()) number->FreeObj();
}

void BattleWin::onReady() {
  ShowGunUI();
  mUIRes()->Skills->RestartGame();
  mUIRes()->Tutorial->CheckMissionReadyGuide();
}

void BattleWin::onReadyPlay() {
  // On other stages this event changes nothing here.
  if (Game::IsVehicleStage()) ShowGunUI();
}

void BattleWin::onWin() {
  mUIRes()->Grenades->RemoveAllMarkers();
  HideGunUI(true);
}

void BattleWin::OnDeadAniOver() {
  // When the tutorial takes over the death, neither a revive nor the end of the run follows from
  // here.
  if (mUIRes()->Tutorial->CheckChapter1DeadGuide()) return;
  // Zombie mode opens the revive window even if the proxy allows no revive. The battle screen
  // stays up behind it, since the run is not over yet.
  if (DB().PlayerBattleProxy->CanReviveByGameType() || Game::Stage()->PlayMode() == GamePlayMode::Zombie) {
    return GetWindow<BattleReviveWin>()->Show();
  }
  DB().PlayerBattleProxy->QuitBatlle(BattleQuitType::Dead);
  Hide();
}

void BattleWin::OnChapterEnd() {
  // No revive is offered here, and the run counts as finished, not as lost by death.
  DB().PlayerBattleProxy->QuitBatlle(BattleQuitType::GameFinish);
  Hide();
}

void BattleWin::SetPauseButtonShown(bool show) {
  const Ref<BattleBhvr> hud = mUIRes();
  // The mission events can come while there is no view.
  if (!hud) return;
  const PlayerTryWeaponProxy& trial = *DB().PlayerTryWeaponProxy;
  hud->PauseButton.SetActive(show && MayPause());
  // The trial button follows the pause button, which was set just above. In the first chapter of a
  // new player `MayPause` is false, so both stay hidden even when `show` is true. It also stays
  // hidden while a trial weapon is in use.
  hud->TryFreeWeaponButton.SetActive(hud->PauseButton.IsActive() && !trial.IsCurUseTryWeapon() &&
                                     trial.CheckIsShowTryWeaponWin(Game::Stage()->CurChapterId()));
}

void BattleWin::OnClickPauseButton() {
  // Makes a repeated request harmless: leaving the app during a pause opens no second window.
  if (!Game::Stage() || Game::IsPaused()) return;
  // The window of the last pause may still be closing, and would take the way out of this one with it.
  GetWindow<PauseWin>()->ForceHide();
  GetWindow<PauseWin>()->Show();
  Game::Stage()->Pause();
}

void BattleWin::OnAppPause() {
  // While a tutorial step is on the screen, leaving the app does not pause.
  if (mIsCheckAppPause && MayPause() && !GetWindow<GuideWin>()->IsActive()) OnClickPauseButton();
}

void BattleWin::OnClickTryFreeWeapon() {
  const Ref<BattleBhvr> hud = mUIRes();
  // Used in two places: for the answer no, and as the last argument to the window below.
  const Action goOn{hud, [] { Game::Stage()->Continue(); }};
  const auto onAnswer = [hud, goOn](bool isTaken) {
    // A weapon that was taken let the battle go on as it began to fly in; a pause since then is not ours to end.
    if (!isTaken) return goOn();
    // The slot is filled before it is selected, so that the selection finds the trial weapon in
    // it. It is slot 0, whose button is given to the window below.
    Game::Soldier()->ChangeWeaponInfo(0, WeaponPanel::kTryWeaponIndex);
    Game::Soldier()->SelectWeapon(0);
    hud->TryFreeWeaponButton.SetActive(false);
  };
  // Paused before the offer opens, so the battle stands still while the player decides.
  Game::Stage()->Pause();
  GetWindow<TryFreeWeaponWin>()->ShowOnBattle({hud, onAnswer}, hud->Weapons->ButtonOf(0)->GetComponent<UiRect>(), goOn);
}

// What the battle tells the screen. All of it is harmless while there is no view.

void BattleWin::ReInitBattleGoldViewAndDiamond(int gold, int diamonds) {
  if (const auto hud = mUIRes()) hud->Pickups->InitCounters(gold, diamonds);
}

void BattleWin::ShowSkillTakeEffect(int skillId) {
  if (const auto hud = mUIRes()) hud->Skills->ShowSkillTakeEffect(skillId);
}

void BattleWin::UpdateBlood(int current, int total, bool isInit) {
  if (const auto hud = mUIRes()) hud->Health->UpdateBlood(current, total, isInit);
}

void BattleWin::ShowHPView(Action onClosed) {
  if (const auto hud = mUIRes()) hud->Health->ShowHPView(std::move(onClosed));
}

void BattleWin::InitRegFlyOverCB() {
  // Needs the soldier to exist already. From then on the soldier reports to the pickup panel
  // directly, without passing through this window.
  if (const auto hud = mUIRes()) Game::Soldier()->RegFlyOverCB({hud->Pickups.Get(), &PickupPanel::OnFlyOver});
}

void BattleWin::InitWeapons(const WeaponSlots& weapons) {
  if (const auto hud = mUIRes()) hud->Weapons->InitWeapons(weapons);
}

void BattleWin::ChangeWeapon(const std::shared_ptr<WeaponProperty>& weapon, int index, int fromIndex) {
  // The panel takes a reference, so a call without a weapon ends here.
  if (const auto hud = mUIRes(); hud && weapon) hud->Weapons->ChangeWeapon(*weapon, index, fromIndex);
}

void BattleWin::ChangeSelectWeapon(int index, bool forced) {
  if (const auto hud = mUIRes()) hud->Weapons->ChangeSelectWeapon(index, forced);
}

void BattleWin::UpdateCapacity(int rounds, int index) {
  if (const auto hud = mUIRes()) hud->Weapons->UpdateCapacity(rounds, index);
}

void BattleWin::ShowGunUI() {
  const auto hud = mUIRes();
  // After a win the guns stay hidden, even if a late call asks for them. Without a soldier there
  // is nothing to show either.
  if (!hud || !Game::Soldier() || Game::Soldier()->IsWin()) return;
  hud->Weapons->ShowButtons(true);
  hud->Grenades->BoomButton.SetActive(true);
  // The count may have changed while the button was hidden. `false` refreshes it without playing
  // the icon as for a new grenade.
  hud->Grenades->UpdateBoomNum(false);
}

void BattleWin::HideGunUI(bool hideGrenadeToo) {
  const auto hud = mUIRes();
  if (!hud) return;
  hud->Weapons->ShowButtons(false);
  // With `false` the grenade button keeps its present state; it is not switched on.
  if (hideGrenadeToo) hud->Grenades->BoomButton.SetActive(false);
}

void BattleWin::ShowReload(float seconds) {
  if (const auto hud = mUIRes()) hud->Weapons->ShowReload(seconds);
}

void BattleWin::HideReload() {
  if (const auto hud = mUIRes()) hud->Weapons->HideReload();
}

void BattleWin::ShowOrHideFireNotice(bool show) {
  if (const auto hud = mUIRes()) hud->Weapons->ShowOrHideFireNotice(show);
}

void BattleWin::ShowOrHideReloadNotice(bool show) {
  if (const auto hud = mUIRes()) hud->Weapons->ShowOrHideReloadNotice(show);
}

void BattleWin::UpdateBoomNum(bool isAddition) {
  if (const auto hud = mUIRes()) hud->Grenades->UpdateBoomNum(isAddition);
}

void BattleWin::UpdateBoomMask(float value, float maximum) {
  if (const auto hud = mUIRes()) hud->Grenades->UpdateBoomMask(value, maximum);
}

void BattleWin::ShowClickBoom(Node& grenade, Action onTap) {
  if (const auto hud = mUIRes()) hud->Grenades->ShowClickBoom(grenade, std::move(onTap));
}

void BattleWin::EndFollowBoom(Node& grenade) {
  if (const auto hud = mUIRes()) hud->Grenades->EndFollowBoom(grenade);
}

void BattleWin::OnClickedBoom(Boom& grenade) {
  // This one goes to the soldier, not to a panel, and so works without a view.
  if (Player* soldier = Game::Soldier()) soldier->AddTempBoom(grenade);
}

// These getters give an empty result until the layout is bound, so a caller has to check before
// using it.
Ref<Node> BattleWin::GetSign() { return IsBindUI() ? mUIRes()->Sign.GetNode() : nullptr; }
Ref<Node> BattleWin::GetHealthBarRoot() { return IsBindUI() ? mUIRes()->HealthBarRoot.GetNode() : nullptr; }
Ref<Node> BattleWin::GetHurtRoot() { return IsBindUI() ? mUIRes()->HurtRoot.GetNode() : nullptr; }

std::vector<Ref<Node>> BattleWin::GetHurtNums() {
  return IsBindUI() ? mUIRes()->HurtTypeNum->Children() : std::vector<Ref<Node>>();
}

}  // namespace kestrow
