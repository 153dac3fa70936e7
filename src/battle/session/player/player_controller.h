#pragma once

#include "battle/session/actors/actor.h"

namespace kestrow {

class Player;

/// Turns the finger into the three hold events that drive cover shooting. It owns the soldier.
class PlayerController : public Actor {
 public:
  /// Null outside a battle.
  static PlayerController* Instance();

  void Initialize() override;
  void Destroy() override;

  Ref<Player> Target;
  /// A hold is in progress. Whoever clears it ends the hold without a release event.
  bool InHold = false;
  /// A finger is on the battle view.
  bool MouseDown = false;

 protected:
  void OnFrame() override;

 private:
  void BeginHoldWhenDue();
  void Follow(const Vec2& position);

  Vec2 mCurrentPos{0.f};
  float mTimer = 0.f;
  /// The finger that is down has not begun its own hold yet.
  bool mIsNewTouch = false;
};

}  // namespace kestrow
