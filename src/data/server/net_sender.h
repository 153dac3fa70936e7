#pragma once

#include <optional>
#include <string>

#include "base/delegate.h"
#include "base/enum_names.h"
#include "base/json/json.h"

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
KESTROW_ENUM_NAMES(ServerCode, OK, Maintain, LoginFail, DataNotOK, ServerDataHigher, HttpError, OtherError)

/// An operation travels as its name.
enum class OpName {
  LOGIN,
  CREATE,
  UPLOAD,
  GET_MAIL_DATA,
  DEL_MAIL,
  MAIL_STATUS,
  GET_Announcement,
  FEEDBACK,
  BIND = 12
};
KESTROW_ENUM_NAMES(OpName, LOGIN, CREATE, UPLOAD, GET_MAIL_DATA, DEL_MAIL, MAIL_STATUS, GET_Announcement, FEEDBACK,
                   BIND)

/// Wraps a request in its signed envelope and posts it to the game server. The envelope holds credentials: never log
/// it.
struct NetSender {
  using ReplyAction = Delegate<void(const Json&)>;
  using FailAction = Delegate<void(ServerCode)>;

  struct Credentials {
    /// The account's open id.
    std::optional<std::string> token;
    /// What the last login answered.
    std::optional<std::string> session;
  };

  /// `onReply` gets an object that has a "code", whichever that is. Any other reply, and none, is `HttpError`.
  static void SendToServer(OpName op, Json data, const Credentials& credentials, ReplyAction onReply,
                           FailAction onFail);
};

}  // namespace kestrow
