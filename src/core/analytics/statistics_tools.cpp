/*
 * Builds the catalogue's named events and sends them through VrelGStatistics. The Trigger methods
 * go through Report, which makes sure the shared Catalogue exists before the event leaves; the
 * moment of its creation is what logout measures the time online from. Catalogue also handles the
 * ad events once RegisterEvent has run: a click stores the video type, and the show and end
 * events, which carry no type, reuse it.
 */
#include "core/analytics/statistics_tools.h"

#include <map>
#include <span>

#include "base/seam.h"
#include "core/events/event_manager.h"
#include "engine/io/reachability.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

// NameOf indexes these tables by position, so each must follow the order of its enum from the
// first named value on. This one runs from VideoC to TaskC; a new chest kind needs its name at the
// matching place.
constexpr std::string_view kSuppleBoxNames[] = {"视频补给箱",     "钻石补给箱",    "浮空橙色补给箱",
                                                "浮空红色补给箱", "节日活动宝箱1", "节日活动宝箱2",
                                                "节日活动宝箱3",  "节日活动宝箱4", "任务宝箱"};
constexpr std::string_view kGameInitNames[] = {"SDK账号登录", "游戏服务器登录", "进入游戏"};
constexpr std::string_view kGuideNames[] = {"主线指引", "手雷指引", "复活指引", "皮肤指引"};
constexpr std::string_view kNetworkNames[] = {"none", "wifi", "carrier"};

/// `names` start with that of the value `first`.
template <class Enum>
std::string_view NameOf(Enum value, Enum first, std::span<const std::string_view> names, std::string_view other = {}) {
  // The subtraction is unsigned, so a value below `first` wraps to a huge index and fails the same
  // bound check as one that is too large. For chests, RedC gives 4 - 1 = 3, the fourth name, while
  // Invalid wraps and yields `other`.
  const size_t index = static_cast<size_t>(value) - static_cast<size_t>(first);
  return index < names.size() ? names[index] : other;
}

std::string_view Outcome(bool isSuccess) { return isSuccess ? "成功" : "失败"; }

EventParam AdFields(EVideoType type) {
  const AnalyticsPlatform* platform = Seam<AnalyticsPlatform>::Find();
  // Without a platform the event still goes out, with an empty placement. The same text fills both
  // position fields below.
  const std::string placement = platform ? platform->DescribePlacement(type) : "";
  return EventParam()
      .Put("ad_type", "激励视频")
      .Put("ad_position_type", placement)
      .Put("ad_position", placement)
      .Put("rit_id", "be_null");
}

EventParam StageFields(int chapterId, int stepId) {
  // Ids are sent as text, which also places them in the text group at the front of the JSON
  // object.
  return EventParam().Put("dungeon_id", std::to_string(chapterId)).Put("step_id", std::to_string(stepId));
}

struct Catalogue : Tracked {
  // Registering and unregistering both take their table from here, so a handler added to it is
  // covered by both.
  EventTable Handlers() {
    return {{EventName::EVENT_ON_AD_BUTTON_CLICK, {this, &Catalogue::TriggerAdButtonClick}},
            {EventName::EVENT_ON_AD_SHOW, {this, &Catalogue::TriggerAdShow}},
            {EventName::EVENT_ON_AD_END, {this, &Catalogue::TriggerAdEnd}}};
  }

  void TriggerAdButtonClick(EVideoType type) {
    CurVideoType = type;
    // Clears the flag of an earlier video, so that if this one ends without having been shown, no
    // end event is sent.
    CurVideoShow = false;
    // The handlers send directly and not through Report, since the Catalogue that Report would
    // create is the object they run on.
    VrelGStatistics::Send("brisca_game_button_click", AdFields(type));
  }

  void TriggerAdShow() {
    CurVideoShow = true;
    // The type is that of the latest click; before any click it is the enum's zero value.
    VrelGStatistics::Send("brisca_game_show", AdFields(CurVideoType));
  }

