/*
 * Fills two windows that only display skin data. The first shows the bonuses of the worn skins and
 * is filled once on opening and then by a looped timer, which runs from OnShow to OnHide. The
 * second hands its list nothing but indices; each cell turns its index into a suit and reads
 * names, pieces and bonus lines from the tables and the codex proxy.
 */
#include "ui/collection/skin_windows.h"

#include "base/text/format.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/time/timer_manager.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/ui_tools.h"
#include "data/collection/player_suit_illustrated_proxy.h"
#include "data/equipment/equip_item.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "engine/ui/widgets.h"

namespace kestrow {
namespace {

// Names the property to show when no weapon is worn or its type has no entry in the relation list.
constexpr EquipProperty kNoWeaponProperty = EquipProperty::WeaponAttack;
// The number of piece widgets in a cell. A suit with more pieces shows the first four, though its
// conditions still print the full number.
constexpr int kSuitPieces = 4;
constexpr int kSuitLines = 3;

// Gives null when nothing is worn, when the worn item has no lines, or when the table lacks the
// line's row. Lines after the first are not looked at.
const EquipmentTransformationData* FirstLine(EquipType type) {
  const EquipItemPtr worn = DB().PlayerEquipProxy->GetCurrentEquipByType(type);
  if (!worn || worn->TransformIds().empty()) return nullptr;
  return Tables().CfgEquipmentTransformation.Find(worn->TransformIds().front());
}

std::string PropertyName(int property) {
  const EquipmentPropertyData* row = Tables().CfgEquipmentProperty.Find(property);
  return row ? LanguageUtil::GetLanguage(row->nameKey) : "";
}

// Expects percent, not a share: callers multiply an addition of 0.05 by 100 first.
std::string Plus(float percent, std::string_view style) { return "+" + ToText(percent, style) + "%"; }

/// The bonus property of a weapon's type, which a weapon without a skin gets nothing of.
int WeaponTypeProperty(EquipType weapon) {
  const EquipItemPtr worn = DB().PlayerEquipProxy->GetCurrentEquipByType(weapon);
  if (!worn) return static_cast<int>(kNoWeaponProperty);
  // The first entry for the worn weapon's type decides.
  for (const auto& [weaponType, property] : AppConst::WeaponTypeRelationProperty()) {
    if (weaponType == worn->CSV().weaponType) return property;
  }
  return static_cast<int>(kNoWeaponProperty);
}

// The skin's own line wins. Without one, the name comes from the weapon in the matching slot and
// the value is zero, so the player still sees which property a skin would raise.
void ShowWeaponLine(EquipType skin, EquipType weapon, Text& name, Text& value) {
  if (const EquipmentTransformationData* line = FirstLine(skin)) {
    name.SetText(PropertyName(line->propertyId));
    value.SetText(Plus(line->addition * 100, "F2"));
    return;
  }
  name.SetText(PropertyName(WeaponTypeProperty(weapon)));
  value.SetText(Plus(0, ""));
}

}  // namespace

struct FashionAdditionBhvr : UIBehavior {
  Widget<Text> MainWeaponAddNameText{this, "MainWeaponAddNameText"};
  Widget<Text> MainWeaponAddText{this, "MainWeaponAddText"};
  Widget<Text> SubWeaponAddNameText{this, "SubWeaponAddNameText"};
  Widget<Text> SubWeaponAddText{this, "SubWeaponAddText"};
  Widget<Text> OtherAddText{this, "OtherAddText"};
  Widget<Button> CloseButton{this, "CloseButton"};
};

/// One suit of the codex.
class SuitIllustratedItems : public LoopItemView {
 public:
  void UpdateData(int index) override {
    // Suit ids must run from 1 without gaps, since the list has one cell per suit and cell 0 shows
    // suit 1.
    const int suitId = index + 1;
    const SuitData* suit = Tables().CfgSuit.Find(suitId);
    if (!suit) return;
    SuitName->SetText(suit->name);
    const std::vector<int> pieces = PlayerSuitIllustratedProxy::mTotalEquipSuitId(suitId);
    for (int i = 0; i < kSuitPieces; ++i) {
      const bool has = i < std::ssize(pieces);
      // Each slot is switched on or off at every fill, so pieces of a longer suit do not stay when
      // the cell is filled again.
      Pieces[i].SetActive(has);
      if (!has) continue;
      const int piece = pieces[static_cast<size_t>(i)];
      // Only the background tells whether the piece was owned; the icon is the same either way.
      UITools::FillIcon(PlayerSuitIllustratedProxy::IsReward(piece) ? "icon/r4" : "icon/r0", BgIcons[i].Get());
      if (const EquipmentData* row = Tables().CfgEquipment.Find(piece)) UITools::FillIcon(row->icon, Icons[i].Get());
    }
    const std::vector<int> lines = PlayerSuitIllustratedProxy::TotalEntry(suitId);
    const int owned = PlayerSuitIllustratedProxy::GetSuitNum(suitId);
    for (int i = 0; i < kSuitLines; ++i) {
      const size_t at = static_cast<size_t>(i);
      // A line needs both an entry and a required count. The two lists may differ in length, and
      // the shorter one sets the limit.
      const bool has = at < lines.size() && at < suit->count.size();
      Lines[i].SetActive(has);
      if (!has) continue;
      const EquipmentTransformationData* line = Tables().CfgEquipmentTransformation.Find(lines[at]);
      LineTexts[i]->SetText(line ? LanguageUtil::GetLanguage(line->nameKey) : "");
      // The second number is the size of the suit, not the pieces owned. A line that needs 2 of 4
      // pieces reads (2/4) even when 3 are owned.
      Conditions[i]->SetText(fmt::format("({}/{})", suit->count[at], pieces.size()));
      // With 2 pieces owned, a line that needs 2 is lit and one that needs 4 stays dark.
      LineImages[i]->SetColor(owned >= suit->count[at] ? AppConst::FashionCitiao : DarkLine);
    }
  }

