/*
 * Lists the mails, opens one in a panel over the list, and sends the requests to read, take or
 * delete them. The rows carry mail ids, and each step looks the mail up again in the mail proxy,
 * which holds the data. Taking goes from a button to ChangeMailStatus, whose callback leads to
 * PlayGetAdjunct for the display of what was gained. EVENT_MAIL_CHANGE brings the list and the
 * buttons up to date while the window is bound.
 */
#include "ui/mail/mail_win.h"

#include <cmath>
#include <utility>

#include "base/text/format.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/util/date_time_util.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/item_type.h"
#include "data/mail/player_mail_proxy.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/widgets.h"
#include "ui/common/fly_effect.h"
#include "ui/common/items/loop_item_base_view.h"
#include "ui/hall/rewards/common_reward_new_win.h"

namespace kestrow {
namespace {

// The number of item cells in the panel. A mail with more items shows the first four there, while
// PlayGetAdjunct still counts them all.
constexpr int kAdjunctCells = 4;
constexpr int64_t kSecondsPerDay = 86400;

PlayerMailProxy& Mails() { return *DB().PlayerMailProxy; }

std::string DateText(double time) { return DateTimeUtil::DateTimeToString(DateTimeUtil::GetLocalDateTime(time)); }

/// A server's text, with its written "\n" as line breaks.
std::string WithBreaks(std::string text) {
  // Two characters become one, so the search goes on at the next index, just behind the new break.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

/// One mail of the list.
class MailItemView : public LoopItemView {
 public:
  // A row whose mail can't be found hides itself and sets its id to 0, which its tap handler takes
  // as nothing to open.
  void UpdateData(int) override {
    const std::optional<int> mailId = GetData<int>();
    const MailItem* mail = mailId ? Mails().GetMail(*mailId) : nullptr;
    id = mail ? mail->Id : 0;
    GetNode()->SetActive(mail != nullptr);
    if (!mail) return;
    m_NewTag.SetActive(mail->Status == MailStatus::New);
    m_Title->SetText(mail->Title());
    m_Date->SetText(DateText(mail->Date));
    m_HaveAdjunctRoot.SetActive(mail->IsHaveAdjunct());
    m_DontAdjunctRoot.SetActive(!mail->IsHaveAdjunct());
  }

 private:
  void OnActive() override {
    // The id is read at the tap and not when the handler is added, so a row that has been given
    // another mail opens the one it shows now. OnSleep clears the handler, which keeps a reused
    // row from opening a mail twice.
    m_Button->OnClick.Add(this, [this] {
      if (id != 0) GetWindow<MailWin>()->OpenMail(id);
    });
  }
  void OnSleep() override { m_Button->OnClick.Clear(); }

  int id = 0;
  Widget<Node> m_NewTag{this, "m_NewTag"};
  Widget<Text> m_Title{this, "m_Title"};
  Widget<Text> m_Date{this, "m_Date"};
  Widget<Node> m_HaveAdjunctRoot{this, "m_HaveAdjunctRoot"};
  Widget<Node> m_DontAdjunctRoot{this, "m_DontAdjunctRoot"};
  Widget<Button> m_Button{this, "m_Button"};
};

}  // namespace

/// The panel of one opened mail.
class SingleMailView : public UIComponent {
 public:
  /// `list` is what the panel covers, which is hidden while it is open.
  void Show(int mailId, Delegate<void(int)> take, Ref<Node> list) {
    mGetAdjunctAction = std::move(take);
    mList = std::move(list);
    Root.SetActive(true);
    if (mList) mList->SetActive(false);
    // Comes last, because a mail that can't be found makes FillData call Hide, and Hide needs
    // mList already set to bring the list back.
    FillData(mailId);
  }

  void Hide() {
    Root.SetActive(false);
    // Emptying mList lets Hide run when nothing is open, as MailWin::OnShow does, without touching
    // the list a second time.
    if (const Ref<Node> list = std::exchange(mList, nullptr)) list->SetActive(true);
    mGetAdjunctAction = {};
    mId = 0;
  }

  /// The days left of a mail's week, rounded up; none once it is over.
  static int64_t DaysLeft(double created, double now) {
    // Fractions of a second are dropped, so half a second left counts as over. The negated test
    // below also turns a value that is not a number into 0.
    const double left = std::trunc(AppConst::MailValidTime + created - now);
    if (!(left > 0)) return 0;
    // Clamped before the cast, so that no time at all can overflow it.
    const auto seconds = static_cast<int64_t>(std::min(left, 9.0e15));
    // Any part of a day counts as a whole one: 90000 seconds are one day and 3600 seconds, which
    // gives 2, while exactly 86400 gives 1.
    return seconds / kSecondsPerDay + (seconds % kSecondsPerDay > 0 ? 1 : 0);
  }

