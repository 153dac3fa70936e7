/*
 * Fills the profile window and handles its buttons. Each show reads the player's record anew;
 * after that the name follows EVENT_CHAR_NAME_CHANGE, and the account buttons follow a successful
 * bind. The language list and its drop-down share one order, with the current language at 0, and
 * this is what ties OfferedLanguages, FillDropdown and OnDropdownChanged together. Hiding the
 * window sends the settings to the server.
 */
#include "ui/account/role_info_win.h"

#include "base/text/format.h"
#include "core/config/app_const.h"
#include "core/config/client_config.h"
#include "core/util/string_util.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/items/player_base_proxy.h"
#include "data/player_id_text.h"
#include "data/save/client_data_manager.h"
#include "data/server/server_db.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/widgets.h"
#include "platform/account/account_tools.h"

namespace kestrow {
namespace {

using LanguageType = LanguageUtil::LanguageType;

std::string NameOf(LanguageType language) { return LanguageUtil::GetLanguage(EnumName(language)); }

/// The current language comes first. The distribution build offers no way back to simplified Chinese.
std::vector<LanguageType> OfferedLanguages() {
  using enum LanguageType;
  // The current language stays in the list even when it is the withheld one: with Chinese current,
  // the distribution build offers Chinese, English and TraditionalChinese; with English current,
  // just English and TraditionalChinese.
  std::vector languages = {LanguageUtil::CurSystemLanguageType()};
  for (const LanguageType language : {Chinese, English, TraditionalChinese}) {
    const bool isWithheld = language == Chinese && ClientConfig::ServerType == ServerDef::ServerType::Dis;
    if (language != languages.front() && !isWithheld) languages.push_back(language);
  }
  return languages;
}

}  // namespace

struct RoleInfoBhvr : UIBehavior {
  Widget<Text> CharNameText{this, "CharNameText"};
  Widget<Text> LevelText{this, "LevelText"};
  Widget<Text> ExpText{this, "ExpText"};
  Widget<Text> UidText{this, "UidText"};
  Widget<Slider> LevelSlider{this, "LevelSlider"};
  Widget<Button> ChangeNameButton{this, "ChangeNameButton"};
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> EnterButton{this, "EnterButton"};
  Widget<Button> SwichAccountCenter{this, "SwichAccountCenter"};
  Widget<Button> SwichAccountLeft{this, "SwichAccountLeft"};
  Widget<Button> BindAccountRight{this, "BindAccountRight"};
  Widget<Dropdown> LanguageDropdown{this, "LanguageDropdown"};
  Widget<Node> LanguageRoot{this, "LanguageRoot"};
};

KESTROW_COMPONENT(RoleInfoBhvr);
KESTROW_WINDOW(RoleInfoWin, RoleInfo);

// The name is changed in another window, opened from here, so this one learns of it by event.
EventTable RoleInfoWin::ListenEvents() {
  return {{EventName::EVENT_CHAR_NAME_CHANGE, {this, &RoleInfoWin::UpdateCharName}}};
}

void RoleInfoWin::OnSetBehavior() {
  RoleInfoBhvr& view = *mUIRes();
  view.CloseButton->OnClick.Add(this, &RoleInfoWin::Hide);
  view.ChangeNameButton->OnClick.Add([] { PanelManager::Instance().GetWindow(ViewName::ChangeName)->Show(); });
  view.EnterButton->OnClick.Add([] { PanelManager::Instance().GetWindow(ViewName::GiftCode)->Show(); });
  view.SwichAccountCenter->OnClick.Add(&AccountTools::Relogin);
  view.SwichAccountLeft->OnClick.Add(&AccountTools::Relogin);
  view.BindAccountRight->OnClick.Add(this, &RoleInfoWin::OnBindAccount);
  view.LanguageDropdown->OnValueChanged.Add(this, &RoleInfoWin::OnDropdownChanged);
}

void RoleInfoWin::OnShow() {
  Window::OnShow();
  UpdateCharName();
  UpdateLevel();
  UpdateAccountBtns();
  FillDropdown();
  // An id of 0 means there is none, and a text takes its place after the prefix.
  const uint32_t uid = PlayerRecord().Uid;
  mUIRes()->UidText->SetText("ID:" +
                             (uid ? LogicUtil::ConvertBase32Cid(uid) : LanguageUtil::GetLanguage("UidInexistence")));
}

void RoleInfoWin::OnHide() {
  Window::OnHide();
  ServerDB::Instance().SendSetting();
}

void RoleInfoWin::UpdateCharName() { mUIRes()->CharNameText->SetText(PlayerRecord().CharName); }

void RoleInfoWin::UpdateLevel() {
  RoleInfoBhvr& view = *mUIRes();
  const PlayerBaseProxy& player = *DB().PlayerBaseProxy;
  const Decimal gathered = player.CurrentLevelExp();
  const Decimal needed = player.LevelUpNeedExp();
  view.LevelText->SetText(std::to_string(player.Level()));
  view.ExpText->SetText(gathered == 0 && needed == 0 ? ""
                                                     : Format("{0}/{1}", StringUtil::FormatNumberToString(gathered),
                                                              StringUtil::FormatNumberToString(needed)));
  // The test for the top level comes first, so that there the bar is full and no division takes
  // place. Below it, 30 gathered of 120 needed puts the slider at 0.25.
  view.LevelSlider->SetValue(player.IsAchieveMaxLevel() ? 1 : (gathered / needed).ToFloat());
}

// Also runs when the reply to a bind arrives, by which time the window may be closed, hence the
// check for a bound UI. With binding possible, switching moves to the left button and binding
// takes the right; otherwise the centre button alone can show, and one channel hides that too.
void RoleInfoWin::UpdateAccountBtns() {
  if (!IsBindUI()) return;
  RoleInfoBhvr& view = *mUIRes();
  const bool canBind = AccountTools::IsCanBind();
  view.SwichAccountCenter.SetActive(!canBind && ClientConfig::Channel != ChannelType::PalmekXiaomiAndroid);
  view.SwichAccountLeft.SetActive(canBind);
  view.BindAccountRight.SetActive(canBind);
}

void RoleInfoWin::FillDropdown() {
  // Kept in a member because the drop-down reports a choice as a bare index into this order.
  mLanguageTypes = OfferedLanguages();
  std::vector<std::string> names;
  for (const LanguageType language : mLanguageTypes) names.push_back(NameOf(language));
  mUIRes()->LanguageDropdown->SetOptions(std::move(names));
  mUIRes()->LanguageRoot.SetActive(AppConst::IsShowSwitchLanguage);
}

void RoleInfoWin::OnDropdownChanged(int option) {
  const LanguageType language = mLanguageTypes.at(static_cast<size_t>(option));
  Dropdown* dropdown = mUIRes()->LanguageDropdown.Get();
  // The last callback returns the drop-down to option 0, the current language. It does so
  // silently, so that the reset doesn't come back here and ask again.
  UITools::ShowMsgCloseTwoBtnWithStr(Format(LanguageUtil::GetLanguage("ChangeLanguage"), NameOf(language)),
                                     [language] { LanguageUtil::ChangeLanuage(language); },
                                     {dropdown, [dropdown] { dropdown->SetValueSilently(0); }});
}

// Binding takes three steps: the platform yields an id, the server decides on it, and only its
// code 200 leads to ExecBind. Any other code counts as a refusal, and a failed request has a toast
// of its own.
void RoleInfoWin::OnBindAccount() {
  AccountTools::Bind([this](const std::string& openId) {
    const auto onReply = [this, openId](const Json& reply) {
      if (reply["code"].ToText() != "200") return UITools::ShowToastByKey("KEY_BIND_FAIL_BINDED");
      AccountTools::ExecBind(openId);
      UITools::ShowToastByKey("KEY_BIND_SUCCESS");
      UpdateAccountBtns();
    };
    ServerDB::Instance().SendBind(openId, {this, onReply},
                                  [](ServerCode) { UITools::ShowToastByKey("KEY_BIND_NET_ERROR"); });
  });
}

}  // namespace kestrow
