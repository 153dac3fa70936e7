/*
 * Shows what a new chapter brings and tells the caller when the player has closed it.
 * UnLockChapter keeps the chapter and the callback, OnShow uses the chapter to choose the lines,
 * and OnHide runs the callback.
 */
#include "ui/hall/chapter/unlock_chapter_message_win.h"

#include "core/config/app_const.h"
#include "data/game_db.h"
#include "data/items/player_base_proxy.h"
#include "engine/ui/controls/button.h"

namespace kestrow {
namespace {

/// Above this player level the idle income is mentioned.
constexpr uint32_t kIdleNoteLevel = 3;

}  // namespace

struct UnlockChapterMessageBhvr : UIBehavior {
  Widget<Node> LuckDraw{this, "LuckDraw"};
  Widget<Node> LimitFangzhi{this, "LimitFangzhi"};
  Widget<Button> CloseButton{this, "CloseButton"};
};

KESTROW_COMPONENT(UnlockChapterMessageBhvr);
KESTROW_WINDOW(UnlockChapterMessageWin, UnlockChapterMessage);

void UnlockChapterMessageWin::UnLockChapter(int chapterId, Action onHidden) {
  // Both values are stored before Show, because OnShow reads the chapter and OnHide the callback.
  mUnlockId = chapterId;
  mReturncb = std::move(onHidden);
  Show();
}

void UnlockChapterMessageWin::OnSetBehavior() { mUIRes()->CloseButton->OnClick.Add(this, &UIWindow::Hide); }

void UnlockChapterMessageWin::OnShow() {
  Window::OnShow();
  // The draw line appears from its unlock chapter on, that chapter included, while the idle line
  // needs a level above the limit: hidden at 3, shown at 4.
  mUIRes()->LuckDraw.SetActive(mUnlockId >= AppConst::LuckDrawUnlockChapter);
  mUIRes()->LimitFangzhi.SetActive(DB().PlayerBaseProxy->Level() > kIdleNoteLevel);
}

void UnlockChapterMessageWin::OnHide() {
  Window::OnHide();
  mReturncb();
}

}  // namespace kestrow
