#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "driver/driver.h"

namespace kestrow {

/// A test of the whole game, played through a `Driver` in English on a data folder of its own. It fails if an error is
/// logged that it has not taken with `TakeErrors`.
class DrivenTest : public ::testing::Test {
 protected:
  DrivenTest();
  ~DrivenTest() override;

  /// Starts the game with `mOptions`; one that is running quits first, as a player would.
  void Launch();
  /// `Launch`, then through the consent and the start button, until the player's data and the hall have loaded.
  void LaunchAndSignIn();
  /// Ends the game as a crash would: its files stay as they are now.
  void Kill();

  Driver& Drive() { return *mDriver; }
  /// Runs commands of kestrow-drive, one a line.
  void Run(const std::string& script);
  std::vector<std::string> TakeErrors() { return std::exchange(mDriver->Errors(), {}); }
  /// The text of the toast that shows now; empty when none does.
  static std::string ToastText();

  TemporaryFolder mDataFolder;
  DriverOptions mOptions;

 private:
  void Quit();

  std::unique_ptr<Driver> mDriver;
};

}  // namespace kestrow
