/*
 * Runs the engine for a test and collects what it logs. The console's sink is set before the
 * engine starts, so errors during the start are caught as well, and any error still in the list at
 * the end fails the test.
 */
#include "support/engine/engine_test.h"

#include <cmath>

#include "engine/io/console.h"
#include "engine/io/file_system.h"
#include "engine/scene/time.h"

namespace kestrow {

EngineTest::EngineTest() {
  Console::SetSink([this](Severity severity, std::string_view line) {
    if (severity == Severity::Error) mErrors.emplace_back(line);
    if (severity == Severity::Warning) mWarnings.emplace_back(line);
  });
  Restart(DefaultConfig());
}

EngineTest::~EngineTest() {
  // The engine goes first, while the sink still records its shutdown. The sink holds `this`, so it
  // must be removed before the fixture is gone.
  mEngine.reset();
  Console::SetSink(nullptr);
  for (const std::string& error : mErrors) ADD_FAILURE() << "logged: " << error;
}

EngineConfig EngineTest::DefaultConfig() const {
  return {.contentFolder = FindContentFolder(), .dataFolder = mDataFolder.Path()};
}

// `emplace` destroys the old engine before it builds the new one, so two never run side by side.
void EngineTest::Restart(EngineConfig config) { mEngine.emplace(std::move(config)); }

void EngineTest::UseContent(const std::map<std::string, std::string>& files) {
  for (const auto& [name, bytes] : files) {
    const std::string path = mContentFolder.Path() + "/" + name;
    ASSERT_TRUE(Files().MakeFolder(path.substr(0, path.rfind('/'))) && Files().WriteWhole(path, bytes));
  }
  EngineConfig config = DefaultConfig();
  config.contentFolder = mContentFolder.Path();
  Restart(config);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) mEngine->Step();
}

void EngineTest::RunSeconds(float seconds) {
  RunFrames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(mErrors, {}); }

std::vector<std::string> EngineTest::TakeWarnings() { return std::exchange(mWarnings, {}); }

}  // namespace kestrow
