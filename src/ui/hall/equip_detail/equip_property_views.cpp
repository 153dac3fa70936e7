/*
 * Turns a piece's numbers into the rows and texts of a property list. `RowsOf` filters and rounds
 * the property map into plain records, and `UpdateData` draws one record, with a gain where its
 * two stored values differ. `ChangeState` works apart from these: it hands each bonus line below
 * it an id, an unlock level and a locked or unlocked look. Names, units and grades are looked up
 * through `LanguageUtil`, and no piece is changed or kept.
 */
#include "ui/hall/equip_detail/equip_property_views.h"

#include <algorithm>

#include "base/text/format.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/util/string_util.h"
#include "data/equipment/equip_item.h"
#include "data/equipment/equip_properties.h"
#include "data/equipment/equip_rules.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"

namespace kestrow {
namespace {

// The leading space belongs to the result, so callers append it straight to the value.
std::string GainText(const std::string& gain) { return fmt::format(" <color=\"#00A435\">+{}</color>", gain); }

std::string BonusText(int transformId) {
  return LanguageUtil::GetLanguage(Tables().CfgEquipmentTransformation.At(transformId).nameKey);
}

// Grades count from the end of the list: with four thresholds, a match on the first gives
// `PropertyJudge4` and one on the last gives `PropertyJudge1`. The search stops at the first
// match, so the order of the thresholds matters.
std::string AccuracyGrade(float spread) {
  const std::vector<float>& thresholds = AppConst::AccuracyJudge;
  auto reached = std::ranges::find_if(thresholds, [spread](float threshold) { return spread >= threshold; });
  if (reached == thresholds.end()) reached = thresholds.begin();
  return LanguageUtil::GetLanguage(fmt::format("PropertyJudge{}", thresholds.end() - reached));
}

/// One bonus line, in its locked or its unlocked look.
class EquipDeatilAdditionPropertyItemView : public UIComponent {
 public:
  void Show(int transformId, int unlockLevel, bool isUnlocked) {
    // Both looks get the name, and the switch below shows one of them. The level label lies
    // outside both roots, so the switch does not hide it.
    const std::string name = BonusText(transformId);
    m_NameText1->SetText(name);
    m_NameText2->SetText(name);
    m_UnlockLevel->SetText(fmt::format("Lv.{}", unlockLevel));
    m_LockRoot.SetActive(!isUnlocked);
    m_UnlockRoot.SetActive(isUnlocked);
  }

 private:
  Widget<Node> m_LockRoot{this, "LockRoot"};
  Widget<Node> m_UnlockRoot{this, "UnlockRoot"};
  Widget<Text> m_NameText1{this, "LockRoot/NameText"};
  Widget<Text> m_NameText2{this, "UnlockRoot/NameText"};
  Widget<Text> m_UnlockLevel{this, "UnlockLevel"};
};

}  // namespace

KESTROW_COMPONENT(EquipDetailBasePropertyItemView);
KESTROW_COMPONENT(EquipDetailAdditionPropertyView);
KESTROW_COMPONENT(EquipDeatilAdditionPropertyItemView);

std::string LevelLabel(const EquipItem& piece) {
  if (!LogicUtil::IsEquipEquip(piece.EquipId())) return {};
  return Format(LanguageUtil::GetLanguage("Level"), piece.StrengthenCount());
}

std::string FirstBonusText(const EquipItem& piece) {
  return piece.TransformIds().empty() ? "" : BonusText(piece.TransformIds().front());
}

std::vector<EquipDetailBasePropertyItemData> EquipDetailBasePropertyItemData::RowsOf(const EquipItem& piece,
                                                                                     bool showsGain) {
  // Without a gain to show, both maps are the same, so each row gets equal values and `UpdateData`
  // adds nothing. The next level's map must hold each listed property, because it is read with
  // `at`.
  const PropertyMap next = showsGain ? piece.GetNextStrengthenCountProperty() : piece.Propertys();
  std::vector<EquipDetailBasePropertyItemData> rows;
  for (const auto& [property, value] : piece.Propertys()) {
    if (value <= 0 || !Tables().CfgEquipmentProperty.At(static_cast<int>(property)).isShowInBaseProperty) continue;
    rows.push_back({piece.EquipId(), property, StringUtil::FormatEquipPropertyValueForAbility(property, value),
                    StringUtil::FormatEquipPropertyValueForAbility(property, next.at(property))});
  }
  return rows;
}

void EquipDetailBasePropertyItemView::UpdateData(const EquipDetailBasePropertyItemData& row) {
  const EquipmentPropertyData& property = Tables().CfgEquipmentProperty.At(static_cast<int>(row.PropertyId));
  nameText->SetText(LanguageUtil::GetLanguage(property.nameKey));
  // Accuracy reads as a grade, and returns before a gain, pellets or units could be added.
  if (row.PropertyId == EquipProperty::Accuracy) return valueText->SetText(AccuracyGrade(row.Value));

  std::string text = StringUtil::FormatEquipPropertyValueForView(row.PropertyId, row.Value);
  // An exact comparison of floats works here because `RowsOf` has rounded both values in the same
  // way.
  if (row.NextValue != row.Value) {
    text += GainText(StringUtil::FormatEquipPropertyValueForView(row.PropertyId, row.NextValue - row.Value));
  }
  const int pellets = Tables().CfgEquipment.At(row.EquipId).ammo;
  const bool isHandWeapon = LogicUtil::IsHandWeapon(LogicUtil::GetEquipType(row.EquipId));
  // The pellet count follows the gain: an attack of 100 with a gain of 10 and 8 pellets reads as
  // 100 +10x8, then the units.
  if (row.PropertyId == EquipProperty::Attack && isHandWeapon && pellets >= 2) text += fmt::format("x{}", pellets);
  valueText->SetText(text + LanguageUtil::GetLanguage(property.units));
}

void EquipDetailBasePropertyItemView::ShowAbility(int ability, int nextAbility) {
  nameText->SetText(LanguageUtil::GetLanguage("PlayerAbility"));
  const std::string gain =
      nextAbility == ability ? "" : GainText(StringUtil::FormatNumberToString(nextAbility - ability));
  valueText->SetText(StringUtil::FormatNumberToString(ability) + gain);
}

void EquipDetailAdditionPropertyView::ChangeState(const std::vector<int>& transformIds, int strengthenCount) {
  GetNode()->SetActive(!transformIds.empty());
  const std::vector<int>& levels = AppConst::EquipTransformUnlockLevels;
  const size_t unlocked = EquipProperties::UnlockedLineCount(strengthenCount);
  // Inactive lines must be found too, since an earlier call may have hidden lines that this piece
  // needs.
  const auto lines = GetNode()->GetComponentsInChildren<EquipDeatilAdditionPropertyItemView>(Search::InactiveToo);
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool hasLine = i < transformIds.size() && i < levels.size() && transformIds[i] > 0;
    lines[i]->GetNode()->SetActive(hasLine);
    if (hasLine) lines[i]->Show(transformIds[i], levels[i], i < unlocked);
  }
}

}  // namespace kestrow
