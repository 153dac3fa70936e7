/*
 * Fills the shared widgets that present an item or an equipment piece, and builds their texts.
 * Both Show methods work from an id alone, looking up picture, quality and names, so a holder can
 * call them again for another id. The name functions compose a language key and return its
 * translation.
 */
#include "ui/common/items/item_picture.h"

#include "core/language/language_util.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/equip_rules.h"
#include "data/items/item_type.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"

namespace kestrow {
namespace {

/// By base quality.
constexpr Color kQualityColors[] = {Color::Hex(0xc7d1e3), Color::Hex(0x62dd6a), Color::Hex(0x49bfff),
                                    Color::Hex(0xcf6bff), Color::Hex(0xffc247), Color::Hex(0xff6a55)};

}  // namespace

// The fragment mark is optional, so a cell's layout may leave it out.
ItemPicture::ItemPicture(View* view, const std::string& path)
    : mIcon(view, path + "/Icon"),
      mQuality(view, path + "/Quality"),
      mFragment(view, path + "/Fragment", Need::Optional) {}

void ItemPicture::Show(int itemId) const {
  mIcon.SetActive(itemId != 0);
  mQuality.SetActive(itemId != 0);
  // Set before the early return, so that a reused cell does not keep the mark of its former item.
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
  // The id must have a table row; unlike ItemPicture, there is no empty state for 0.
  const EquipmentData& row = Tables().CfgEquipment.At(equipId);
  const EquipQuality quality = LogicUtil::GetEquipQuality(equipId);
  mIcon->UpdateIcon(row.icon, LogicUtil::IsUseEquipLargeView(LogicUtil::GetEquipType(equipId)));
  UITools::FillQualityImage(mQualityImage, quality);
  mNameText->SetText(LanguageUtil::GetLanguage(row.nameKey));
  mQualityText->SetText(QualityName(quality));
  // The colours are indexed by base quality, which must be 0 to 5, while the frame and the name
  // use the full quality.
  mQualityText->SetColor(kQualityColors[static_cast<size_t>(LogicUtil::GetCurEquipQuality(quality))]);
  mEquipTypeText->SetText(EquipTypeName(equipId));
  mSubTypeText->SetText(EquipSubTypeName(equipId));
}

std::string QualityName(EquipQuality quality) {
  return LanguageUtil::GetLanguage(fmt::format("Quality{}", LogicUtil::GetQualityOrderIdByEquipQuality(quality)));
}

std::string EquipTypeName(int equipId) {
  return LanguageUtil::GetLanguage(fmt::format("EquipType{}", static_cast<int>(LogicUtil::GetEquipType(equipId))));
}

std::string EquipSubTypeName(int equipId) {
  const EquipmentData& row = Tables().CfgEquipment.At(equipId);
  // Type and subtype are joined without a separator: 1 and 2 give the key "EquipSubType12".
  return LanguageUtil::GetLanguage(fmt::format("EquipSubType{}{}", row.type, row.subType));
}

}  // namespace kestrow
