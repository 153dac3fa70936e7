#pragma once

#include "core/events/event_manager.h"
#include "engine/assets/template.h"
#include "engine/ui/view.h"
#include "ui/hall/figure/hall_figure.h"

namespace kestrow {

/// The root of the hall's scene. On the windows' events it dresses, shows and turns two figures, each with a camera and
/// a layer of its own: that of the equipment tab, and that of the collection, which can give way to a single piece on a
/// turntable. Raises `EVENT_MINI_ROLE_INITED` (the body) whenever the first has been built.
class HallLogic : public View {
 public:
  HallLogic();

  const RoleObjectData& EquipData() const { return mEquipFigure.Data(); }
  const RoleObjectData& TuJianData() const { return mTuJianFigure.Data(); }

 private:
  void OnCreate() override;
  void OnDestroy() override { Events().Unregister(mEvents); }

  void OnShowEquipUI();
  void OnHideEquipUI();
  void OnShowMini();
  void OnHideMini();

  void OnShowTuJianEquips();
  void OnExitTuJianEquips();
  void OnTuJianSwitchEquip(int equipId);
  void OnTuJianSwitchRole();
  void OnTuJianDragUI(Vec2 delta);
  void ShowPiece(int equipId, const Template& model);

  Widget<Node> mEquipCamera{this, "EquipCamera"};
  Widget<Node> mTuJianCamera{this, "TuJianCamera"};
  Widget<Node> mTuJianRoot{this, "TuJianRoot"};
  Widget<Node> mTuJianOffset{this, "TuJianOffset"};
  Widget<Node> mShadow{this, "Shadow"};

  EventTable mEvents;
  HallFigure mEquipFigure;
  HallFigure mTuJianFigure;
  Ref<Node> mTuJianWeapon;
  /// The piece that the turntable is to show; 0 while the figure is shown.
  int mTuJianPieceId = 0;
  Vec3 mTuJianCameraInitPos{0};
};

}  // namespace kestrow
