/*
 * Draws one skill slot: its icon, its level or lock, and a cool-down that empties frame by frame.
 * A cool-down is held as an end time, a length and a starting fill, and OnFrame works the fill out
 * from the clock, so skipped frames cause no drift. InitSkill comes first, since the later lookups
 * and the cast use the id it sets.
 */
#include "ui/idle/strip/mini_skill_item_view.h"

#include "battle/idle/progression/player_mini_proxy.h"
#include "core/language/language_util.h"
#include "core/util/date_time_util.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"
#include "engine/ui/widgets.h"

namespace kestrow {

KESTROW_COMPONENT(MiniSkillItemView);

void MiniSkillItemView::OnCreate() {
  // A slot laid out without a button only displays its skill.
  if (m_ClickButton) m_ClickButton->OnClick.Add(this, &MiniSkillItemView::OnClickPlaySkill);
}

void MiniSkillItemView::InitSkill(int skillId, int level, bool isAuto, float cdRatio) {
  mSkillId = skillId;
  mLevel = level;
  // FillBase and SetSkillAuto both read mLevel, so the id and level are set before them.
  FillBase();
  SetSkillAuto(isAuto);
  const MiniSkillItem* skill = DB().PlayerMiniProxy->GetSkillBySkillId(skillId);
  if (cdRatio > 0 && skill) {
    mCdFrom = cdRatio;
    mCdEnd = skill->CDEndTime;
    // The length is the time still left, not the full duration, because the fill starts at
    // cdRatio: from 0.4 with 6 left, it is 0.4 * 3 / 6 = 0.2 when 3 are left.
    mCdLength = static_cast<float>(skill->CDEndTime - DateTimeUtil::GetTimeNow());
    m_CDImage->SetFillAmount(cdRatio);
  } else {
    OnCDComplete();
  }
}

void MiniSkillItemView::FillBase() {
  const FangZhiSkillData* row = Tables().CfgFangZhiSkill.Find(mSkillId);
  if (row) UITools::FillIcon(row->icon, m_SkillIcon.Get());
  const bool isLearned = mSkillId != 0 && mLevel > 0;
  mLock.SetActive(!isLearned);
  m_SkillIcon->SetGray(!isLearned);
  m_Level->SetText(isLearned ? "Lv." + std::to_string(mLevel) : LanguageUtil::GetLanguage("MiniSkillLocked"));
}

void MiniSkillItemView::SetSkillAuto(bool isAuto) { mIsAuto = isAuto && mLevel > 0; }

void MiniSkillItemView::OnCDBegin() {
  const MiniSkillItem* skill = DB().PlayerMiniProxy->GetSkillBySkillId(mSkillId);
  if (!skill) return;
  mCdFrom = 1;
  mCdEnd = skill->CDEndTime;
  // Starting from a full image, the length is the whole duration: 4 left of 10 gives a fill of
  // 0.4.
  mCdLength = skill->CDDuration;
  m_CDImage->SetFillAmount(1);
}

void MiniSkillItemView::OnCDComplete() {
  mCdEnd = 0;
  m_CDImage->SetFillAmount(0);
}

void MiniSkillItemView::OnFrame() {
  // A zero end marks that no cool-down runs, and the length check keeps the division below from
  // dividing by zero.
  if (mCdEnd <= 0 || mCdLength <= 0) return;
  const float left = static_cast<float>(mCdEnd - DateTimeUtil::GetTimeNow());
  m_CDImage->SetFillAmount(left > 0 ? mCdFrom * left / mCdLength : 0);
}

void MiniSkillItemView::UpdateLevelUp() {
  PlayerMiniProxy& skills = *DB().PlayerMiniProxy;
  // The level is taken before the redraw, since reaching level 1 also lifts the lock and lets the
  // automatic mode take the slot.
  if (const MiniSkillItem* skill = skills.GetSkillBySkillId(mSkillId)) mLevel = skill->Level;
  FillBase();
  SetSkillAuto(skills.IsAuto());
}

void MiniSkillItemView::Highlight() {
  LvlUpEffect.SetActive(true);
  After(Seconds(1), {this, [this] { LvlUpEffect.SetActive(false); }});
}

/// The slot follows the cast through the events: a cool-down that begins shows on it.
void MiniSkillItemView::OnClickPlaySkill() {
  if (mIsAuto || mLevel == 0) return;
  DB().PlayerMiniProxy->TryDoSkill(mSkillId, [](DoSkillResult) {});
}

}  // namespace kestrow
