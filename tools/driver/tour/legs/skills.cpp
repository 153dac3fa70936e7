/*
 * Looks at the pool of skills, at one skill tapped in it, and at the window for new skills, which
 * is given the chapter after the tour's own, 1003.
 */
#include "core/windows/panel_manager.h"
#include "driver/driver.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "ui/battle/skills/skill_pool_wins.h"

namespace kestrow::tour {

void SkillsLeg(Tour& tour) {
  PanelManager::Instance().GetWindow(ViewName::TotalSkillPool)->Show();
  tour.Look("skills/pool");
  tour.driver.Tap("skillItems");
  tour.Visit("skills/about");
  GetWindow<NewLockSkillWin>()->NewLockSkill(kChapter + 1, {});
  tour.Visit("skills/new", 1.5f);
}

}  // namespace kestrow::tour
