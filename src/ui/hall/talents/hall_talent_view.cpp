/*
 * Shows three talent trees and carries out the study of the selected talent. Selection is the
 * shared state: the panels report it through SelectTalentSKill, which stores the item and fills
 * the details, and the button acts on that stored item. Panels must be refreshed with
 * InitTalentPanel before ChangeTalentType selects in them, both on showing the tab and after a
 * study. Events for gold, chapters and talent items redraw the details in between.
 */
#include <array>

#include "base/seam.h"
#include "base/text/format.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/log.h"
#include "core/sound/sound_manager.h"
#include "core/util/string_util.h"
#include "core/windows/ui_tools.h"
#include "data/chapter_progress.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/player_base_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "data/logic_util.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "data/tables/talent_rows.h"
#include "ui/hall/hall_child_view.h"
#include "ui/hall/talents/talent_panel.h"

namespace kestrow {
namespace {

constexpr int kStudyGuideStep = 2;

// The table stores the tree as a plain number, which must match the values of the enum.
E_TalentType TreeOf(const TalentData& talent) { return static_cast<E_TalentType>(talent.talentType); }

std::string NameOf(const TalentData& talent) { return Format(LanguageUtil::GetLanguage(talent.nameKey), talent.level); }

/// Nothing, after an error in the log, when the talent's bonus line is missing.
std::optional<std::string> EffectOf(const TalentData& talent) {
  // Auxiliary talents carry their own value. For the other trees it is replaced below by the one
  // from the bonus line.
  float value = talent.attribute;
  if (TreeOf(talent) != E_TalentType::Auxiliary) {
    const EquipmentTransformationData* line = Tables().CfgEquipmentTransformation.Find(talent.equipTId);
    if (!line) {
      Log::Error("Talent {} has no bonus line", talent.id);
      return std::nullopt;
    }
    // A bonus that works through a buff is described by the line's own text, with no number filled
    // in.
    if (line->buffId != 0) return LanguageUtil::GetLanguage(line->nameKey);
    value = line->addition;
  }
  // As a decimal, so that 0.29 reads 29% and not 28%.
  const Decimal shown = Decimal(value) * (talent.isPercentAddition ? 100 : 1);
  return Format(LanguageUtil::GetLanguage(talent.descKey), shown.ToInt());
}

/// Nothing when the talent waits for one that the table does not have.
std::optional<std::string> LockReasonOf(const TalentData& talent) {
  // The chapter is checked first, so a talent blocked by both a chapter and an earlier talent
  // names the chapter.
  if (!Seam<ChapterProgress>::Get().CheckChapterIsUnlock(talent.chapterId)) {
    const std::string chapter = LanguageUtil::GetLanguage(Tables().CfgChapter.At(talent.chapterId).nameKey);
    return Format(LanguageUtil::GetLanguage("talent_04"), chapter);
  }
  const TalentData* needed = Tables().CfgTalent.Find(talent.unlockTalentId);
  if (!needed) return std::nullopt;
  return Format(LanguageUtil::GetLanguage("talent_05"), NameOf(*needed));
}

std::string CostText(const Decimal& cost, const Decimal& owned) {
  // Only the cost is coloured. A cost of 50 with 20 owned gives a red 50 followed by /20, and
  // owning exactly 50 already counts as enough.
  return fmt::format("<color={}>{}</color>/{}", owned >= cost ? "#FFFFFF" : "#AA0000", StringUtil::ToNumberString(cost),
                     StringUtil::ToNumberString(owned));
}

// Truncated the same way before and after a study, so the two figures in the ability event are
// comparable.
int CombatPower() { return TruncToInt(DB().PlayerEquipProxy->GetActorAbility()); }

}  // namespace

/// The hall's talent tab: three trees, the details of the selected talent, and the button that studies it.
class HallTalentView : public HallChildView {
 public:
  HallChildViewType Type() const override { return HallChildViewType::Talent; }
  void Initialize() override;
  void Show(bool isActiveGuideComplete, bool isByClickToggle) override;

 private:
  struct Tree {
    Tree(View* view, E_TalentType type, const std::string& name)
        : type(type),
          background(view, name + "ObjBg"),
          panel(view, name + "Obj"),
          toggle(view, name + "Toggle"),
          redPoint(view, name + "RedPoint") {}

    E_TalentType type;
    Widget<Node> background;
    Widget<TalentPanel> panel;
    Widget<Toggle> toggle;
    Widget<Node> redPoint;
  };

