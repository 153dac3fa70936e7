#include "ui/shop/sections/hall_shop_view.h"

#include <algorithm>

#include "base/seam.h"
#include "battle/idle/luck_draw/player_luck_draw_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "data/chapter_progress.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "platform/ads/video_type.h"
#include "platform/shop/player_chest_proxy.h"
#include "platform/shop/player_shop_currency_proxy.h"
#include "platform/shop/player_shop_equipment_proxy.h"

namespace kestrow {
namespace {

/// Where the shop's arrows start to fade: the share of the way from the top or the bottom.
constexpr float kTipEdge = 0.05f;

}  // namespace

KESTROW_COMPONENT(ShopSection);
KESTROW_COMPONENT(HallShopView);

void HallShopView::Initialize() {
  HallChildView::Initialize();
  CheckHideShopTypeList();
  RefreshView();
  Events().Register(EventName::EVENT_JUMP_TO_SHOP_BY_TYPE, {this, &HallShopView::ScorllByType});
  Events().Register(EventName::EVENT_STAGE_UNLOCK, {this, &HallShopView::CheckIsUnLockLuckDrawOrGold});
  ScrollView->OnScrolled.Add(this, &HallShopView::OnScrollViewValueChange);
}

void HallShopView::RemoveAllListen() {
  Events().Unregister(EventName::EVENT_JUMP_TO_SHOP_BY_TYPE, {this, &HallShopView::ScorllByType});
  Events().Unregister(EventName::EVENT_STAGE_UNLOCK, {this, &HallShopView::CheckIsUnLockLuckDrawOrGold});
}

void HallShopView::CheckHideShopTypeList() {
  mHideShopTypeList = {ShopType::VIP, ShopType::Diamond};
  if (Seam<ChapterProgress>::Get().EasyChapter() < AppConst::LuckDrawUnlockChapter) {
    mHideShopTypeList.insert(ShopType::LuckDraw);
  }
  if (!DB().PlayerGuideProxy->isUnlockGuideType(GuideType::FangZhi)) mHideShopTypeList.insert(ShopType::Gold);
}

void HallShopView::RefreshView() {
  for (const Ref<ShopSection>& section :
       ScrollView->Content()->GetComponentsInChildren<ShopSection>(Search::InactiveToo)) {
    section->GetNode()->SetActive(!mHideShopTypeList.contains(section->Type()));
  }
}

void HallShopView::CheckIsUnLockLuckDrawOrGold() {
  const std::set<ShopType> before = mHideShopTypeList;
  CheckHideShopTypeList();
  if (mHideShopTypeList == before) return;
  RefreshView();
  // The list grew under an offset that stayed, and the first open section may lift the rule on the arrows.
  RefreshTips();
}

void HallShopView::Show(bool isActiveGuideComplete, bool isByClickToggle) {
  HallChildView::Show(isActiveGuideComplete, isByClickToggle);
  const PlayerLuckDrawProxy& wheel = *DB().PlayerLuckDrawProxy;
  if (wheel.CheckIsUnlockLuckDraw() && wheel.GetCurLuckDrawState() == LuckDrawState::WatchVideo) {
    StatisticsTools::TriggerAdButtonShow(EVideoType::LuckDraw);
  }
  if (DB().PlayerChestProxy->CheckCanBuySupplyFree()) StatisticsTools::TriggerAdButtonShow(EVideoType::FreeSuppleBox);
  if (DB().PlayerShopEquipmentProxy->CheckGetFreeEquipmentItemNeedWatchVideo()) {
    StatisticsTools::TriggerAdButtonShow(EVideoType::FreeEquipment);
  }
  if (DB().PlayerShopCurrencyProxy->GetDailyGoldLeftBuyNum() > 0) {
    StatisticsTools::TriggerAdButtonShow(EVideoType::FreeGold);
  }
  if (!isActiveGuideComplete) return ScorllByType(ShopType::None);
  // The chip lesson goes on at the wheel's draw button, which has to be in sight to be pressed.
  const bool isChipLesson = DB().PlayerGuideProxy->IsCurrentStep(GuideType::Chip, 2);
  ScorllByType(isChipLesson ? ShopType::LuckDraw : ShopType::Supply);
}

bool HallShopView::AreTipsHiddenByRule() const {
  return mHideShopTypeList.contains(ShopType::Gold) && mHideShopTypeList.contains(ShopType::LuckDraw);
}

void HallShopView::ScorllByType(ShopType type) {
  EndRoom->SetHeight(0);
  if (type == ShopType::None) {
    ScrollView->SetOffset(0);
    return RefreshTips();
  }
  // The sections that come before the first of that type, or all of them.
  float above = 0;
  for (const Ref<ShopSection>& section : ScrollView->Content()->GetComponentsInChildren<ShopSection>()) {
    if (section->Type() == type) break;
    above += section->GetComponent<UiRect>()->Size().y;
  }
  // A section near the end is shown at the top too: the room after the last one grows by what the scroll lacks.
  const float view = ScrollView->GetComponent<UiRect>()->Size().y;
  const float content = ScrollView->Content()->GetComponent<UiRect>()->Size().y;
  EndRoom->SetHeight(std::max(0.0f, above + view - content));
  ScrollView->SetOffset(above);
  // The list tells of a move only, and a jump may land where it stood or change how far it reaches.
  RefreshTips();
}

void HallShopView::RefreshTips() {
  UiSystem::UpdateLayout();
  OnScrollViewValueChange(ScrollView->Offset());
}

void HallShopView::OnScrollViewValueChange(float offset) {
  if (AreTipsHiddenByRule()) {
    TopTip.SetActive(false);
    BottomTip.SetActive(false);
    TopTipBgCanvasGroup->SetAlpha(0);
    BottomTipBgCanvasGroup->SetAlpha(0);
    return;
  }
  // 1 at the top and 0 at the bottom; past an end while the finger stretches the list.
  const float most = ScrollView->MaxOffset();
  const float fromTop = most > 0 ? 1 - offset / most : 1;
  TopTip.SetActive(fromTop < 1 - kTipEdge);
  BottomTip.SetActive(fromTop > kTipEdge);
  TopTipBgCanvasGroup->SetAlpha(1 - fromTop);
  BottomTipBgCanvasGroup->SetAlpha(fromTop);
}

}  // namespace kestrow
