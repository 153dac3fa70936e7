/*
 * Turns an id into filled widgets: the small picture of an item, or the head of an equipment panel
 * with its name, quality and types. Both classes bind their widgets by path under a given prefix
 * when they are built. Each Show then works from the id alone and keeps nothing for the next call.
 * The colour of the quality text comes from QualityColor.
 */
#include "ui/common/widgets/item_picture.h"

#include <array>

#include "core/language/language_util.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/equip_rules.h"
#include "data/items/item_type.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"

namespace kestrow {

ItemPicture::ItemPicture(View* view, const std::string& path)
    : mIcon(view, path + "/Icon"),
      mQuality(view, path + "/Quality"),
      mFragment(view, path + "/Fragment", Need::Optional) {}

// An id of 0 means an empty slot: icon and frame are hidden, and their lookups are skipped.
void ItemPicture::Show(int itemId) const {
  mIcon.SetActive(itemId != 0);
  mQuality.SetActive(itemId != 0);
  // Set before the early return, so that an emptied slot updates this node too.
  mFragment.SetActive(LogicUtil::GetTypeById(itemId) == ItemType::EquipFragment);
  if (itemId == 0) return;
  UITools::FillQualityImage(mQuality, LogicUtil::GetItemFrameQuality(itemId));
  UITools::FillIcon(LogicUtil::GetItemIcon(itemId), mIcon);
}

EquipHead::EquipHead(View* view, const std::string& path)
    : mIcon(view, path + "/Icon"),
      mQualityImage(view, path + "/QualityImage"),
      mNameText(view, path + "/NameText"),
      mQualityText(view, path + "/QualityText"),
      mEquipTypeText(view, path + "/EquipTypeText"),
      mSubTypeText(view, path + "/SubTypeText") {}

void EquipHead::Show(int equipId) const {
  const EquipmentData& row = Tables().CfgEquipment.At(equipId);
  const EquipType type = LogicUtil::GetEquipType(equipId);
  const int quality = static_cast<int>(LogicUtil::GetEquipQuality(equipId));
  mIcon->UpdateIcon(row.icon, LogicUtil::IsUseEquipLargeView(type));
  UITools::FillQualityImage(mQualityImage, quality);
  mNameText->SetText(LanguageUtil::GetLanguage(row.nameKey));
  // The text key uses the order id that the quality maps to, while the frame and the colour start
  // from the quality itself.
  mQualityText->SetText(
      LanguageUtil::GetLanguage(fmt::format("Quality{}", LogicUtil::GetQualityOrderIdByQuality(quality))));
  mQualityText->SetColor(QualityColor(quality));
  mEquipTypeText->SetText(LanguageUtil::GetLanguage(fmt::format("EquipType{}", static_cast<int>(type))));
  // The two numbers are joined without a separator: type 1 and subType 2 give "EquipSubType12".
  mSubTypeText->SetText(LanguageUtil::GetLanguage(fmt::format("EquipSubType{}{}", row.type, row.subType)));
}

Color QualityColor(int quality) {
  static constexpr std::array<Color, 6> kBaseColors = {{{0.78f, 0.82f, 0.89f, 1},
                                                        {0.38f, 0.87f, 0.42f, 1},
                                                        {0.29f, 0.75f, 1, 1},
                                                        {0.81f, 0.42f, 1, 1},
                                                        {1, 0.76f, 0.28f, 1},
                                                        {1, 0.42f, 0.33f, 1}}};
  // The mapped quality must lie between 0 and 5, since at() throws for anything else.
  return kBaseColors.at(static_cast<size_t>(LogicUtil::GetCurEquipQuality(static_cast<EquipQuality>(quality))));
}

}  // namespace kestrow
