#pragma once

#include "base/delegate.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Starts the SDKs of the build's channel and delivers their messages every frame. Lives in the start scene.
class SdkManager : public Component {
 public:
  /// Starts the ad network of the one channel that has to wait for the tracking prompt.
  static void OnATTReqFinish();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
};

/// The wait for the tracking-permission prompt, which the native side shows.
struct ATTManager {
  /// Runs `then` when the prompt has been answered, or at once on a system that has none to show.
  static void RequestATT(bool serverSwitch, Action then);
};

/// The store SDK of channel 8.
struct MIManager {
  static void Init();
  /// Tells it that the player accepted the privacy terms.
  static void UserAgree();
};

}  // namespace kestrow
