/*
 * Runs the collection window and the ladder of its levels. The window turns tab and button clicks
 * into calls on its bag view, which reports back through ChangeAction whether the try-on differs
 * from what is worn. Counts and levels come from the collection proxy, and both windows take their
 * goal from NextLevelCount, so their progress bars agree. Showing the window covers the hall and
 * raises the 3D event; the end of the closing animation undoes both.
 */
#include "ui/collection/tu_jian_win.h"

#include "base/text/format.h"
#include "core/language/language_util.h"
#include "core/windows/panel_manager.h"
#include "data/collection/player_tu_jian_proxy.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/widgets.h"
#include "ui/collection/tu_jian_bag_view.h"
#include "ui/hall/hall_win.h"

namespace kestrow {
namespace {

// The rows that the layout holds. Levels are looked up from 1 to this number, so a longer table
// would not be shown in full.
constexpr int kLadderRows = 8;

PlayerTuJianProxy& Collection() { return *DB().PlayerTuJianProxy; }

// Takes a share of one: 0.15 becomes "15%", without decimals.
std::string Percent(float share) { return ToText(share * 100, "F0") + "%"; }

/// The tab toggles, by the name their layout gives them.
constexpr std::pair<std::string_view, EquipBagViewItemType> kTabToggles[] = {
    {"MainWeaponToggle", EquipBagViewItemType::MainWeapon},
    {"SubWeaponToggle", EquipBagViewItemType::SubWeapon},
    {"UAVToggle", EquipBagViewItemType::UAV},
    {"HelmetToggle", EquipBagViewItemType::Helmet},
    {"BodyArmorToggle", EquipBagViewItemType::BodyArmor},
    {"AccessoryToggle", EquipBagViewItemType::Accessory}};

}  // namespace

struct TuJianBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> ShowRoleButton{this, "ShowRoleButton"};
  Widget<Button> ShowEquipmentButton{this, "ShowEquipmentButton"};
  Widget<Button> ResetRoleButton{this, "ResetRoleButton"};
  Widget<Button> RuleButton{this, "RuleButton"};
  Widget<Node> ResetDisableButton{this, "ResetDisableButton"};
  Widget<Node> ResetRoot{this, "ResetRoot"};
  Widget<Slider> CollectionSlider{this, "CollectionSlider"};
  Widget<Text> CollectionText{this, "CollectionText"};
  Widget<TuJianBagView> BagView{this, "BagView"};
  // Each toggle has the index of its entry in the table, and OnSetBehavior relies on that to find
  // its tab. The length follows the table but the elements are written out, so a new tab needs an
  // entry in both places.
  Widget<Toggle> Tabs[std::size(kTabToggles)] = {
      {this, std::string(kTabToggles[0].first)}, {this, std::string(kTabToggles[1].first)},
      {this, std::string(kTabToggles[2].first)}, {this, std::string(kTabToggles[3].first)},
      {this, std::string(kTabToggles[4].first)}, {this, std::string(kTabToggles[5].first)}};
};

// The count text, the addition text and the row node of one level share an index, which is the
// level less one.
struct TuJianCollectionBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widgets<Text> CollectionCountTexts{this, "CountText", kLadderRows};
  Widgets<Text> AdditionTexts{this, "AdditionText", kLadderRows};
  Widgets<Node> Rows{this, "Level", kLadderRows};
  Widget<Slider> CollectionSlider{this, "CollectionSlider"};
  Widget<Text> CollectionSliderText{this, "CollectionSliderText"};
  Widget<Text> CollectionAdditionText{this, "CollectionAdditionText"};
  Color ActiveColor = Color::Hex(0xffd84a);
  Color QuietColor = Color::Hex(0x9fb2d9);

  // Makes both colours settable from the layout; the values above are the defaults.
  void Describe(Fields& f) override {
    UIBehavior::Describe(f);
    f("activeColor", ActiveColor);
    f("quietColor", QuietColor);
  }
};

KESTROW_COMPONENT(TuJianBhvr);
KESTROW_COMPONENT(TuJianCollectionBhvr);
KESTROW_WINDOW(TuJianWin, TuJian);
KESTROW_WINDOW(TuJianCollectionWin, TuJianCollection);

// Looks for the row after the present level, then for the present one, and falls back to 0. With
// rows 1 to 8, level 3 gives row 4's count and level 8 gives row 8's again; an empty table gives
// 0.
int TuJianWin::NextLevelCount() {
  const int level = Collection().AdditionLevel();
  const auto& levels = Tables().CfgEquipmentAtlas;
  if (const EquipmentAtlasData* next = levels.Find(level + 1)) return next->unlock;
  if (const EquipmentAtlasData* top = levels.Find(level)) return top->unlock;
  return 0;
}

