#include "data/server/server_db.h"

#include "core/analytics/statistics_tools.h"
#include "core/events/event_manager.h"
#include "data/save/client_data_manager.h"

namespace kestrow {
namespace {

Json BaseBody(std::initializer_list<Json::Member> further = {}) {
  Json body = Json::Object({{"Uid", PlayerRecord().Uid}, {"CharLevel", PlayerRecord().CharLevel}});
  for (const auto& [name, value] : further) body.Set(name, value);
  return body;
}

Json MailStatusBody(const std::vector<std::pair<std::string, MailStatus>>& mails) {
  Json list = Json::Array();
  for (const auto& [id, status] : mails) list.Add(Json::Object({{"mailId", id}, {"mailStatus", ToJson(status)}}));
  return BaseBody({{"mails", list}});
}

}  // namespace

void ServerDB::Init() {
  Uninit();
  Events().Register(EventName::EVENT_LOAD_RESOURCE_FINISHED, {this, &ServerDB::OnResourceLoaded});
  StatisticsTools::RegisterEvent();
}

void ServerDB::Uninit() {
  IsResourceLoaded = false;
  Events().Unregister(EventName::EVENT_LOAD_RESOURCE_FINISHED, {this, &ServerDB::OnResourceLoaded});
  StatisticsTools::UnregisterEvent();
}

void ServerDB::OnResourceLoaded() {
  IsResourceLoaded = true;
  if (ClientDataManager::Instance().IsDataValid()) return;
  ClientDataManager::Instance().CreateClientData();
  StatisticsTools::TriggerRegister();
  StatisticsTools::TriggerSetUserRegisterTime();
}

void ServerDB::SendCharName(const std::string& name) { Send("UPLOAD", BaseBody({{"CharName", name}})); }

void ServerDB::SendSetting() {
  const PlayerSimpleData& record = PlayerRecord();
  Send("UPLOAD", BaseBody({{"SoundToggle", record.SoundToggle},
                           {"MusicToggle", record.MusicToggle},
                           {"ShakeToggle", record.ShakeToggle}}));
}

void ServerDB::SendFeedback(const std::string& score, const std::string& content, ReplyAction onReply,
                            FailAction onFail) {
  Send("FEEDBACK", BaseBody({{"score", score}, {"content", content}}), onReply, onFail);
}

void ServerDB::SendBind(const std::string& openId, ReplyAction onReply, FailAction onFail) {
  const uint32_t uid = ClientDataManager::Instance().IsDataValid() ? PlayerRecord().Uid : 0;
  Send("BIND", Json::Object({{"Uid", uid}, {"openId", openId}}), onReply, onFail);
}

void ServerDB::SendGetNotices(ReplyAction onReply, FailAction onFail) {
  Send("GET_Announcement", BaseBody(), onReply, onFail);
}

void ServerDB::SendGetMailData(ReplyAction onReply, FailAction onFail) {
  Send("GET_MAIL_DATA", BaseBody(), onReply, onFail);
}

void ServerDB::SendReadSingleMail(const std::string& mailId, ReplyAction onReply, FailAction onFail) {
  Send("MAIL_STATUS", MailStatusBody({{mailId, MailStatus::Read}}), onReply, onFail);
}

void ServerDB::SendMailStatus(const std::vector<std::pair<std::string, MailStatus>>& mails, ReplyAction onReply,
                              FailAction onFail) {
  const auto unblockThen = [](auto action) {
    return [action](const auto& answer) {
      Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
      action(answer);
    };
  };
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  Send("MAIL_STATUS", MailStatusBody(mails), unblockThen(onReply), unblockThen(onFail));
}

void ServerDB::Send(std::string_view /*operation*/, const Json& /*body*/, ReplyAction /*onReply*/, FailAction onFail) {
  onFail(ServerCode::LoginFail);
}

}  // namespace kestrow
