/*
 * Logs in to the game server, decides which copy of the player record holds, and sends the
 * requests that follow. Load keeps the login's answer in mServerData, and once the resources are
 * loaded JudgeServerData settles it against the local record, a single time until the next Uninit.
 * Requests go out through Send, which refuses anything but a login until one has succeeded.
 * mLoginAttempt ties a reply to the login that asked for it, so a superseded login changes
 * nothing.
 */
#include "data/server/server_db.h"

#include "base/seam.h"
#include "core/analytics/statistics_tools.h"
#include "core/events/event_manager.h"
#include "core/log.h"
#include "core/util/date_time_util.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "data/server/server_data.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

// Codes are compared as text because a reply may carry them as numbers or as strings.
constexpr std::string_view kCodeOk = "200";
constexpr std::string_view kCodeSessionExpired = "205";
constexpr std::string_view kCodeMaintain = "206";

void ReplaceLocalRecord(const PlayerSimpleData& record) {
  ClientDataManager::Instance().SimpleData = record;
  ClientDataManager::Instance().SaveClientData();
}

void ReportRegistration() {
  StatisticsTools::TriggerRegister();
  StatisticsTools::TriggerSetUserRegisterTime();
}

// Reads the level from the local record, so it must run after JudgeServerData has settled which
// record that is.
void ReportLogin(uint32_t uid, bool isNewPlayer) {
  const std::string id = std::to_string(uid);
  GDTStatistics::SetUserUniqueId(id);
  VrelStatistics::TriggerSetUniqueId(id);
  Seam<ServerAccount>::Get().SetAdUserId(id);
  if (isNewPlayer) {
    ReportRegistration();
    GDTStatistics::TriggerRegister();
    VrelStatistics::TriggerRegister();
    VrelStatistics::TriggerCreateRole(id);
    StatisticsTools::TriggerSetUserFirstLoginTime();
  } else {
    GDTStatistics::TriggerLogin();
  }
  VrelStatistics::TriggerLogin();
  StatisticsTools::TriggerLogin();
  StatisticsTools::SetLevel(static_cast<int>(PlayerRecord().CharLevel));
}

Json BaseBody(std::initializer_list<Json::Member> further = {}) {
  Json body = Json::Object({{"Uid", PlayerRecord().Uid}, {"CharLevel", PlayerRecord().CharLevel}});
  for (const auto& [name, value] : further) body.Set(name, value);
  return body;
}

Json MailStatusBody(const std::vector<std::pair<int, MailStatus>>& mails) {
  Json list = Json::Array();
  for (const auto& [id, status] : mails) list.Add(Json::Object({{"mailId", id}, {"mailStatus", ToJson(status)}}));
  return BaseBody({{"mails", list}});
}

}  // namespace

// Constructor and destructor are defined here, where ServerData is complete, since deleting
// through the unique_ptr needs the full type.
ServerDB::ServerDB() = default;

ServerDB::~ServerDB() = default;

void ServerDB::Init() {
  // Clears what an earlier Init left, so that a second call does not register the handler twice.
  Uninit();
  Events().Register(EventName::EVENT_LOAD_RESOURCE_FINISHED, {this, &ServerDB::OnResourceLoaded});
  StatisticsTools::RegisterEvent();
}

void ServerDB::Uninit() {
  // Disowns a login still under way: its reply will no longer match the attempt number.
  ++mLoginAttempt;
  mLoginState = SenderLoginState::NotLogin;
  mServerData.reset();
  mIsDataJudged = false;
  Events().Unregister(EventName::EVENT_LOAD_RESOURCE_FINISHED, {this, &ServerDB::OnResourceLoaded});
  StatisticsTools::UnregisterEvent();
}

void ServerDB::Load(Delegate<void(ServerCode)> onResult) {
  const auto keep = [this, onResult](const ServerData& data) {
    // Stored before the event and the callback, so that whatever they start already finds the
    // data.
    mServerData = std::make_unique<ServerData>(data);
    if (data.IsBound) Seam<ServerAccount>::Get().InitBinded(*data.IsBound);
    Events().Trigger(EventName::EVENT_LOAD_SERVER_DATA_FINISHED);
    onResult(ServerCode::OK);
  };
  Login(keep, onResult);
}

