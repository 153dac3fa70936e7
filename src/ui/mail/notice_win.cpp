/*
 * Shows the notices as a strip of pages side by side, with a row of marks below and arrows at the
 * sides. OnShow builds a page and a mark for each notice from the two templates. The arrows and
 * marks all go through ShowPage, which sets mIndex, and UpdateIndexChange then brings the arrows,
 * the marks and the position of the strip in line with it. OnHide drops the references to the
 * pages and marks, so each showing starts from the templates again.
 */
#include "ui/mail/notice_win.h"

#include "core/events/event_manager.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/hall_jump.h"
#include "data/mail/player_notice_proxy.h"
#include "engine/anim/tween.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/widgets.h"
#include "ui/hall/pop_ups/player_begin_proxy.h"

namespace kestrow {
namespace {

constexpr float kSlideTime = 0.8f;

/// One page of the board.
class NoticeItemView : public UIComponent {
 public:
  void UpdateData(const NoticeItem& notice) {
    mLink = notice.linkTo;
    m_Image.SetActive(notice.IsPicture());
    m_Title.SetActive(!notice.IsPicture());
    m_Content.SetActive(!notice.IsPicture());
    if (notice.IsPicture()) {
      UITools::FillIcon(notice.url(), m_Image.Get());
    } else {
      m_Title->SetText(notice.Title());
      m_Content->SetText(notice.Content());
    }
    m_LinkTo.SetActive(mLink != JumpType::None);
    // The first page is the template itself and is filled again on each showing, so the old
    // handler has to go first, or one tap would jump twice.
    m_LinkTo->OnClick.Clear();
    m_LinkTo->OnClick.Add(this, [this] {
      // Copied before the window hides, since hiding it clears the list that holds this page.
      const JumpType link = mLink;
      GetWindow<NoticeWin>()->Hide();
      LogicUtil::OnJump(link);
    });
  }

 private:
  JumpType mLink = JumpType::None;
  Widget<Image> m_Image{this, "m_Image"};
  Widget<Text> m_Title{this, "m_Title"};
  Widget<Text> m_Content{this, "m_Content"};
  Widget<Button> m_LinkTo{this, "m_LinkTo"};
};

/// One mark of the row under the pages.
class NoticeItemToggle : public UIComponent {
 public:
  void Init(int index) {
    mIndex = index;
    m_Click->OnClick.Clear();
    m_Click->OnClick.Add(this, [this] {
      // A tap on the mark of the current page does nothing, so its slide is not started over.
      if (!m_Active.IsActive()) GetWindow<NoticeWin>()->ShowPage(mIndex);
    });
  }
  void SetCurrent(bool isCurrent) {
    m_Active.SetActive(isCurrent);
    m_Unactive.SetActive(!isCurrent);
  }

 private:
  int mIndex = 0;
  Widget<Node> m_Active{this, "m_Active"};
  Widget<Node> m_Unactive{this, "m_Unactive"};
  Widget<Button> m_Click{this, "m_Click"};
};

}  // namespace

struct NoticeBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> LeftButton{this, "LeftButton"};
  Widget<Button> RightButton{this, "RightButton"};
  Widget<Node> EmptyRoot{this, "EmptyRoot"};
  Widget<UiRect> NoticeItemRoot{this, "NoticeItemRoot"};
  /// The strip of pages, which slides.
  Widget<UiRect> NoticeItemGroup{this, "NoticeItemGroup"};
  Widget<Node> ToggleRoot{this, "ToggleRoot"};
  Widget<NoticeItemView> NoticeItemViewTemplate{this, "NoticeItemViewTemplate"};
  Widget<NoticeItemToggle> NoticeItemToggleTemplate{this, "NoticeItemToggleTemplate"};
  // The first page and the first mark are the templates themselves, and the rest are their clones.
  // Index i is the same notice in both vectors.
  std::vector<Ref<NoticeItemView>> Pages;
  std::vector<Ref<NoticeItemToggle>> Toggles;
  Tween Slide;
};

KESTROW_COMPONENT(NoticeItemView);
KESTROW_COMPONENT(NoticeItemToggle);
KESTROW_COMPONENT(NoticeBhvr);
KESTROW_WINDOW(NoticeWin, Notice);

// After the offline income and the sign-in, the board opens by itself while its red dot would show.
static const bool kBoardIsQueued =
    PlayerBeginProxy::RegisterEntry(BeginBatch::EnterHall, 3,
                                    {[] { return DB().PlayerNoticeProxy && DB().PlayerNoticeProxy->RedPoint(); },
                                     [] { GetWindow<NoticeWin>()->NoticeShow(); }, ViewName::Notice});

