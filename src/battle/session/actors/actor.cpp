/*
 * Passes an actor's placement through to its node, and takes the actor out of the battle.
 */
#include "battle/session/actors/actor.h"

#include "battle/session/actors/game_level.h"

namespace kestrow {

// The registry comes first, while the actor still exists: it is a component of the node destroyed
// next, so nothing may use it afterwards.
void Actor::Destroy() {
  if (GameLevel) GameLevel->RemoveActor(ActorId);
  if (const Ref<Node> node = GetNode()) node->DestroyNow();
}

// Owners must not form a ring, or this never ends.
Actor& Actor::GetTopOwner() { return Owner ? Owner->GetTopOwner() : *this; }

Vec3 Actor::Position() const { return GetNode()->Position(); }
Quat Actor::Rotation() const { return GetNode()->Rotation(); }
void Actor::SetPosition(const Vec3& position) { GetNode()->SetPosition(position); }

void Actor::SetPosRot(const Vec3& position, const Quat& rotation) {
  GetNode()->SetPosition(position);
  GetNode()->SetRotation(rotation);
}

}  // namespace kestrow
