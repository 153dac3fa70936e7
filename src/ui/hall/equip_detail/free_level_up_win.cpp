/*
 * Offers a video in exchange for a strengthen level, on top of the shared message window that
 * holds the text and the confirm action.
 */
#include "ui/hall/equip_detail/free_level_up_win.h"

#include "base/text/format.h"
#include "core/analytics/statistics_tools.h"
#include "core/language/language_util.h"

namespace kestrow {

struct FreeLevelUpBhvr : MessageCloseBhvr {
  Widget<Text> CanUseText{this, "CanUseText"};
};

KESTROW_COMPONENT(FreeLevelUpBhvr);
KESTROW_WINDOW(FreeLevelUpWin, FreeLevelUp);

void FreeLevelUpWin::ShowByData(bool isGold, int canUseCount, Action confirmAction, EVideoType showType) {
  // Both values are stored before `ShowByContent`, because `OnShow` reads them.
  mCanUseCount = canUseCount;
  mShowType = showType;
  ShowByContent(LanguageUtil::GetLanguage(isGold ? "FreeLevelUpGold" : "FreeLevelUpStuff"), std::move(confirmAction));
}

void FreeLevelUpWin::OnSetBehavior() {
  MessageCloseWin::OnSetBehavior();
  mIsOnlyHide = false;
}

void FreeLevelUpWin::OnShow() {
  MessageCloseWin::OnShow();
  // The count's text exists only in the extended view, hence the cast.
  mUIRes().As<FreeLevelUpBhvr>()->CanUseText->SetText(
      Format(LanguageUtil::GetLanguage("FreeLevelUpCanUse"), mCanUseCount));
  StatisticsTools::TriggerAdButtonShow(mShowType);
}

}  // namespace kestrow