// The way in for the queue at the entry to the hall. It records today's popup before showing the
// board, which a plain Show does not do.
void NoticeWin::NoticeShow(const std::vector<std::any>&) {
  DB().PlayerNoticeProxy->AddTodayPopup();
  Show();
}

void NoticeWin::OnSetBehavior() {
  NoticeBhvr& view = *mUIRes();
  view.CloseButton->OnClick.Add(this, [this] { Hide(); });
  view.LeftButton->OnClick.Add(this, [this] {
    if (mIndex > 0) ShowPage(mIndex - 1);
  });
  view.RightButton->OnClick.Add(this, [this] {
    if (mIndex < mLastIndex) ShowPage(mIndex + 1);
  });
}

void NoticeWin::OnShow() {
  Window::OnShow();
  Events().Trigger(EventName::EVENT_NOTICE_CHANGE);
  NoticeBhvr& view = *mUIRes();
  const std::vector<NoticeItem> notices = DB().PlayerNoticeProxy->GetNoticeDatas();
  // Notices that are not ready are treated like an empty list: the board shows its empty state,
  // and the paging below is not set up.
  const bool hasNotices = DB().PlayerNoticeProxy->IsReady() && !notices.empty();
  view.EmptyRoot.SetActive(!hasNotices);
  view.NoticeItemRoot.SetActive(hasNotices);
  view.ToggleRoot.SetActive(hasNotices);
  view.LeftButton.SetActive(false);
  view.RightButton.SetActive(false);
  view.Pages = {view.NoticeItemViewTemplate.Get()};
  view.Toggles = {view.NoticeItemToggleTemplate.Get()};
  if (!hasNotices) return;
  // Set on the template before it is cloned, so that the clones get the same width and one page
  // fills the visible part.
  view.NoticeItemViewTemplate->GetComponent<UiRect>()->SetWidth(view.NoticeItemRoot->Size().x);
  // Starts at 1, as the template already serves as page 0: three notices need two clones.
  for (size_t i = 1; i < notices.size(); ++i) {
    const Ref<Node> page = view.Pages.front()->GetNode()->Clone(view.Pages.front()->GetNode()->Parent());
    view.Pages.push_back(page->GetComponent<NoticeItemView>());
    const Ref<Node> toggle = view.Toggles.front()->GetNode()->Clone(view.Toggles.front()->GetNode()->Parent());
    view.Toggles.push_back(toggle->GetComponent<NoticeItemToggle>());
  }
  for (size_t i = 0; i < notices.size(); ++i) {
    view.Toggles[i]->Init(static_cast<int>(i));
    view.Pages[i]->UpdateData(notices[i]);
  }
  mLastIndex = static_cast<int>(notices.size()) - 1;
  mIndex = 0;
  // The strip may still stand where it was left, so it goes to the first page at once, without a
  // slide.
  UpdateIndexChange(true);
}

void NoticeWin::OnHide() {
  if (IsBindUI()) {
    mUIRes()->Pages.clear();
    mUIRes()->Toggles.clear();
  }
  Window::OnHide();
}

void NoticeWin::ShowPage(int index) {
  mIndex = std::clamp(index, 0, mLastIndex);
  UpdateIndexChange(false);
}

// Needs at least one page, because the width is read from the first. OnShow returns early when
// there are no notices and so never gets here with none.
void NoticeWin::UpdateIndexChange(bool isAtOnce) {
  NoticeBhvr& view = *mUIRes();
  view.LeftButton.SetActive(mIndex > 0);
  view.RightButton.SetActive(mIndex < mLastIndex);
  for (size_t i = 0; i < view.Toggles.size(); ++i) view.Toggles[i]->SetCurrent(static_cast<int>(i) == mIndex);
  const float width = view.Pages.front()->GetComponent<UiRect>()->Size().x;
  const float gap = view.NoticeItemGroup->GetComponent<LayoutGroup>()->Gap().x;
  const Ref<UiRect> strip = view.NoticeItemGroup.Get();
  // The strip moves left by a page and a gap for each index: with a width of 600 and a gap of 20,
  // page 2 stands at -1240. The height is kept.
  const Vec2 to(-(width + gap) * static_cast<float>(mIndex), strip->AnchoredPosition().y);
  // The old slide is ended first, or two would move the strip at once. The new one starts from
  // where the strip is now, so quick taps carry on without a jump.
  view.Slide.Kill();
  view.Slide = Tween::Value(strip, strip->AnchoredPosition(), to, isAtOnce ? 0 : kSlideTime, [strip](Vec2 at) {
                 strip->SetAnchoredPosition(at);
               }).RealTime();
}

}  // namespace kestrow