  void TriggerAdEnd(bool wasWatched) const {
    if (!CurVideoShow) return;
    VrelGStatistics::Send("brisca_game_show_end", AdFields(CurVideoType).Put("result", Outcome(wasWatched)));
  }

  EVideoType CurVideoType{};
  bool CurVideoShow = false;
  std::map<EVideoType, std::vector<Json>> AdParam;
  // Taken when the Catalogue is made, which RegisterEvent or SetAdParam can bring about before any
  // report.
  double LoginTime = Time::WallClock();
};

void Report(std::string_view eventName, const EventParam& param = {}) {
  Service<Catalogue>();  // The first report starts the count of the time online.
  VrelGStatistics::Send(eventName, param);
}

}  // namespace

void StatisticsTools::RegisterEvent() { Events().Register(Service<Catalogue>().Handlers()); }
void StatisticsTools::UnregisterEvent() { Events().Unregister(Service<Catalogue>().Handlers()); }

void StatisticsTools::SetAdParam(EVideoType type, std::vector<Json> args) {
  Service<Catalogue>().AdParam[type] = std::move(args);
}

void StatisticsTools::TriggerAdButtonShow(EVideoType videoType) {
  Report("brisca_game_button_show", AdFields(videoType));
}

void StatisticsTools::TriggerRegister() { Report("register"); }

void StatisticsTools::TriggerBriscaGameInit(GameInitType type) {
  // The step goes out both as a name and as its raw number, so renumbering GameInitType changes
  // the reported ids: ServerLogin is sent as 2.
  Report("brisca_game_init", EventParam()
                                 .Put("initname", NameOf(type, GameInitType::AccountSDKLogin, kGameInitNames))
                                 .Put("network", NameOf(CurrentReachability(), Reachability::None, kNetworkNames))
                                 .Put("initid", static_cast<int>(type)));
}

void StatisticsTools::TriggerBriscaLogin() { Report("brisca_game_login"); }

void StatisticsTools::TriggerBriscaLogout() {
  // The fraction is cut off, so a difference of 90.7 is reported as 90.
  Report("brisca_game_logout",
         EventParam().Put("onlinetime", TruncToInt(Time::WallClock() - Service<Catalogue>().LoginTime)));
}

void StatisticsTools::TriggerEnterBattle(int chapterId, const std::vector<int>& equipList) {
  std::vector<std::string> items;
  // As texts the ids form a text list, which ToString places ahead of number lists. No equipment
  // gives an empty list.
  for (const int id : equipList) items.push_back(std::to_string(id));
  Report("enter_dungeon", EventParam().Put("dungeon_id", std::to_string(chapterId)).Put("item_list", items));
}

void StatisticsTools::TriggerEndBattle(int chapterId, int stepId, bool sucess, bool isDouble) {
  Report("dungeon_completed",
         StageFields(chapterId, stepId).Put("game_result", Outcome(sucess)).Put("is_double", isDouble));
}

void StatisticsTools::TriggerEnterStep(int chapterId, int stepId) {
  Report("enter_step", StageFields(chapterId, stepId));
}

void StatisticsTools::TriggerUnlock(int id, Text name) {
  Report("brisca_game_unlock", EventParam().Put("unlockid", std::to_string(id)).Put("unlockname", name));
}

void StatisticsTools::TriggerBriscaGuide(int typeIndex, int step, Text desc) {
  // Type and step share one number: type 2, step 5 becomes 205. Steps have to stay below 100,
  // because type 1, step 100 would give 200, the same as type 2, step 0.
  Report("brisca_game_guide", EventParam().Put("guidedesc", desc).Put("guideid", typeIndex * 100 + step));
}

void StatisticsTools::TriggerBriscaLevelUp(int before, int after) {
  Report("brisca_game_levelup", EventParam().Put("aflevel", after).Put("beflevel", before));
}