 private:
  Widget<Text> SuitName{this, "SuitName"};
  Widgets<Node> Pieces{this, "EquipSuit", kSuitPieces};
  Widgets<Image> BgIcons{this, "BgIcon", kSuitPieces};
  Widgets<Image> Icons{this, "EquipSuitIcon", kSuitPieces};
  Widgets<Node> Lines{this, "citiaoItem", kSuitLines};
  // Bound to the same nodes as Lines, so the colour goes on the line's own image.
  Widgets<Image> LineImages{this, "citiaoItem", kSuitLines};
  Widgets<Text> LineTexts{this, "AttackText", kSuitLines};
  Widgets<Text> Conditions{this, "Condition", kSuitLines};
  const Color DarkLine = Color::Hex(0x34497a);
};

struct SuitIllustratedBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<LoopList> mSuitScroll{this, "SuitScroll"};
};

KESTROW_COMPONENT(FashionAdditionBhvr);
KESTROW_COMPONENT(SuitIllustratedItems);
KESTROW_COMPONENT(SuitIllustratedBhvr);
KESTROW_WINDOW(FashionAdditionWin, FashionAddition);
KESTROW_WINDOW(SuitIllustratedWin, SuitIllustrated);

// Adds both lines whatever property each one raises: 0.03 and 0.05 give 8.
float FashionAdditionWin::OtherAddition() {
  float sum = 0;
  for (const EquipType skin : {EquipType::BodySkin, EquipType::Emoji}) {
    // A worn skin without a bonus line adds nothing.
    if (const EquipmentTransformationData* line = FirstLine(skin)) sum += line->addition * 100;
  }
  return sum;
}

void FashionAdditionWin::OnSetBehavior() { mUIRes()->CloseButton->OnClick.Add(this, &FashionAdditionWin::Hide); }

void FashionAdditionWin::OnShow() {
  UIWindow::OnShow();
  // Fills the texts at once, as the timer's first call comes only after a second.
  GetFashionAddition();
  UpTimer = TimerManager::Instance().Register(1, {this, &FashionAdditionWin::GetFashionAddition},
                                              {.isLooped = true, .owner = Behavior()});
}

void FashionAdditionWin::OnHide() {
  UIWindow::OnHide();
  // Without this the looped timer would go on after the window is hidden.
  UpTimer.Cancel();
}

void FashionAdditionWin::GetFashionAddition() {
  // A timer call can find the window without its behaviour, and there are then no texts to write
  // to.
  if (!Behavior()) return;
  FashionAdditionBhvr& view = *mUIRes();
  ShowWeaponLine(EquipType::MainWeaponSkin, EquipType::MainWeapon, *view.MainWeaponAddNameText,
                 *view.MainWeaponAddText);
  ShowWeaponLine(EquipType::SubWeaponSkin, EquipType::SubWeapon, *view.SubWeaponAddNameText, *view.SubWeaponAddText);
  view.OtherAddText->SetText(Plus(OtherAddition(), "F2"));
}

void SuitIllustratedWin::OnSetBehavior() { mUIRes()->CloseButton->OnClick.Add(this, &SuitIllustratedWin::Hide); }

void SuitIllustratedWin::OnShow() {
  UIWindow::OnShow();
  LoopList& list = *mUIRes()->mSuitScroll;
  list.SetCount(PlayerSuitIllustratedProxy::GetSuitsNum());
  // The index is all the data there is. The count and the source are set before Refill, which
  // builds the cells from them.
  list.SetSource([](int index) { return std::any(index); });
  list.Refill();
}

}  // namespace kestrow
