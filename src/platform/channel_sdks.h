#pragma once

#include <string>
#include <vector>

#include "platform/ads/ad_manager.h"

namespace kestrow {

/// Which layout of sign-in choices a channel shows.
enum class SignInGroup { Android, iOS };

/// What a distribution channel ships with. Keys are those of the native bridges; an empty one means none.
struct ChannelSdks {
  enum class AdStart { AtOnce, AfterTrackingPrompt, WhenStoreIsReady };
  enum class SignIn { Guest, Dialog, Store };

  std::string analytics;
  std::string adNetwork;
  std::vector<AdSlotId> adSlots;
  AdStart adStart = AdStart::AtOnce;
  std::vector<std::string> accounts;
  SignIn signIn = SignIn::Guest;
  SignInGroup group = SignInGroup::Android;

  /// The row of `ClientConfig::Channel`.
  static const ChannelSdks& Current();
};

}  // namespace kestrow