void TuJianWin::OnSetBehavior() {
  TuJianBhvr& view = *mUIRes();
  // A starting range only; UpdateCollection sets the real one each time the window is shown.
  view.CollectionSlider->SetRange(0, 1);
  view.BagView->ChangeAction = {this, &TuJianWin::OnChangeSelect};
  view.CloseButton->OnClick.Add(this, &TuJianWin::Hide);
  view.ShowRoleButton->OnClick.Add(this, &TuJianWin::ShowRole);
  view.ShowEquipmentButton->OnClick.Add(this, &TuJianWin::ShowEquipment);
  view.ResetRoleButton->OnClick.Add(this, &TuJianWin::ResetRole);
  view.RuleButton->OnClick.Add([] { GetWindow<TuJianCollectionWin>()->Show(); });
  for (size_t i = 0; i < std::size(kTabToggles); ++i) {
    const EquipBagViewItemType tab = kTabToggles[i].second;
    view.Tabs[i]->OnValueChanged.Add(this, [this, tab](bool on) {
      // Changing tabs also reports the toggle that goes off, which must not load its own tab
      // again.
      if (on) OnActiveToggle(tab);
    });
  }
}

void TuJianWin::OnShow() {
  UIWindow::OnShow();
  TuJianBhvr& view = *mUIRes();
  // The buttons start as for an unchanged try-on, until the bag view reports otherwise.
  OnChangeSelect(false);
  // Set silently, so that the tab is loaded once, by the direct call below, whether or not the
  // toggle was already on.
  view.Tabs[0]->SetOnSilently(true);
  OnActiveToggle(EquipBagViewItemType::MainWeapon);
  // Also puts the two mode buttons right if the window was last left showing a single model.
  ShowRole();
  UpdateCollection();
  GetWindow<HallWin>()->SetCovered(true);
  Events().Trigger(EventName::EVENT_TUJIAN_SHOW_3D);
}

void TuJianWin::OnCloseAniComplete() {
  UIWindow::OnCloseAniComplete();
  // The hall stays covered until the animation has ended, since this window can still be seen
  // while it closes.
  GetWindow<HallWin>()->SetCovered(false);
  Events().Trigger(EventName::EVENT_TUJIAN_EXIT_3D);
}

void TuJianWin::OnActiveToggle(EquipBagViewItemType tab) { mUIRes()->BagView->ShowBag(tab); }

void TuJianWin::OnChangeSelect(bool isChanged) {
  TuJianBhvr& view = *mUIRes();
  view.ResetDisableButton.SetActive(!isChanged);
  view.ResetRoleButton.SetActive(isChanged);
}

void TuJianWin::ShowRole() {
  TuJianBhvr& view = *mUIRes();
  view.BagView->ShowRole();
  view.ShowRoleButton.SetActive(false);
  view.ShowEquipmentButton.SetActive(true);
  // Resetting concerns the figure's try-on, so its controls are shown in this mode and hidden by
  // ShowEquipment.
  view.ResetRoot.SetActive(true);
}

void TuJianWin::ShowEquipment() {
  TuJianBhvr& view = *mUIRes();
  view.BagView->ShowEquipment();
  view.ShowRoleButton.SetActive(true);
  view.ShowEquipmentButton.SetActive(false);
  view.ResetRoot.SetActive(false);
}

void TuJianWin::ResetRole() {
  TuJianBagView& bag = *mUIRes()->BagView;
  if (!bag.IsChange()) return;
  // The selection is reset before the event, so that whoever handles it finds the restored pieces.
  // Without a change neither step runs.
  bag.ResetSelect();
  Events().Trigger(EventName::EVENT_TUJIAN_SHOW_3D);
}

void TuJianWin::UpdateCollection() {
  TuJianBhvr& view = *mUIRes();
  const int count = Collection().CollctionCount();
  const int next = NextLevelCount();
  // The upper end is at least 1, so an empty table, whose goal is 0, does not leave a range of no
  // width. The text still shows the real goal.
  view.CollectionSlider->SetRange(0, static_cast<float>(std::max(next, 1)));
  view.CollectionSlider->SetValue(static_cast<float>(count));
  view.CollectionText->SetText(fmt::format("{}/{}", count, next));
}

// The ladder.

void TuJianCollectionWin::OnSetBehavior() { mUIRes()->CloseButton->OnClick.Add(this, &TuJianCollectionWin::Hide); }

void TuJianCollectionWin::OnShow() {
  UIWindow::OnShow();
  TuJianCollectionBhvr& view = *mUIRes();
  const int level = Collection().AdditionLevel();
  for (int i = 0; i < kLadderRows; ++i) {
    // Rows past the table are hidden.
    const EquipmentAtlasData* row = Tables().CfgEquipmentAtlas.Find(i + 1);
    view.Rows[i].SetActive(row != nullptr);
    if (!row) continue;
    // The row of the present level alone stands out; at level 0 all of them stay quiet.
    const Color color = row->id == level ? view.ActiveColor : view.QuietColor;
    view.CollectionCountTexts[i]->SetText(std::to_string(row->unlock));
    view.AdditionTexts[i]->SetText(Percent(row->goldUp));
    view.CollectionCountTexts[i]->SetColor(color);
    view.AdditionTexts[i]->SetColor(color);
  }
  const int count = Collection().CollctionCount();
  const int next = TuJianWin::NextLevelCount();
  view.CollectionSlider->SetRange(0, static_cast<float>(std::max(next, 1)));
  view.CollectionSlider->SetValue(static_cast<float>(count));
  view.CollectionSliderText->SetText(fmt::format("{}{}/{}", LanguageUtil::GetLanguage("Progress"), count, next));
  view.CollectionAdditionText->SetText(LanguageUtil::GetLanguage("TuJianAddition") + "+" +
                                       Percent(Collection().GetCollectionAddition()));
}

}  // namespace kestrow
