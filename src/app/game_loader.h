#pragma once

#include <memory>

#include "base/ref.h"
#include "core/time/exec.h"
#include "platform/account/account_tools.h"

namespace kestrow {

class Node;

/// The step chains that build the game for a login, a relogin or a language switch, and take it down again. Every load
/// ends in the hall.
class GameLoader : public Tracked {
 public:
  /// `cover` hides the screen until the start window is up.
  explicit GameLoader(Ref<Node> cover) : mCover(cover) {}

  void ShowLoading();
  /// A step that fails offers the player to run it again.
  void LoadGame(LoadGameType type);
  /// Saves, closes every window, drops the player data and ends the server session.
  void UnloadGame(std::function<void()> then);

 private:
  std::vector<Exec::Step> StepsOf(LoadGameType type);
  void LoadStartUI(const Exec::Done& done);
  void LoadServerData(const Exec::Done& done);
  void RetryStep();
  void HandleError();
  void EnterHall();

  Ref<Node> mCover;
  std::shared_ptr<Exec> mExec;
  /// The managers, tables and word list have loaded, which they do once for the process.
  bool mHasSharedData = false;
};

/// Removes the scheduled local notifications.
void ClearPushInfo();

}  // namespace kestrow
