/*
 * Keeps a weighted pool of skills for one mode and hands them out until each reaches its limit.
 * `Load` appends to the pool, so a fresh start needs a new object.
 */
#include "battle/session/stage/air_drop_skill_lib.h"

#include <algorithm>

#include "base/random.h"
#include "base/text/text.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/skill_rows.h"
#include "engine/scene/engine.h"

namespace kestrow {

void AirDropSkillLib::Load(GamePlayMode mode) {
  for (const auto& [id, skill] : GameConfigManager::Instance().CfgSkill.Dic) {
    for (const std::string& listed : Split(ReplaceAll(skill.airdropSkills, "；", ";"), ';')) {
      // An entry that is no number parses as 0.
      if (mode != GamePlayMode::None && ParseOr(listed, 0) == static_cast<int>(mode)) {
        mSkillList.push_back({skill.id, skill.relateBuffId, skill.radomRate, skill.limit});
      }
    }
  }
}

std::optional<AirDropSkillLib::SkillItem> AirDropSkillLib::RandomOne() {
  int total = 0;
  for (const SkillItem& item : mSkillList) total += item.Weight;
  if (total <= 0) return std::nullopt;
  int roll = SharedRandom().Range(0, total);
  // With weights 3, 5 and 2, a roll of 4 drops to 1 and then to -4, which picks the second skill.
  const auto picked =
      std::ranges::find_if(mSkillList, [&](const SkillItem& item) { return (roll -= item.Weight) < 0; });
  // Copied first, because the erase below invalidates `picked`.
  const SkillItem item = *picked;
  if (++mCountDic[item.SkillId] >= item.MaxCount) mSkillList.erase(picked);
  return item;
}

int AirDropSkillLib::GetAvailableCount() const {
  int count = 0;
  for (const SkillItem& item : mSkillList) {
    const auto picks = mCountDic.find(item.SkillId);
    // Counts picks left, not skills: a limit of 3 with one pick made adds 2.
    count += std::max(item.MaxCount - (picks == mCountDic.end() ? 0 : picks->second), 0);
  }
  return count;
}

}  // namespace kestrow
