#pragma once

#include <vector>

#include "core/events/event_manager.h"
#include "data/talents/player_talent_proxy.h"
#include "engine/ui/widgets.h"

namespace kestrow {

/// One place in a talent tree. It stands for the level to learn next, or for the top one once that is learned. A place
/// that has been unlocked stays so.
class TalentItem : public View {
 public:
  void SetInfo(E_TalentType tree, int index);
  /// Looks again at the lock and at what the player can pay.
  void CheckCanUp();
  void SetSelected(bool isSelected);

  /// Null for a place that the table does not fill.
  const TalentData* TData() const { return mData; }
  bool IsLock() const { return mIsLock; }
  bool IsMax() const { return mIsMax; }
  bool CanLvUp() const { return mCanLvUp; }

  Widget<Button> root{this, ""};

 private:
  std::string LevelText() const;

  Widget<Text> texLv{this, "Text"};
  Widget<Node> goLock{this, "lock"};
  Widget<Node> goSelect{this, "select"};
  Widget<Image> icon{this, "icon"};
  Widget<Node> goCanUp{this, "ImageUp"};

  const TalentData* mData = nullptr;
  bool mIsLock = true;
  bool mIsMax = false;
  bool mCanLvUp = false;
};

/// One talent tree: the places below "Points" and the connectors below "Lines", both in order.
class TalentPanel : public View {
 public:
  using Selection = Delegate<void(const TalentItem&)>;

  void Initialize(E_TalentType tree, Selection onSelect);
  void SetInfo();
  /// Selects the first place that has a level left to learn.
  void SelectFirst();
  /// Selects the first place that can be studied now; false, selecting nothing, when there is none.
  bool SelectFirstToStudy();
  bool HasTalentToStudy() const;
  /// Whether each place is open and can be paid for now.
  void CheckCanUp();

 private:
  EventTable ListenEvents();
  void OnDestroy() override { Events().Unregister(ListenEvents()); }
  void SelectTalent(const Ref<TalentItem>& chosen);

  Widget<Node> mPoints{this, "Points"};
  Widget<Node> mLines{this, "Lines"};

  std::vector<Ref<TalentItem>> mItems;
  E_TalentType mTree = E_TalentType::Invalid;
  Selection mOnSelect;
};

}  // namespace kestrow
