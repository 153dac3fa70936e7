#pragma once

#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/ref.h"

namespace kestrow {

class Node;
struct PlayerModel;

enum class BodyPartType { Helmet, BodyArmor, Clothes, Glove, Pants, Shoes, FaceMask, Emoji, UAV };

/// Dresses the soldier's model in his equipment, for the battle and the hall. Everything is loaded into the battle's
/// cache; a completion runs inside the call when nothing had to be loaded.
class GenerateCharacterCom {
 public:
  using Made = Delegate<void(Ref<Node>)>;

  static constexpr const char* ModelTemplate = "b:role/role.bundle/role_b_01_all";

  /// Makes a whole figure. `done` gets none when the base figure is missing.
  static void MakeCharacter(const PlayerModel& model, int layer, Made done);
  /// Puts one part on `target`, or with an empty address brings the base part back. `done` gets the new object of a
  /// mesh part or a drone, and otherwise none.
  static void ChangeBody(Ref<Node> target, const std::string& address, BodyPartType type, int layer, Made done);
  /// Makes one of each model, in order, with all its nodes on `layer`. A missing model gives none in its place.
  static void LoadWeaponMesh(std::vector<std::string> addresses, int layer,
                             Delegate<void(const std::vector<Ref<Node>>&)> done);
};

}  // namespace kestrow
