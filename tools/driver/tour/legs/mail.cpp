/*
 * Looks at the mail box and the notice board while they are empty, then fills both with replies
 * built here and looks again. The replies go in through each proxy's ApplyReply, so the windows
 * show what the game itself has read out of them. The guide and the rare rewards follow.
 */
#include "core/util/date_time_util.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/mail/player_mail_proxy.h"
#include "data/mail/player_notice_proxy.h"
#include "driver/driver.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "ui/hall/get_strong/get_strong_win.h"
#include "ui/hall/rare/rare_pop_ups.h"
#include "ui/mail/mail_win.h"

namespace kestrow::tour {
namespace {

// The result is a string that holds JSON, not an array: the array with its single body is dumped
// to text, and the text is wrapped as a value. A reader has to parse it a second time.
Json Bodies(const std::string& title, const std::string& content) {
  const Json body = Json::Object({{"languageId", 2}, {"title", title}, {"content", content}});
  return Json(Json::Array({body}).Dump());
}

Json Mails() {
  const double now = DateTimeUtil::GetTimeNow();
  // The id also sets the age: mail 1 is dated 86400 seconds back, which is one day, and mail 2
  // 172800, which is two. The items are JSON text as well, with "[]" for a mail that brings
  // nothing.
  const auto mail = [now](int id, int status, const std::string& title, const std::string& items) {
    return Json::Object({{"id", id},
                         {"status", status},
                         {"ctime", now - 86400 * id},
                         {"messageBodyList", Bodies(title, "Thanks for playing.\\nHere is a small gift.")},
                         {"itemList", items}});
  };
  return Json::Object(
      {{"code", 200},
       {"data", Json::Array({mail(1, 0, "A gift for the weekend",
                                  R"([{"itemCode":1001,"itemNum":5000},{"itemCode":1002,"itemNum":50}])"),
                             mail(2, 1, "Maintenance is over", "[]")})}});
}

Json Notices() {
  const double now = DateTimeUtil::GetTimeNow();
  // A notice runs from a minute ago until a day from now, so it is current whenever the tour comes
  // by. The second one has a picture's path as its content where the first has words.
  const auto notice = [now](int id, int sort, const std::string& title, const std::string& content,
                            const std::string& link) {
    return Json::Object({{"id", id},
                         {"messageBodyList", Bodies(title, content)},
                         {"linkTo", link},
                         {"sort", sort},
                         {"startTime", now - 60},
                         {"endTime", now + 86400}});
  };
  return Json::Object({{"code", 200},
                       {"data", Json::Array({notice(1, 9, "New chapter", "The harbour is open. Good luck!", "1"),
                                             notice(2, 5, "999", "icon/trophy", "")})}});
}

}  // namespace

void MailLeg(Tour& tour) {
  tour.Visit("mail/empty", ViewName::Mail);
  tour.Visit("notice/empty", ViewName::Notice);
  // The replies must come after the two empty sights and before the windows are shown again.
  DB().PlayerMailProxy->ApplyReply(Mails(), false);
  DB().PlayerNoticeProxy->ApplyReply(Notices());
  PanelManager::Instance().GetWindow(ViewName::Mail)->Show();
  // Look and not Visit, since the list has to stay open for the mail that is opened from it.
  tour.Look("mail/list");
  GetWindow<MailWin>()->OpenMail(1);
  tour.Visit("mail/opened");
  PanelManager::Instance().GetWindow(ViewName::Notice)->Show();
  tour.Look("notice/text");
  // Moves from the notice with words to the one with a picture.
  tour.driver.Tap("RightButton");
  tour.Visit("notice/picture");
  tour.Visit("guide/get-stronger", ViewName::GetStrong);
  GetWindow<GetStrongGuideWin>()->ShowByFingerPos(Vec3(0));
  tour.Visit("guide/finger");
  GetWindow<GetRewardWin>()->ShowByData({{1001, 5000}, {1002, 50}, {60101, 3}});
  tour.Visit("rare/rewards");
  GetWindow<SkinRewardWin>()->ShowByData(UidOf(kSkin));
  tour.Visit("rare/look");
  GetWindow<NewVersionCompensationWin>()->ShowByBegin({NewVersionCompensationType::PerksChange});
  tour.Visit("rare/compensation");
}

}  // namespace kestrow::tour
