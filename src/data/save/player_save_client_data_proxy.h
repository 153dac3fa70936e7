#pragma once

#include "core/time/timer_manager.h"
#include "data/data_interface.h"

namespace kestrow {

/// Spaces out the saves that grants and costs cause: a minute after the first change a save becomes due, and it is
/// made at the next quiet moment. Coming back from a battle always saves.
class PlayerSaveClientDataProxy : public DataInterface {
 public:
  void Init() override;
  void Uninit() override;

  /// Starts the minute, unless it is running or over.
  void PlayerItemsChange();
  /// A quiet moment: saves if a save is due.
  void TriggerSave();
  /// The same for a caller that may be one step of a larger change, which must not be saved half made.
  void TriggerSaveNextFrame();
  void DoSave();
  /// Saves the record next frame, due or not, once whatever grants the frame holds are whole: something paid for,
  /// by diamonds or a video, is then not lost to a kill. Does nothing while no record is kept.
  static void SaveNextFrame();

 private:
  void Disarm();

  Timer mTimer;
  bool mIsOverSave = false;
};

}  // namespace kestrow
