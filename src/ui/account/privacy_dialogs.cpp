/*
 * Asks for consent, shows the two legal documents and shows the age notice. Built-in texts keep
 * their three languages in one string, split by bars, and the whole string goes through
 * GetStartWinLanguage. A link clicked in the consent text passes its `href` to OpenDocument, which
 * opens PrivacyDetailDialog. The player's answer closes the popup and runs one stored action.
 * Neither button saves the consent: that takes a call of SaveAgree.
 */
#include "ui/account/privacy_dialogs.h"

#include "base/text/text.h"
#include "core/language/language_util.h"
#include "core/log.h"
#include "core/time/coroutine_util.h"
#include "data/save/storage_util.h"
#include "engine/assets/assets.h"

namespace kestrow {
namespace {

constexpr char kConsentFile[] = "policy";

constexpr char kConsentText[] =
    "感谢您对我们游戏的支持，我们非常重视您的个人信息和隐私保护，在体验我们的游戏前请仔细阅读完整版"
    "<a href=user>[游戏用户协议]</a>和<a href=privacy>[隐私保护条款]</a>。|"
    "Thank you for playing. We care about your personal data and your privacy. Before you start, please read the "
    "<a href=user>[User agreement]</a> and the <a href=privacy>[Privacy notice]</a>.|"
    "感謝您對我們遊戲的支持，我們非常重視您的個人資料和隱私保護，在體驗我們的遊戲前請仔細閱讀完整版"
    "<a href=user>[遊戲用戶協議]</a>和<a href=privacy>[隱私保護條款]</a>。";

// `link` must equal an `href` in kConsentText, or the click finds no row and opens nothing.
struct Document {
  std::string_view link;
  std::string_view logLine;
  std::string_view caption;
  std::string_view address;
};

constexpr Document kDocuments[] = {
    {"user", "User", "用户协议|User agreement|用戶協議", "Documents/user-zh|Documents/user-en|Documents/user-zh-tw"},
    {"privacy", "Privacy", "隐私政策|Privacy notice|隱私政策",
     "Documents/privacy-zh|Documents/privacy-en|Documents/privacy-zh-tw"},
};

void OpenDocument(const std::string& link) {
  for (const Document& document : kDocuments) {
    if (document.link != link) continue;
    PrivacyDetailDialog::Instance()->Show(document.caption, document.address);
    Log::Info("{}", document.logLine);
  }
}

}  // namespace

KESTROW_COMPONENT(PrivacyDialog);
KESTROW_COMPONENT(PrivacyDetailDialog);
KESTROW_COMPONENT(AgeTipDialog);

bool PrivacyDialog::IsAgree() { return ParseOr(StorageUtil::Load(kConsentFile).value_or(""), 0) != 0; }

void PrivacyDialog::SaveAgree() { StorageUtil::Save(kConsentFile, "1"); }

void PrivacyDialog::Show(Action onClickYes, Action onClickNo) {
  // Both actions are stored before the popup shows, because the button handlers read these members
  // at the click.
  mOnClickYes = std::move(onClickYes);
  mOnClickNo = std::move(onClickNo);
  SimpleUI::Show();
}

void PrivacyDialog::OnShow() {
  ConsentText->SetText(LanguageUtil::GetStartWinLanguage(kConsentText));
  ConsentText->OnLink.Add(&OpenDocument);
  ButtonYes->OnClick.Add([this] { Answer(mOnClickYes); });
  ButtonNo->OnClick.Add([this] { Answer(mOnClickNo); });
}

// Takes the action by value, so moving it into the coroutine leaves the member intact.
void PrivacyDialog::Answer(Action action) {
  Hide();
  CoroutineUtil::StartAtEndOfFrame(std::move(action));
}

void PrivacyDetailDialog::Show(std::string_view caption, std::string_view address) {
  Caption->SetText(LanguageUtil::GetStartWinLanguage(caption));
  const auto document = Assets::Load<TextAsset>(LanguageUtil::GetStartWinLanguage(address));
  // A document that can't be loaded leaves an empty page under its caption.
  Page->SetText(document ? document->text : "");
  SimpleUI::Show();
}

void PrivacyDetailDialog::OnShow() { CloseButton->OnClick.Add(this, &PrivacyDetailDialog::Hide); }

void AgeTipDialog::OnShow() { CloseButton->OnClick.Add(this, &AgeTipDialog::Hide); }

}  // namespace kestrow
