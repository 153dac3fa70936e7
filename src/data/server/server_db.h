#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/singletons.h"
#include "data/server/net_sender.h"

namespace kestrow {

struct ServerData;

enum class MailStatus { New, Read, GetReward, Delete };

/// What the server session needs of the account services.
class ServerAccount {
 public:
  virtual ~ServerAccount() = default;

  /// Empty while no account is held.
  virtual std::optional<std::string> OpenId() const = 0;
  virtual void InitBinded(bool isBinded) = 0;
  virtual void SetAdUserId(const std::string& userId) = 0;
};

/// The session with the game server. Once a login, when the hall scene has loaded, it settles which record the game
/// runs on. A standalone build never logs in: every request is then refused at once with `ServerCode::LoginFail`, and a
/// new player's record is made on the device.
class ServerDB : public SingleManger<ServerDB> {
 public:
  using ReplyAction = NetSender::ReplyAction;
  using FailAction = NetSender::FailAction;

  enum class SenderLoginState { NotLogin, LoginSuccess, LoginFail, ServerMaintain };

  ServerDB();
  ~ServerDB() override;

  void Init();
  /// A login that is still on its way is dropped.
  void Uninit();

  /// Logs in, and reports once: `OK`, or `HttpError` for no reply, a malformed one, a refusal and maintenance alike.
  void Load(Delegate<void(ServerCode)> onResult);
  SenderLoginState LoginState() const { return mLoginState; }
  bool HasServerData() const { return mServerData != nullptr; }

  /// Merges the record into the server's copy and uploads that. Does nothing without a login.
  void SaveServerData();

  void SendCharName(const std::string& name);
  void SendSetting();
  void SendFeedback(const std::string& score, const std::string& content, ReplyAction onReply, FailAction onFail);
  void SendBind(const std::string& openId, ReplyAction onReply, FailAction onFail);
  void SendGetNotices(ReplyAction onReply, FailAction onFail);
  void SendGetMailData(ReplyAction onReply, FailAction onFail);
  void SendReadSingleMail(int mailId, ReplyAction onReply, FailAction onFail);
  /// Touches are blocked until the answer.
  void SendMailStatus(const std::vector<std::pair<int, MailStatus>>& mails, ReplyAction onReply, FailAction onFail);

 private:
  using LoginAction = Delegate<void(const ServerData&)>;

  void Login(LoginAction onSuccess, FailAction onFail);
  void OpenSession(const Json& data, const LoginAction& onSuccess, const FailAction& onFail);
  void OnResourceLoaded();
  void JudgeServerData();
  /// The one way out for every request. A reply that says the session has expired brings a new login.
  void Send(OpName op, Json body, ReplyAction onReply = {}, FailAction onFail = {});

  SenderLoginState mLoginState = SenderLoginState::NotLogin;
  /// Tells the reply to the latest login from those to earlier ones.
  int mLoginAttempt = 0;
  std::optional<std::string> mSession;
  std::unique_ptr<ServerData> mServerData;
  bool mIsDataJudged = false;
};

}  // namespace kestrow
