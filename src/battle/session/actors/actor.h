#pragma once

#include "base/math.h"
#include "base/ref.h"
#include "engine/scene/node.h"

namespace kestrow {

class GameLevel;

/// Anything in a battle that has to be found, counted or cleared. Make one with `GameLevel::CreateActor`.
class Actor : public Component {
 public:
  /// Runs once, after the actor has been registered.
  virtual void Initialize() {}
  /// Leaves the registry and destroys the actor's node at once.
  virtual void Destroy();

  /// The end of the chain of owners; an actor without an owner is its own.
  Actor& GetTopOwner();

  Vec3 Position() const;
  Quat Rotation() const;
  void SetPosition(const Vec3& position);
  void SetPosRot(const Vec3& position, const Quat& rotation);

  /// Unique in the process, counted from 1.
  const int ActorId = sActorCounter++;
  Ref<Actor> Owner;
  kestrow::GameLevel* GameLevel = nullptr;
  /// Set on removal from the registry, which hides the actor from every lookup.
  bool IsDestroyed = false;
  bool IsMapActor = false;

 private:
  static inline int sActorCounter = 1;
};

}  // namespace kestrow
