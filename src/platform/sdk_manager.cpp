/*
 * Starts the analytics, ad and account SDKs that the current channel names, and pumps the native
 * bridge once a frame so that its listeners get their messages. The ad network starts at one of
 * three moments, chosen by `adStart`: in `OnStart`, when the store SDK reports success, or after
 * the tracking prompt.
 */
#include "platform/sdk_manager.h"

#include <utility>

#include "base/text/text.h"
#include "core/analytics/statistics.h"
#include "core/log.h"
#include "core/time/coroutine_util.h"
#include "engine/scene/scenes.h"
#include "platform/account/account_manager.h"
#include "platform/ads/ad_tools.h"
#include "platform/channel_sdks.h"
#include "platform/native/native_bridge.h"
#include "platform/native_util.h"

namespace kestrow {
namespace {

using AdStart = ChannelSdks::AdStart;

constexpr float kPreloadDelay = 0.5f;

// Returns the manager so that a caller can go on with it, as the store's listener does to preload
// a video.
AdManager& StartAdNetwork() {
  const ChannelSdks& sdks = ChannelSdks::Current();
  AdManager& network = AdManager::Instance(sdks.adNetwork);
  network.Init(sdks.adSlots);
  return network;
}

}  // namespace

KESTROW_COMPONENT(SdkManager);

void SdkManager::OnCreate() { Scenes::KeepAcrossLoads(GetNode()); }

void SdkManager::OnStart() {
  const ChannelSdks& sdks = ChannelSdks::Current();
  if (!sdks.analytics.empty()) Statistics::Instance(sdks.analytics).Init();
  if (sdks.adStart == AdStart::WhenStoreIsReady) MIManager::Init();
  if (sdks.adStart == AdStart::AtOnce && !sdks.adNetwork.empty()) StartAdNetwork();
  for (const std::string& key : sdks.accounts) AccountManager::Instance(key).Init();
  CoroutineUtil::StartDelayExec(kPreloadDelay, [] { AdTools::Preload(); });
}

void SdkManager::OnFrame() { NativeBridge::Instance().Pump(); }

void SdkManager::OnATTReqFinish() {
  if (ChannelSdks::Current().adStart != AdStart::AfterTrackingPrompt) return;
  Log::Info("OnATTReqFinish");
  StartAdNetwork();
}

void ATTManager::RequestATT(bool serverSwitch, Action then) {
  const std::string version = NativeUtil::GetiOSSystemVersion();
  std::vector<std::string> numbers = Split(version, '.');
  // Ensures that a major and a minor number exist: "14" gets an empty minor, which reads as 0. An
  // empty version, as on other systems, gives major 0 and no prompt.
  numbers.resize(2);
  // 14.5 waits for the prompt whatever the server says, 14.4 only with `serverSwitch`, and 13.7 in
  // neither case.
  const bool isToAsk = ParseOr(numbers[0], 0) >= 14 && (serverSwitch || ParseOr(numbers[1], 0) > 4);
  Log::Info("[ATT] ios: {}, server config: {}, isToReq: {}", version, serverSwitch, isToAsk);
  if (!isToAsk) return then();

  // The shared pointer lets the const lambda empty the action. It is taken out before it runs, so
  // a second "OnATTFinish" finds nothing to run.
  NativeBridge::Instance().Listen("ATTListener", [waiting = std::make_shared<Action>(then)](const auto& message) {
    if (message.name != "OnATTFinish") return;
    if (const Action action = std::exchange(*waiting, {})) action();
  });
}

void MIManager::Init() {
  // The listener is registered before the SDK is constructed, so its success message cannot arrive
  // unheard.
  NativeBridge::Instance().Listen("MIListener", [](const NativeMessage& message) {
    if (message.name == "OnSDKInitSuccess") StartAdNetwork().PreloadVideo();
  });
  NativeBridge::Instance().Construct(NativeClass::Store);
}

void MIManager::UserAgree() { NativeBridge::Instance().Call(NativeClass::Store, "UserAgree"); }

}  // namespace kestrow