void StatisticsTools::TriggerResourceChange(int resourceId, Text resourceName, ResouceChangeType changeType,
                                            const Decimal& changeValue, const Decimal& valueBefore,
                                            const Decimal& valueAfter, Text changeReson, Text reasonDetail) {
  // Any change type other than Get is reported as a cost. Amounts become doubles, so a Decimal
  // with more digits than a double holds loses the rest, and they are grouped with the reals even
  // when whole.
  Report("resource_change", EventParam()
                                .Put("resource_id", std::to_string(resourceId))
                                .Put("resource_name", resourceName)
                                .Put("change_type", Text(changeType == ResouceChangeType::Get ? "获取" : "消耗"))
                                .Put("change_reason", changeReson)
                                .Put("change_reason_detail", reasonDetail)
                                .Put("change_num", changeValue.ToDouble())
                                .Put("change_before", valueBefore.ToDouble())
                                .Put("change_after", valueAfter.ToDouble()));
}

// The unnamed second argument is the id from the declaration; it is accepted but not sent, so the
// currency is identified by `type` alone.
void StatisticsTools::TriggerBriscaMoneyFlow(CurrentType type, int, int addOrReduce, const Decimal& change,
                                             const Decimal& left, Text reason) {
  Report("brisca_game_moneyflow", EventParam()
                                      .Put("reason", reason)
                                      .Put("moneytype", static_cast<int>(type))
                                      .Put("addorreduce", addOrReduce)
                                      .Put("mchange", change.ToDouble())
                                      .Put("moneyleft", left.ToDouble()));
}

void StatisticsTools::TriggerBriscaItemFlow(ItemType type, int id, Text name, int addOrReduce, const Decimal& change,
                                            const Decimal& left, Text reason) {
  // The item id is a number here, whereas TriggerResourceChange sends its id as text; queries over
  // both events have to allow for that.
  Report("brisca_game_itemflow", EventParam()
                                     .Put("itemname", name)
                                     .Put("reason", reason)
                                     .Put("itemtype", static_cast<int>(type))
                                     .Put("itemid", id)
                                     .Put("addorreduce", addOrReduce)
                                     .Put("ichange", change.ToDouble())
                                     .Put("itemleft", left.ToDouble()));
}

void StatisticsTools::TriggerBriscaActivity(ActivityType type, int id, Text name) {
  // The type is sent as the enumerator's name, so renaming an ActivityType value changes the
  // reported data. The result is fixed at 1.
  Report("brisca_game_activity",
         EventParam().Put("activitytype", EnumName(type)).Put("actname", name).Put("actid", id).Put("actresult", 1));
}

void StatisticsTools::TriggerBriscaTask(TaskType type, int id, Text name) {
  // Follows the same pattern as activities: TaskType::Daily is sent as its name, and the result is
  // a constant 1.
  Report("brisca_game_task",
         EventParam().Put("tasktype", EnumName(type)).Put("taskname", name).Put("taskid", id).Put("taskresult", 1));
}

void StatisticsTools::TriggerSign(Text rewardName, int count) {
  Report("sign", EventParam().Put("reward_name", rewardName).Put("reward_num", count));
}

void StatisticsTools::TriggerOpenSuppleBox(SuppleBoxType type) {
  // A kind outside the table, such as Invalid, is still reported, with an empty name.
  Report("open_supply_box", EventParam().Put("supply_box_type", NameOf(type, SuppleBoxType::VideoC, kSuppleBoxNames)));
}

void StatisticsTools::TriggerGoToButtonClick(int tabNum, int btnNum) {
  Report("go_to_button_click",
         EventParam().Put("tab_num", std::to_string(tabNum)).Put("button_num", std::to_string(btnNum)));
}

void StatisticsTools::TriggerGetMailAttachment() { Report("get_mail_attachment"); }

std::string_view GuideTypeUtil::ToDescription(StatisticsTools::GuideType type) {
  // GuideType starts at 0, so the value is the index itself. Unlike the other lookups, this one
  // gives a readable fallback for an unknown value.
  return NameOf(type, StatisticsTools::GuideType::Main, kGuideNames, "未知指引");
}

}  // namespace kestrow
