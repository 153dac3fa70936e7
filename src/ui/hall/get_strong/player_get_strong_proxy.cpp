/*
 * Sorts the advice into tabs, sends the player to the place that a chosen advice names, and
 * remembers that advice until the guidance ends. The chosen id and the flag for a real close work
 * as a pair: choosing sets both, a continue request lowers the flag, and a close forgets the id
 * only while the flag is up.
 */
#include "ui/hall/get_strong/player_get_strong_proxy.h"

#include <algorithm>

#include "battle/progression/player_chapter_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/log.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "platform/shop/shop_type.h"
#include "ui/hall/hall_child_view.h"
#include "ui/hall/hall_win.h"
#include "ui/shop/tasks/task_win.h"

namespace kestrow {

KESTROW_PROXY(PlayerGetStrongProxy);

void PlayerGetStrongProxy::Init() {
  mGetStrongDic.clear();
  for (const auto& [id, row] : Tables().CfgGetStrong.Dic) {
    for (const int tab : row.type) mGetStrongDic[static_cast<GetStrongType>(tab)].push_back(id);
  }
  // Highest level first; ties keep the order they were added in. Ids 1, 2, 3 with levels 3, 5, 3
  // become 2, 1, 3.
  for (auto& [tab, ids] : mGetStrongDic) {
    std::ranges::stable_sort(ids, std::ranges::greater{}, [](int id) { return Tables().CfgGetStrong.At(id).level; });
  }
  mCurShowGetStrongId = -1;
  mIsShowRedPonit = true;
}

const std::vector<int>& PlayerGetStrongProxy::GetStrongIdListByType(GetStrongType type) {
  static const std::vector<int> none;
  // Remembered for the click report in `ShowGuideByStrongId`, so asking for another tab's list
  // also changes the tab reported.
  mGetCurStrongType = type;
  const auto found = mGetStrongDic.find(type);
  return found == mGetStrongDic.end() ? none : found->second;
}

void PlayerGetStrongProxy::ShowGuideByStrongId(int id, int index) {
  StatisticsTools::TriggerGoToButtonClick(static_cast<int>(mGetCurStrongType), index + 1);
  // Set before the jump, because `JumpToView` chooses the page by this id as well as by the row's
  // `jump`.
  mCurShowGetStrongId = id;
  mIsRealCloseGuide = true;
  if (const GetStrongData* row = Tables().CfgGetStrong.Find(id)) JumpToView(static_cast<JumpView>(row->jump));
}

void PlayerGetStrongProxy::JumpToView(JumpView jump) {
  HallWin& hall = *GetWindow<HallWin>();
  const auto advice = static_cast<GetStrongItemType>(mCurShowGetStrongId);
  switch (jump) {
    case JumpView::Equip: return hall.JumpChildView(HallChildViewType::Equip);
    case JumpView::Talent: return hall.JumpChildView(HallChildViewType::Talent);
    // The advice picks the section here, not which of the two jumps was given; any other advice
    // just opens the shop tab.
    case JumpView::Shop:
    case JumpView::FreeDiamond:
      if (advice == GetStrongItemType::ShopSupplyEquip || advice == GetStrongItemType::ShopSupplyMaterial)
        return hall.ShowShopPage(ShopType::Supply);
      if (advice == GetStrongItemType::ShopGold) return hall.ShowShopPage(ShopType::Gold);
      if (advice == GetStrongItemType::FreeDiamond) return hall.ShowShopPage(ShopType::FreeDimaond);
      return hall.JumpChildView(HallChildViewType::Shop);
    case JumpView::Chapter:
    case JumpView::LuckDraw:
    case JumpView::LayUp:
      if (advice == GetStrongItemType::ChapterBattle) return hall.ShowChapter(DB().PlayerChapterProxy->EasyChapter());
      // The wheel is spun in the shop; its own window only lists the chances.
      if (advice == GetStrongItemType::LuckDraw) return hall.ShowShopPage(ShopType::LuckDraw);
      hall.JumpChildView(HallChildViewType::Chapter);
      if (advice == GetStrongItemType::LayUp) PanelManager::Instance().GetWindow(ViewName::InComeLay)->Show();
      return;
    case JumpView::Task: return GetWindow<TaskWin>()->ShowByType(TaskType::None);
  }
}

void PlayerGetStrongProxy::CloseGetStrongGuide() {
  // After a continue request the id stays, so the next view can still recognise the advice through
  // `CheckIsShowGuideByGetStrongId`.
  if (mIsRealCloseGuide) mCurShowGetStrongId = -1;
  LogState("CloseGetStrongGuide2");
  PanelManager::Instance().GetWindow(ViewName::GetStrongGuide)->Hide();
}

void PlayerGetStrongProxy::SetGetStrongGuideContinue() {
  // With no advice to carry on, the flag stays up; lowering it would make the finger ignore
  // touches for nothing.
  if (mCurShowGetStrongId == -1) return;
  mIsRealCloseGuide = false;
  LogState("SetGetStrongGuideContinue1");
}

void PlayerGetStrongProxy::ClearGetStrongGuideContinue() {
  mIsRealCloseGuide = true;
  LogState("ClearGetStrongGuideContinue");
}

void PlayerGetStrongProxy::LogState(std::string_view operation) const {
  Log::Info("********** {}\nthis.mCurShowGetStrongId is {}\nthis.mIsRealCloseGuide is {}", operation,
            mCurShowGetStrongId, mIsRealCloseGuide);
}

}  // namespace kestrow
