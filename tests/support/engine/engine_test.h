#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/folders.h"
#include "engine/scene/engine.h"

namespace kestrow {

/// A test with a running engine, the packaged content and an empty data folder. It fails if an error is logged that it
/// has not taken with `TakeErrors`.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// The configuration that the engine starts with.
  EngineConfig DefaultConfig() const;
  /// Starts a new engine in place of the running one.
  void Restart(EngineConfig config);
  /// Restarts with only these files (path with extension, bytes) as the content.
  void UseContent(const std::map<std::string, std::string>& files);

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);

  /// The errors logged since the last call.
  std::vector<std::string> TakeErrors();
  /// The warnings logged since the last call.
  std::vector<std::string> TakeWarnings();

  TemporaryFolder mDataFolder;
  TemporaryFolder mContentFolder;
  std::vector<std::string> mErrors;
  std::vector<std::string> mWarnings;
  std::optional<Engine> mEngine;
};

}  // namespace kestrow
