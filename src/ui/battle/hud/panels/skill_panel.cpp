/*
 * Lights a badge for each picked skill and fills the banner that announces one. A pick arrives as
 * an event, and RestartGame sends the stored picks through the same handler, so both ways light
 * the same badges. Nothing here switches a badge off.
 */
#include "ui/battle/hud/panels/skill_panel.h"

#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/skill_rows.h"

namespace kestrow {

KESTROW_COMPONENT(SkillBanner);
KESTROW_COMPONENT(SkillPanel);

void SkillBanner::Play(int skillId) {
  const SkillData* skill = Tables().CfgSkill.Find(skillId);
  // Leaving before the node is touched keeps a banner that is already playing.
  if (!skill) return;
  GetNode()->SetActive(false);
  GetNode()->SetActive(true);
  SkillName->SetText(LanguageUtil::GetLanguage(skill->skillName));
  UITools::FillIcon(skill->skillIcon, SkillIcon);
  UITools::FillQualityImage(SkillColor, GetSkillQualityByScoreNum(skill->scoreNum));
  if (SkillDes) SkillDes->SetText(PlayerBattleSkillProxy::GetSkillDes(skillId));
}

EventTable SkillPanel::Handlers() { return {{EventName::EVENT_SELECT_SKILL, {this, &SkillPanel::OnGetBuffShow}}}; }

void SkillPanel::RestartGame() {
  for (const int skillId : DB().PlayerBattleSkillProxy->mSkillSelectIdList) OnGetBuffShow(skillId);
}

void SkillPanel::OnGetBuffShow(int skillId) {
  const int badge = Tables().CfgSkill.At(skillId).skillIdentify;
  // Badges count from 1 while the table counts from 0. Badge 4 reads entry 3 and lights both
  // weapons' slots; badge 5 reads entry 4 and lights a grenade slot.
  if (badge < 1 || badge > std::ssize(AppConst::TotalSkillIcon)) return;
  const auto slot = static_cast<size_t>(AppConst::TotalSkillIcon[static_cast<size_t>(badge - 1)]);
  if (badge > kSlots) return BombBuff[slot].SetActive(true);
  MainWaeponBuff[slot].SetActive(true);
  AssistantWeaponBuff[slot].SetActive(true);
}

}  // namespace kestrow
