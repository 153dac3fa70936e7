/*
 * Shows one equipment family as a sample piece and leads the player to the chapter where it is
 * found. ShowByLook builds the sample before it shows the window, because OnShow and the fill
 * methods all read it. The way lines and the click handlers ask WayChapter for the same chapter,
 * so what is displayed and what is opened agree. A handler either closes both collection windows
 * and goes to the hall, or leaves them open and shows a toast.
 */
#include "ui/collection/tu_jian_equip_win.h"

#include "base/text/format.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/language/language_util.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "engine/ui/widgets.h"
#include "platform/shop/shop_type.h"
#include "ui/collection/tu_jian_win.h"
#include "ui/common/items/item_picture.h"
#include "ui/hall/equip_detail/equip_property_views.h"
#include "ui/hall/hall_win.h"

namespace kestrow {
namespace {

constexpr int kPropertyRows = 6;
// The number of bonus lines given to a sample, all of them the same one.
constexpr int kSampleBonusLines = 5;
constexpr int kWays = 3;

}  // namespace

struct TuJianEquipBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  EquipHead Head{this};
  Widget<Text> LevelText{this, "LevelText"};
  Widget<Node> MagicTip{this, "MagicTip"};
  Widget<EquipDetailBasePropertyItemView> AbilityPropertyView{this, "Ability"};
  Widgets<EquipDetailBasePropertyItemView> BasePropertyItemViews{this, "Property", kPropertyRows};
  Widgets<Text> WayTexts{this, "WayText", kWays};
  Widgets<Node> WayLines{this, "Way", kWays};
  Widgets<Button> EnterButtons{this, "EnterButton", 2};
};

KESTROW_COMPONENT(TuJianEquipBhvr);
KESTROW_WINDOW(TuJianEquipWin, TuJianEquip);

void TuJianEquipWin::ShowByLook(int equipId) {
  const auto& lines = Tables().CfgEquipmentTransformation.Dic;
  // Any existing line will do for a sample, so the table's first key is taken, or 0 when the table
  // is empty.
  const int first = lines.empty() ? 0 : lines.begin()->first;
  mEquipItem = std::make_shared<EquipItem>(0, equipId, 1, std::vector<int>(kSampleBonusLines, first), 0);
  Show();
}

void TuJianEquipWin::OnSetBehavior() {
  TuJianEquipBhvr& view = *mUIRes();
  view.CloseButton->OnClick.Add(this, &TuJianEquipWin::Hide);
  view.EnterButtons[0]->OnClick.Add(this, &TuJianEquipWin::OnClickWay1);
  view.EnterButtons[1]->OnClick.Add(this, &TuJianEquipWin::OnClickWay2);
}

void TuJianEquipWin::OnShow() {
  UIWindow::OnShow();
  // The sample is brought to the strengthening of the worn piece by the gap between the two
  // counts: worn 12 and sample 1 pass 11. With nothing worn in that slot the sample stays as it
  // was built.
  if (const EquipItemPtr worn = DB().PlayerEquipProxy->GetCurrentEquipByType(mEquipItem->EquipType())) {
    mEquipItem->Strength(worn->StrengthenCount() - mEquipItem->StrengthenCount());
  }
  TuJianEquipBhvr& view = *mUIRes();
  view.Head.Show(mEquipItem->EquipId());
  view.MagicTip.SetActive(LogicUtil::IsUseEquipLargeView(mEquipItem->EquipType()));
  FillBaseProperty();
  FillGetWay();
}

void TuJianEquipWin::FillBaseProperty() {
  TuJianEquipBhvr& view = *mUIRes();
  view.LevelText->SetText(Format(LanguageUtil::GetLanguage("Level"), mEquipItem->StrengthenCount()));
  view.AbilityPropertyView->ShowAbility(mEquipItem->Ability(), mEquipItem->Ability());
  const std::vector<EquipDetailBasePropertyItemData> rows = EquipDetailBasePropertyItemData::RowsOf(*mEquipItem, false);
  for (int i = 0; i < kPropertyRows; ++i) {
    // With four rows, views 0 to 3 are filled and 4 and 5 are hidden; rows beyond the sixth would
    // not be shown.
    const bool has = i < std::ssize(rows);
    view.BasePropertyItemViews[i].SetActive(has);
    if (has) view.BasePropertyItemViews[i]->UpdateData(rows[static_cast<size_t>(i)]);
  }
}

int TuJianEquipWin::WayChapter() const {
  // A family without a way row shows the line without a way.
  const AcquireData* way = Tables().CfgAcquire.Find(Tables().CfgEquipment.At(mEquipItem->EquipId()).nameType);
  // The row's own value may also be 0 or less, which is why callers test for a positive chapter
  // and not just for a row.
  return way ? way->getTo : 0;
}

void TuJianEquipWin::FillGetWay() {
  TuJianEquipBhvr& view = *mUIRes();
  const int chapter = WayChapter();
  const bool isKnown = chapter > 0;
  // The first two lines name the chapter and the third replaces them when there is none, so the
  // texts below need a positive chapter.
  view.WayLines[0].SetActive(isKnown);
  view.WayLines[1].SetActive(isKnown);
  view.WayLines[2].SetActive(!isKnown);
  if (!isKnown) return;
  // Only the last three digits are shown: 2003 reads as 3, while 12 stays 12.
  view.WayTexts[0]->SetText(Format(LanguageUtil::GetLanguage("EquipOutputWay1"), chapter % 1000));
  view.WayTexts[1]->SetText(Format(LanguageUtil::GetLanguage("EquipOutputWay3"), chapter % 1000));
}

// Both windows are told to hide before the action runs, so the action must carry what it needs by
// value, as the callers' lambdas do.
void TuJianEquipWin::LeaveFor(Action go) {
  Hide();
  GetWindow<TuJianWin>()->Hide();
  go();
}

void TuJianEquipWin::OnClickWay1() {
  const int chapter = WayChapter();
  if (chapter <= 0) return;
  // The whole chapter number is compared; the remainder is only for the toast.
  if (DB().PlayerChapterProxy->EasyChapter() >= chapter) {
    return LeaveFor([chapter] { GetWindow<HallWin>()->ShowChapter(chapter); });
  }
  UITools::ShowToastByString(Format(LanguageUtil::GetLanguage("EquipmentAtlasTips1"), chapter % 1000));
}

void TuJianEquipWin::OnClickWay2() {
  const int chapter = WayChapter();
  if (chapter <= 0) return;
  const int reached = DB().PlayerChapterProxy->GetStageIdByChapter(chapter);
  // The chapter to open comes from the stage id by whole division, so stage 12007 opens chapter
  // 12. A result of -1 means there is no stage to go to and ends in the toast.
  if (reached != -1) return LeaveFor([reached] { GetWindow<HallWin>()->ShowChapter(reached / 1000); });
  UITools::ShowToastByString(Format(LanguageUtil::GetLanguage("EquipmentAtlasTips2"), chapter % 1000));
}

void TuJianEquipWin::OnClickWay3() {
  const int chapter = WayChapter();
  if (chapter <= 0) return;
  if (DB().PlayerChapterProxy->EasyChapter() >= chapter) {
    return LeaveFor([] { GetWindow<HallWin>()->ShowShopPage(ShopType::Supply); });
  }
  UITools::ShowToastByString(Format(LanguageUtil::GetLanguage("EquipmentAtlasTips3"), chapter % 1000));
}

}  // namespace kestrow
