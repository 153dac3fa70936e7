/*
 * Saves pass through two states: the first item change starts a real-time countdown, and its end
 * marks a save as due for TriggerSave to make. DoSave ignores both states and clears them, so the
 * next change starts a new countdown.
 */
#include "data/save/player_save_client_data_proxy.h"

#include "core/events/event_manager.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"

namespace kestrow {
namespace {

constexpr float kSaveDelay = 60;

}  // namespace

KESTROW_PROXY(PlayerSaveClientDataProxy);

void PlayerSaveClientDataProxy::Init() {
  Events().Register(EventName::EVENT_WILL_GO_TO_HALL_FROM_GAME, {this, &PlayerSaveClientDataProxy::DoSave});
}

void PlayerSaveClientDataProxy::Uninit() {
  Events().Unregister(EventName::EVENT_WILL_GO_TO_HALL_FROM_GAME, {this, &PlayerSaveClientDataProxy::DoSave});
  Disarm();
}

void PlayerSaveClientDataProxy::PlayerItemsChange() {
  // Changes during the countdown or while a save is due do not postpone it.
  if (mTimer || mIsOverSave) return;
  const Action becomeDue(this, [this] {
    mTimer = {};
    mIsOverSave = true;
  });
  mTimer = TimerManager::Instance().Register(kSaveDelay, becomeDue, {.useRealTime = true});
}

void PlayerSaveClientDataProxy::TriggerSave() {
  if (mIsOverSave) DoSave();
}

void PlayerSaveClientDataProxy::TriggerSaveNextFrame() {
  if (!mIsOverSave) return;
  // TriggerSave checks again when it runs, so a save made in the meantime is not repeated.
  TimerManager::Instance().Register(0, {this, &PlayerSaveClientDataProxy::TriggerSave}, {.useRealTime = true});
}

void PlayerSaveClientDataProxy::SaveNextFrame() {
  PlayerSaveClientDataProxy* saves = DB().PlayerSaveClientDataProxy.Get();
  if (saves) TimerManager::Instance().Register(0, {saves, &PlayerSaveClientDataProxy::DoSave}, {.useRealTime = true});
}

void PlayerSaveClientDataProxy::DoSave() {
  // Comes first so that a countdown still running cannot mark another save as due right after this
  // one.
  Disarm();
  // A save that failed stays due, so that the next quiet moment tries again.
  mIsOverSave = !ClientDataManager::Instance().SaveClientData();
}

void PlayerSaveClientDataProxy::Disarm() {
  if (mTimer) TimerManager::Instance().CancelTimer(mTimer);
  mTimer = {};
  mIsOverSave = false;
}

}  // namespace kestrow
