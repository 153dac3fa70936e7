#pragma once

#include "data/equipment/equip_types.h"
#include "data/items/base_item.h"
#include "engine/anim/animator.h"
#include "engine/ui/widgets.h"
#include "ui/common/items/equip_icon_size_fitter.h"

namespace kestrow {

/// A large card that presents one reward. Raises `EVENT_SUPPLY_BOX_OPEN` when it has come in.
class RewardCard : public View {
 public:
  /// Ends the card's routines and plays it out; it then destroys itself.
  void ClearItem();

 protected:
  explicit RewardCard(std::string_view leavingState) : mLeavingState(leavingState) {}
  void Present(int itemId, std::string_view enteringState);

 private:
  void OnMessage(const Message& message) override;
  /// A chest's reveal may be sped up while the card comes in.
  void OnEnable() override;
  void OnDisable() override;
  void SetSpeed(int speed) { Ani->SetSpeed(static_cast<float>(speed)); }

  Widget<Animator> Ani{this, ""};
  Widget<Image> ColorImage{this, "ColorImage"};
  Widget<Text> NameText{this, "NameText"};
  std::string_view mLeavingState;
};

/// The card of a piece of gear.
class SupplyShowBigWeapon : public RewardCard {
 public:
  SupplyShowBigWeapon() : RewardCard("ChestRewardsEquipItemOut") {}
  void ShowItem(int equipId);

 private:
  Widget<EquipIconSizeFitter> IconImage{this, "IconImage"};
  Widget<Text> RareText{this, "RareText"};
  Widget<Text> TypeText{this, "TypeText"};
  Widget<Text> PosText{this, "PosText"};
  /// One glow for each base quality above white.
  Widgets<Node> ParticleList{this, "Particle", 5};
};

/// The card of anything else, with its amount.
class SupplyShowBigItem : public RewardCard {
 public:
  SupplyShowBigItem() : RewardCard("ChestRewardsPropItemOut") {}
  void ShowItem(const BaseItem& item);

 private:
  Widget<Image> IconImage{this, "IconImage"};
  Widget<Text> NumText{this, "NumText"};
  Widget<Node> FragmentTag{this, "FragmentTag"};
};

/// A new card in `holder`, copied from a template card of the window.
template <class Card>
Ref<Card> DealCard(const Widget<Card>& model, const Widget<Node>& holder) {
  const Ref<Node> card = model.GetNode()->Clone(holder);
  card->SetActive(true);
  return card->template GetComponent<Card>();
}

}  // namespace kestrow
