/*
 * Keeps a program-wide table of pop-up entries and works through a queue of copies taken from it.
 * Entering the hall only fills the queue; the hall-ready event starts opening. From there DoOpen
 * and OnUIHide drive each other: DoOpen handles the head, and the hide of its window removes it
 * and calls DoOpen again until the queue is empty.
 */
#include "ui/hall/pop_ups/player_begin_proxy.h"

#include <algorithm>
#include <map>
#include <utility>

#include "battle/progression/player_battle_proxy.h"
#include "core/events/event_manager.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_window.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"

namespace kestrow {
namespace {

std::map<std::pair<BeginBatch, int>, BeginEntry>& Entries() {
  // Built on first use, so an entry registered from another source file during static
  // initialisation finds the map ready.
  static std::map<std::pair<BeginBatch, int>, BeginEntry> entries;
  return entries;
}

}  // namespace

KESTROW_PROXY(PlayerBeginProxy);

bool PlayerBeginProxy::RegisterEntry(BeginBatch batch, int place, BeginEntry entry) {
  // A second entry for the same batch and place replaces the first.
  Entries()[{batch, place}] = std::move(entry);
  return true;
}

std::optional<BeginEntry> PlayerBeginProxy::SwapEntry(BeginBatch batch, int place, std::optional<BeginEntry> entry) {
  std::optional<BeginEntry> earlier;
  if (const auto found = Entries().find({batch, place}); found != Entries().end()) {
    earlier = std::move(found->second);
    // Erased even when a replacement follows, so that passing no entry leaves the place vacant.
    Entries().erase(found);
  }
  if (entry) Entries()[{batch, place}] = std::move(*entry);
  return earlier;
}

void PlayerBeginProxy::Init() {
  Events().Register(EventName::EVENT_GAME_ENTER_HALL, {this, &PlayerBeginProxy::OnEnterHall});
  Events().Register(EventName::EVENT_GAME_HALL_READY, {this, &PlayerBeginProxy::OnHallReady});
  Events().Register(EventName::EVENT_GAME_RELOGIN, {this, &PlayerBeginProxy::OnRelogin});
  Events().Register(EventName::EVENT_GAME_UI_HIDE, {this, &PlayerBeginProxy::OnUIHide});
}

void PlayerBeginProxy::Uninit() {
  mQueue.clear();
  mOnShownClosed = {};
  Events().Unregister(EventName::EVENT_GAME_ENTER_HALL, {this, &PlayerBeginProxy::OnEnterHall});
  Events().Unregister(EventName::EVENT_GAME_HALL_READY, {this, &PlayerBeginProxy::OnHallReady});
  OnRelogin();
}

void PlayerBeginProxy::OnRelogin() {
  Events().Unregister(EventName::EVENT_GAME_RELOGIN, {this, &PlayerBeginProxy::OnRelogin});
  Events().Unregister(EventName::EVENT_GAME_UI_HIDE, {this, &PlayerBeginProxy::OnUIHide});
}

void PlayerBeginProxy::Push(BeginBatch batch) {
  for (const auto& [key, entry] : Entries()) {
    // The map sorts by batch and then by place, so place 2 is queued before place 10 whatever the
    // order of registration. The queue holds copies, which a later SwapEntry does not touch.
    if (key.first == batch) mQueue.push_back(entry);
  }
}

bool PlayerBeginProxy::CheckIsHaveNeedOpenWin() const {
  return std::ranges::any_of(mQueue, [](const BeginEntry& entry) { return entry.check(); });
}

void PlayerBeginProxy::OnHallReady() {
  if (!DB().PlayerGuideProxy->isUnlockGuideType(GuideType::OpenChest)) return;
  // The HallReady batch joins only when nothing already queued would open. Entries left over with
  // failing checks stay ahead of it and are skipped by DoOpen.
  if (!CheckIsHaveNeedOpenWin()) PushBackToHallList();
  DoOpen();
}

void PlayerBeginProxy::DoOpen() {
  if (mQueue.empty()) return;
  const PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
  // Returning here leaves the queue as it is, so a later DoOpen resumes at the same head.
  if (guide.IsInGuide() || !guide.IsFinish() || DB().PlayerBattleProxy->IsCheckContinueGame) return;
  mIsBeginActive = true;
  // Copied: opening may change the queue.
  const BeginEntry head = mQueue.front();
  if (head.check()) return head.open();
  // A failed check is treated as if the window had just hidden. With A failing and B passing, A is
  // erased here and the nested DoOpen opens B.
  OnUIHide(head.view);
}

void PlayerBeginProxy::OnUIHide(ViewName name) {
  // Hides of windows outside the queue arrive here too and are ignored. Only the first match goes,
  // so a view queued twice needs two hides.
  const auto queued = std::ranges::find(mQueue, name, &BeginEntry::view);
  if (queued == mQueue.end()) return;
  mQueue.erase(queued);
  // A lesson that waited for the window goes first: the queue then waits for it in turn.
  if (const Action closed = std::exchange(mOnShownClosed, {})) closed();
  // Tested after the action has run, since that may have changed the queue.
  if (mQueue.empty()) {
    mIsBeginActive = false;
  } else {
    DoOpen();
  }
}

void PlayerBeginProxy::TryToBreak() {
  if (mIsBeginActive) mQueue.clear();
}

bool PlayerBeginProxy::IsShowingQueuedWindow() const {
  // The queue needs its own test before front(), because TryToBreak can empty it while the run is
  // still marked active.
  if (!mIsBeginActive || mQueue.empty()) return false;
  const UIWindow* window = PanelManager::Instance().GetWindow(mQueue.front().view);
  return window && window->IsActive();
}

void PlayerBeginProxy::ReplaceViewName(ViewName old, ViewName now) {
  const auto queued = std::ranges::find(mQueue, old, &BeginEntry::view);
  if (queued != mQueue.end()) queued->view = now;
}

}  // namespace kestrow
