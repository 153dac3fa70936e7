/*
 * Plays the game against a loopback server to check how mails and board notices are fetched,
 * listed, claimed and shown. A test sets the reply for an operation, then Start saves a player's
 * record, launches the game and taps through to the login. From there the test drives the windows
 * and compares the proxies, the saved file and the logged errors with what the replies should lead
 * to. The replies and the list of received operations are shared between the test and the request
 * handler under one lock.
 */
#include <gmock/gmock.h>

#include "core/app_state.h"
#include "core/config/client_config.h"
#include "core/util/date_time_util.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/items/player_base_proxy.h"
#include "data/mail/player_mail_proxy.h"
#include "data/mail/player_notice_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/save/storage_util.h"
#include "data/server/server_db.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "support/engine/loopback_server.h"
#include "support/game/override.h"
#include "support/game/phone_test.h"
#include "ui/mail/mail_win.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Reply = LoopbackServer::Reply;

// The same instant as the serverTime of the LOGIN reply, so times written relative to it are past
// or future by the server's clock too.
constexpr double kNow = 1800000000;

// The list is dumped and wrapped again, so messageBodyList reaches the game as a JSON text inside
// the JSON and has to be parsed a second time.
Json Bodies(const std::string& title, const std::string& content = "text") {
  return Json(Json::Array({Json::Object({{"languageId", 2}, {"title", title}, {"content", content}})}).Dump());
}

// The items are the text of a JSON list, which lets a test send amounts that do not fit a double,
// such as 1e400.
Json MailOf(int id, int status, const std::string& items, const std::string& title = "Hello") {
  return Json::Object(
      {{"id", id}, {"status", status}, {"ctime", kNow - 60}, {"messageBodyList", Bodies(title)}, {"itemList", items}});
}

// The notice is current at kNow: it began 60 seconds before and ends 86400 seconds, one day,
// after.
Json NoticeOf(int id, int sort, const std::string& title, const std::string& content, const std::string& link = "") {
  return Json::Object({{"id", id},
                       {"messageBodyList", Bodies(title, content)},
                       {"linkTo", link},
                       {"sort", sort},
                       {"startTime", kNow - 60},
                       {"endTime", kNow + 86400}});
}

std::string Answer(Json data) { return Json::Object({{"code", 200}, {"data", std::move(data)}}).Dump(); }

/// A game server that answers each operation with what the test has set for it, and agrees to every status change.
class MailServer {
 public:
  MailServer() {
    mHttp.On("/game", [this](const LoopbackServer::Request& request) {
      const Json envelope = Json::Parse(request.body);
      const std::string op = envelope["op"].AsString();
      const std::lock_guard guard(mLock);
      // Noted before a reply is chosen, so Count also sees operations without a set reply and
      // requests whose reply is held back.
      mOps.push_back(op);
      if (op == "LOGIN") {
        // Answered before mReplies is looked at, so Set has no effect on LOGIN. The Uid equals the
        // one in the record that Start saves.
        return Reply{Json::Object({{"code", 200},
                                   {"data", Json::Object({{"Uid", 4711},
                                                          {"token", "session-1"},
                                                          {"serverTime", "1800000000.0"},
                                                          {"openidArr", Json::Array()}})}})
                         .Dump()};
      }
      const auto found = mReplies.find(op);
      // An operation without a set reply gets a bare success, which is how status changes are
      // agreed to.
      return found == mReplies.end() ? Reply{R"({"code": 200, "data": {}})"} : found->second;
    });
  }

  // A set reply is not used up: it answers the operation until the next Set, whatever the game has
  // changed in between.
  void Set(const std::string& op, Reply reply) {
    const std::lock_guard guard(mLock);
    mReplies[op] = std::move(reply);
  }
  int Count(const std::string& op) {
    const std::lock_guard guard(mLock);
    return static_cast<int>(std::ranges::count(mOps, op));
  }
  std::string Url() const { return mHttp.Url("/game"); }
  void Release() { mHttp.Release(); }
  const LoopbackServer& Http() const { return mHttp; }

