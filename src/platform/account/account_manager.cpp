/*
 * Carries a sign-in request to a native account SDK and its answer back to the caller. `Init` must
 * come first, since it registers the listener through which answers reach `OnMessage`; `Login`
 * then stores the callback that the next recognised answer uses up.
 */
#include "platform/account/account_manager.h"

#include <map>
#include <optional>
#include <utility>

#include "platform/native/native_bridge.h"

namespace kestrow {
namespace {

struct AccountSdks : SingleManger<AccountSdks> {
  std::map<std::string, AccountManager> byKey;
};

std::optional<LoginResult> ToResult(const NativeMessage& message) {
  using enum LoginResultState;
  if (message.name == "OnLoginSuccess") return LoginResult{.State = Success, .AccountId = message.text};
  if (message.name == "OnLoginFail") return LoginResult{.State = Fail, .Reason = message.text};
  if (message.name == "OnLoginCancel") return LoginResult{.State = Cancel};
  if (message.name == "OnLoginNotSupport") return LoginResult{.State = NotSupport};
  return std::nullopt;
}

}  // namespace

AccountManager& AccountManager::Instance(const std::string& key) {
  // Map nodes never move, so the `this` that `Init` hands to the bridge stays good as more keys
  // are added.
  return AccountSdks::Instance().byKey.try_emplace(key, key).first->second;
}

void AccountManager::Init() {
  NativeBridge& bridge = NativeBridge::Instance();
  bridge.Listen(mKey + "AccountListener", [this](const NativeMessage& message) { OnMessage(message); });
  bridge.Construct(NativeClass::Account);
}

void AccountManager::Login(LoginAction action) {
  mLoginCallback = std::move(action);
  NativeBridge::Instance().Call(NativeClass::Account, "Login", {mKey});
}

void AccountManager::OnMessage(const NativeMessage& message) {
  const std::optional<LoginResult> result = ToResult(message);
  if (!result) return;
  // The callback is taken out before it runs, so it may call `Login` again without its new
  // callback being wiped.
  if (const LoginAction action = std::exchange(mLoginCallback, nullptr)) action(*result);
}

}  // namespace kestrow
