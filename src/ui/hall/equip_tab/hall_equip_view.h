#pragma once

#include <map>

#include "core/events/event_manager.h"
#include "data/equipment/equip_types.h"
#include "engine/anim/clip_player.h"
#include "engine/ui/widgets.h"
#include "ui/hall/equip_tab/equip_bag_view.h"
#include "ui/hall/equip_tab/hall_equip_switch_component.h"
#include "ui/hall/hall_child_view.h"

namespace kestrow {

class CurrentEquipItemBaseView;

/// The hall's equipment tab: the combat power, the worn slots and the bag, in three panels for gear, skins and chips.
/// This is where a piece is put on. It keeps no player state of its own.
///
/// Raises `EVENT_SHOW_EQUIP_UI` and `EVENT_HIDE_EQUIP_UI`, and `EVENT_ABILITY_CHANGE` (before, after) when a piece has
/// landed in its slot.
class HallEquipView : public HallChildView {
 public:
  HallChildViewType Type() const override { return HallChildViewType::Equip; }
  void Initialize() override;
  /// Always opens on the main weapons.
  void Show(bool isActiveGuideComplete, bool isByClickToggle) override;
  void Hide() override;
  /// Points the finger of the get-stronger advice that leads now at its place in the tab; an advice that has no place
  /// here now ends.
  void CheckIsShowGetStrongGuide();

 private:
  using Panel = Widget<HallEquipSwitchComponent>;

  void RemoveAllListen() override { Events().Unregister(Handlers()); }
  EventTable Handlers();

  void SwitchActiveToggle(EquipBagViewItemType tab, bool isByInteraction);
  void SwitchPanel(const Panel& from, const Panel& to, EquipBagViewItemType firstTab, Action onOpened = {});
  void OnClickSwitchToSkin();
  void OnClickSwitchToChip();
  void OnClickCompose();
  void OnClickChipCompose();
  void OnEquipEquipment(int64_t uid, Ref<EquipBagItemView> cell);
  /// Blocks touches for that long, then runs `action` if the tab is still shown.
  void AfterBlocking(float seconds, Action action);

  void UpdateAbilityValue();
  void OnRefreshEquipViewByCompose(EquipType type);
  void CheckSkinAndChipRed();
  void OnComposeEquip();
  void CheckChipUnLock();
  /// The first gear slot, in the layout's order, that can be strengthened (or, with false, transformed) now.
  Ref<CurrentEquipItemBaseView> GetEquipLevelUpOrTransformView(bool isLevelUp) const;

  // The tutorial's steps; in hall_equip_view_guide.cpp.
  void CheckEntryGuide();
  void CheckTabSwitchGuide();
  void CheckNextPieceGuide();
  void CheckChipPanelGuide();
  /// The chip tab that the chip panel opens on: during the chip lesson, the first that has a chip to show.
  EquipBagViewItemType ChipLessonTab() const;
  void CheckStrengthenGuide();
  void OnUIHide(ViewName name);

  Widget<kestrow::EquipBagView> EquipBagView{this, "EquipBagView"};
  Widget<Text> AbilityValueText{this, "AbilityValueText"};
  Widget<ClipPlayer> Image3DAnimation{this, "Image3D"};
  Panel EquipRoot{this, "EquipRoot"};
  Panel SkinRoot{this, "SkinRoot"};
  Panel ChipRoot{this, "ChipRoot"};

  Widget<Button> BatchDecomposeButton{this, "BatchDecomposeButton"};
  Widget<Button> ChipBatchDecomposeButton{this, "ChipBatchDecomposeButton"};
  Widget<Button> SwitchToSkinButton{this, "SwitchToSkinButton"};
  Widget<Button> SwitchToChipButton{this, "SwitchToChipButton"};
  Widget<Button> SwitchToEquipButton{this, "SwitchToEquipButton"};
  Widget<Button> SwitchChipToEquipButton{this, "SwitchChipToEquipButton"};
  Widget<Button> TuJianButton{this, "TuJianButton"};
  Widget<Button> FashionQualityButton{this, "FashionQualityButton"};

  Widget<Node> NewSkinTag{this, "NewSkinTag"};
  Widget<Node> NewSkinFragmentTag{this, "NewSkinFragmentTag"};
  Widget<Node> NewChipTag{this, "NewChipTag"};
  Widget<Node> ComposeRedPoint{this, "ComposeRedPoint"};
  Widget<Node> ChipComposeRedPoint{this, "ChipComposeRedPoint"};

  std::map<EquipType, Ref<CurrentEquipItemBaseView>> CurrentEquipItemViews;
  /// The gear slots, in the layout's order.
  std::vector<Ref<CurrentEquipItemBaseView>> mGearSlots;
  std::map<EquipBagViewItemType, Ref<Toggle>> mToggles;
  /// A panel is closing, behind the touch blocker.
  bool mIsSwitching = false;
};

}  // namespace kestrow
