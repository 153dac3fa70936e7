#pragma once

#include <vector>

#include "battle/enemies/enemy.h"
#include "support/game/battle_test.h"

namespace kestrow {

/// The equipment ids of the plainest weapon of each kind.
enum Gear {
  kRifle = 1000001,
  kSmg,
  kMachineGun,
  kShotgun = 2000001,
  kSniperRifle,
  kLauncher,
  kDrone = 3000001,
};

/// A shooting range: a running stage with a clear field, where enemies stand where the test puts them and do nothing.
class RangeTest : public BattleTest, public Tracked {
 protected:
  static constexpr int kRifleman = 10001, kShieldBearer = 10003;
  static constexpr int kDummyHp = 100000;

  /// Enters a stage as it is, wearing that gear.
  void EnterWith(int stageId, const std::vector<Gear>& gear);
  /// Enters the range, and waits until the soldier is in cover.
  void Open(const std::vector<Gear>& gear = {});

  Ref<Enemy> AddDummy(Vec3 position, int enemyId = kRifleman);
  Ref<Node> AddDrum(Vec3 position);
  static int LossOf(const Ref<Enemy>& dummy) { return dummy->MaxHp - dummy->CurHp; }

  static void Buff(BuffEffectType effect, float value, float param = 0);
};

}  // namespace kestrow
