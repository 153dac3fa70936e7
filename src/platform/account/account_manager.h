#pragma once

#include <functional>
#include <string>

namespace kestrow {

struct NativeMessage;

enum class LoginResultState { Success, Fail, Cancel, NotSupport };

struct LoginResult {
  LoginResultState State = LoginResultState::Fail;
  std::string AccountId;
  std::string Reason;
};

/// One native account SDK.
class AccountManager {
 public:
  using LoginAction = std::function<void(const LoginResult&)>;

  /// The SDK of that key ("FB", "Apple", "MI"), made on first request and inert until `Init`.
  static AccountManager& Instance(const std::string& key);

  explicit AccountManager(std::string key) : mKey(std::move(key)) {}

  void Init();
  /// `action` runs at most once; a second call before the answer takes its place.
  void Login(LoginAction action);

 private:
  void OnMessage(const NativeMessage& message);

  std::string mKey;
  LoginAction mLoginCallback;
};

}  // namespace kestrow
