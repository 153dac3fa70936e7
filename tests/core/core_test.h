#pragma once

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "support/engine/engine_test.h"

namespace kestrow {

/// An engine test in which the ticker runs, as it does below the start scene.
class CoreTest : public EngineTest {
 protected:
  CoreTest() { StartTicker(); }

  /// Needed again after a restart.
  static void StartTicker() { Node::Create("Ticker")->AddComponent(Component::FindType("GlobalTicker")); }
};

}  // namespace kestrow