 private:
  void OnCreate() override {
    CloseButton->OnClick.Add(this, &SingleMailView::Hide);
    DeleButton->OnClick.Add(this, &SingleMailView::OnClickDele);
    GetButton->OnClick.Add(this, &SingleMailView::OnClickGet);
  }

  void FillData(int mailId) {
    MailItem* mail = Mails().GetMail(mailId);
    if (!mail) return Hide();
    mId = mailId;
    // The status is also set on the mail itself, so opening it again does not report it as read
    // once more.
    if (mail->Status == MailStatus::New) {
      Mails().ReadSingle({mailId});
      mail->Status = MailStatus::Read;
    }
    Title->SetText(mail->Title());
    Content->SetText(WithBreaks(mail->Content()));
    const bool hasAdjunct = mail->IsHaveAdjunct();
    HaveAdjunctRoot.SetActive(hasAdjunct);
    AdjunctRoot.SetActive(hasAdjunct);
    DontAdjunctRoot.SetActive(!hasAdjunct);
    for (int i = 0; i < kAdjunctCells; ++i) {
      const bool has = i < std::ssize(mail->Adjunct);
      ItemBaseViews[i]->UpdateData(has ? &mail->Adjunct[static_cast<size_t>(i)] : nullptr);
    }
    // A mail that brings nothing counts as taken. One of the two buttons is shown at a time, so a
    // mail with items still to take offers no deletion here.
    const bool isTaken = !hasAdjunct || mail->Status == MailStatus::GetReward;
    DeleButton.SetActive(isTaken);
    GetButton.SetActive(!isTaken);
    Date->SetText(Format(LanguageUtil::GetLanguage("MailTips_01"), DaysLeft(mail->Date, DateTimeUtil::GetTimeNow())));
  }

  void OnClickDele() {
    if (mId == 0) return;
    // The panel closes in the callback and not at the tap, so it stays open until the deletion
    // reports back.
    Mails().Delete({mId}, {this, [this] { Hide(); }});
  }

  void OnClickGet() {
    if (!mGetAdjunctAction || mId == 0) return;
    // The action and the id are saved before Hide, which clears both. Once the action is gone, a
    // second tap does nothing.
    const auto take = std::exchange(mGetAdjunctAction, {});
    const int id = mId;
    Hide();
    take(id);
  }

