/*
 * Passes video requests to the network of the current channel and reduces its answers to a
 * `VideoResult`. The network name is tested before `AdManager::Instance`, which would otherwise
 * create an entry under an empty key.
 */
#include "platform/ads/ad_tools.h"

#include "core/analytics/statistics_tools.h"
#include "core/config/dyn_config.h"
#include "platform/channel_sdks.h"

namespace kestrow {

void AdTools::ShowVideo(EVideoType placement, std::function<void(VideoResult)> onAnswer,
                        std::function<void()> onReplaced) {
  const std::string& network = ChannelSdks::Current().adNetwork;
  if (!DynConfigData::IsAdEnable() || network.empty()) return onAnswer(VideoResult::Success);

  AdManager::Instance(network).PlayVideo(placement, [onAnswer, onReplaced](AdAnswer answer, float seconds) {
    // Tested first, because `Replaced` also differs from `Success` and would otherwise be reported
    // as an error. Neither callback is checked, so both must be callable.
    if (answer == AdAnswer::Replaced) return onReplaced();
    if (answer != AdAnswer::Success) return onAnswer(VideoResult::Error);
    // Reached only for a watched ad, so failed plays add nothing to the statistics.
    StatisticsTools::TriggerSetUserViewAD(1, seconds);
    onAnswer(VideoResult::Success);
  });
}

void AdTools::SetUserId(const std::string& userId) {
  const std::string& network = ChannelSdks::Current().adNetwork;
  if (!network.empty()) AdManager::Instance(network).SetUserId(userId);
}

void AdTools::Preload() {
  const ChannelSdks& sdks = ChannelSdks::Current();
  // The store's network preloads by itself when the store reports that it is ready.
  if (!DynConfigData::IsAdEnable() || sdks.adNetwork.empty()) return;
  if (sdks.adStart != ChannelSdks::AdStart::WhenStoreIsReady) AdManager::Instance(sdks.adNetwork).PreloadVideo();
}

}  // namespace kestrow
