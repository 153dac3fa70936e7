#pragma once

#include <map>

#include "core/windows/ui_window.h"
#include "platform/shop/shop_type.h"
#include "ui/hall/hall_child_view.h"

namespace kestrow {

struct HallBhvr;
class HallChapterView;
class HallLockView;
class Toggle;

/// The hall: its tabs and the talent tab's red tag, and what happens on arriving there (the training stage, the
/// tutorial's next step, the offer to resume a battle). It keeps its view while a battle runs. Raises
/// `EVENT_GAME_HALL_READY`, and `EVENT_CREATE_3D_ROLE` at the end of that frame.
class HallWin : public Window<HallBhvr> {
 public:
  std::string UIPath() const override { return "Builds/Hall/Hall"; }
  /// Also hides the top bar.
  void Hide() override;

  /// `None` while the hall is hidden.
  HallChildViewType CurChildViewType() const { return mCurChildViewType; }
  /// Empty for a tab that has no view.
  Ref<HallChildView> GetChildView(HallChildViewType type) const;

  /// Switches as a tap on the tab's toggle would, even when that is locked. A tab that has no view is ignored.
  void JumpChildView(HallChildViewType type);
  /// Switches to the chapter tab, and for an id above 0 to that chapter.
  void ShowChapter(int chapterId);
  /// Switches to the shop tab and scrolls it to that section, also when the tab is shown already.
  void ShowShopPage(ShopType type);

  /// Makes the hall's own widgets invisible and untouchable, for a window that shows a 3D scene through its middle.
  void SetCovered(bool isCovered) const;

  /// Starts the tutorial step that points at something in the hall, if one is due. A window that closes over the hall
  /// calls it.
  bool CheckGuide();
  /// Starts the task tutorial's steps on the chapter tab's task button, if one is due: the announcement that reveals
  /// the button, then the pointer at it.
  void CheckTaskGuide();
  /// The chapter card has settled on that chapter.
  void ChapterViewReadyFinish(int chapterId);

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  void SwitchChildView(HallChildViewType type, bool isByClickToggle);
  /// The toggle whose layout names that tab. Throws when there is none.
  Toggle& ToggleOf(HallChildViewType tab) const;
  Ref<HallChapterView> ChapterView() const;

  void OnEnterHall();
  void OnBackFromGame();
  /// Once idle income is open, the idle battle runs behind the hall.
  void StartIdleBattle();
  void InitHallView();
  void CheckTrainOrGuide();
  void DoTrain();
  void ReadyCompleteHall();

  void UpdateTalentRedTag(int state);

  HallChildViewType mCurChildViewType = HallChildViewType::None;
  /// The hall-ready signal has started the pop-up queue in this showing.
  bool mIsHallReady = false;
  std::map<HallChildViewType, Ref<HallLockView>> mTabs;
  std::map<HallChildViewType, Ref<HallChildView>> mChildViews;
};

}  // namespace kestrow