  int mId = 0;
  Delegate<void(int)> mGetAdjunctAction;
  Ref<Node> mList;
  Widget<Node> Root{this, "Root"};
  Widget<Node> HaveAdjunctRoot{this, "HaveAdjunctRoot"};
  Widget<Node> DontAdjunctRoot{this, "DontAdjunctRoot"};
  Widget<Button> CloseButton{this, "DetailCloseButton"};
  Widget<Button> DeleButton{this, "DeleButton"};
  Widget<Button> GetButton{this, "GetButton"};
  Widget<Text> Title{this, "Title"};
  Widget<Text> Content{this, "MailContent"};
  Widget<Node> AdjunctRoot{this, "AdjunctRoot"};
  Widget<Text> Date{this, "Date"};
  Widget<LoopItemBaseView> ItemBaseViews[kAdjunctCells] = {
      {this, "Adjunct0"}, {this, "Adjunct1"}, {this, "Adjunct2"}, {this, "Adjunct3"}};
};

struct MailBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<LoopList> ScrollRect{this, "ScrollRect"};
  Widget<Node> EmptyRoot{this, "EmptyRoot"};
  Widget<SingleMailView> SingleMail{this, "SingleMailView"};
  Widget<Button> GetAllAdjunctButton{this, "GetAllAdjunctButton"};
  Widget<Button> DeleAllButton{this, "DeleAllButton"};
  Widget<Node> CantGetAllAdjunctRoot{this, "CantGetAllAdjunctRoot"};
};

KESTROW_COMPONENT(MailItemView);
KESTROW_COMPONENT(SingleMailView);
KESTROW_COMPONENT(MailBhvr);
KESTROW_WINDOW(MailWin, Mail);

EventTable MailWin::ListenEvents() { return {{EventName::EVENT_MAIL_CHANGE, {this, &MailWin::OnMailChange}}}; }

void MailWin::OnSetBehavior() {
  MailBhvr& view = *mUIRes();
  view.CloseButton->OnClick.Add(this, [this] { Hide(); });
  view.DeleAllButton->OnClick.Add(this, &MailWin::OnClickDeleAll);
  view.GetAllAdjunctButton->OnClick.Add(this, &MailWin::OnClickGetAllAdjunct);
}

// The window opens with an empty list, and OnOpenAniComplete fills it, so the rows are not built
// during the opening animation.
void MailWin::OnShow() {
  Window::OnShow();
  mUIRes()->SingleMail->Hide();
  mUIRes()->ScrollRect->ShowRows(std::vector<int>());
  UpdateButton();
}

void MailWin::OnOpenAniComplete() {
  Window::OnOpenAniComplete();
  FillList();
}

void MailWin::OnBeginPlayHideAni() {
  if (IsBindUI()) mUIRes()->ScrollRect->ShowRows(std::vector<int>());
}

void MailWin::FillList() {
  std::vector<int> ids;
  if (const PlayerMailProxy::Mails* mails = Mails().GetMailDatas()) {
    for (const MailItem& mail : *mails) ids.push_back(mail.Id);
  }
  mUIRes()->ScrollRect->ShowRows(std::move(ids));
}

// While the mails are not ready, the rows stay as they are and just the buttons are updated.
void MailWin::OnMailChange() {
  if (!IsBindUI()) return;
  if (Mails().IsReady()) FillList();
  UpdateButton();
}

// One of three shows at a time: the mark that nothing can be taken when there are no mails, the
// button to take all while IsNeedLook holds, or else the button to delete all. A null list counts
// as no mails.
void MailWin::UpdateButton() {
  MailBhvr& view = *mUIRes();
  const PlayerMailProxy::Mails* mails = Mails().GetMailDatas();
  const bool hasMails = mails && !mails->empty();
  view.EmptyRoot.SetActive(!hasMails);
  view.CantGetAllAdjunctRoot.SetActive(!hasMails);
  view.GetAllAdjunctButton.SetActive(hasMails && Mails().IsNeedLook());
  view.DeleAllButton.SetActive(hasMails && !Mails().IsNeedLook());
}

void MailWin::OpenMail(int mailId) {
  MailBhvr& view = *mUIRes();
  view.SingleMail->Show(mailId, {this, &MailWin::OnClickGetAdjunctSingle}, view.ScrollRect.GetNode());
}

void MailWin::OnClickGetAdjunctSingle(int mailId) {
  Mails().ChangeMailStatus({mailId}, {MailStatus::GetReward}, {this, [this, mailId] { PlayGetAdjunct({mailId}); }});
}

void MailWin::OnClickGetAllAdjunct() {
  const PlayerMailProxy::Mails* mails = Mails().GetMailDatas();
  if (!mails) return;
  std::vector<int> ids;
  std::vector<MailStatus> statuses;
  // The two vectors run side by side, one status for each id. A mail with items not yet taken goes
  // to GetReward whether it was read or not, a new one without items goes to Read, and the rest
  // are left out.
  for (const MailItem& mail : *mails) {
    if (mail.IsHaveAdjunct() && mail.Status != MailStatus::GetReward) {
      ids.push_back(mail.Id);
      statuses.push_back(MailStatus::GetReward);
    } else if (mail.Status == MailStatus::New) {
      ids.push_back(mail.Id);
      statuses.push_back(MailStatus::Read);
    }
  }
  if (ids.empty()) return;
  Mails().ChangeMailStatus(ids, statuses, {this, [this, ids] { PlayGetAdjunct(ids); }});
}

void MailWin::PlayGetAdjunct(const std::vector<int>& mailIds) {
  std::vector<BaseItem> summary;
  // Equal items of several mails are added up, so 100 and 50 of the same id show as one gain of
  // 150. A mail no longer in the box adds nothing.
  for (const int id : mailIds) {
    const MailItem* mail = Mails().GetMail(id);
    if (!mail) continue;
    for (const BaseItem& item : mail->Adjunct) {
      const auto same = std::ranges::find(summary, item.id, &BaseItem::id);
      if (same != summary.end()) {
        same->value = same->value + item.value;
      } else {
        summary.push_back(item);
      }
    }
  }
  // Equipment and its fragments are revealed in the reward window, and the other items fly after
  // it. With nothing to reveal they fly at once.
  std::vector<BaseItem> reveal, others;
  for (const BaseItem& item : summary) {
    const ItemType type = LogicUtil::GetTypeById(item.id);
    (type == ItemType::Equip || type == ItemType::EquipFragment ? reveal : others).push_back(item);
  }
  // The reply may come when the window is no longer bound, and the flight then starts from zero. A
  // single mail's items also start from this button.
  const Vec3 from = IsBindUI() ? mUIRes()->GetAllAdjunctButton->GetComponent<UiRect>()->WorldCenter() : Vec3(0);
  // Captured by value, because the reward window may call this after the function has returned.
  const auto flyOthers = [others, from] {
    for (const BaseItem& item : others) FlyEffect::Fly(item.id, item.value, from);
  };
  if (reveal.empty()) return flyOthers();
  DB().PlayerGuideProxy->TryUnlockSkinGuide(reveal);
  GetWindow<CommonRewardNewWin>()->ShowByReward(reveal, flyOthers);
}

// Takes in each mail whatever its status. What holds it back is UpdateButton, which shows this
// button just while IsNeedLook is false.
void MailWin::OnClickDeleAll() {
  const PlayerMailProxy::Mails* mails = Mails().GetMailDatas();
  if (!mails) return;
  std::vector<int> ids;
  for (const MailItem& mail : *mails) ids.push_back(mail.Id);
  Mails().Delete(ids);
}

}  // namespace kestrow
