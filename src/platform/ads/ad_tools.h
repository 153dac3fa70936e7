#pragma once

#include <functional>
#include <string>

#include "platform/ads/video_type.h"

namespace kestrow {

/// Chooses the ad network by the build's channel. Features do not call it: they go through `PlayerVideoProxy`.
struct AdTools {
  /// Succeeds at once where ads are switched off or the channel has no network. `onReplaced` runs in place of
  /// `onAnswer` when a newer request takes over the slot.
  static void ShowVideo(EVideoType placement, std::function<void(VideoResult)> onAnswer,
                        std::function<void()> onReplaced);
  static void Preload();
  static void SetUserId(const std::string& userId);
};

}  // namespace kestrow
