#pragma once

#include "base/ref.h"

namespace kestrow {

class Enemy;
class Node;

/// The blast of an enemy that blows itself up: the flying bomb robot and the bomber zombie. It shakes the screen, shows
/// its effect, hurts what is about it and sounds; then the body dies and its node is put away, to be destroyed a little
/// later even though it is switched off again meanwhile.
///
/// One that the soldier set off, by shooting it down, hurts the enemies about it and spares him and his cover; any
/// other hurts him and his cover and no enemy.
struct SelfBlast {
  const char* effect;
  float radius;
  /// How far above the node's origin it goes off.
  float lift = 0;

  void SetOff(const Ref<Node>& node, const Ref<Enemy>& body, bool isPlayerShooted, bool useSound) const;
};

}  // namespace kestrow
