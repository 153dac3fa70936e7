// The two windows that the profile opens for the player to type into.

#include "base/text/text.h"
#include "core/config/client_config.h"
#include "core/util/filter_word.h"
#include "core/windows/ui_tools.h"
#include "core/windows/ui_window.h"
#include "data/player_id_text.h"
#include "data/save/client_data_manager.h"
#include "data/server/server_db.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"

namespace kestrow {
namespace {

constexpr int kMaxNameLength = 14;
constexpr int kMinCodeLength = 3;
constexpr int kMaxCodeLength = 8;

/// An input method types wider blanks than the space bar does.
bool IsBlank(const std::string& text) {
  constexpr std::u32string_view kBlanks =
      U" \t\n\v\f\r\u0085\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a"
      U"\u2028\u2029\u202f\u205f\u3000";
  return ToUtf32(text).find_first_not_of(kBlanks) == std::u32string::npos;
}

/// The error code that refuses the name; empty for a good one.
std::string_view FaultOfName(const std::string& name) {
  if (name.empty()) return ErrorCode::InvalidName;
  if (LogicUtil::StrLength(name) > kMaxNameLength) return ErrorCode::InvalidNameLen;
  if (name == PlayerRecord().CharName) return ErrorCode::RepeatName;
  if (IsBlank(name) || FilterWordUtil::IsInvaild(name)) return ErrorCode::InvalidName;
  return {};
}

bool IsGiftCode(const std::string& code) {
  const int length = LogicUtil::StrLength(code);
  return length >= kMinCodeLength && length <= kMaxCodeLength && code == ClientConfig::GiftCode;
}

}  // namespace

struct ChangeNameBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<kestrow::InputField> InputField{this, "InputField"};
  Widget<Button> ConfirmButton{this, "ConfirmButton"};
};

/// Stores a new name and raises `EVENT_CHAR_NAME_CHANGE`, or says why the name won't do.
class ChangeNameWin : public Window<ChangeNameBhvr> {
  std::string UIPath() const override { return "Builds/roleinfo/changename"; }

  void OnSetBehavior() override {
    mUIRes()->CloseButton->OnClick.Add(this, &ChangeNameWin::Hide);
    mUIRes()->ConfirmButton->OnClick.Add(this, &ChangeNameWin::OnClickConfirm);
  }

  void OnClickConfirm() {
    const std::string name = mUIRes()->InputField->GetText();
    if (const std::string_view fault = FaultOfName(name); !fault.empty()) return UITools::ShowToastByKey(fault);
    PlayerRecord().CharName = name;
    Events().Trigger(EventName::EVENT_CHAR_NAME_CHANGE);
    ServerDB::Instance().SendCharName(name);
    Hide();
  }
};

struct GiftCodeBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<kestrow::InputField> InputField{this, "InputField"};
  Widget<Button> GetGiftButton{this, "GetGiftButton"};
};

/// Checks a gift code on the device. No reward stands behind a valid one.
class GiftCodeWin : public Window<GiftCodeBhvr> {
  std::string UIPath() const override { return "Builds/roleinfo/GiftCode"; }

  void OnSetBehavior() override {
    mUIRes()->CloseButton->OnClick.Add(this, &GiftCodeWin::Hide);
    mUIRes()->GetGiftButton->OnClick.Add(this, &GiftCodeWin::OnClickGetGift);
  }

  void OnClickGetGift() {
    if (!IsGiftCode(mUIRes()->InputField->GetText())) UITools::ShowToastByKey(ErrorCode::InvalidGiftCode);
  }
};

KESTROW_COMPONENT(ChangeNameBhvr);
KESTROW_COMPONENT(GiftCodeBhvr);
KESTROW_WINDOW(ChangeNameWin, ChangeName);
KESTROW_WINDOW(GiftCodeWin, GiftCode);

}  // namespace kestrow
