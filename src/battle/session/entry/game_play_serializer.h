#pragma once

#include <vector>

#include "battle/session/entry/game_input_property.h"
#include "data/items/base_item.h"

namespace kestrow {

/// The battle-in-progress file. It is written at the start of every step, so that a battle that never reached its
/// settlement can be resumed from there.
class GamePlaySerializer {
 public:
  struct SerializerData {
    Json ToJson() const;
    /// Answers whether what it read is valid. Throws on a missing key or a value of the wrong type.
    bool FromJson(const Json& json);
    /// Whether the tables still know the chapter, the stage, the scene and the skills, and the soldier was alive.
    bool CheckValid() const;

    int ChapterId = 0;
    int StepId = 0;
    GameInputProperty InputProperty;
    int SceneId = 0;
    std::vector<int> SkillIdList;
    int CurHp = 0;
    std::vector<BaseItem> DropList;
  };

  static constexpr const char* FileName = "battle.data";

  /// Replaces the file, in one step, with the running battle. Training and event chapters cannot be resumed: they
  /// remove an older file instead. Without a stage and a soldier the file is left alone.
  static void Save();
  static void Clear();

  /// Fills `Data` from the file. False, and `Data` unchanged, when there is no file that can be resumed.
  bool Load();

  SerializerData Data;
};

}  // namespace kestrow