 private:
  std::mutex mLock;
  std::map<std::string, Reply> mReplies;
  std::vector<std::string> mOps;
  // Declared last and so destroyed first, while the lock and the containers that its handler uses
  // still exist.
  LoopbackServer mHttp;
};

// The members are made in this order because the address that mUrl puts in place comes from the
// running mServer.
struct MailServerHolder {
  MailServer mServer;
  Override<bool> mStandalone{ClientConfig::IsStandalone, false};
  Override<std::string> mUrl{ServerDef::CurServerItem().ServerURL, mServer.Url()};
};

// The holder is the first base, so the server and the overrides are there before PhoneTest is
// constructed and outlive its destruction.
class MailTest : protected MailServerHolder, public PhoneTest {
 protected:
  /// Each frame waits for the replies; without awaiting them, it waits only until the server holds one back, so that
  /// the game's clock runs on from the moment the held request arrived, however slow the machine.
  void Start(bool isAwaitingReplies = true) {
    // Fills a record, saves it and clears the manager, so that the game finds the player in the
    // file and not in memory. Gold starts at 0, which the amounts checked in the tests rely on.
    mOptions.prepare = [] {
      ClientDataManager::Instance().CreateClientData();
      PlayerRecord().Uid = 4711;
      PlayerRecord().CharLevel = 3;
      PlayerRecord().GoldStr = "0";
      PlayerRecord().KV = R"({"ICTS": "1"})";
      PlayerRecord().IsJumpGuide = true;
      ClientDataManager::Instance().SaveClientData();
      ClientDataManager::Instance().Clear();
    };
    Launch();
    // Set before the first Wait, so the frames below already go through it. The wrapper has to
    // call the frame itself, or the game would stand still.
    Drive().AroundFrame = [this, isAwaitingReplies](const std::function<void()>& frame) {
      isAwaitingReplies ? AwaitHttp() : AwaitHttp(mServer.Http());
      frame();
    };
    Drive().Wait(6);
    if (Drive().IsShown("PrivacyDialog")) Drive().Tap("ButtonYes");
    Drive().Tap("StartButton");
  }

  static PlayerMailProxy& Mails() { return *DB().PlayerMailProxy; }
  // Answers the ids in the proxy's own order. A list that was never made and an empty one both
  // give an empty result.
  static std::vector<int> MailIds() {
    std::vector<int> ids;
    if (const auto* mails = Mails().GetMailDatas()) {
      for (const MailItem& mail : *mails) ids.push_back(mail.Id);
    }
    return ids;
  }
};

