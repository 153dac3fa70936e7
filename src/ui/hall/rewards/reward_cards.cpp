/*
 * Fills in and animates the large reward cards. ShowItem on either card goes through Present,
 * which starts the entering animation and sets the frame and name, then adds its own details. Two
 * messages mark the ends of a card's life: one announces that it has come in, the other destroys
 * it after ClearItem has played it out.
 */
#include "ui/hall/rewards/reward_cards.h"

#include "base/text/format.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/util/string_util.h"
#include "core/windows/ui_tools.h"
#include "data/logic_util.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "ui/common/items/item_picture.h"

namespace kestrow {

KESTROW_COMPONENT(SupplyShowBigWeapon);
KESTROW_COMPONENT(SupplyShowBigItem);

void RewardCard::Present(int itemId, std::string_view enteringState) {
  // First, so that the pop-up goes on even if the item turns out to have no row.
  Ani->Play(enteringState);
  UITools::FillQualityImage(ColorImage, LogicUtil::GetItemFrameQuality(itemId));
  NameText->SetText(LanguageUtil::GetLanguage(LogicUtil::GetItemNameKey(itemId)));
}

void RewardCard::ClearItem() {
  // Stops delayed work such as the quality line before the leaving state starts.
  StopAllRoutines();
  Ani->Play(mLeavingState);
}

void RewardCard::OnEnable() { Events().Register(EventName::EVENT_SUPPLY_ANI_SPEEDUP, {this, &RewardCard::SetSpeed}); }

// Pairs with OnEnable, so a disabled card no longer receives speed changes.
void RewardCard::OnDisable() {
  Events().Unregister(EventName::EVENT_SUPPLY_ANI_SPEEDUP, {this, &RewardCard::SetSpeed});
}

void RewardCard::OnMessage(const Message& message) {
  if (message.name == "OnOpenAni") Events().Trigger(EventName::EVENT_SUPPLY_BOX_OPEN);
  // The card lives until this message arrives, so a leaving state that did not send it would leave
  // the card in its holder.
  if (message.name == "OnCloseAni") GetNode()->Destroy();
}

void SupplyShowBigWeapon::ShowItem(int equipId) {
  Present(equipId, "SupplyRewardEquipItem");
  const EquipmentData& row = Tables().CfgEquipment.At(equipId);
  const EquipType type = LogicUtil::GetEquipType(equipId);
  const EquipQuality quality = LogicUtil::GetEquipQuality(equipId);
  IconImage->UpdateIcon(row.icon, LogicUtil::IsUseEquipLargeView(type));
  PosText->SetText(EquipTypeName(equipId));
  TypeText->SetText(EquipSubTypeName(equipId));
  RareText->SetText(QualityName(quality));
  const auto baseQuality = static_cast<size_t>(LogicUtil::GetCurEquipQuality(quality));
  // Glow i stands for base quality i + 1: quality 3 lights index 2 only, and quality 0 lights
  // none.
  for (size_t i = 0; i < ParticleList.size(); ++i) ParticleList[i].SetActive(baseQuality == i + 1);
}

void SupplyShowBigItem::ShowItem(const BaseItem& item) {
  Present(item.id, "ChestRewardsPropItem");
  const ItemType kind = LogicUtil::GetTypeById(item.id);
  UITools::FillIcon(LogicUtil::GetItemIcon(item.id), IconImage);
  FragmentTag.SetActive(kind == ItemType::EquipFragment);
  // Whole gear shows no amount. Gear that counts as a chip does, like every other kind of item.
  NumText.SetActive(kind != ItemType::Equip || LogicUtil::IsEquipChip(item.id));
  NumText->SetText(
      Format(LanguageUtil::GetLanguage("SignRewardCount_01"), StringUtil::FormatNumberToString(item.value)));
}

}  // namespace kestrow
