/*
 * Fetches notices, keeps those that are readable and inside their time window, and from them sets
 * the running activities and the popup limits. The reply is handled in a fixed order: clear the
 * activities, swap the list, register activities again, then look for unseen ids. Seen ids, the
 * popup count and the last popup time live in the key-value store, and an unseen id resets the
 * count and time. Readers get a filtered, sorted copy from GetNoticeDatas.
 */
#include "data/mail/player_notice_proxy.h"

#include <algorithm>

#include "base/text/text.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/util/date_time_util.h"
#include "core/windows/red_dot.h"
#include "data/activity/player_activity_proxy.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/save/player_kv_proxy.h"
#include "data/server/server_db.h"

namespace kestrow {
namespace {

using KVKey = PlayerKVProxy::KVKey;
using ServerMessage::ReadInt;

/// A title that makes a notice a picture.
constexpr std::string_view kPictureTitle = "999";

PlayerKVProxy& KV() { return *DB().PlayerKVProxy; }

std::optional<JumpType> ReadLink(const Json& value) {
  if (!value.IsString() && !value.IsNumber()) return std::nullopt;
  // An empty string means no jump, while a missing link or one outside the range up to Task
  // refuses the whole notice.
  if (value.IsString() && value.AsString().empty()) return JumpType::None;
  const std::optional<int> link = ReadInt(value);
  if (!link || *link < 0 || *link > static_cast<int>(JumpType::Task)) return std::nullopt;
  return static_cast<JumpType>(*link);
}

std::vector<int> SeenIds() {
  std::vector<int> ids;
  for (const std::string& piece : Split(KV().Get(KVKey::NoticeOverdueIds), '|', EmptyFields::Skip)) {
    // Zero doubles as the mark for text that is no number, so "12||x|7" gives 12 and 7.
    if (const int id = ParseOr(piece, 0); id != 0) ids.push_back(id);
  }
  return ids;
}

}  // namespace

KESTROW_PROXY(PlayerNoticeProxy);
KESTROW_RED_DOT(Notice, {EventName::EVENT_NOTICE_CHANGE},
                [] { return DB().PlayerNoticeProxy && DB().PlayerNoticeProxy->RedPoint(); });

const std::vector<std::string>& PlayerNoticeProxy::PictureList() {
  // Picture notices naming anything outside this list are refused by ReadNotice. It is static
  // because callers compare iterators from separate calls, which must belong to the same vector.
  static const std::vector<std::string> pictures = {"icon/gift", "icon/trophy", "icon/chest"};
  return pictures;
}

void PlayerNoticeProxy::Init() {
  Events().Register(EventName::EVENT_NOTICE_CHANGE, {this, &PlayerNoticeProxy::NoticeShow});
  Events().Register(EventName::EVENT_WILL_GO_TO_HALL_FROM_GAME, {this, &PlayerNoticeProxy::OnWillGoToHall});
  // Midnight fetches again as well, since time windows are tested only when a reply is read.
  Events().Register(EventName::EVENT_ZERO_REFRESH, {this, &PlayerNoticeProxy::OnWillGoToHall});
}

void PlayerNoticeProxy::Uninit() {
  Events().Unregister(EventName::EVENT_NOTICE_CHANGE, {this, &PlayerNoticeProxy::NoticeShow});
  Events().Unregister(EventName::EVENT_WILL_GO_TO_HALL_FROM_GAME, {this, &PlayerNoticeProxy::OnWillGoToHall});
  Events().Unregister(EventName::EVENT_ZERO_REFRESH, {this, &PlayerNoticeProxy::OnWillGoToHall});
}

void PlayerNoticeProxy::OnWillGoToHall() { GetNotice(false); }

// Once this is set, RedPoint answers false whatever notices are held.
void PlayerNoticeProxy::NoticeShow() { showSure = true; }

void PlayerNoticeProxy::GetNotice(bool, Action finish) {
  const auto onReply = [this, finish](const Json& reply) {
    ApplyReply(reply);
    finish();
  };
  ServerDB::Instance().SendGetNotices({this, onReply}, {this, [finish](ServerCode) { finish(); }});
}

void PlayerNoticeProxy::ApplyReply(const Json& reply) {
  const Json& data = reply["data"];
  // A failed or malformed reply stops before anything is cleared, so both the old notices and the
  // running activities stay.
  if (!ServerMessage::IsOk(reply) || !data.IsArray()) return;
  std::vector<NoticeItem> notices;
  for (const Json& entry : data.Items()) {
    if (std::optional<NoticeItem> notice = ReadNotice(entry)) notices.push_back(std::move(*notice));
  }
  // Clearing comes first because DoActivity only adds: an activity whose notice has gone would
  // otherwise keep running.
  if (PlayerActivityProxy* activities = DB().PlayerActivityProxy ? &*DB().PlayerActivityProxy : nullptr)
    activities->ClearRuningActivity();
  mNoticeDatas = std::move(notices);
  DoActivity();
  CheckIsNewNotice();
}

std::optional<NoticeItem> PlayerNoticeProxy::ReadNotice(const Json& entry) const {
  const std::optional<int> id = ReadInt(entry["id"]), sort = ReadInt(entry["sort"]);
  const std::optional<JumpType> link = ReadLink(entry["linkTo"]);
  const std::optional<double> start = ServerMessage::ReadTime(entry["startTime"]);
  const std::optional<double> end = ServerMessage::ReadTime(entry["endTime"]);
  const auto bodies = ServerMessage::ReadBodies(entry["messageBodyList"]);
  if (!id || !sort || !link || !start || !end || !bodies) return std::nullopt;

  NoticeItem notice{.Id = *id, .linkTo = *link, .sort = *sort, .startTime = *start, .endTime = *end};
  for (const ServerMessage::RawBody& body : *bodies) {
    // With the picture title, the content is the picture's path and is stored as the url as well;
    // other notices get an empty url.
    notice.Texts.Push(body.language, {body.title, body.content, body.title == kPictureTitle ? body.content : ""});
  }
  if (notice.IsPicture() && std::ranges::find(PictureList(), notice.url()) == PictureList().end()) return std::nullopt;
  const double now = DateTimeUtil::GetTimeNow();
  // Both ends are included: for a window of 100 to 200, times 100 and 200 pass and 201 does not. A
  // notice that expires later stays held until the next successful fetch.
  if (now < notice.startTime || now > notice.endTime) return std::nullopt;
  // The skin guide notice is left out once the bag holds its first reward.
  if (notice.url() == AppConst::SkinGuideNoticeImagePath &&
      DB().PlayerEquipProxy->IsBagHaveEquip(AppConst::SkinGuideRewards.front()))
    return std::nullopt;
  return notice;
}

std::vector<NoticeItem> PlayerNoticeProxy::GetNoticeDatas() const {
  if (!mNoticeDatas) return {};
  // The lock is checked on every call, so unlocking the activity reveals its held notices without
  // another fetch.
  const bool isActivityOpen = DB().PlayerGuideProxy->isUnlockGuideType(GuideType::Activity);
  std::vector<NoticeItem> shown;
  for (const NoticeItem& notice : *mNoticeDatas) {
    if (notice.linkTo != JumpType::ChunJie || isActivityOpen) shown.push_back(notice);
  }
  // Highest `sort` first; equal values keep the server's order.
  std::ranges::stable_sort(shown, std::ranges::greater{}, &NoticeItem::sort);
  return shown;
}

std::optional<int> PlayerNoticeProxy::FindNoticeByUrl(const std::string& url) const {
  // Searches the shown list, so a notice withheld by the activity lock is not found, and of
  // several matches the one with the highest `sort` wins.
  for (const NoticeItem& notice : GetNoticeDatas()) {
    if (notice.url() == url) return notice.Id;
  }
  return std::nullopt;
}

void PlayerNoticeProxy::RemoveNotice(int id) {
  if (!mNoticeDatas) return;
  const auto found = std::ranges::find(*mNoticeDatas, id, &NoticeItem::Id);
  if (found != mNoticeDatas->end()) mNoticeDatas->erase(found);
}

bool PlayerNoticeProxy::RedPoint() const {
  return IsReady() && !GetNoticeDatas().empty() && !showSure && IsCanPopupToday();
}

bool PlayerNoticeProxy::IsCanPopupToday() const {
  // Two limits apply together: a total count, which does not start over with a new day, and one
  // popup per local day. A stored time of 0 means none has been shown since the last reset.
  if (KV().GetInt(KVKey::NoticePopupCount) >= AppConst::NoticePopupMaxCnt) return false;
  const double last = KV().GetDouble(KVKey::NoticePopupTime);
  return last <= 0 || !DateTimeUtil::GetIsSameLocalDay(DateTimeUtil::GetUTCDateTime(last));
}

void PlayerNoticeProxy::AddTodayPopup() {
  KV().Set(KVKey::NoticePopupCount, std::to_string(KV().GetInt(KVKey::NoticePopupCount) + 1));
  // The "{}" format writes the shortest text that reads back as the same double.
  KV().Set(KVKey::NoticePopupTime, fmt::format("{}", DateTimeUtil::GetTimeNow()));
}

void PlayerNoticeProxy::DoActivity() {
  PlayerActivityProxy* activities = DB().PlayerActivityProxy ? &*DB().PlayerActivityProxy : nullptr;
  if (!activities || !mNoticeDatas) return;
  // Goes through the held list, not the shown one, so the activity is registered even while the
  // guide lock hides its notice.
  for (const NoticeItem& notice : *mNoticeDatas) {
    if (notice.linkTo == JumpType::ChunJie) activities->PushRunningActivity(ActivityType::ChunJie, notice.Id);
  }
}

// Needs mNoticeDatas to be set, as it reads it unchecked. With "4|7" stored and notices 7 and 9
// fetched, 9 is new: the store becomes "4|7|9" and both popup limits start over.
void PlayerNoticeProxy::CheckIsNewNotice() {
  std::vector<int> ids = SeenIds();
  bool isNew = false;
  for (const NoticeItem& notice : *mNoticeDatas) {
    if (std::ranges::find(ids, notice.Id) != ids.end()) continue;
    ids.push_back(notice.Id);
    isNew = true;
  }
  // Without a new id nothing is written, so repeated fetches do not reset the popup limits.
  if (!isNew) return;
  KV().Set(KVKey::NoticePopupCount, "0");
  KV().Set(KVKey::NoticePopupTime, "0");
  KV().Set(KVKey::NoticeOverdueIds, fmt::format("{}", fmt::join(ids, "|")));
}

}  // namespace kestrow