void ServerDB::Login(LoginAction onSuccess, FailAction onFail) {
  Log::Debug("login starts");
  // Until the reply arrives, Send turns away all requests but the login itself.
  mLoginState = SenderLoginState::NotLogin;
  // If attempt 1 is still waiting when attempt 2 starts, the late answer to 1 touches neither the
  // state nor its callbacks.
  const int attempt = ++mLoginAttempt;
  const FailAction fail{this, [=, this](ServerCode code) {
                          if (attempt != mLoginAttempt) return;
                          Log::Error("login error: {}", EnumName(code));
                          mLoginState = SenderLoginState::LoginFail;
                          onFail(code);
                        }};
  const auto onReply = [=, this](const Json& reply) {
    if (attempt != mLoginAttempt) return;
    const std::string code = reply["code"].ToText();
    Log::Debug("code: {} msg: {}", code, reply["msg"].ToText());
    if (code == kCodeOk) return OpenSession(reply["data"], onSuccess, fail);
    // Maintenance shows only in mLoginState; the callback gets HttpError for every code but 200.
    mLoginState = code == kCodeMaintain ? SenderLoginState::ServerMaintain : SenderLoginState::LoginFail;
    onFail(ServerCode::HttpError);
  };
  Send(OpName::LOGIN, Json::Object(), {this, onReply}, fail);
}

void ServerDB::OpenSession(const Json& data, const LoginAction& onSuccess, const FailAction& onFail) {
  ServerData server;
  try {
    // Read in full before anything is stored, so a malformed reply leaves the session and the game
    // clock as they were.
    server = ServerData::LoadFromServer(data);
  } catch (const JsonError&) {
    // Its text may quote the session.
    return onFail(ServerCode::HttpError);
  }
  mLoginState = SenderLoginState::LoginSuccess;
  // A reply that brings no session leaves the earlier one in use.
  if (server.Session) mSession = server.Session;
  DateTimeUtil::SetGameBeginRealTime(server.ServerTime.value_or(Time::WallClock()));
  StatisticsTools::TriggerSetAccountId(std::to_string(server.Uid));
  Log::Debug("login succeeded, Uid: {}", server.Uid);
  onSuccess(server);
}

void ServerDB::OnResourceLoaded() {
  if (mServerData) {
    // The flag must be set before judging: JudgeServerData ends with a Send, which would refuse
    // the request while the data is unjudged and IsNotOK is set.
    if (!std::exchange(mIsDataJudged, true)) JudgeServerData();
  } else if (!ClientDataManager::Instance().IsDataValid()) {
    ClientDataManager::Instance().CreateClientData();
    ReportRegistration();
  }
}

void ServerDB::JudgeServerData() {
  Log::Debug("[ServerData] Judge()");
  ServerData& server = *mServerData;
  // Refers to the live record, so it changes when the record is replaced. isOwn is worked out
  // beforehand and keeps the earlier answer.
  const std::optional<PlayerSimpleData>& local = ClientDataManager::Instance().SimpleData;
  const bool isOwn = local && local->Uid == server.Uid;
  const bool isNewPlayer = !server.SimpleData;
  if (isNewPlayer) {
    Log::Debug("Judge: server empty.");
    // What was played with no server belongs to whoever logs in first.
    const bool isUnclaimed = local && local->Uid == AppConst::StandaloneUid;
    // Progress under another account's Uid must not pass to this new one, so it gives way to a
    // fresh record. An own or unclaimed record stays and takes the server's Uid.
    if (!isOwn && !isUnclaimed) ReplaceLocalRecord(PlayerSimpleData());
    PlayerRecord().Uid = server.Uid;
    ClientDataManager::Instance().SaveClientData();
    // Later calls of SaveServerData merge into this copy, and Merge throws when it is empty.
    server.SimpleData = PlayerRecord();
  } else {
    Log::Debug("Judge: merge.");
    // isOwn implies that local has a value, so the last test may dereference it. Local level 5
    // against 7 takes the server's record; equal levels keep the local one.
    if (!isOwn || server.IsNotOK || local->CharLevel < server.SimpleData->CharLevel)
      ReplaceLocalRecord(*server.SimpleData);
    server.Merge(PlayerRecord());
  }
  ReportLogin(server.Uid, isNewPlayer);
  Send(isNewPlayer ? OpName::CREATE : OpName::UPLOAD, ToJson(*server.SimpleData));
}

