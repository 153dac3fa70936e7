/*
 * Looks at the idle game's windows, from the income to the gear that a boss drops. Most need no
 * arguments and are opened by Visit; two are first handed rewards that the proxies work out.
 */
#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "ui/hall/hall_win.h"
#include "ui/idle/income/quickly_reward_win.h"
#include "ui/idle/strip/compare_equip_win.h"

namespace kestrow::tour {

void IdleLeg(Tour& tour) {
  tour.Visit("idle/income", ViewName::InComeLay);
  tour.Visit("idle/offline", ViewName::OfflineReward);
  GetWindow<QuicklyRewardWin>()->ShowByRewards(DB().PlayerFangZhiProxy->GetQRecieve());
  tour.Visit("idle/quick");
  tour.Visit("idle/stage", ViewName::FangZhiMessage);
  tour.Visit("idle/stamina", ViewName::FangZhiDetail);
  // The patrol is a tab of the hall and not a window, so Visit won't close it; the last line of
  // the leg turns back to the chapter tab.
  GetWindow<HallWin>()->JumpChildView(HallChildViewType::Task);
  tour.Visit("idle/patrol");
  tour.Visit("idle/boss", ViewName::KissBossShow);
  tour.Visit("idle/auto", ViewName::MiniSkillAuto);
  tour.Visit("idle/skills", ViewName::MiniSkillDetail);
  tour.Visit("idle/pushed", ViewName::QuiklyKissBoss);
  // The rewards are put into the window before Visit shows it.
  GetWindow<CompareEquipWin>()->Rewards = PlayerMiniProxy::GetNewEquips(PlayerMiniProxy::DropBossBagIds(2));
  tour.Visit("idle/gear", ViewName::CompareEquip);
  GetWindow<HallWin>()->JumpChildView(HallChildViewType::Chapter);
}

}  // namespace kestrow::tour
