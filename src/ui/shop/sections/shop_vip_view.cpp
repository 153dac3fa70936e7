// The shop's VIP section: what VIP brings, and the days left. No screen of the game sells VIP yet, so the shop tab
// keeps the section hidden.

#include "ui/shop/sections/shop_vip_view.h"
#include "base/text/format.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/util/date_time_util.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/video_rows.h"
#include "engine/ui/widgets.h"
#include "platform/player_vip_proxy.h"

namespace kestrow {

KESTROW_COMPONENT(ShopVipView);

void ShopVipView::OnEnable() {
  Events().Register(EventName::EVENT_REFRESH_VIP_VIEW, {this, &ShopVipView::RefreshView});
  RefreshView();
}

void ShopVipView::OnDisable() {
  Events().Unregister(EventName::EVENT_REFRESH_VIP_VIEW, {this, &ShopVipView::RefreshView});
}

void ShopVipView::RefreshView() {
  SetRewradTextList();
  LeftTimeText->SetText(
      Format(LanguageUtil::GetLanguage("Vip_06"), GetLeftDays(DB().PlayerVipProxy->GetVipLeftTime())));
}

void ShopVipView::SetRewradTextList() {
  const std::vector<Ref<Text>> texts = RewardTextList->GetComponentsInChildren<Text>(Search::InactiveToo);
  size_t place = 0;
  for (const auto& [id, row] : Tables().CfgVipFunction.Dic) {
    if (place == texts.size()) break;
    const std::string describe = LanguageUtil::GetLanguage(row.describe);
    texts[place++]->SetText(row.awardCount > 0 ? Format(describe, row.awardCount) : describe);
  }
}

int ShopVipView::GetLeftDays(int leftSeconds) {
  return leftSeconds > 0 ? leftSeconds / static_cast<int>(DateTimeUtil::kSecondsPerDay) + 1 : 0;
}

}  // namespace kestrow
