/*
 * Fills one line per row of the skill table, joining the table's fixed values with the player's
 * own progress. OnShow hands each filled line its skill's id, and UpdateData looks up both sides
 * by it. The values are read again at each showing, so a level gained in between needs no handling
 * here.
 */
#include "ui/idle/strip/mini_skill_detail_win.h"

#include "base/text/format.h"
#include "base/text/text.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "core/language/language_util.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"
#include "engine/ui/widgets.h"

namespace kestrow {
namespace {

// Table rows past the sixth have no line and don't appear; with fewer rows the spare lines are
// hidden.
constexpr int kLines = 6;

}  // namespace

struct MiniSkillDetailBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widgets<Node> ItemViews{this, "Skill", kLines};
  Widgets<Image> Icons{this, "SkillIcon", kLines};
  Widgets<Text> NameTexts{this, "SkillName", kLines};
  Widgets<Text> LevelTexts{this, "SkillLevel", kLines};
  Widgets<Text> CDDurations{this, "SkillCD", kLines};
  Widgets<Text> Descriptions{this, "SkillDesc", kLines};
  Widgets<Node> LockTags{this, "SkillLock", kLines};
};

KESTROW_COMPONENT(MiniSkillDetailBhvr);
KESTROW_WINDOW(MiniSkillDetailWin, MiniSkillDetail);

void MiniSkillDetailWin::OnSetBehavior() { mUIRes()->CloseButton->OnClick.Add(this, &MiniSkillDetailWin::Hide); }

void MiniSkillDetailWin::OnShow() {
  const auto& rows = Tables().CfgFangZhiSkill.Dic;
  for (size_t line = 0; line < mUIRes()->ItemViews.size(); ++line) {
    const bool isFilled = line < rows.size();
    mUIRes()->ItemViews[line].SetActive(isFilled);
    if (isFilled) UpdateData(line, rows[line].first);
  }
  Window::OnShow();
}

/// A skill not yet learned shows its first level's values from the table.
void MiniSkillDetailWin::UpdateData(size_t line, int skillId) {
  const FangZhiSkillData& row = Tables().CfgFangZhiSkill.At(skillId);
  // A null skill gives level 0 and zero bonuses, and so falls back on the table's values below.
  const MiniSkillItem* skill = DB().PlayerMiniProxy->GetSkillBySkillId(skillId);
  const int level = skill ? skill->Level : 0;
  const MiniSkillItem::Bonuses now = skill ? skill->CurrentSkillAddition : MiniSkillItem::Bonuses{};
  MiniSkillDetailBhvr& view = *mUIRes();
  UITools::FillIcon(row.icon, view.Icons[line].Get());
  view.NameTexts[line]->SetText(LanguageUtil::GetLanguage(row.nameKey));
  // Level 0 reads as Lv.1 to match the first-level values shown beside it; the lock tag still
  // tells it apart.
  view.LevelTexts[line]->SetText("Lv." + std::to_string(level == 0 ? 1 : level));
  const float cd = skill ? skill->CDDuration : row.cd;
  view.CDDurations[line]->SetText(row.isManual ? Format(LanguageUtil::GetLanguage("MiniSkillCD"), ToText(cd)) : "");
  struct Kind {
    float base, addition;
    size_t element;
  };
  // The order matters: the first kind with a positive base is the only one described. The last
  // number is the kind's place in the bonus array, where gold and experience come first, so it
  // doesn't follow this order.
  const Kind kinds[] = {{row.hurtBase, row.hurtAddition, 2},
                        {row.speedBase, row.speedAddition, 3},
                        {row.goldBase, row.goldAddition, 0},
                        {row.expBase, row.expAddition, 1}};
  float value = 0, perLevel = 0;
  for (const Kind& kind : kinds) {
    if (kind.base <= 0) continue;
    // A zero bonus lets the base stand in. With goldBase 0.1 and goldAddition 0.02 as the chosen
    // kind, the text gets 10 and 2; once the bonus is 0.14 it gets 14 and 2. With no positive base
    // both stay 0.
    value = now[kind.element] != 0 ? now[kind.element] : kind.base;
    perLevel = kind.addition;
    break;
  }
  view.Descriptions[line]->SetText(
      Format(LanguageUtil::GetLanguage(row.description), ToText(value * 100, "F0"), ToText(perLevel * 100, "F0")));
  view.LockTags[line].SetActive(level == 0);
}

}  // namespace kestrow
