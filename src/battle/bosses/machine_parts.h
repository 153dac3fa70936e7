#pragma once

#include <vector>

#include "base/ref.h"

namespace kestrow {

class Component;
class Node;
class ShlterBeShoot;
struct Strike;

/// What vehicles and bosses do alike with the parts that they are built of.
struct MachineParts {
  /// The breakable parts below `machine` that pass their hits on to it.
  static std::vector<Ref<ShlterBeShoot>> ArmourOf(Node& machine);
  /// The HP of each of `count` parts that together stand for `share` of `maxHp`.
  static int HpOfEach(int maxHp, float share, size_t count);
  /// Turns the struck part white for a moment, for as long as `owner` is there to turn it back.
  static void Flash(Component& owner, const Strike& strike);
  /// The machine's first child's first child, or as far down that way as there is one.
  static Ref<Node> HullOf(Node& machine);
  /// Throws each piece up and to its side of the road, and leaves it to the moving ground.
  static void Burst(const std::vector<Ref<Node>>& pieces);
  /// Blackens all that is below `machine` for good.
  static void Char(Node& machine);
  /// Shows or hides the descendant of that name, if there is one.
  static void Show(const Ref<Node>& parent, std::string_view name, bool show);
};

}  // namespace kestrow
