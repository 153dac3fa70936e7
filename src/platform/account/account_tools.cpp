/*
 * Settles which account the player uses, then shows the loading screen and loads the game. `Login`
 * and `Relogin` both go through `SettleAccount`, which picks a dialog, a store sign-in or a device
 * guest by channel. The steps given to `Init` are kept in shared state and must be set before
 * either flow starts, as calling an empty one throws.
 */
#include "platform/account/account_tools.h"

#include "base/seam.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/client_config.h"
#include "core/singletons.h"
#include "platform/account/account_holder.h"
#include "platform/account/account_manager.h"
#include "platform/native_util.h"

namespace kestrow {
namespace {

using SignIn = ChannelSdks::SignIn;

struct AccountState : SingleManger<AccountState> {
  AccountTools::GameSteps steps;
  bool isBinded = false;
};

AccountState& State() { return AccountState::Instance(); }

void EnterGame(LoadGameType type) {
  State().steps.showLoading();
  State().steps.loadGame(type);
}

void EnterAsGuest(LoadGameType type) {
  AccountHolder::LoginSave(AccountType::Guest, NativeUtil::GetDeviceId());
  EnterGame(type);
}

/// The store insists on its own sign-in, but the game still knows the player by the device.
void SignInToStore(LoadGameType type) {
  AccountManager::Instance("MI").Login([type](const LoginResult& result) {
    // Failure, cancelling and lack of support all ask again, so the game loads only after the
    // store reports success. The account id in the answer is not used.
    result.State == LoginResultState::Success ? EnterAsGuest(type) : SignInToStore(type);
  });
}

void SignInWithDialog(LoadGameType type) {
  // A copy, because `LoginSave` overwrites the account that `CurAccount` refers to.
  const std::optional<AccountItem> stored = AccountHolder::CurAccount();
  // An account that loaded may still be refused here: a stored "1|abc" parses, but its id is under
  // six characters, so the dialog opens.
  if (stored && AccountUtil::IsValid(stored->Type) && AccountUtil::IsValidAccountId(stored->AccountId)) {
    AccountHolder::LoginSave(stored->Type, stored->AccountId);
    return EnterGame(type);
  }
  Seam<SignInDialogs>::Get().ShowLoginDialog(ChannelSdks::Current().group, [type] { EnterGame(type); });
}

void SettleAccount(LoadGameType type) {
  const SignIn way = ChannelSdks::Current().signIn;
  if (way == SignIn::Dialog) return SignInWithDialog(type);
  // On `Platform::Other` a store channel falls through to the guest account.
  if (way == SignIn::Store && PlatformDef::GetPlatform() != Platform::Other) return SignInToStore(type);
  EnterAsGuest(type);
}

}  // namespace

void AccountTools::Init(GameSteps steps) { State().steps = std::move(steps); }

void AccountTools::Login() {
  StatisticsTools::TriggerBriscaGameInit(GameInitType::AccountSDKLogin);
  SettleAccount(LoadGameType::Normal);
}

void AccountTools::Relogin() {
  State().steps.showLoading();
  State().steps.unloadGame([] {
    // Forgetting the account waits until the unloading calls back, so the old game still has it
    // until then. It must precede `SettleAccount`, which would otherwise find the stored account
    // and skip the dialog.
    AccountHolder::LogoutSave();
    SettleAccount(LoadGameType::Relogin);
  });
}

bool AccountTools::IsCanBind() {
  const std::optional<AccountItem>& account = AccountHolder::CurAccount();
  return ChannelSdks::Current().signIn == SignIn::Dialog && account && account->Type == AccountType::Guest &&
         !State().isBinded;
}

void AccountTools::Bind(std::function<void(const std::string&)> then) {
  const ChannelSdks& sdks = ChannelSdks::Current();
  if (sdks.signIn == SignIn::Dialog) Seam<SignInDialogs>::Get().ShowBindDialog(sdks.group, std::move(then));
}

void AccountTools::ExecBind(const std::string& openId) {
  State().isBinded = true;
  AccountHolder::BindSave(openId);
}

void AccountTools::InitBinded(bool isBinded) { State().isBinded = isBinded; }

bool AccountTools::IsBinded() { return State().isBinded; }

}  // namespace kestrow
