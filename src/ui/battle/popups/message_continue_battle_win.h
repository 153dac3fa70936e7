#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct MessageContinueBattleBhvr;

/// Asks whether to resume the battle that the app was closed in. Closing it gives the battle up.
class MessageContinueBattleWin : public Window<MessageContinueBattleBhvr> {
 public:
  std::string UIPath() const override { return "Builds/message/Messageduankai"; }

  /// Exactly one of the actions runs, once. Until then `PlayerBattleProxy::IsCheckContinueGame` is set.
  void ShowWindow(int chapterId, int stepId, Action onContinue, Action onAbort);

 private:
  void OnSetBehavior() override;
  void Answer(Action chosen);

  Action mContinueAction;
  Action mAbortAction;
};

}  // namespace kestrow
