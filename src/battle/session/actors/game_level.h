#pragma once

#include <functional>
#include <map>
#include <vector>

#include "battle/session/actors/actor.h"
#include "engine/scene/node.h"

namespace kestrow {

/// The registry of a battle's actors, in the order of their creation. Each battle owns one, and ticks its own stage.
class GameLevel {
 public:
  /// True for an actor that a clear spares.
  using Keep = std::function<bool(Actor&)>;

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
    ForEachActor<T>([&](T& actor) { found.emplace_back(&actor); });
    return found;
  }

  /// Visits the actors that `GetActors<T>` would answer, in the same order, without building a list. `visit` must not
  /// create or remove actors.
  template <class T, class Visit>
  void ForEachActor(Visit&& visit) const {
    for (const auto& [id, actor] : mActors) {
      if (!actor || actor->IsDestroyed) continue;
      if (T* wanted = dynamic_cast<T*>(actor.Get())) visit(*wanted);
    }
  }

  /// Marks an actor destroyed; it leaves the registry at the next tick or clear.
  void RemoveActor(int actorId);
  /// Forgets destroyed actors.
  void Purge();

  void DestroyAllActors();
  /// Ends the battle: destroys every actor.
  void ClearAll();
  /// Ends a stage: destroys every actor but those that `keep` spares.
  void ClearExcept(const Keep& keep);

  const std::map<int, Ref<Actor>>& Actors() const { return mActors; }

  /// True during a clear.
  bool IsResetting = false;

 private:
  void Register(Actor& actor, Ref<Actor> owner, bool mapActor);
  void DetachActors();

  std::map<int, Ref<Actor>> mActors;
};

}  // namespace kestrow
