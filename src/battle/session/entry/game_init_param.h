#pragma once

#include <memory>

#include "battle/session/entry/game_input_property.h"

namespace kestrow {

class GamePlaySerializer;

/// How a battle was started. One instance serves all its stages.
struct GameInitParam {
  int ChapterId = 0;
  int StepId = 0;
  /// The battle was entered at a later step, through the skip offer.
  bool IsSkipStage = false;
  GameInputProperty InputProperty;
  /// The file that the battle is resumed from, until its first stage has loaded.
  std::shared_ptr<const GamePlaySerializer> Serializer;
};

}  // namespace kestrow
