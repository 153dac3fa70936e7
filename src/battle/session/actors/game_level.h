#pragma once

#include <map>
#include <vector>

#include "battle/session/actors/actor.h"
#include "engine/scene/node.h"

namespace kestrow {

class GamePlay;

/// The registry of a battle's actors, in the order of their creation.
class GameLevel {
 public:
  /// Adds a `T` to `node` (a new node when null), names the node after it, keeps it across scene loads, registers the
  /// actor and initialises it.
  template <class T>
  Ref<T> CreateActor(Ref<Actor> owner, bool mapActor, Ref<Node> node = nullptr) {
    const Ref<T> actor = (node ? node : Node::Create(""))->template AddComponent<T>();
    Register(*actor, owner, mapActor);
    return actor;
  }

  /// Null for an unknown or destroyed actor.
  Actor* GetActor(int actorId) const;

  /// Every actor that is a `T` and not destroyed; dead fighters are among them.
  template <class T>
  std::vector<Ref<T>> GetActors() const {
    std::vector<Ref<T>> found;
    for (const auto& [id, actor] : mActors) {
      if (!actor || actor->IsDestroyed) continue;
      if (T* wanted = dynamic_cast<T*>(actor.Get())) found.emplace_back(wanted);
    }
    return found;
  }

  /// Marks an actor destroyed; it leaves the registry at the next tick or clear.
  void RemoveActor(int actorId);
  /// Ticks the running stage and forgets destroyed actors. Does nothing without a stage.
  void Tick(float deltaTime);

  void DestroyAllActors();
  /// Ends the battle: destroys every actor.
  void ClearAll();
  /// Ends a stage: destroys every actor but the camera, the soldier's controller and what that owns.
  void ClearNPA();

  const std::map<int, Ref<Actor>>& Actors() const { return mActors; }

  Ref<kestrow::GamePlay> GamePlay;
  /// True during a clear.
  bool IsResetting = false;

 private:
  void Register(Actor& actor, Ref<Actor> owner, bool mapActor);
  void DetachActors();
  void Purge();

  std::map<int, Ref<Actor>> mActors;
};

}  // namespace kestrow
