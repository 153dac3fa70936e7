/*
 * Keeps the load and play state of each network's slots and turns native messages into answers for
 * whoever is waiting. A play goes straight to the native side when an ad is loaded and available;
 * otherwise it hangs a callback on a load and starts from there. `OnClose` and `OnError` messages
 * end it, and the tick ends waits that last too long. `Init` has to come first, because before it
 * no slot is known and loads and plays are answered with `Error`.
 */
#include "platform/ads/ad_manager.h"

#include <algorithm>
#include <utility>

#include "base/json/json.h"
#include "core/events/event_manager.h"
#include "core/time/ticker.h"
#include "engine/scene/time.h"
#include "platform/native/native_bridge.h"

namespace kestrow {
namespace {

// Shorter than the stale limit on purpose of the two roles: this one ends the caller's wait, the
// other ends the load. A load begun at 100 answers its caller with a timeout at 105 but may still
// finish and serve a later play.
constexpr double kLoadWait = 5;
/// A load that has been silent for longer is broken off and begun again.
constexpr double kLoadStaleAfter = 10;
constexpr std::string_view kErrorSeparator = "||||";

struct AdNetworks : SingleManger<AdNetworks> {
  std::map<std::string, AdManager> byKey;
};

NativeBridge& Bridge() { return NativeBridge::Instance(); }

}  // namespace

AdManager& AdManager::Instance(const std::string& key) {
  // Map nodes do not move, so the reference, and the `this` that `Init` hands out, stay valid when
  // other networks are added.
  return AdNetworks::Instance().byKey.try_emplace(key, key).first->second;
}

bool AdManager::IsAnyAdShowing() {
  for (const auto& [key, network] : AdNetworks::Instance().byKey) {
    if (std::ranges::any_of(network.mItems, [](const auto& slot) { return slot.second.IsShowing; })) return true;
  }
  return false;
}

void AdManager::Init(const std::vector<AdSlotId>& slots) {
  // `Init` may run again; the exchange keeps the tick from being registered twice.
  if (!std::exchange(mIsEnabled, true)) Ticker::BeginTick({this, &AdManager::Tick});
  mUserId.clear();
  mSlotIds.clear();
  Json list = Json::Array();
  for (const AdSlotId& slot : slots) {
    mSlotIds[slot.MediaType] = slot.SlotId;
    // An existing item is left as it is, so a load or play under way survives a repeated `Init`.
    mItems.try_emplace(slot.SlotId);
    list.Add(Json::Object({{"slotId", slot.SlotId}, {"adType", static_cast<int>(slot.MediaType)}}));
  }
  const Json document = Json::Object({{"list", list}});

  // Listening begins before the native side is constructed, so a message sent during its start
  // already has a receiver.
  Bridge().Listen(mKey + "Listener", [this](const NativeMessage& message) { OnMessage(message); });
  Bridge().Construct(NativeClass::Ad);
  Bridge().Call(NativeClass::Ad, "InitWithSlotId", {document.DumpIndented(), mKey});
}

void AdManager::SetUserId(std::string userId) {
  if (mIsEnabled) mUserId = std::move(userId);
}

AdManager::AdItem* AdManager::GetItem(const std::string& slotId) {
  const auto found = mItems.find(slotId);
  return found == mItems.end() ? nullptr : &found->second;
}

void AdManager::Load(const std::string& slotId, LoadAction action) {
  AdItem* item = GetItem(slotId);
  if (!item) {
    if (action) action(AdAnswer::Error);
    return;
  }
  const double now = Time::RealNowPrecise();
  // A preload has nobody waiting, and must not take the place of a play that is.
  if (action) {
    item->LoadCallback = std::move(action);
    item->LoadDeadline = now + kLoadWait;
  }
  // A running load is joined, not repeated. If it began at 100, a request at 104 only sets its own
  // deadline of 109, while one at 111 breaks the load off and starts another.
  if (item->LoadBeginTime) {
    if (now - *item->LoadBeginTime <= kLoadStaleAfter) return;
    Bridge().Call(NativeClass::Ad, "Break", {slotId, mKey});
  }
  item->LoadBeginTime = now;
  item->IsLoaded = false;
  Bridge().Call(NativeClass::Ad, "Load", {slotId, mUserId, mKey});
}

void AdManager::Play(const std::string& slotId, PlayAction action) {
  AdItem* item = GetItem(slotId);
  if (!item) {
    if (action) action(AdAnswer::Error, 0);
    return;
  }
  // The older play is answered last, when the new one is fully in place. Its callback may start
  // yet another play, which must not be overwritten by the rest of this method.
  const PlayAction replaced = std::exchange(item->PlayCallback, std::move(action));
  // Provisional start for the seconds shown; `OnShow` replaces it with the real one.
  item->ShowBeginTime = Time::RealNowPrecise();
  if (!item->IsLoaded || !PlayIfAvailable(slotId)) {
    // The captured `item` stays valid because items are never erased. Any failed load, a timeout
    // included, reaches the player's callback as `Error`.
    Load(slotId, [this, slotId, item](AdAnswer answer) {
      if (answer != AdAnswer::Success || !PlayIfAvailable(slotId)) EndPlay(*item, false);
    });
  }
  if (replaced) replaced(AdAnswer::Replaced, 0);
}

// True means only that the play was requested; how it ended comes later as a message.
bool AdManager::PlayIfAvailable(const std::string& slotId) {
  if (!Bridge().Ask<bool>(NativeClass::Ad, "IsAvailble", {slotId, mKey})) return false;
  Bridge().Call(NativeClass::Ad, "Play", {slotId, mKey});
  return true;
}

void AdManager::PreloadVideo() {
  if (const auto slot = mSlotIds.find(AdMediaType::RewardVideo); slot != mSlotIds.end()) Load(slot->second, nullptr);
}

// `action` is called without a check, so it must not be empty.
void AdManager::PlayVideo(EVideoType placement, PlayAction action) {
  if (!mIsEnabled) return action(AdAnswer::Error, 0);
  Events().Trigger(EventName::EVENT_ON_AD_BUTTON_CLICK, placement);
  const AdMediaType media = EVideoTypeUtil::ToMediaType(placement);
  const auto slot = mSlotIds.find(media);
  if (slot == mSlotIds.end()) return action(AdAnswer::MediaTypeNotSupport, 0);

  Play(slot->second, [this, media, slotId = slot->second, action = std::move(action)](AdAnswer answer, float seconds) {
    // Loads the next reward video ahead of time. A replaced play skips this because the newer play
    // is already using the slot.
    if (media == AdMediaType::RewardVideo && answer != AdAnswer::Replaced) Load(slotId, nullptr);
    action(answer, seconds);
  });
}

void AdManager::Tick(float) {
  for (auto& [slotId, item] : mItems) {
    // Only the wait ends here. `LoadBeginTime` stays set, so a late `OnLoadFinish` still marks the
    // ad as loaded.
    if (item.LoadCallback && Time::RealNowPrecise() >= item.LoadDeadline) AnswerLoad(item, AdAnswer::WaitTimeOut);
  }
}

void AdManager::OnMessage(const NativeMessage& message) {
  if (message.name == "OnError") {
    // The text is a slot id, the separator and the error, with an optional further part that is
    // cut off: "a||||b||||c" gives slot "a" and error "b".
    const size_t separator = message.text.find(kErrorSeparator);
    if (separator == std::string::npos) return;
    std::string error = message.text.substr(separator + kErrorSeparator.size());
    error = error.substr(0, error.find(kErrorSeparator));
    AdItem* item = GetItem(message.text.substr(0, separator));
    if (item && !error.empty()) OnError(*item, error);
  } else if (AdItem* item = GetItem(message.text)) {
    if (message.name == "OnLoadFinish") OnLoadFinish(*item);
    if (message.name == "OnShow") OnShow(*item);
    if (message.name == "OnClose") EndPlay(*item, true);
  }
}

void AdManager::OnLoadFinish(AdItem& item) {
  item.LoadBeginTime.reset();
  item.IsLoaded = true;
  // Comes after the state changes, since the callback may play the ad or begin another load.
  AnswerLoad(item, AdAnswer::Success);
}

void AdManager::OnShow(AdItem& item) {
  item.IsShowing = true;
  Events().Trigger(EventName::EVENT_ON_AD_SHOW);
  item.ShowBeginTime = Time::RealNowPrecise();
}

void AdManager::OnError(AdItem& item, std::string_view error) {
  // The message does not say what failed, so a running load decides: with one, the load is
  // answered, without one, the play is ended.
  if (!item.LoadBeginTime) return EndPlay(item, false);
  item.LoadBeginTime.reset();
  AnswerLoad(item, error == "SdkNotInitSccess" ? AdAnswer::SdkNotInitSuccess : AdAnswer::Error);
}

void AdManager::AnswerLoad(AdItem& item, AdAnswer answer) {
  // Emptied before the call, so the action cannot run twice and may itself store a new one.
  if (const LoadAction action = std::exchange(item.LoadCallback, nullptr)) action(answer);
}

void AdManager::EndPlay(AdItem& item, bool watched) {
  item.IsShowing = false;
  if (!item.PlayCallback) return;
  Events().Trigger(EventName::EVENT_ON_AD_END, watched);
  const double seconds = watched ? std::max(0.0, Time::RealNowPrecise() - item.ShowBeginTime) : 0.0;
  // The waiting load belonged to this play. Left in place, it could start an ad for a play that
  // has already been answered.
  item.LoadCallback = nullptr;
  if (const PlayAction action = std::exchange(item.PlayCallback, nullptr)) {
    action(watched ? AdAnswer::Success : AdAnswer::Error, static_cast<float>(seconds));
  }
}

}  // namespace kestrow