  EventTable ListenEvents();
  void OnDestroy() override { Events().Unregister(ListenEvents()); }
  void InitTalentPanel();
  void ChangeTalentType(E_TalentType type);
  /// Points the lesson at a talent that can be studied now, in whichever tree has one.
  bool SelectForLesson();
  /// Gold, manuals or a chapter have come or gone: the details of the selected talent follow.
  void RefreshSelected();
  void SelectTalentSKill(const TalentItem& item);
  void OnClickBtnStudy();
  void Study(const TalentData& talent);

  std::array<Tree, 3> mTrees{{{this, E_TalentType::Attack, "Attack"},
                              {this, E_TalentType::Defense, "Defense"},
                              {this, E_TalentType::Auxiliary, "Auxiliary"}}};
  Widget<Text> SkillNameText{this, "SkillNameText"};
  Widget<Text> SkillDescText{this, "SkillDescText"};
  Widget<Image> ItemIconImage{this, "ItemIconImage"};
  Widget<Text> ItemCostNum{this, "ItemCostNum"};
  Widget<Text> MoneyCostNum{this, "MoneyCostNum"};
  Widget<Button> BtnStudy{this, "BtnStudy"};
  Widget<Node> GoLock{this, "GoLock"};
  Widget<Node> GoUnLock{this, "GoUnLock"};
  Widget<Node> GoMaxLv{this, "GoMaxLv"};
  Widget<Text> LockDescText{this, "LockDescText"};
  Widget<Node> LevelUpEffect{this, "LevelUpEffect"};

  Ref<const TalentItem> CurrentSelectItem;
};

KESTROW_COMPONENT(HallTalentView);

void HallTalentView::Initialize() {
  HallChildView::Initialize();
  for (const Tree& tree : mTrees) {
    tree.panel->Initialize(tree.type, {this, &HallTalentView::SelectTalentSKill});
    // The type is captured by value, and only switching on is acted upon, so the toggle that goes
    // off triggers nothing.
    tree.toggle->OnValueChanged.Add([this, type = tree.type](bool isOn) {
      if (isOn) ChangeTalentType(type);
    });
  }
  BtnStudy->OnClick.Add(this, &HallTalentView::OnClickBtnStudy);
  // Registered once here and not in Show, so the details also follow events that arrive while
  // another tab is open.
  Events().Register(ListenEvents());
}

EventTable HallTalentView::ListenEvents() {
  // Initialize and OnDestroy both build their table here, so what is unregistered matches what was
  // registered.
  const EventFunc refresh{this, &HallTalentView::RefreshSelected};
  return {{EventName::EVENT_GAME_MAIN_GOLD, refresh},
          {EventName::EVENT_STAGE_UNLOCK, refresh},
          {EventName::EVENT_TALENTSTUFF_CHANGE, refresh}};
}

void HallTalentView::RefreshSelected() {
  // Events can arrive before the tab has first been shown, when nothing is selected yet.
  if (!CurrentSelectItem) return;
  // The trees check their places on the same events; the details must not wait for their turn.
  for (const Tree& tree : mTrees) tree.panel->CheckCanUp();
  SelectTalentSKill(*CurrentSelectItem);
}

void HallTalentView::Show(bool isActiveGuideComplete, bool isByClickToggle) {
  // Switched off first, so the effect of an earlier study does not play again when the tab
  // reopens.
  LevelUpEffect.SetActive(false);
  HallChildView::Show(isActiveGuideComplete, isByClickToggle);
  InitTalentPanel();
  // Also selects a talent, which the lesson below tries before it looks through the trees.
  ChangeTalentType(E_TalentType::Attack);

  PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
  if (!guide.IsCurrentStep(GuideType::Perks, kStudyGuideStep)) return;
  if (SelectForLesson()) {
    guide.TryActiveGuideStep(GuideType::Perks, kStudyGuideStep, {BtnStudy.GetNode()});
  } else {
    // A forced step on a button that cannot be pressed would hold the player for good.
    guide.JumpGuideStep(GuideType::Perks, kStudyGuideStep);
  }
}

bool HallTalentView::SelectForLesson() {
  // Keeps the present selection when it can already be studied, so the lesson does not move the
  // player needlessly.
  if (CurrentSelectItem && CurrentSelectItem->CanLvUp()) return true;
  for (const Tree& tree : mTrees) {
    if (!tree.panel->HasTalentToStudy()) continue;
    // Switching trees selects that tree's first talent, which may not be one to study. The right
    // selection is therefore made afterwards, on the next line.
    ChangeTalentType(tree.type);
    return tree.panel->SelectFirstToStudy();
  }
  return false;
}

void HallTalentView::InitTalentPanel() {
  for (const Tree& tree : mTrees) {
    tree.panel->SetInfo();
    // Read after SetInfo, so the dot reflects the panel's refreshed state.
    tree.redPoint.SetActive(tree.panel->HasTalentToStudy());
  }
}

void HallTalentView::ChangeTalentType(E_TalentType type) {
  for (const Tree& tree : mTrees) {
    tree.background.SetActive(tree.type == type);
    tree.panel.SetActive(tree.type == type);
    if (tree.type != type) continue;
    // Set without notifying, because OnValueChanged would call this method again.
    tree.toggle->SetOnSilently(true);
    tree.panel->SelectFirst();
  }
}

void HallTalentView::SelectTalentSKill(const TalentItem& item) {
  // Stored before the details are filled, so that the button and later refreshes act on the talent
  // being displayed.
  CurrentSelectItem = &item;
  const TalentData& talent = *item.TData();
  SkillNameText->SetText(NameOf(talent));
  if (const auto effect = EffectOf(talent)) SkillDescText->SetText(*effect);

  GoMaxLv.SetActive(item.IsMax());
  GoLock.SetActive(item.IsLock());
  // Shown only when the talent is neither finished nor locked, which is also the one case where
  // the costs and the button are filled in below.
  GoUnLock.SetActive(!item.IsMax() && !item.IsLock());
  if (item.IsLock()) {
    if (const auto reason = LockReasonOf(talent)) LockDescText->SetText(*reason);
  } else if (!item.IsMax()) {
    const BaseItem material = BaseItem::Parse(talent.itemCost);
    UITools::FillIcon(LogicUtil::GetItemIcon(material.id), ItemIconImage);
    ItemCostNum->SetText(CostText(material.value, DB().PlayerStuffProxy->GetCount(material.id)));
    MoneyCostNum->SetText(CostText(talent.goldCost, DB().PlayerBaseProxy->RealGold()));
    // Follows the item's own rule, the same one that OnClickBtnStudy tests again before anything
    // is spent.
    BtnStudy->SetInteractable(item.CanLvUp());
  }
}

void HallTalentView::OnClickBtnStudy() {
  // Comes before the check below, so the lesson's step is attempted even when the click studies
  // nothing.
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Perks, kStudyGuideStep);
  if (!CurrentSelectItem || !CurrentSelectItem->CanLvUp()) return;
  const TalentData& talent = *CurrentSelectItem->TData();
  // Taken before Study, because the event needs the old power beside the new one, which is
  // computed only after the unlock.
  const int powerBefore = CombatPower();
  Study(talent);
  Events().Trigger(EventName::EVENT_ABILITY_CHANGE, powerBefore, CombatPower());

