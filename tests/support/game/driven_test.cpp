/*
 * Owns the game that a test drives, from launch to shutdown. A launch first quits the game still
 * running, and every shutdown goes through `Quit`, which turns logged errors into test failures.
 */
#include "support/game/driven_test.h"

#include <filesystem>
#include <iostream>
#include <sstream>

#include "core/windows/panel_manager.h"
#include "driver/script.h"
#include "engine/ui/text.h"

namespace kestrow {

namespace fs = std::filesystem;

DrivenTest::DrivenTest() {
  mOptions.dataFolder = mDataFolder.Path();
  mOptions.language = LanguageUtil::LanguageType::English;
}

DrivenTest::~DrivenTest() { Quit(); }

std::string DrivenTest::ToastText() {
  const UIBehavior* toast = PanelManager::Instance().GetWindow(ViewName::Toast)->Behavior();
  const Ref<Text> text =
      toast && toast->GetNode()->IsActive() ? toast->GetNode()->GetComponentInChildren<Text>() : nullptr;
  return text ? text->GetText() : "";
}

void DrivenTest::Launch() {
  Quit();
  mDriver = std::make_unique<Driver>(mOptions);
}

void DrivenTest::LaunchAndSignIn() {
  Launch();
  mDriver->SignIn();
}

void DrivenTest::Kill() {
  // The data is copied while the game still runs and put back after it has quit, so anything saved
  // on quitting is lost, as when a process is killed.
  const TemporaryFolder snapshot;
  fs::copy(mOptions.dataFolder, snapshot.Path(), fs::copy_options::recursive);
  Quit();
  fs::remove_all(mOptions.dataFolder);
  fs::copy(snapshot.Path(), mOptions.dataFolder, fs::copy_options::recursive);
}

void DrivenTest::Run(const std::string& script) {
  std::istringstream lines(script);
  RunScript(*mDriver, lines, std::cout);
}

void DrivenTest::Quit() {
  if (!mDriver) return;
  mDriver->Quit();
  // Read after the driver has quit, so that errors logged during the shutdown count too.
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged: " << error;
  mDriver.reset();
}

}  // namespace kestrow