TEST_F(MailTest, MailsAreFetchedAfterTheNoticesTakenOnceAndStillThereAfterAKill) {
  // Mail 3 is the deleted one and mail 4 carries the unknown item 5 beside a known one, which
  // drops the whole mail. Mail 5 comes with no items and a marked title, from which the game makes
  // the VIP mail with two. The mails left are listed by status 0, 1, 2, hence 1, 5, 2.
  mServer.Set(
      "GET_MAIL_DATA",
      {Answer(Json::Array({MailOf(1, 0, R"([{"itemCode":1001,"itemNum":100}])"), MailOf(2, 2, "[]"), MailOf(3, 3, "[]"),
                           MailOf(4, 0, R"([{"itemCode":1001,"itemNum":1},{"itemCode":5,"itemNum":1}])"),
                           MailOf(5, 1, "[]", "#2 gift")}))});
  mServer.Set("GET_Announcement", {Answer(Json::Array({NoticeOf(7, 5, "News", "<b>bold</b>")}))});
  Start();
  Drive().Until("HallWin", 10);
  EXPECT_EQ(mServer.Count("GET_Announcement"), 1);
  ASSERT_TRUE(Mails().IsReady());
  // A deleted mail and one with an unknown item are left out; the VIP mail is made here, gold then diamonds.
  EXPECT_THAT(MailIds(), ElementsAre(1, 5, 2));
  EXPECT_EQ(Mails().GetMail(5)->Adjunct.size(), 2u);
  EXPECT_EQ(Mails().GetMail(5)->Title(), "VIP daily gift");
  EXPECT_TRUE(Mails().IsNeedLook());
  EXPECT_TRUE(DB().PlayerNoticeProxy->RedPoint());

  Open(ViewName::Mail);
  // Opening a mail is enough to mark it as read; the reward needs the tap on the button.
  GetWindow<MailWin>()->OpenMail(1);
  Drive().Wait(0.5f);
  EXPECT_EQ(Mails().GetMail(1)->Status, MailStatus::Read);
  Drive().Tap("GetButton");
  Drive().Wait(1);
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), Decimal(100));
  EXPECT_EQ(Mails().GetMail(1)->Status, MailStatus::GetReward);
  // Saved at once: a kill now loses nothing.
  EXPECT_THAT(StorageUtil::Load(ClientDataManager::kFileName).value_or(""),
              ::testing::HasSubstr(R"("GoldStr": "100")"));

  // A server that forgot the claim lists the mail as unread again: taking it again pays nothing more.
  Mails().RequestMailData(false);
  Drive().Wait(0.5f);
  // The server still sends its first reply with status 0, so the claim is undone in the list. The
  // gold staying at 100 shows that the payment does not hang on the listed status alone.
  EXPECT_EQ(Mails().GetMail(1)->Status, MailStatus::New);
  Mails().ChangeMailStatus({1}, {MailStatus::GetReward});
  Drive().Wait(0.5f);
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), Decimal(100));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(MailTest, BadRepliesNeitherCrashNorLogAndKeepWhatCanBeRead) {
  const std::string good = Answer(Json::Array({MailOf(1, 0, "[]")}));
  mServer.Set("GET_MAIL_DATA", {good});
  Start();
  Drive().Until("HallWin", 10);
  ASSERT_THAT(MailIds(), ElementsAre(1));

  struct Case {
    const char* what;
    std::string body;
    // The ids expected after the reply. A list of 1 means that the reply was refused and the
    // earlier mails were kept; anything else means that it replaced them.
    std::vector<int> listed;
  };
  // As large as a reply may be.
  const std::string huge((16 << 20) - 64, ' ');
  // The padded reply is 16777152 spaces and 25 other characters, 39 bytes below 16 MB. In the
  // lists with bad entries just the bad ones go: a sound mail beside them stays, and so does a
  // negative amount, while 1e400 and a text as amount drop their mails.
  const Case cases[] = {
      {"broken JSON", R"({"code": 200, "data": [)", {1}},
      {"no code", R"({"data": []})", {1}},
      {"a refusal", R"({"code": 500, "data": []})", {1}},
      {"data that is no list", R"({"code": 200, "data": {"id": 2}})", {1}},
      {"16 MB of nothing", R"({"code": 200, "data": )" + huge + "[]}", {}},
      {"fields of the wrong kind",
       Answer(Json::Array(
           {Json::Object({{"id", "x"}}), Json::Object({{"id", 2}, {"status", Json::Array()}}), MailOf(3, 0, "[]")})),
       {3}},
      {"no body, and a time no clock can hold",
       Answer(Json::Array(
           {Json::Object({{"id", 4}, {"status", 0}, {"ctime", 1}, {"itemList", "[]"}}),
            Json::Object(
                {{"id", 5}, {"status", 0}, {"ctime", 1e300}, {"messageBodyList", Bodies("a")}, {"itemList", "[]"}}),
            MailOf(6, 0, "[]")})),
       {6}},
      {"negative and huge amounts",
       Answer(Json::Array({MailOf(7, 0, R"([{"itemCode":1001,"itemNum":-5}])"),
                           MailOf(8, 0, R"([{"itemCode":1001,"itemNum":1e400}])"),
                           MailOf(9, 0, R"([{"itemCode":1001,"itemNum":"lots"}])")})),
       {7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Going back to the good list first makes the cases independent: an expected 1 then shows that
    // this bad reply left the list alone.
    mServer.Set("GET_MAIL_DATA", {good});
    Mails().RequestMailData(false);
    Drive().Wait(0.2f);
    mServer.Set("GET_MAIL_DATA", {c.body});
    Mails().RequestMailData(false);
    Drive().Wait(0.2f);
    EXPECT_EQ(MailIds(), c.listed);
    EXPECT_THAT(TakeErrors(), IsEmpty());
  }
  // Taking a negative amount pays nothing.
  Mails().ChangeMailStatus({7}, {MailStatus::GetReward});
  Drive().Wait(0.5f);
  // Mail 7 can be claimed here because the case that lists it is the last one.
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), Decimal(0));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(MailTest, TheBoardPagesShowsMarkupAsTextDropsAPictureItDoesNotListAndFollowsALink) {
  // Sorted from high to low, notice 2 comes before notice 1. Notice 3 names a picture that is not
  // listed, notice 4 is the festival's, and notice 5 has no body and a text where its sort should
  // be a number.
  mServer.Set("GET_Announcement",
              {Answer(Json::Array({NoticeOf(1, 5, "Plain", "<color=#ff0000>red</color>", "7"),
                                   NoticeOf(2, 9, "999", "icon/trophy"), NoticeOf(3, 7, "999", "image/elsewhere"),
                                   NoticeOf(4, 8, "Festival", "Come and play", "6"),
                                   Json::Object({{"id", 5}, {"sort", "high"}})}))});
  Start();
  Drive().Until("HallWin", 10);
  const std::vector<NoticeItem> shown = DB().PlayerNoticeProxy->GetNoticeDatas();
  // The festival's notice stays off the board while the events are locked, but starts the festival all the same.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Id, 2);
  EXPECT_EQ(shown[1].Id, 1);
  EXPECT_NE(DB().PlayerKVProxy->Get(PlayerKVProxy::KVKey::ChunjieActivityTodayRewards), "");

  Open(ViewName::Notice);
  EXPECT_FALSE(Drive().FindTouchable("LeftButton"));
  const Ref<UiRect> strip = UiSystem::FindVisible("NoticeItemGroup").at(0)->GetComponent<UiRect>();
  // One page is as wide as the first child plus the gap, so the second page is shown when the
  // strip stands at minus one step.
  const float step =
      strip->GetNode()->Child(0)->GetComponent<UiRect>()->Size().x + strip->GetComponent<LayoutGroup>()->Gap().x;
  Drive().Tap("RightButton");
  Drive().Wait(0.3f);
  // After 0.3 seconds the strip must be on its way, and after 1 second in all exactly in place.
  EXPECT_LT(strip->AnchoredPosition().x, 0) << "the pages slide";
  EXPECT_GT(strip->AnchoredPosition().x, -step);
  Drive().Wait(0.7f);
  EXPECT_FLOAT_EQ(strip->AnchoredPosition().x, -step);
  EXPECT_EQ(TextOf("m_Content"), "<color=#ff0000>red</color>");
  EXPECT_FALSE(Drive().FindTouchable("RightButton"));
  // The link of notice 1 is "7", which leads to the mail window.
  Drive().Tap("m_LinkTo");
  Drive().Until("MailWin", 2);
  EXPECT_FALSE(DB().PlayerNoticeProxy->RedPoint()) << "opened in this run";
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(MailTest, AServerThatNeverAnswersDelaysTheStartByThreeSecondsAtMost) {
  mServer.Set("GET_Announcement", {.body = Answer(Json::Array()), .isHeld = true});
  // Waiting for replies would never end here, as the one for the notices is held.
  Start(false);
  // Goes frame by frame to catch the moment the request arrives; 3000 frames are 50 seconds of
  // game time, after which the next line fails the test.
  for (int frame = 0; frame < 3000 && mServer.Count("GET_Announcement") == 0; ++frame) Drive().Wait(1.f / 60);
  ASSERT_EQ(mServer.Count("GET_Announcement"), 1);
  // The limit has to fall between 2.8 and 3.2 seconds after the request.
  Drive().Wait(2.8f);
  EXPECT_FALSE(DB().IsInitComplete);
  Drive().Wait(0.4f);
  EXPECT_TRUE(DB().IsInitComplete);
  EXPECT_FALSE(DB().PlayerNoticeProxy->IsReady());
  mServer.Release();
}

}  // namespace
}  // namespace kestrow
