/*
 * Lets the player choose a way to sign in or to bind an account, and hands the resulting id to the
 * caller. `AccountLogic` opens the one shared `LoginDialog`, whose choice leads to `SignInToSdk`
 * or, for a guest signing in, straight to the device id. Signing in saves the account before going
 * on, while binding only passes on the new `OpenId`. A failure ends in a `SignInToast`.
 */
#include "ui/account/login_dialog.h"

#include "core/language/language_util.h"
#include "core/windows/simple_ui.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "platform/account/account_holder.h"
#include "platform/account/account_manager.h"
#include "platform/native_util.h"

namespace kestrow {

/// One button for each way to sign in. It closes at the choice.
class LoginDialog : public SimpleUI<LoginDialog> {
 public:
  static constexpr char LayoutPath[] = "Builds/account/Login";
  enum class Purpose { SignIn, Bind };

  void Show(SignInGroup group, Purpose purpose, std::function<void(AccountType)> onChoice) {
    const bool isBind = purpose == Purpose::Bind;
    const Widget<Node>& shown = group == SignInGroup::iOS ? (isBind ? iOSBind : iOS) : (isBind ? AndroidBind : Andoid);
    // Compares addresses, so exactly one of the four layouts is active.
    for (const Widget<Node>* layout : {&Andoid, &iOS, &AndroidBind, &iOSBind}) layout->SetActive(layout == &shown);
    // Only binding can be called off; signing in demands a choice.
    CloseBtn.SetActive(isBind);
    Wire(CloseBtn.GetNode(), [] {});
    Wire(shown->Find("AppleBtn"), [onChoice] { onChoice(AccountType::Apple); });
    Wire(shown->Find("FBBtn"), [onChoice] { onChoice(AccountType::Facebook); });
    Wire(shown->Find("GuestBtn"), [onChoice] { onChoice(AccountType::Guest); });
    SimpleUI::Show();
  }

 private:
  void Wire(Ref<Node> button, Action action) {
    // A layout may lack some of the buttons, and those are skipped.
    if (!button) return;
    Signal<>& click = button->GetComponent<Button>()->OnClick;
    // The dialog is reused, so without this a press would also run the choices of earlier
    // openings.
    click.Clear();
    click.Add([this, action] {
      // Hides first because the action may open this same dialog again, which a later hide would
      // close.
      Hide();
      action();
    });
  }

  Widget<Button> CloseBtn{this, "CloseBtn"};
  Widget<Node> Andoid{this, "Andoid"};
  Widget<Node> iOS{this, "iOS"};
  Widget<Node> AndroidBind{this, "AndroidBind"};
  Widget<Node> iOSBind{this, "iOSBind"};
};

/// A toast that needs no table, shown for a second of real time.
class SignInToast : public SimpleUI<SignInToast> {
 public:
  static constexpr char LayoutPath[] = "Builds/account/Toast";

  void Show(std::string_view builtInText) {
    Text->SetText(LanguageUtil::GetStartWinLanguage(builtInText));
    SimpleUI::Show();
    // Drops the timer of an earlier toast. With toasts at 0 and 0.6 seconds, the old timer would
    // hide the second at 1.0 instead of 1.6.
    StopAllRoutines();
    After(RealSeconds(1), {this, &SignInToast::Hide});
  }

 private:
  Widget<kestrow::Text> Text{this, "Text"};
};

KESTROW_COMPONENT(LoginDialog);
KESTROW_COMPONENT(SignInToast);

namespace {

// Each text holds simplified Chinese, English and traditional Chinese in that order, separated by
// "|".
constexpr char LOGIN_CENCEL[] = "用户取消登录|User canceled login|用戶取消登錄";
constexpr char LOGIN_FAIL[] = "登录失败|Login failed|登錄失敗";
constexpr char LOGIN_NOT_SUPPORT[] = "暂不支持此登录方式|Login method not currently supported|暫不支持此登錄方式";

/// `onFailure` comes before the toast, so that the toast lies on top of whatever it shows.
void SignInToSdk(AccountType type, std::function<void(const std::string& accountId)> onSuccess, Action onFailure) {
  AccountManager::Instance(type == AccountType::Apple ? "Apple" : "FB").Login([=](const LoginResult& result) {
    using enum LoginResultState;
    if (result.State == Success) return onSuccess(result.AccountId);
    onFailure();
    SignInToast::Instance()->Show(result.State == Cancel       ? LOGIN_CENCEL
                                  : result.State == NotSupport ? LOGIN_NOT_SUPPORT
                                                               : LOGIN_FAIL);
  });
}

}  // namespace

void AccountLogic::ShowLoginDialog(SignInGroup group, std::function<void()> then) {
  LoginDialog::Instance()->Show(group, LoginDialog::Purpose::SignIn, [=, this](AccountType type) {
    const auto accept = [=](const std::string& accountId) {
      AccountHolder::LoginSave(type, accountId);
      then();
    };
    if (type == AccountType::Guest) return accept(NativeUtil::GetDeviceId());
    // A failed or cancelled sign-in brings the dialog back with the same group and continuation,
    // so the player can choose again.
    SignInToSdk(type, accept, [=, this] { ShowLoginDialog(group, then); });
  });
}

void AccountLogic::ShowBindDialog(SignInGroup group, std::function<void(const std::string&)> then) {
  LoginDialog::Instance()->Show(group, LoginDialog::Purpose::Bind, [then](AccountType type) {
    SignInToSdk(type, [=](const std::string& accountId) { then(AccountItem(type, accountId).OpenId); }, {});
  });
}

}  // namespace kestrow
