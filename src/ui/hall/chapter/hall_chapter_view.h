#pragma once

#include "core/events/event_manager.h"
#include "engine/ui/widgets.h"
#include "ui/hall/chapter/chapter_card.h"
#include "ui/hall/hall_child_view.h"

namespace kestrow {

/// The hall's chapter tab: one chapter's card at a time, what it drops, and the button that pays energy and starts it.
/// It keeps the chapter last viewed, unless a new one has just been unlocked.
class HallChapterView : public HallChildView {
 public:
  HallChildViewType Type() const override { return HallChildViewType::Chapter; }
  void Initialize() override;
  void Show(bool isActiveGuideComplete, bool isByClickToggle) override;

  /// True once for each showing, when the card of the viewed chapter is ready: the hall may run its entry check.
  bool CheckGuideByIndex(int chapterId);
  /// Offers the tutorial step that points at the battle button.
  bool TryActiveBattleGuide();
  /// The entry of the task window, which the task tutorial points at.
  Ref<Node> GetTaskButton() const { return TaskButton.GetNode(); }
  /// Offers the first two steps of the events' tutorial: the pop-up that announces them, then their button.
  bool TryActiveActivityGuide();

 private:
  EventTable ListenEvents();
  void RemoveAllListen() override { Events().Unregister(ListenEvents()); }

  void OnJumpToChapter(int chapterId);
  void ShowChapterView();
  void TurnChapter(int by);
  void UpdateSkillPoolRedPoint();
  void UpdateArrowRedPoints();
  void UpdateActivityButton();

  void OnClickItemBattle();
  /// Spends the energy, then offers a skip when one is open.
  void OfferSkip(int chapterId);
  void EnterBattle(int chapterId, int step);

  Widget<ChapterItemViewNew> ChapterItemView{this, "ChapterItemView"};
  Widget<Node> ItemPanel{this, "ItemPanel"};
  Widget<Node> ChapterDropItemObj{this, "ChapterDropItemObj"};
  Widget<Button> LeftButton{this, "LeftButton"};
  Widget<Button> RightButton{this, "RightButton"};
  Widget<Node> LeftButtonRedPoint{this, "LeftButtonRedPoint"};
  Widget<Node> RightButtonRedPoint{this, "RightButtonRedPoint"};
  Widget<Button> BeginBattleButton{this, "BeginBattleButton"};
  Widget<Node> BattleLockButton{this, "BattleLockButton"};
  Widget<Text> PowerText{this, "PowerText"};
  Widget<Text> PowerLockText{this, "PowerLockText"};
  Widget<Button> SettingButton{this, "SettingButton"};
  Widget<Button> TotalSkill{this, "TotalSkill"};
  Widget<Button> TaskButton{this, "TaskButton"};
  Widget<Button> SignButton{this, "SignButton"};
  Widget<Button> MailButton{this, "MailButton"};
  Widget<Button> NoticeButton{this, "NoticeButton"};
  Widget<Button> GetStrongButton{this, "GetStrongButton"};
  Widget<Node> GetStrongRedPoint{this, "GetStrongRedPoint"};
  Widget<Button> ActivityButton{this, "ActivityButton"};
  Widget<Node> SkillPoolRedPoint{this, "SkillPoolRedPoint"};

  /// 0 until the tab is first shown.
  int mViewChapterId = 0;
  bool mIsCheckGuide = false;
  bool mIsCanClickBattleBtn = false;
};

/// Starts an event's battle at its first stage, and hides the hall.
void LoadEventBattle(int chapterId);
/// Leaves a battle that has been settled for the hall.
void ReturnToHall();

}  // namespace kestrow
