/*
 * Translates events from the hall's windows into calls on two figures and their cameras.
 * `OnCreate` fills one table of handlers and registers it, and the same table is unregistered on
 * destruction. The equipment figure is built on first need and then follows what is put on, taken
 * off or tried on. The collection shows either its own figure or a single piece; the id in
 * `mTuJianPieceId` tells which piece is wanted, so that a model which loads too late is not shown.
 */
#include "ui/hall/figure/hall_logic.h"

#include "battle/idle/session/mini_game.h"
#include "battle/idle/session/mini_game_play.h"
#include "battle/idle/session/mini_player.h"
#include "core/resources/obj_cache.h"
#include "data/equipment/equip_rules.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "engine/anim/animator.h"

namespace kestrow {
namespace {

// The angles each piece starts from, whatever way the last one had been dragged.
const Vec3 kTurntableAngles{0, -45, 0};

/// Taking a piece off is also reported as putting on the piece 0.
bool ShowsOnFigure(int equipId) { return equipId != 0 && !LogicUtil::IsEquipChip(equipId); }

}  // namespace

KESTROW_COMPONENT(HallLogic);

HallLogic::HallLogic()
    : mEquipFigure("HallEquip",
                   [](Ref<Node> body) {
                     MiniPlayer::ReInitRole(body);
                     Events().Trigger(EventName::EVENT_MINI_ROLE_INITED, body);
                   }),
      mTuJianFigure("HallTuJian") {}

void HallLogic::OnCreate() {
  // Shared by the events for equipping, unequipping and trying on a skin. The last of these passes
  // `isOn` itself, the other two fix it.
  const auto wear = [this](int equipId, bool isOn) {
    if (ShowsOnFigure(equipId)) isOn ? mEquipFigure.PutOn(equipId) : mEquipFigure.TakeOff(equipId);
  };
  mEvents = {{EventName::EVENT_CREATE_3D_ROLE, {&mEquipFigure, &HallFigure::InitRole}},
             {EventName::EVENT_EQUIP_CHANGE_CURRENT, {this, [wear](int equipId) { wear(equipId, true); }}},
             {EventName::EVENT_EQUIP_UNEQUIP, {this, [wear](int equipId) { wear(equipId, false); }}},
             {EventName::EVENT_SKIN_TRY_WEAR, {this, wear}},
             {EventName::EVENT_SKIN_TRY_WEAR_RESET, {&mEquipFigure, &HallFigure::ResetToWorn}},
             {EventName::EVENT_EQUIP_DRAG_3D_ROLE, {this, [this](Vec2 delta) { mEquipFigure.Turn(-delta.x); }}},
             {EventName::EVENT_SHOW_EQUIP_UI, {this, &HallLogic::OnShowEquipUI}},
             {EventName::EVENT_SHOW_MINI, {this, &HallLogic::OnShowMini}},
             {EventName::EVENT_HIDE_MINI, {this, &HallLogic::OnHideMini}},
             {EventName::EVENT_HIDE_EQUIP_UI, {this, &HallLogic::OnHideEquipUI}},
             {EventName::EVENT_TUJIAN_SHOW_3D, {this, &HallLogic::OnShowTuJianEquips}},
             {EventName::EVENT_TUJIAN_EXIT_3D, {this, &HallLogic::OnExitTuJianEquips}},
             {EventName::EVENT_TUJIAN_CHANGE_ROLE_EQUIP, {&mTuJianFigure, &HallFigure::PutOn}},
             {EventName::EVENT_TUJIAN_CHANGE_EQUIP_EQUIP, {this, &HallLogic::OnTuJianSwitchEquip}},
             {EventName::EVENT_TUJIAN_SWITCH_ROLE, {this, &HallLogic::OnTuJianSwitchRole}},
             {EventName::EVENT_TUJIAN_DRAG_3D_ROLE, {this, &HallLogic::OnTuJianDragUI}}};
  Events().Register(mEvents);
  // Kept before anything moves the camera, because `ShowPiece` changes its distance and
  // `OnTuJianSwitchRole` needs the way back.
  mTuJianCameraInitPos = mTuJianCamera->LocalPosition();
}

void HallLogic::OnShowEquipUI() {
  // The player may get here before the hall has become ready.
  if (!mEquipFigure.IsStarted()) mEquipFigure.InitRole();
  mEquipFigure.SetShown(true);
  mEquipCamera.SetActive(true);
}

/// The idle battle borrows the figure while its tab shows.
void HallLogic::OnShowMini() {
  // The idle battle's tab may be the first to need the figure, so it can be built from here too.
  if (!mEquipFigure.IsStarted()) mEquipFigure.InitRole();
  mEquipFigure.SetIdling(false);
  if (MiniGamePlay* session = MiniGame::Session()) session->ShowMini();
}

void HallLogic::OnHideMini() {
  if (MiniGamePlay* session = MiniGame::Session()) session->HideMini();
  mEquipFigure.SetIdling(true);
}

void HallLogic::OnHideEquipUI() {
  mEquipFigure.SetShown(false);
  mEquipCamera.SetActive(false);
}

void HallLogic::OnShowTuJianEquips() {
  mTuJianCamera.SetActive(true);
  // Comes first so that a piece left from the last visit is gone and the figure is marked as
  // shown; that mark holds even if the body has yet to be built.
  OnTuJianSwitchRole();
  // On later visits a reset is enough: the body is kept, and pieces tried on earlier give way to
  // the worn ones.
  mTuJianFigure.IsStarted() ? mTuJianFigure.ResetToWorn() : mTuJianFigure.InitRole();
}

void HallLogic::OnExitTuJianEquips() {
  mTuJianCamera.SetActive(false);
  mTuJianFigure.SetShown(false);
  // Showing a single piece switches the shadow off, so it is restored on leaving.
  mShadow.SetActive(true);
}

void HallLogic::OnTuJianSwitchEquip(int equipId) {
  mTuJianFigure.SetShown(false);
  mShadow.SetActive(false);
  mTuJianPieceId = equipId;
  const auto onLoaded = [this, equipId](const std::shared_ptr<Template>& model) {
    // If piece 7 is chosen and then piece 9, the model of 7 finds 9 here and is dropped. After a
    // switch back to the figure the id is 0, which drops a late model as well.
    if (model && equipId == mTuJianPieceId) ShowPiece(equipId, *model);
  };
  ObjCache::Load(Tables().CfgEquipment.At(equipId).model, {this, onLoaded});
}

void HallLogic::ShowPiece(int equipId, const Template& model) {
  if (mTuJianWeapon) mTuJianWeapon->DestroyNow();
  mTuJianWeapon = model.Instantiate(mTuJianOffset);
  mTuJianWeapon->SetLocalPose(kZero, kNoRotation, kOne);
  mTuJianWeapon->SetLayerInTree(mTuJianFigure.Layer());
  if (const Ref<Animator> animator = mTuJianWeapon->GetComponent<Animator>()) {
    // Only a piece of type `UAV` is animated on the turntable; the others stand still.
    animator->SetEnabled(LogicUtil::GetEquipType(equipId) == EquipType::UAV);
  }

  const EquipmentData& row = Tables().CfgEquipment.At(equipId);
  mTuJianRoot->SetLocalEuler(kTurntableAngles);
  mTuJianOffset->SetLocalPosition({row.tujianPositionX, row.tujianPositionY, row.tujianPositionZ});
  // Only the distance comes from the piece's row; x and y stay as they were at the start.
  mTuJianCamera->SetLocalPosition({mTuJianCameraInitPos.x, mTuJianCameraInitPos.y, row.tujianCamZ});
}

void HallLogic::OnTuJianSwitchRole() {
  mTuJianPieceId = 0;
  if (mTuJianWeapon) mTuJianWeapon->DestroyNow();
  mTuJianFigure.SetShown(true);
  mTuJianCamera->SetLocalPosition(mTuJianCameraInitPos);
}

void HallLogic::OnTuJianDragUI(Vec2 delta) {
  // One degree for each pixel, against the sign of the drag: 30 pixels to the right give -30
  // degrees. Figure and turntable are both turned, whichever is showing; `ShowPiece` sets the
  // turntable back, while the figure keeps its angle.
  mTuJianFigure.Turn(-delta.x);
  mTuJianRoot->SetLocalRotation(mTuJianRoot->LocalRotation() * AngleAxis(-delta.x, kUp));
}

}  // namespace kestrow
