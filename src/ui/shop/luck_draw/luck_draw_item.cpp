/*
 * Fills one prize cell of the lucky draw from a draw id. The prize's item type decides the look:
 * gear shows its name and stars, other prizes an amount, and one of several icon images is
 * switched on to suit. Each fill ends with the highlight off.
 */
#include "ui/shop/luck_draw/luck_draw_item.h"

#include "base/text/format.h"
#include "battle/idle/luck_draw/player_luck_draw_proxy.h"
#include "core/language/language_util.h"
#include "core/util/string_util.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/equip_rules.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "ui/common/items/equip_star_view.h"

namespace kestrow {

KESTROW_COMPONENT(LuckDrawItem);

int LuckDrawIconImage(ItemType kind) {
  switch (kind) {
    case ItemType::Equip:
    case ItemType::StrengthenStuff: return 0;
    case ItemType::TransformLock:
    case ItemType::TalentStuff:
    case ItemType::ChipBox: return 2;
    case ItemType::AccessoryTicket: return 3;
    default: return 1;
  }
}

// `images` needs at least four entries, since the index chosen by type runs from 0 to 3.
void ShowLuckDrawIcon(const Widgets<Image>& images, int itemId, const std::string& icon) {
  const size_t shown = static_cast<size_t>(LuckDrawIconImage(LogicUtil::GetTypeById(itemId)));
  for (size_t i = 0; i < images.size(); ++i) images[i].SetActive(i == shown);
  UITools::FillIcon(icon, images[shown]);
}

void LuckDrawItem::ShowItem(int drawId) {
  const BaseItem prize = PlayerLuckDrawProxy::GetDrawItemByDrawId(drawId);
  const ItemType kind = LogicUtil::GetTypeById(prize.id);
  if (kind == ItemType::Equip) {
    // Gear that the table lacks leaves the frame, text and stars as they were.
    if (const EquipmentData* row = Tables().CfgEquipment.Find(prize.id)) {
      // Digits of the id carry the look: 1020304 gives 304 / 100 = 3 for the quality here, and
      // 20304 / 10000 = 2 for the stars below.
      UITools::FillQualityImage(ColorImage, prize.id % 10000 / 100);
      ItemCntText->SetText(LanguageUtil::GetLanguage(row->nameKey));
      mEquipStarView.SetActive(true);
      mEquipStarView->GetComponent<EquipStarView2>()->UpdateData(prize.id % 1000000 / 10000);
    }
  } else {
    const bool hasQuality = kind == ItemType::StrengthenStuff || kind == ItemType::ChipBox;
    // For these two types the last digit of the id is the quality, so an id ending in 3 gives 3;
    // other types get 0.
    UITools::FillQualityImage(ColorImage, hasQuality ? prize.id % 10 : 0);
    mEquipStarView.SetActive(false);
    ItemCntText->SetText(
        Format(LanguageUtil::GetLanguage("SignRewardCount_01"), StringUtil::FormatNumberToString(prize.value)));
  }
  if (const LuckyDrawData* row = Tables().CfgLuckyDraw.Find(drawId))
    ShowLuckDrawIcon(ItemImageList, prize.id, row->itemIcon);
  HideHighLight();
}

}  // namespace kestrow
