/*
 * Describes, channel by channel, which analytics, ad network, accounts and sign-in the game uses,
 * and returns the entry for the configured channel. The helpers fill in what related channels
 * share; fields they leave out keep the defaults of `ChannelSdks`.
 */
#include "platform/channel_sdks.h"

#include <array>

#include "core/config/client_config.h"

namespace kestrow {
namespace {

// Lists an interstitial slot as well, the media type that the placement `PopAd` asks for.
ChannelSdks Home(const char* rewardSlot, const char* interstitialSlot) {
  return {.analytics = "GDTACTION",
          .adNetwork = "GDTAD",
          .adSlots = {{rewardSlot, AdMediaType::RewardVideo}, {interstitialSlot, AdMediaType::Interstitial}}};
}

ChannelSdks Abroad(SignInGroup group) {
  const bool ios = group == SignInGroup::iOS;
  return {.analytics = "AF",
          .adNetwork = "ISAD",
          .adSlots = {{"", AdMediaType::RewardVideo}},
          .adStart = ios ? ChannelSdks::AdStart::AfterTrackingPrompt : ChannelSdks::AdStart::AtOnce,
          .accounts = ios ? std::vector<std::string>{"FB", "Apple"} : std::vector<std::string>{"FB"},
          .signIn = ChannelSdks::SignIn::Dialog,
          .group = group};
}

// This `adStart` value makes `AdTools::Preload` skip the channel.
ChannelSdks Store(const char* rewardSlot) {
  return {.adNetwork = "MIAD",
          .adSlots = {{rewardSlot, AdMediaType::RewardVideo}},
          .adStart = ChannelSdks::AdStart::WhenStoreIsReady,
          .accounts = {"MI"},
          .signIn = ChannelSdks::SignIn::Store};
}

}  // namespace

const ChannelSdks& ChannelSdks::Current() {
  // The slot ids have the form that each network expects, and are registered with none.
  static const std::array<ChannelSdks, 9> kByChannel = {
      ChannelSdks{},
      Home("1000000000000011", "1000000000000012"),
      Home("1000000000000021", "1000000000000022"),
      Home("1000000000000031", "1000000000000032"),
      ChannelSdks{},
      Abroad(SignInGroup::Android),
      Abroad(SignInGroup::iOS),
      Abroad(SignInGroup::Android),
      Store("a0000000000000000000000000000081"),
  };
  // The channel number is the position in the table, so entries must not be reordered or removed.
  // Channel 6 gives the iOS entry; 9 or a negative number makes `at` throw.
  return kByChannel.at(static_cast<size_t>(ClientConfig::Channel));
}

}  // namespace kestrow
