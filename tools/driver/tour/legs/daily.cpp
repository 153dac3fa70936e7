/*
 * Shows the daily windows of the hall one after another. The online rewards are seen twice, first
 * as the player has them and then with a record written here, so the order of the two visits
 * matters.
 */
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "platform/daily/player_daily_online_proxy.h"
#include "ui/battle/jump_stage/jump_stage_win.h"
#include "ui/daily/chapter_reward_show_win.h"

namespace kestrow::tour {

void DailyLeg(Tour& tour) {
  tour.Visit("hall/sign-in", ViewName::Sign);
  tour.Visit("hall/online rewards", ViewName::OnlineReward);
  // Twenty minutes online, with one reward of each state: taken in full, taken once, waiting and locked.
  PlayerRecord().DailyOnlineTime = 20 * 60;
  PlayerRecord().OnlineDailyRewardList = "3|2|1|0|0";
  // The record was changed without the proxy's part in it, so the proxy is taken down and set up
  // again before its window is shown.
  DB().PlayerDailyOnlineProxy->Uninit();
  DB().PlayerDailyOnlineProxy->Init();
  tour.Visit("hall/online rewards to claim", ViewName::OnlineReward);
  GetWindow<ChapterRewardShowWin>()->SetInfo(1001003, 1001);
  tour.Visit("hall/stage chest");
  // Visit has closed the window, so the second chest opens it anew with numbers of its own.
  GetWindow<ChapterRewardShowWin>()->SetInfo(1002010, 1002);
  tour.Visit("hall/stage chest preview");
  GetWindow<JumpStageWin>()->ShowWin(kChapter, {});
  tour.Visit("hall/skip offer");
}

}  // namespace kestrow::tour