void ServerDB::SaveServerData() {
  // The flag is set only when mServerData exists, and Uninit clears both, so the pointer needs no
  // check of its own.
  if (!mIsDataJudged) return;
  // Has to come before the merge, which copies the record as it stands.
  DB().Serialize();
  mServerData->Merge(PlayerRecord());
  Send(OpName::UPLOAD, ToJson(*mServerData->SimpleData));
}

void ServerDB::SendCharName(const std::string& name) { Send(OpName::UPLOAD, BaseBody({{"CharName", name}})); }

void ServerDB::SendSetting() {
  const PlayerSimpleData& record = PlayerRecord();
  Send(OpName::UPLOAD, BaseBody({{"SoundToggle", record.SoundToggle},
                                 {"MusicToggle", record.MusicToggle},
                                 {"ShakeToggle", record.ShakeToggle}}));
}

void ServerDB::SendFeedback(const std::string& score, const std::string& content, ReplyAction onReply,
                            FailAction onFail) {
  Send(OpName::FEEDBACK, BaseBody({{"score", score}, {"content", content}}), onReply, onFail);
}

void ServerDB::SendBind(const std::string& openId, ReplyAction onReply, FailAction onFail) {
  // The record is read only if it is valid; otherwise 0 is sent as the Uid.
  const uint32_t uid = ClientDataManager::Instance().IsDataValid() ? PlayerRecord().Uid : 0;
  Send(OpName::BIND, Json::Object({{"Uid", uid}, {"openId", openId}}), onReply, onFail);
}

void ServerDB::SendGetNotices(ReplyAction onReply, FailAction onFail) {
  Send(OpName::GET_Announcement, BaseBody(), onReply, onFail);
}

void ServerDB::SendGetMailData(ReplyAction onReply, FailAction onFail) {
  Send(OpName::GET_MAIL_DATA, BaseBody(), onReply, onFail);
}

void ServerDB::SendReadSingleMail(int mailId, ReplyAction onReply, FailAction onFail) {
  Send(OpName::MAIL_STATUS, MailStatusBody({{mailId, MailStatus::Read}}), onReply, onFail);
}

void ServerDB::SendMailStatus(const std::vector<std::pair<int, MailStatus>>& mails, ReplyAction onReply,
                              FailAction onFail) {
  // Generic because the two callbacks take different arguments, a reply or a ServerCode. Wrapping
  // both lifts the touch block however the request ends.
  const auto unblockThen = [](auto action) {
    return [action](const auto& answer) {
      Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
      action(answer);
    };
  };
  // Must precede Send, which can call onFail before it returns; the block would otherwise go up
  // after its own removal and stay.
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  Send(OpName::MAIL_STATUS, MailStatusBody(mails), unblockThen(onReply), unblockThen(onFail));
}

void ServerDB::Send(OpName op, Json body, ReplyAction onReply, FailAction onFail) {
  if (op != OpName::LOGIN) {
    if (mLoginState != SenderLoginState::LoginSuccess) return onFail(ServerCode::LoginFail);
    // The server's record is the one to keep but has not been taken over yet, so an upload now
    // could overwrite it with local values.
    if (!mIsDataJudged && mServerData && mServerData->IsNotOK) {
      Log::Info(" ServerCmd is NotOk ");
      return onFail(ServerCode::DataNotOK);
    }
  }
  const auto renewSession = [this, onReply](const Json& reply) {
    // The refused request is not repeated: its caller still gets the reply, and later requests use
    // the renewed session. Login resets the state, so further expired replies arriving meanwhile
    // start no second login.
    if (reply["code"].ToText() == kCodeSessionExpired && mLoginState == SenderLoginState::LoginSuccess) Login({}, {});
    onReply(reply);
  };
  NetSender::SendToServer(op, std::move(body), {Seam<ServerAccount>::Get().OpenId(), mSession}, {this, renewSession},
                          std::move(onFail));
}

}  // namespace kestrow
