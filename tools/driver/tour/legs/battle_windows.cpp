/*
 * Leads the tour through the windows that belong to a battle: guides, loaned and trial weapons,
 * the medic, revival, pause and the skill choices. It needs a running battle with its controls on
 * screen, because it looks widgets up by name and `at(0)` throws when none is visible. Most
 * windows are opened directly through their controllers, and the pause by touch. The order
 * matters, as each step starts from the screen that the one before left behind.
 */
#include "battle/progression/player_try_weapon_proxy.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "driver/driver.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "ui/battle/guide/each_taking_win.h"
#include "ui/battle/guide/guide_win.h"
#include "ui/battle/hud/battle_win.h"
#include "ui/battle/skills/skill_select_new_win.h"
#include "ui/battle/trial/try_weapon_wins.h"

namespace kestrow::tour {
namespace {

/// The game's own tables put no weapon on trial.
constexpr char kTrialChest[] = R"({"Dic": {"1": {"id": 1, "level": 1002, "chestType": 4, "itemID": 1000501}}})";

}  // namespace

void BattleWindowsLeg(Tour& tour) {
  GetWindow<EachTakingWin>()->mTalkGuideShow(3);
  tour.Visit("battle/plot", 3);
  const Ref<Node> grenade = UiSystem::FindVisible("Boom").at(0);
  // Remembered before the guide gets hold of the button, so that `RestoreTarget` can put it back
  // afterwards.
  const GuideTarget home = GuideTarget::Remember(grenade);
  GetWindow<GuideWin>()->ShowGuide(GuideType::Train, 7, {grenade}, {});
  tour.Look("battle/tutorial");
  GetWindow<GuideWin>()->RestoreTarget({home});

  // Both weapon windows below are given this same slot.
  const Ref<UiRect> slot = UiSystem::FindVisible("SelectGun2").at(0)->GetComponent<UiRect>();
  GetWindow<TryWeaponGuideWin>()->ShowByCallback({}, slot);
  tour.Visit("battle/loaned weapon");
  // The table has to be in place before `RandomWeaponId` draws from it.
  Tables().LoadTable("CfgChest", kTrialChest);
  DB().PlayerTryWeaponProxy->RandomWeaponId();
  GetWindow<TryFreeWeaponWin>()->ShowOnBattle({}, slot, {});
  tour.Visit("battle/trial weapon");
  GetWindow<BattleWin>()->ShowHPView({});
  tour.Look("battle/medic", 2.2f);
  tour.driver.Tap("HPViewCloseBtn");
  tour.Visit("battle/revive", ViewName::BattleRevive, 1.5f);

  tour.driver.Tap("PauseButton");
  tour.Look("battle/pause");
  // The finger stays down while the tour looks, and is lifted only afterwards. `value()` throws if
  // the first skill can't be reached by touch.
  tour.driver.Press(tour.driver.TouchPoint(UiSystem::FindVisible("SkillScrollRect/Content").at(0)->Child(0)).value());
  tour.Look("battle/skill description");
  tour.driver.Release();
  // Ends the pause before the skill windows are visited.
  tour.driver.Tap("ContinueButton");

  // These send the soldier on when they close.
  tour.Visit("skills/pick", ViewName::SkillSelect, 4);
  tour.Visit("skills/pick one", ViewName::SkillSelectNew, 4);
  GetWindow<GetSkillWin>()->ShowBySkillId(kAttack);
  tour.Visit("skills/double");
  tour.Visit("battle/skipped stages", ViewName::JumpStageReward);
  tour.Visit("skills/owed for the skipped stages", ViewName::JumpStageSkill, 1);
}

}  // namespace kestrow::tour
