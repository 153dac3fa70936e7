#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct PauseBhvr;

/// Shows what the paused run has gathered, and lets the player go on or quit. Whoever shows it pauses the stage; a
/// battle that begins to load takes it away.
class PauseWin : public Window<PauseBhvr> {
 public:
  std::string UIPath() const override { return "Builds/zanting/zanting"; }

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnClickContinue();
  void OnClickExit();
  void OnClickShake();
  void WriteShakeText();
};

}  // namespace kestrow