  LevelUpEffect.SetActive(false);
  // The single effect node is moved onto the studied talent. It is switched off before and on
  // after, so it starts afresh even when the same talent is studied twice in a row.
  LevelUpEffect->SetParent(CurrentSelectItem->GetNode(), Keep::LocalPose);
  LevelUpEffect->SetSiblingIndex(0);
  LevelUpEffect.SetActive(true);
  SoundManager::Instance().Play(SoundName::EquipUpgrade);

  InitTalentPanel();
  // Stays in the tree of the studied talent, where the panel then selects its first talent again.
  ChangeTalentType(TreeOf(talent));
}

void HallTalentView::Study(const TalentData& talent) {
  PlayerTalentProxy& talents = *DB().PlayerTalentProxy;
  BaseItem material = BaseItem::Parse(talent.itemCost);
  // The call's result is not used; what counts is the amount it leaves in material.value, which is
  // charged below. It comes before the unlock, so a talent that improves this reduction does not
  // lower its own price.
  talents.GetAuxAttribute(E_TalentAuxiliarySkillType::TalentUpItemReducePct, material.value);
  // Auxiliary talents are unlocked by a call of their own, while attack and defence share the
  // other.
  if (TreeOf(talent) == E_TalentType::Auxiliary) {
    talents.UnLockAuxTalent(&talent);
  } else {
    talents.UnLockAttAndDefTalent(&talent);
  }
  LogicUtil::CostItem(material.id, material.value, StatisticsTools::ResouceChangeReason::Talent);
  // Gold is charged at the full table price; the reduction above applies to the material alone.
  LogicUtil::CostItem(AppConst::GoldId, talent.goldCost, StatisticsTools::ResouceChangeReason::Talent);
}

}  // namespace kestrow
