/*
 * Brings up the game's general messages one by one: rewards, a notice, a question, a toast and the
 * loading screens. Windows are opened by their own methods, while the waiting and loading screens
 * are called up by events.
 */
#include "core/events/event_manager.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "driver/driver.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "ui/battle/popups/message_continue_battle_win.h"
#include "ui/common/windows/message_close_win.h"
#include "ui/hall/rewards/common_reward_new_win.h"
#include "ui/hall/rewards/common_reward_win.h"

namespace kestrow::tour {

void MessagesLeg(Tour& tour) {
  GetWindow<CommonRewardWin>()->ShowByReward(Belongings());
  tour.Visit("message/rewards");
  GetWindow<CommonRewardNewWin>()->ShowByReward({{kRifle, 1}});
  tour.Visit("message/reward card", 2);
  // This window takes the finished words, so the key is looked up first; the question below is
  // handed the key itself.
  GetWindow<MessageCloseWin>()->ShowByContent(LanguageUtil::GetLanguage("springText01"), {});
  tour.Visit("message/notice");
  UITools::ShowMsgCloseTwoBtn("springText01", {});
  tour.Visit("message/question");
  GetWindow<MessageContinueBattleWin>()->ShowWindow(kChapter, 7, {}, {});
  tour.Look("message/resume");
  // The question is answered with its own button and not closed by Visit, and the wait lets the
  // answer take effect.
  tour.driver.Tap("AbortButton");
  tour.driver.Wait(kSettleTime);
  UITools::ShowToastByKey("SC_10007");
  tour.Visit("message/toast", 0.4f);
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  tour.Visit("message/waiting", ViewName::Sloading, 2.5f);
  Events().Trigger(EventName::EVENT_LOADING_START);
  tour.Look("message/loading");
  // The loading screen is ended by the event that pairs with its start, and is given two seconds
  // to go before the next leg.
  Events().Trigger(EventName::EVENT_LOADING_FINISH);
  tour.driver.Wait(2);
}

}  // namespace kestrow::tour
