#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/delegate.h"
#include "core/windows/view_name.h"
#include "data/data_interface.h"

namespace kestrow {

/// When a window asks to pop up on its own: on entering the hall, or when the hall is ready after a battle.
enum class BeginBatch { EnterHall, HallReady };

/// A window that may pop up on its own: whether it should now, how to open it, and the name of the window that the
/// queue waits for.
struct BeginEntry {
  std::function<bool()> check;
  std::function<void()> open;
  ViewName view = ViewName::Hall;
};

/// The windows that pop up on entering the hall, one after another: the first whose check passes opens, and the
/// queue moves on when a queued window hides. A feature hands in its entry at namespace scope with `RegisterEntry`.
class PlayerBeginProxy : public DataInterface {
 public:
  /// `place` orders the entries of one batch.
  static bool RegisterEntry(BeginBatch batch, int place, BeginEntry entry);
  /// Puts that entry, or none, in the place, and answers the one that stood there, so that it can be put back: the
  /// features' own entries are handed in once, when the program starts.
  static std::optional<BeginEntry> SwapEntry(BeginBatch batch, int place, std::optional<BeginEntry> entry);

  void Init() override;
  void Uninit() override;

  /// A run has started and the queue has not emptied.
  bool IsBeginActive() const { return mIsBeginActive; }
  void PushBeginList() { Push(BeginBatch::EnterHall); }
  void PushBackToHallList() { Push(BeginBatch::HallReady); }
  /// Some queued check passes now.
  bool CheckIsHaveNeedOpenWin() const;
  /// Opens the head, or skips it when its check fails; nothing while a tutorial or the resume prompt holds the hall.
  void DoOpen();
  /// Empties the queue of a running run; an activity battle started from it takes over.
  void TryToBreak();
  /// The queue then waits for the window `now` in place of the first queued `old`.
  void ReplaceViewName(ViewName old, ViewName now);
  /// A window that the running queue opened is on the screen. A lesson that would start now would stand over it, and
  /// waits for it to close instead.
  bool IsShowingQueuedWindow() const;
  /// Runs once, when the queued window that is shown has closed, before the queue opens its next; it replaces an action
  /// given before.
  void WhenShownWindowCloses(Action action) { mOnShownClosed = std::move(action); }

 private:
  void Push(BeginBatch batch);
  void OnEnterHall() { PushBeginList(); }
  void OnHallReady();
  void OnRelogin();
  void OnUIHide(ViewName name);

  bool mIsBeginActive = false;
  std::vector<BeginEntry> mQueue;
  Action mOnShownClosed;
};

}  // namespace kestrow
