/*
 * Answers rule questions about equipment: quality steps, what strengthening costs and decomposing
 * pays back, which chapter opens a chip slot, and how bag tabs, equipment types and cell layouts
 * belong together. The figures come from the configuration, the enhancement table and the
 * constants below. The chip functions also read chapter progress and language texts; nothing here
 * keeps state of its own.
 */
#include "data/equipment/equip_rules.h"

#include <algorithm>

#include "base/ranges.h"
#include "base/seam.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "data/chapter_progress.h"
#include "data/save/text_codecs.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"

namespace kestrow::LogicUtil {
namespace {

// Indexed by the number of a base quality, White to DrakRed. The lookup throws for a Plus quality,
// so the base quality has to be taken first.
constexpr std::array DecomposeQualityFactors = {2, 2, 2, 2, 2, 2};
constexpr std::array DecomposeGradFactors = {500, 1000, 2000, 5000, 10000, 15000, 20000};

/// In the order of the chapters in `AppConst::EquipChipUnlock`.
constexpr std::array kChipSlots = {EquipType::Chip1, EquipType::Chip4, EquipType::Chip2, EquipType::Chip5,
                                   EquipType::Chip3};

using Tab = EquipBagViewItemType;
using Size = EquipBagViewSizeType;

struct BagTab {
  Tab tab;
  EquipType type;
  Size size;
};

// Searched by tab or by type, so neither may appear twice. Tabs and types cannot be cast into each
// other: Accessory is tab 5 but type 6.
constexpr BagTab kBagTabs[] = {
    {Tab::None, EquipType::None, Size::EquipSmall},
    {Tab::MainWeapon, EquipType::MainWeapon, Size::EquipLarge},
    {Tab::SubWeapon, EquipType::SubWeapon, Size::EquipLarge},
    {Tab::UAV, EquipType::UAV, Size::EquipLarge},
    {Tab::Helmet, EquipType::Helmet, Size::EquipSmall},
    {Tab::Accessory, EquipType::Accessory, Size::EquipSmall},
    {Tab::BodyArmor, EquipType::BodyArmor, Size::EquipSmall},
    {Tab::MainWeaponSkin, EquipType::MainWeaponSkin, Size::SkinLarge},
    {Tab::SubWeaponSkin, EquipType::SubWeaponSkin, Size::SkinLarge},
    {Tab::BodySkin, EquipType::BodySkin, Size::SkinSmall},
    {Tab::Emoji, EquipType::Emoji, Size::SkinSmall},
    {Tab::Chip1, EquipType::Chip1, Size::EquipChip},
    {Tab::Chip2, EquipType::Chip2, Size::EquipChip},
    {Tab::Chip3, EquipType::Chip3, Size::EquipChip},
    {Tab::Chip4, EquipType::Chip4, Size::EquipChip},
    {Tab::Chip5, EquipType::Chip5, Size::EquipChip},
};

template <class Key>
const BagTab* FindBagTab(Key BagTab::*column, Key key) {
  const BagTab* row = std::ranges::find(kBagTabs, key, column);
  return row == std::end(kBagTabs) ? nullptr : row;
}

// Adds up the steps from 1 to strengthenCount - 1, so level 4 counts three prices and level 1
// none. A missing row adds nothing, and the sum saturates instead of overflowing.
template <class Price>
int SumSpent(int strengthenCount, EquipQuality quality, Price EquipmentEnhancementData::*price) {
  int sum = 0;
  for (int level = 1; level < strengthenCount; ++level) {
    const auto* row = Tables().CfgEquipmentEnhancement[GetEquipmentEnhancementIndex(level, quality)];
    if (row) sum = SaturatingAdd(sum, Decimal(row->*price).ToInt());
  }
  return RoundToInt(static_cast<float>(sum));
}

// Pairs chapters and slots by place: a setting of 3,6,9,12,15 gives Chip4 chapter 6 and Chip2
// chapter 9. If the count is not five, no slot has a chapter and CheckChipUnlock reports them as
// locked.
std::optional<int> ChipUnlockChapter(EquipType slot) {
  const auto chapters = StringToList<int>(AppConst::EquipChipUnlock, ',');
  const auto place = std::ranges::find(kChipSlots, slot);
  if (chapters.size() != kChipSlots.size() || place == kChipSlots.end()) return std::nullopt;
  return chapters[static_cast<size_t>(place - kChipSlots.begin())];
}

}  // namespace

int SpellStrengthenStuffId(EquipType type, EquipQuality quality) {
  return 60'000 + static_cast<int>(type) * 100 + static_cast<int>(GetCurEquipQuality(quality));
}

// Blue stands at place 4, so an offset of 1 gives BluePlus and 2 gives Purple. An unknown quality
// starts at -1, just before White, and the clamp stops DrakRed plus 2 at DrakRedPlus.
EquipQuality GetQualityByRightWay(EquipQuality quality, int offset) {
  const bool isKnown = Contains(RightWayQuality, quality);
  const int place = SaturatingAdd(isKnown ? GetQualityOrderIdByEquipQuality(quality) : -1, offset);
  return RightWayQuality[static_cast<size_t>(std::clamp(place, 0, kEquipQualityCount - 1))];
}

// Numbers outside the configured list, negative ones included, fall back to White.
EquipQuality GetCurEquipQuality(EquipQuality quality) {
  const auto index = static_cast<size_t>(quality);
  const std::vector<int>& bases = AppConst::TotalEquipQualityList;
  return index < bases.size() ? static_cast<EquipQuality>(bases[index]) : EquipQuality::White;
}

int GetStrengthenCap(EquipQuality quality) { return AppConst::EquipMaxStrengthenList.at(static_cast<size_t>(quality)); }

std::optional<StrengthenCost> GetStrengthenCostGoldAndStuff(int strengthenCount, EquipQuality quality) {
  const auto* row = Tables().CfgEquipmentEnhancement[GetEquipmentEnhancementIndex(strengthenCount, quality)];
  if (!row) return std::nullopt;
  return StrengthenCost{row->gold1, row->stuff1};
}

int DeComposeQualityCount(EquipQuality baseQuality) {
  return DecomposeQualityFactors.at(static_cast<size_t>(baseQuality));
}

int DecomposeGoldCount(EquipQuality baseQuality) { return DecomposeGradFactors.at(static_cast<size_t>(baseQuality)); }

int DecomposeStrengthenGold(int strengthenCount, EquipQuality quality) {
  return SumSpent(strengthenCount, quality, &EquipmentEnhancementData::gold1);
}

int DecomposeStrengthenStuff(int strengthenCount, EquipQuality quality) {
  return SumSpent(strengthenCount, quality, &EquipmentEnhancementData::stuff1);
}

bool CheckChipUnlock(EquipType slot) {
  const auto chapter = ChipUnlockChapter(slot);
  return chapter && Seam<ChapterProgress>::Get().IsChapterComplete(*chapter);
}

// The chapter name is cut as UTF-32 so that a first character of several bytes stays whole.
std::string GetChipUnlockChapterString(EquipType slot, bool isCur) {
  const ChapterData* chapter = Tables().CfgChapter.Find(ChipUnlockChapter(slot).value_or(0));
  if (!chapter) return {};
  // A chapter's name begins with its number.
  const std::string number = ToUtf8(ToUtf32(LanguageUtil::GetLanguage(chapter->nameKey)).substr(0, 1));
  return Format(LanguageUtil::GetLanguage(isCur ? "EquipmentChipTips02" : "EquipmentChipTips01"), number);
}

Tab GetViewTypeByEuipType(EquipType type) {
  const BagTab* row = FindBagTab(&BagTab::type, type);
  // Skins have rows too, which GetListedEquipType needs, so they are turned away here explicitly.
  return row && !IsEquipSkin(type) ? row->tab : Tab::None;
}

std::optional<EquipType> GetListedEquipType(Tab tab) {
  const BagTab* row = FindBagTab(&BagTab::tab, tab);
  return row ? std::optional(row->type) : std::nullopt;
}

// A tab number without a row gets its layout by range: 10 and 11 count as small skins, unlisted
// numbers after the chip tabs as chips, negative ones as small gear.
Size GetEquipBagViewSizeType(Tab tab) {
  if (const BagTab* row = FindBagTab(&BagTab::tab, tab)) return row->size;
  if (tab < Tab::None) return Size::EquipSmall;
  return tab < Tab::Chip1 ? Size::SkinSmall : Size::EquipChip;
}

bool IsUseEquipLargeView(Tab tab) {
  const Size size = GetEquipBagViewSizeType(tab);
  return size == Size::EquipLarge || size == Size::SkinLarge;
}

}  // namespace kestrow::LogicUtil
