/*
 * Shows the skills that chapters bring: a list of chapters whose cells open a description, and a
 * window for the skills of one chapter. What a window is to show is stored in a member before
 * `Show`, because `OnShow` reads it there. List rows and cells get their ids as data and look the
 * rest up themselves.
 */
#include "ui/battle/skills/skill_pool_wins.h"

#include "base/text/format.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "battle/progression/skills/player_skill_pool_proxy.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/resources/resource_manager.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"

namespace kestrow {

struct ShowSkillMessageBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  SkillFace Face{this};
};

/// What one skill does.
class ShowSkillMessageWin : public Window<ShowSkillMessageBhvr> {
 public:
  void ShowSkill(int skillId) {
    mSkillId = skillId;
    Show();
  }

 private:
  std::string UIPath() const override { return "Builds/skill/ShowSkillMessage"; }
  void OnSetBehavior() override { mUIRes()->CloseButton->OnClick.Add(this, &UIWindow::Hide); }

  void OnShow() override {
    Window::OnShow();
    mUIRes()->Face.Show(mSkillId);
    // `Face.Show` colours the quality's name but not the description, so that is tinted here. The
    // layout of this window must have "DesText".
    SkillFace::Tint(*mUIRes()->Face.DesText, PlayerBattleSkillProxy::GetSkillQuality(mSkillId));
  }

  int mSkillId = 0;
};

/// One skill of the pool; grey until its chapter is reached.
class TotalSkillItems : public UIComponent {
 public:
  void GetItem(int skillId, bool isReached) {
    mFace.Show(skillId);
    mBackImage.SetActive(!isReached);
    // The id is captured by value, so the handler does not depend on the cell's fields. It is
    // added once per cell, because `UpdateData` makes new cells instead of filling old ones again.
    mShowMessage->OnClick.Add([skillId] { GetWindow<ShowSkillMessageWin>()->ShowSkill(skillId); });
  }

 private:
  SkillFace mFace{this};
  Widget<Node> mBackImage{this, "BackImage"};
  Widget<Button> mShowMessage{this, ""};
};

/// A row of the pool: the skills of the chapter whose id is its data.
class SkillDetailView : public LoopItemView {
  void UpdateData(int) override {
    const int chapterId = GetData<int>().value();
    const bool isReached = PlayerSkillPoolProxy::IsReached(chapterId);
    // The first chapter has its own title whether it is reached or not; the others choose by
    // `isReached`. The number in the title is worked out from the id before this one: row 5 passes
    // 4.
    const char* key = chapterId == AppConst::FirstChapterId ? "TotalChapterSkill"
                      : isReached                           ? "TotalSkillTitle"
                                                            : "TotalSkillPoolFirst";
    mTitleText->SetText(Format(LanguageUtil::GetLanguage(key), LogicUtil::GetShowChapterByChapterId(chapterId - 1)));

    // A row can be filled more than once, and the cells of its former chapter would otherwise stay
    // in front of the new ones.
    for (const Ref<Node>& cell : mContent->Children()) cell->DestroyNow();
    const auto cell = ResourceManager::Instance().LoadResource("Builds/skill/skillItems");
    for (const int skillId : PlayerSkillPoolProxy::GetCurIds(chapterId)) {
      cell->Instantiate(mContent)->GetComponent<TotalSkillItems>()->GetItem(skillId, isReached);
    }
  }

  Widget<Text> mTitleText{this, "ChapterTitle"};
  Widget<Node> mContent{this, "Skills"};
};

KESTROW_COMPONENT(TotalSkillItems);
KESTROW_COMPONENT(SkillDetailView);
KESTROW_COMPONENT(TotalSkillPoolBhvr);
KESTROW_COMPONENT(ShowSkillMessageBhvr);
KESTROW_COMPONENT(NewLockSkillBhvr);
KESTROW_WINDOW(TotalSkillPoolWin, TotalSkillPool);
KESTROW_WINDOW(ShowSkillMessageWin, ShowSkillMessage);
KESTROW_WINDOW(NewLockSkillWin, NewLockSkill);

void TotalSkillPoolWin::OnSetBehavior() { mUIRes()->CloseButton->OnClick.Add(this, &UIWindow::Hide); }

void TotalSkillPoolWin::OnShow() {
  Window::OnShow();
  DB().PlayerSkillPoolProxy->IsReadLockChapter();
  mUIRes()->Chapters->ShowRows(PlayerSkillPoolProxy::GetTotalChapter());
}

void NewLockSkillWin::NewLockSkill(int followingChapter, Action returnAction) {
  // The caller names the chapter that comes next, so 6 shows the skills of 5.
  mSkillIds = PlayerSkillPoolProxy::GetCurIds(followingChapter - 1);
  if (mSkillIds.empty()) {
    Hide();
    // Run straight from the parameter and not stored, so a later `OnHide` does not run it again.
    return returnAction();
  }
  // Has to be in place before the window is up, since closing it is what runs the action.
  mReturnAction = std::move(returnAction);
  Show();
}

void NewLockSkillWin::OnSetBehavior() { mUIRes()->MakeSureButton->OnClick.Add(this, &UIWindow::Hide); }

void NewLockSkillWin::OnShow() {
  Window::OnShow();
  mUIRes()->Skills->ShowRows(mSkillIds);
}

void NewLockSkillWin::OnHide() {
  Window::OnHide();
  // The member is emptied before the call, so the action runs once, and it may open this window
  // again with a new action that is not wiped afterwards.
  std::exchange(mReturnAction, {})();
}

}  // namespace kestrow
