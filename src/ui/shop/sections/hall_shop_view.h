#pragma once

#include <set>

#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "platform/shop/shop_type.h"
#include "ui/hall/hall_child_view.h"

namespace kestrow {

class ScrollArea;
class UiRect;

/// Names the section of the shop tab that it stands on.
class ShopSection : public View {
 public:
  void Describe(Fields& f) override { f("type", mType); }
  ShopType Type() const { return mType; }

 private:
  ShopType mType = ShopType::None;
};

/// The shop tab: its sections one below the other, those that the player has not come far enough for left out, and
/// arrows that hint at more above and below, each over a shade that deepens as more of the list lies beyond its end.
/// While neither the wheel nor the gold offers are open to the player, the arrows and their shades stay hidden.
class HallShopView : public HallChildView {
 public:
  HallChildViewType Type() const override { return HallChildViewType::Shop; }
  void Initialize() override;
  void RemoveAllListen();
  void Show(bool isActiveGuideComplete, bool isByClickToggle) override;

  /// Scrolls to the first section of that type; with `None`, to the top.
  void ScorllByType(ShopType type);
  const std::set<ShopType>& HideShopTypeList() const { return mHideShopTypeList; }

 private:
  void OnDestroy() override { RemoveAllListen(); }
  void CheckHideShopTypeList();
  void RefreshView();
  void CheckIsUnLockLuckDrawOrGold();
  void OnScrollViewValueChange(float offset);
  /// Sets the arrows for where the list stands now, for the changes that the list does not tell of.
  void RefreshTips();
  bool AreTipsHiddenByRule() const;

  std::set<ShopType> mHideShopTypeList;
  Widget<ScrollArea> ScrollView{this, "ScrollView"};
  /// Empty, after the last section: it grows when a section is jumped to that could not otherwise reach the top.
  Widget<UiRect> EndRoom{this, "EndRoom"};
  Widget<Node> TopTip{this, "TopTip"};
  Widget<Node> BottomTip{this, "BottomTip"};
  Widget<CanvasGroup> TopTipBgCanvasGroup{this, "TopTipBgCanvasGroup"};
  Widget<CanvasGroup> BottomTipBgCanvasGroup{this, "BottomTipBgCanvasGroup"};
};

}  // namespace kestrow
