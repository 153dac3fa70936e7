#pragma once

#include <deque>
#include <vector>

#include "core/windows/ui_window.h"
#include "data/items/base_item.h"
#include "platform/shop/player_chest_proxy.h"

namespace kestrow {

struct SupplyRewardBhvr;
class SupplyBoxEvent;
class Template;

/// Opens a chest that has been rolled and granted: its model falls in, each tap on it reveals the next reward on a
/// large card, a tap during a reveal speeds it up, and the last tap shows everything merged. Closing flies the rewards
/// to their counters. A chest opened while one shows or closes waits, and shows after it. A chest without a model shows
/// its icon and can be tapped at once.
class SupplyRewardWin : public Window<SupplyRewardBhvr>, public ChestDisplay {
 public:
  std::string UIPath() const override { return "Builds/shop/rewardchest1"; }

  void ShowByChestIdList(const std::vector<BaseItem>& rewards, ChestBoxType kind, Action onHidden) override;

  /// The same rewards merged by id, each at the place of its first.
  static std::vector<BaseItem> SetResultList(const std::vector<BaseItem>& drops);

  /// How many rewards are still hidden.
  int LeftToReveal() const { return static_cast<int>(mDropList.size()) - mCurItemIndex; }
  bool IsSpeedUp() const { return mIsSpeedUp; }
  /// The chest's model while it shows; none before it has loaded, or for a chest without one.
  Ref<Node> BoxObject() const { return mBoxObject; }

 private:
  struct Chest {
    std::vector<BaseItem> rewards;
    ChestBoxType kind;
    Action onHidden;
  };

  void Init() override;
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;
  void OnCloseAniComplete() override;

  void ShowNext();
  void CreateBoxObject(const std::string& model);
  void PlaceBoxObject(int showing, const std::shared_ptr<Template>& model);
  void DestroyBoxObject();
  void FitCamera();
  void OnBoxDumpDown();
  void PlayBox(std::string_view state) const;
  void OnClickBoxButton();
  void Reveal(const BaseItem& reward);
  void OnBoxOpen();
  void SetSpeedUp(bool isSpeedUp);
  void ShowResult();
  void OnClickCloseButton();
  void OnClickWatchOnceButton();
  void RefreshCounter();

  std::deque<Chest> mWaiting;
  std::vector<BaseItem> mDropList;
  std::vector<BaseItem> mResultList;
  ChestBoxType mType = ChestBoxType::Invalid;
  Ref<Node> mBoxObject;
  Ref<SupplyBoxEvent> mBoxEvent;
  /// Counts the shows, so that a model that loads after its show has ended is not placed.
  int mShowCount = 0;
  Action mOnHidden;
  int mCurItemIndex = 0;
  bool mIsSpeedUp = false;
  bool mIsInOpenBox = false;
  bool mIsOpenBoxOnHide = false;
  bool mIsShowing = false;
};

}  // namespace kestrow
