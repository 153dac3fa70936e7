/*
 * Plays the game against a GameServer inside the test process and checks both ends: what the game
 * sends, and what it holds afterwards. ServerHolder owns the server and points the game's
 * configuration at it; Start puts a record on the device, launches the game and taps through to
 * the login. Serve checks the signature of a request, notes its operation and answers, and the
 * tests look at the same state through accessors that take the same lock. An odd reply or an
 * expired session has to be arranged before the request it is meant for. The last two tests need
 * no server and check the signed text and the merging of records directly.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <openssl/hmac.h>

#include <mutex>
#include <ranges>

#include "base/text/text.h"
#include "core/app_state.h"
#include "core/config/client_config.h"
#include "core/util/date_time_util.h"
#include "data/items/item_rules.h"
#include "data/save/client_data_manager.h"
#include "data/save/storage_util.h"
#include "data/server/encryption.h"
#include "data/server/server_data.h"
#include "data/server/server_db.h"
#include "engine/net/transfer.h"
#include "support/engine/loopback_server.h"
#include "support/game/override.h"
#include "support/game/phone_test.h"

namespace kestrow {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using Reply = LoopbackServer::Reply;

// 32 characters, the length that SignatureOf passes to HMAC, so the closing null is not part of
// the key.
constexpr char kKey[] = "0123456789abcdef0123456789abcdef";
constexpr uint32_t kUid = 4711;
// The same moment as the serverTime text in the LOGIN reply; change both together.
constexpr double kServerTime = 1800000000;

/// A game server with one player. It checks each signature with code of its own.
class GameServer {
 public:
  // The handler keeps a pointer to this object, so a GameServer must stay where it was
  // constructed.
  explicit GameServer(const std::string& certifiedHost) : mHttp(certifiedHost) {
    mHttp.On("/game", [this](const LoopbackServer::Request& request) { return Serve(request); });
  }

  std::string Url() const { return mHttp.Url("/game"); }
  std::string CertificateFile() const { return mHttp.CertificateFile(); }
  /// The next request gets this in place of the proper reply.
  void AnswerNextWith(Reply reply) {
    // Holds one reply only: a second call before the next request replaces the first.
    Locked([&] { mOverride = std::move(reply); });
  }
  void SetRecord(Json record) {
    Locked([&] { mRecord = std::move(record); });
  }
  Json Record() {
    return Locked([&] { return mRecord; });
  }
  Json LastData() {
    return Locked([&] { return mLastData; });
  }
  /// The operations since the last call, repeats in a row counted once.
  std::vector<std::string> TakeOps() {
    // Taking and emptying happen under one lock, so no operation is lost or reported twice. Only
    // neighbours are merged: UPLOAD, UPLOAD, LOGIN, UPLOAD becomes UPLOAD, LOGIN, UPLOAD.
    std::vector<std::string> ops = Locked([&] { return std::exchange(mOps, {}); });
    ops.erase(std::unique(ops.begin(), ops.end()), ops.end());
    return ops;
  }
  // Moves the count on without telling the game. If the game holds session-1, the count becomes 2,
  // its next request is answered with 205, and the LOGIN after that hands out session-3.
  void ExpireSession() {
    Locked([&] { ++mLogins; });
  }

 private:
  // Runs the work under the lock and returns its result by value, so callers such as Record get a
  // copy that later requests cannot change. The lock is not recursive: the work must not call
  // another accessor.
  template <class Work>
  auto Locked(Work work) -> decltype(work()) {
    const std::lock_guard guard(mLock);
    return work();
  }

  // Writes a value as the text to be signed. Members are sorted by name and array items by their
  // own text, both through the multimap, which also keeps equal items. The mails 7 and 12 come out
  // as mailId=12&mailId=7, because the text with "1" sorts before the one with "7".
  static std::string Flatten(const Json& value) {
    std::multimap<std::string, std::string> pieces;
    if (value.IsObject()) {
      for (const auto& [name, member] : value.Members()) pieces.emplace(name, name + "=" + Flatten(member));
    } else if (value.IsArray()) {
      for (const Json& item : value.Items()) pieces.emplace(item.ToText(), Flatten(item));
    } else {
      // Strings go in without quotes or escapes; numbers, booleans and null go in as their JSON
      // spelling.
      return value.IsString() ? value.AsString() : value.Dump();
    }
    return Join(pieces | std::views::values, "&");
  }

  // HMAC-SHA1 over action, data and timestamp in that fixed order. The 20 bytes become 40
  // lowercase hex digits, since the format applies to each byte and keeps leading zeros.
  static std::string SignatureOf(const Json& envelope) {
    const std::string text = fmt::format("action={}&data={}&timestamp={}", envelope["op"].AsString(),
                                         Flatten(envelope["data"]), envelope["timestamp"].AsString());
    unsigned char mac[20];
    HMAC(EVP_sha1(), kKey, 32, reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac, nullptr);
    return fmt::format("{:02x}", fmt::join(mac, ""));
  }

  Reply Serve(const LoopbackServer::Request& request) {
    // Held for the whole request, which also keeps the reference op valid: no other request can
    // grow mOps meanwhile.
    const std::lock_guard guard(mLock);
    const Json envelope = Json::Parse(request.body);
    EXPECT_EQ(request.contentType, "application/json");
    EXPECT_EQ(envelope["signature"].ToText(), SignatureOf(envelope));
    const std::string& op = mOps.emplace_back(envelope["op"].AsString());
    mLastData = envelope["data"];
    // Comes after the request is checked and noted, but before any state changes. An overridden
    // LOGIN therefore starts no new session, and an overridden UPLOAD leaves the record as it was.
    if (mOverride) return *std::exchange(mOverride, std::nullopt);

    // A copy, so that the token and the other login fields stay out of the stored record. For
    // CREATE and UPLOAD it is taken before the new values are written, so their reply shows the
    // record as it was before.
    Json data = mRecord;
    if (op == "LOGIN") {
      data.Set("Uid", kUid);
      data.Set("token", fmt::format("session-{}", ++mLogins));
      data.Set("serverTime", "1800000000.0");
      data.Set("openidArr", Json::Array());
    } else if (mLastData["session"].ToText() != fmt::format("session-{}", mLogins)) {
      // The code is text here but a number in the normal reply, so the game has to accept both
      // forms.
      return {R"({"code": "205"})"};
    } else if (op == "CREATE" || op == "UPLOAD") {
      // Overwrites the fields that were sent and keeps the others, so an upload may carry only
      // part of a record.
      for (const auto& [name, value] : mLastData.Members()) mRecord.Set(name, value);
    }
    return {Json::Object({{"code", 200}, {"msg", "ok"}, {"data", data}}).Dump()};
  }

  std::mutex mLock;
  Json mRecord = Json::Object();
  Json mLastData;
  std::vector<std::string> mOps;
  std::optional<Reply> mOverride;
  int mLogins = 0;
  // Declared last, so it is constructed after the state that its handler uses and destroyed before
  // it.
  LoopbackServer mHttp;
};

/// Comes first among the bases, so that the server still hears the game quit.
struct ServerHolder {
  // Must stay ahead of mUrl, whose initializer asks it for its address.
  GameServer mServer;
  Override<bool> mStandalone{ClientConfig::IsStandalone, false};
  Override<std::string> mKey{ClientConfig::SigningKey, kKey};
  Override<std::string> mUrl{ServerDef::CurServerItem().ServerURL, mServer.Url()};
};

class ServerTest : protected ServerHolder, public PhoneTest {
 protected:
  // The GameServer is built directly in its place in ServerHolder, without a move. The handler's
  // pointer and the mutex depend on that.
  explicit ServerTest(const std::string& certifiedHost = {}) : ServerHolder{GameServer(certifiedHost)} {}

  /// The record on the device is made as the arguments say.
  void Start(uint32_t uid, uint32_t level, const std::string& gold) {
    // Must be set before Launch. The record is saved and the manager cleared, so that the game has
    // to get it from storage as it would on a real start. The arguments are captured by value, as
    // the function runs later.
    mOptions.prepare = [=] {
      ClientDataManager::Instance().CreateClientData();
      PlayerRecord() = RecordOf(uid, level, gold);
      ClientDataManager::Instance().SaveClientData();
      ClientDataManager::Instance().Clear();
    };
    Launch();
    // Awaiting the requests ahead of each frame ties replies to frames and not to the speed of the
    // network, which is why waits as short as 0.1 seconds are enough in the tests.
    Drive().AroundFrame = [](const std::function<void()>& frame) {
      AwaitHttp();
      frame();
    };
    Drive().Wait(6);
    // Tapped only where it is shown, since Start also runs several times within one test.
    if (Drive().IsShown("PrivacyDialog")) Drive().Tap("ButtonYes");
    Drive().Tap("StartButton");
    Drive().Wait(4);
  }

  // Also builds the server's side in the login cases, so that the two records differ only in the
  // arguments.
  static PlayerSimpleData RecordOf(uint32_t uid, uint32_t level, const std::string& gold) {
    PlayerSimpleData record;
    record.Uid = uid;
    record.CharLevel = level;
    record.GoldStr = gold;
    record.KV = R"({"ICTS": "1"})";
    record.IsJumpGuide = true;
    return record;
  }

  static bool IsInGame() { return AppState::Instance().IsInitComplete; }
};

// Names a host for the server's certificate, so that the game has a certificate to judge.
class SecureServerTest : public ServerTest {
 protected:
  SecureServerTest() : ServerTest("localhost") {}
};

// The first start fails on the certificate before any operation reaches the server. Once the
// server's own certificate file is set as the authority, a retry gets in, and quitting uploads 77
// + 3 = 80 gold.
TEST_F(SecureServerTest, OnlyAServerWithATrustedCertificateHearsOfThePlayer) {
  Start(kUid, 3, "77");
  EXPECT_FALSE(IsInGame());
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("certificate")));
  EXPECT_THAT(mServer.TakeOps(), IsEmpty());

  const Override trust(Transfer::AuthoritiesFile, mServer.CertificateFile());
  Run("tap TipButton\nwait 4");
  ASSERT_TRUE(IsInGame());
  LogicUtil::AddItem(AppConst::GoldId, 3, "test");
  Drive().Quit();
  // Unordered, as the test does not depend on the sequence of the requests that a start sends.
  EXPECT_THAT(mServer.TakeOps(),
              UnorderedElementsAre("LOGIN", "CREATE", "GET_Announcement", "GET_MAIL_DATA", "UPLOAD"));
  EXPECT_EQ(mServer.Record()["GoldStr"].ToText(), "80");
}

TEST_F(ServerTest, EachRequestCarriesItsFieldsAndIsAnswered) {
  Start(kUid, 1, "77");
  // Drops the operations of the start, so that expectSent finds exactly one operation each time.
  mServer.TakeOps();
  ServerDB& server = ServerDB::Instance();
  int replies = 0;
  const auto count = [&replies](const Json&) { ++replies; };
  const auto expectSent = [this](const std::string& op, const std::string& fields) {
    Drive().Wait(0.1f);
    EXPECT_THAT(mServer.TakeOps(), ElementsAre(op));
    // Compares the start of the dumped text, which fixes the order of the fields too: Uid first,
    // then the operation's own, then the token.
    EXPECT_THAT(mServer.LastData().Dump(), ::testing::StartsWith(R"({"Uid":4711,)" + fields + R"(,"token":)"));
  };
  server.SendGetMailData(count, {});
  expectSent("GET_MAIL_DATA", R"("CharLevel":1)");
  server.SendGetNotices(count, {});
  expectSent("GET_Announcement", R"("CharLevel":1)");
  server.SendReadSingleMail(7, count, {});
  expectSent("MAIL_STATUS", R"("CharLevel":1,"mails":[{"mailId":7,"mailStatus":1}])");
  // The content holds the separators of the signed text. It must be signed and sent unescaped, or
  // the signature check in Serve fails.
  server.SendFeedback("5", "a&b=c", count, {});
  expectSent("FEEDBACK", R"("CharLevel":1,"score":"5","content":"a&b=c")");
  server.SendBind("2|ada", count, {});
  expectSent("BIND", R"("openId":"2|ada")");
  EXPECT_EQ(replies, 5);
}

// The record made without a server takes over the server's Uid and keeps its gold. From then on
// the server's copy is followed from 77 to 80 after a spell in the background, and to 85 after
// quitting.
TEST_F(ServerTest, AStandaloneRecordIsAdoptedAndKeptUpToDate) {
  Start(AppConst::StandaloneUid, 1, "77");
  ASSERT_TRUE(IsInGame());
  EXPECT_THAT(mServer.TakeOps(), UnorderedElementsAre("LOGIN", "CREATE", "GET_Announcement", "GET_MAIL_DATA"));
  EXPECT_EQ(PlayerRecord().Uid, kUid);
  EXPECT_EQ(mServer.Record()["GoldStr"].ToText(), "77");
  EXPECT_NEAR(DateTimeUtil::GetTimeNow(), kServerTime, 5);

  LogicUtil::AddItem(AppConst::GoldId, 3, "test");
  Run("away 5\nwait 0.1");
  EXPECT_EQ(mServer.Record()["GoldStr"].ToText(), "80");

  mServer.ExpireSession();
  mServer.TakeOps();
  // This upload meets the expired session and brings on the new login. The list of operations
  // below shows that it is not sent again between that login and the mail request.
  ServerDB::Instance().SendCharName("Ada");
  Drive().Wait(0.1f);
  Json reply;
  ServerDB::Instance().SendMailStatus({{12, MailStatus::Read}, {7, MailStatus::Delete}},
                                      [&](const Json& answer) { reply = answer; }, {});
  Drive().Wait(0.1f);
  EXPECT_THAT(mServer.TakeOps(), ElementsAre("UPLOAD", "LOGIN", "MAIL_STATUS"));
  EXPECT_EQ(reply["code"].ToText(), "200") << "the new session is used";

  LogicUtil::AddItem(AppConst::GoldId, 5, "test");
  Drive().Quit();
  EXPECT_EQ(mServer.Record()["GoldStr"].ToText(), "85");
}

// The device always holds 100 gold and the server 200, so the gold tells whose record won. The
// device wins only with the same Uid, a level at least as high and isDataOk "true". With another
// player's record and no server record, play begins at 0.
TEST_F(ServerTest, TheLoginSettlesWhichRecordIsPlayed) {
  struct Case {
    const char* what;
    uint32_t localUid, localLevel;
    /// 0 for no record.
    uint32_t serverLevel;
    const char* isDataOk;
    const char* gold;
  };
  const Case cases[] = {
      {"the device is ahead", kUid, 7, 5, "true", "100"},
      {"they are level", kUid, 5, 5, "true", "100"},
      {"the server is ahead", kUid, 7, 9, "true", "200"},
      {"the server insists", kUid, 7, 5, "false", "200"},
      {"another player's device", 99, 7, 5, "true", "200"},
      {"another player's, and a new account", 99, 7, 0, "true", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Launching before SetRecord keeps an upload from the previous case's game from landing on the
    // record set below. Start then launches again with the device's record in place.
    Launch();
    Json record = ToJson(RecordOf(kUid, c.serverLevel, "200"));
    record.Set("isDataOk", c.isDataOk);
    mServer.SetRecord(c.serverLevel > 0 ? record : Json::Object());
    Start(c.localUid, c.localLevel, "100");
    EXPECT_EQ(PlayerRecord().GoldStr, c.gold);
    EXPECT_EQ(PlayerRecord().Uid, kUid);
    // The winner has to reach the server as well, also where the device's record replaced the
    // server's.
    EXPECT_EQ(mServer.Record()["GoldStr"].ToText(), c.gold);
  }
}

TEST_F(ServerTest, NoBadLoginHangsTheStartOrTouchesTheRecordAndRetryGetsIn) {
  // Failures at each depth: the HTTP status, a refusal, text that is not JSON, JSON that is no
  // object, a missing code or missing data, and fields of a wrong type or range. The last has a
  // good CharLevel next to a bad Gem, so a reply applied only in part would show.
  const Reply replies[] = {
      {"down", 503},
      {R"({"code": 206, "msg": "maintenance"})"},
      {"<html>"},
      {"[200]"},
      {R"({"data": {"Uid": 1}})"},
      {R"({"code": 200})"},
      {R"({"code": 200, "data": {"Uid": "someone", "token": "session-x"}})"},
      {R"({"code": 200, "data": {"Uid": 1, "serverTime": 1e300}})"},
      {R"({"code": 200, "data": {"Uid": 1, "CharLevel": null}})"},
      {R"({"code": 200, "data": {"Uid": 1, "CharLevel": 9, "Gem": [1]}})"},
  };
  mServer.AnswerNextWith(replies[0]);
  Start(kUid, 3, "77");
  // A login carries no session, as there is none yet.
  EXPECT_TRUE(mServer.LastData().At("session").IsNull());
  // Taken after the first failed login and compared after each further one, so any write by a bad
  // reply is noticed.
  const std::string saved = StorageUtil::Load(ClientDataManager::kFileName).value();
  for (const Reply& reply : replies) {
    mServer.AnswerNextWith(reply);
    Run("tap TipButton\nwait 0.2");
    ASSERT_FALSE(IsInGame()) << reply.body;
    EXPECT_EQ(StorageUtil::Load(ClientDataManager::kFileName), saved);
  }
  // One of the replies carries the token "session-x". No error may repeat it, even though the
  // reply itself is refused.
  EXPECT_THAT(TakeErrors(), ::testing::AllOf(Contains(HasSubstr("login error: HttpError")),
                                             ::testing::Each(::testing::Not(HasSubstr("session-")))));
  mServer.AnswerNextWith(replies[1]);
  Run("tap TipButton2\nwait 2");
  EXPECT_EQ(ServerDB::Instance().LoginState(), ServerDB::SenderLoginState::ServerMaintain);
  // The queued reply was used up by the tap before, so this login gets the normal answer.
  Run("tap TipButton\nwait 4");
  ASSERT_TRUE(IsInGame());
  EXPECT_EQ(PlayerRecord().GoldStr, "77");
}

TEST_F(ServerTest, ABindingAndFeedbackAreAnsweredInAToast) {
  // Set before Start, so that the game already launches under this channel.
  const Override channel(ClientConfig::Channel, ChannelType::TesmoCatappult);
  Start(kUid, 3, "0");
  Run("tap GuestBtn\nuntil HallWin 5\nwait 1");
  Open(ViewName::RoleInfo);
  const auto bind = [this] {
    Run("wait 1.5\ntap BindAccountRight\ntap FBBtn");
    return Toast();
  };
  // Meant for the first BIND, so nothing else may be sent before it. The second BIND gets the
  // normal reply, after which the button to bind is gone.
  mServer.AnswerNextWith({R"({"code": 301})"});
  EXPECT_EQ(bind(), "That account is already linked");
  EXPECT_EQ(bind(), "Account linked");
  EXPECT_EQ(mServer.LastData()["Uid"].AsInt64(), kUid);
  EXPECT_THAT(mServer.LastData()["openId"].ToText(), ::testing::StartsWith("fb|"));
  EXPECT_FALSE(Drive().FindTouchable("BindAccountRight"));

  Open(ViewName::FeedBack);
  Run("wait 1.5\ntap Star5\ntap CommentText\ntype More maps\ntap SendButton");
  EXPECT_EQ(Toast(), "Thanks for your feedback!");
  // The score travels as text; a number 5 would not be equal.
  EXPECT_EQ(mServer.LastData()["score"], Json("5"));
  EXPECT_EQ(mServer.LastData()["content"], Json("More maps"));
}

TEST_F(ServerTest, AStandaloneBuildSendsNothing) {
  // Covers the false that ServerHolder sets for the other tests. The request is refused through
  // the error callback, once and at once, and quitting uploads nothing either.
  const Override standalone(ClientConfig::IsStandalone, true);
  Start(AppConst::StandaloneUid, 1, "0");
  std::vector<ServerCode> refusals;
  ServerDB::Instance().SendGetNotices({}, [&](ServerCode code) { refusals.push_back(code); });
  EXPECT_THAT(refusals, ElementsAre(ServerCode::LoginFail));
  Drive().Quit();
  EXPECT_THAT(mServer.TakeOps(), IsEmpty());
}

// Null sorts as if it were empty, ahead of "10", yet is written as null. Exponents are written
// out, while 2.50 keeps its zero. The last case fixes the order as that of UTF-16 units: U+1F600
// begins with D83D and so precedes FF5E, whereas UTF-8 bytes would put it second.
TEST(ServerProtocolTest, TheCanonicalTextSortsByTextAndSpellsNumbersPlainly) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"mails": [{"mailId": 7}, {"mailId": 12}], "Uid": 1, "session": "", "token": null})",
       "Uid=1&mails=mailId=12&mailId=7&session=&token=null"},
      {"[9, 10, true, null, 2.50]", "null&10&2.50&9&true"},
      {"[1.5E+3, -2.5e-3, 1.25e1]", "-0.0025&12.5&1500"},
      {R"({"\uff5e": 1, "\ud83d\ude00": 2})", "\U0001F600=2&\uFF5E=1"},
  };
  for (const auto& [json, text] : cases) EXPECT_EQ(Encryption::GenParamStr(Json::Parse(json)), text);
}

// The level stays at the server's 12 against 9, TotalGem rises from 1 to 5, and gold falls to the
// client's 80. StuffDicStr, which the client lacks, is cleared, not kept from the server.
TEST(ServerProtocolTest, AMergeTakesTheClientsValuesButForThoseThatOnlyGrowOrAreTheServers) {
  ServerData server = ServerData::LoadFromServer(Json::Parse(
      R"({"Uid": 1, "openidArr": [], "CharLevel": 12, "TotalGem": 1, "GoldStr": "100", "StuffDicStr": "1,2", "VipExpiry": 500})"));
  auto client =
      FromJson<PlayerSimpleData>(Json::Parse(R"({"CharLevel": 9, "TotalGem": 5, "GoldStr": "80", "VipExpiry": 900})"));
  server.Merge(client);
  const PlayerSimpleData& merged = *server.SimpleData;
  EXPECT_EQ(std::tie(merged.CharLevel, merged.TotalGem, merged.GoldStr, merged.VipExpiry),
            std::tuple(12u, 5u, "80", 500));
  EXPECT_FALSE(merged.StuffDicStr);
  // Merge also writes to its argument: the client's VipExpiry becomes the server's 500, while its
  // CharLevel stays 9.
  EXPECT_EQ(std::tie(client.CharLevel, client.VipExpiry), std::tuple(9u, 500));
}

}  // namespace
}  // namespace kestrow
