/*
 * Asks a question with two outcomes and runs the callback that belongs to the answer. ShowWindow
 * raises a flag in the battle proxy and keeps both callbacks; each of the three buttons then ends
 * in Answer, which lowers the flag again.
 */
#include "ui/battle/popups/message_continue_battle_win.h"

#include "base/text/format.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/language/language_util.h"
#include "data/game_db.h"
#include "engine/ui/widgets.h"

namespace kestrow {

struct MessageContinueBattleBhvr : UIBehavior {
  Widget<Text> ConentText{this, "ConentText"};
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> AbortButton{this, "AbortButton"};
  Widget<Button> ContinueButton{this, "ContinueButton"};
};

KESTROW_COMPONENT(MessageContinueBattleBhvr);
KESTROW_WINDOW(MessageContinueBattleWin, MessageContinueBattle);

void MessageContinueBattleWin::ShowWindow(int chapterId, int stepId, Action onContinue, Action onAbort) {
  DB().PlayerBattleProxy->IsCheckContinueGame = true;
  mContinueAction = std::move(onContinue);
  mAbortAction = std::move(onAbort);
  Show([this, chapterId, stepId](UIWindow&) {
    mUIRes()->ConentText->SetText(Format(LanguageUtil::GetLanguage("ContinueBattleTip"),
                                         LogicUtil::GetShowChapterByChapterId(chapterId), stepId,
                                         LanguageUtil::GetLanguage("LevelRank01")));
  });
}

void MessageContinueBattleWin::OnSetBehavior() {
  // Closing counts as a refusal and takes the same way as the abort button.
  mUIRes()->CloseButton->OnClick.Add(this, [this] { Answer(mAbortAction); });
  mUIRes()->AbortButton->OnClick.Add(this, [this] { Answer(mAbortAction); });
  mUIRes()->ContinueButton->OnClick.Add(this, [this] { Answer(mContinueAction); });
}

// `chosen` is a copy because both members are cleared before it runs. The window is hidden and the
// flag lowered by then, so the callback may open the question again.
void MessageContinueBattleWin::Answer(Action chosen) {
  Hide();
  DB().PlayerBattleProxy->IsCheckContinueGame = false;
  mContinueAction = mAbortAction = {};
  chosen();
}

}  // namespace kestrow
