#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "base/json.h"
#include "core/singletons.h"

namespace kestrow {

enum class ServerCode {
  OK = 200,
  Maintain = 206,
  LoginFail = 101,
  DataNotOK = 102,
  ServerDataHigher = 103,
  HttpError = 104,
  OtherError = 999,
};

enum class MailStatus { New, Read, GetReward, Delete };

/// The session with the game server. A standalone build never logs in: every request is then refused at once with
/// `ServerCode::LoginFail`, and a new player's record is made on the device.
class ServerDB : public SingleManger<ServerDB> {
 public:
  using ReplyAction = Delegate<void(const Json&)>;
  using FailAction = Delegate<void(ServerCode)>;

  /// Starts a session, which makes sure that there is a record once the hall scene has loaded.
  void Init();
  void Uninit();

  void SendCharName(const std::string& name);
  void SendSetting();
  void SendFeedback(const std::string& score, const std::string& content, ReplyAction onReply, FailAction onFail);
  void SendBind(const std::string& openId, ReplyAction onReply, FailAction onFail);
  void SendGetNotices(ReplyAction onReply, FailAction onFail);
  void SendGetMailData(ReplyAction onReply, FailAction onFail);
  void SendReadSingleMail(const std::string& mailId, ReplyAction onReply, FailAction onFail);
  /// Touches are blocked until the answer.
  void SendMailStatus(const std::vector<std::pair<std::string, MailStatus>>& mails, ReplyAction onReply,
                      FailAction onFail);

  bool IsResourceLoaded = false;

 private:
  void OnResourceLoaded();
  /// The one way out for every request.
  void Send(std::string_view operation, const Json& body, ReplyAction onReply = {}, FailAction onFail = {});
};

}  // namespace kestrow
