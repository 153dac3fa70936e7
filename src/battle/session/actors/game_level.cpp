/*
 * Keeps a battle's actors in a map by their id and clears them when a stage or the battle ends.
 * Removal takes two steps: `RemoveActor` only marks the actor, and `Purge` or `ClearAll` drops the
 * entry later, so destroying an actor does not erase from the map at once. Both clears detach the
 * actors from their parents before destroying any.
 */
#include "battle/session/actors/game_level.h"

#include "core/log.h"
#include "engine/scene/scenes.h"

namespace kestrow {

void GameLevel::Register(Actor& actor, Ref<Actor> owner, bool mapActor) {
  actor.IsMapActor = mapActor;
  actor.Owner = owner;
  actor.GameLevel = this;
  actor.GetNode()->SetName(fmt::format("SceneObject{}<{}>", actor.ActorId, typeid(actor).name()));
  Scenes::KeepAcrossLoads(actor.GetNode());
  mActors.emplace(actor.ActorId, &actor);
  // Comes last, so that `Initialize` finds the owner, the level and the registry entry in place.
  actor.Initialize();
}

Actor* GameLevel::GetActor(int actorId) const {
  const auto found = mActors.find(actorId);
  return found != mActors.end() && found->second && !found->second->IsDestroyed ? found->second.Get() : nullptr;
}

void GameLevel::RemoveActor(int actorId) {
  const auto found = mActors.find(actorId);
  if (found == mActors.end()) {
    Log::Error("actor is not in dictionary {}", actorId);
  } else if (found->second) {
    found->second->IsDestroyed = true;
  }
}

void GameLevel::Purge() {
  std::erase_if(mActors, [](const auto& entry) { return !entry.second || entry.second->IsDestroyed; });
}

/// An actor that hangs under a part of the stage must not go down with the scene, or with another actor.
void GameLevel::DetachActors() {
  for (const Ref<Actor>& actor : GetActors<Actor>()) {
    actor->GetNode()->SetParent(nullptr);
    Scenes::KeepAcrossLoads(actor->GetNode());
  }
}

void GameLevel::DestroyAllActors() {
  for (const Ref<Actor>& actor : GetActors<Actor>()) {
    // The list is a copy made beforehand, and destroying one actor may have ended a later one, so
    // each is checked again.
    if (actor && !actor->IsDestroyed) actor->Destroy();
  }
}

void GameLevel::ClearAll() {
  DetachActors();
  IsResetting = true;
  DestroyAllActors();
  mActors.clear();
  IsResetting = false;
}

void GameLevel::ClearExcept(const Keep& keep) {
  IsResetting = true;
  DetachActors();
  for (const Ref<Actor>& actor : GetActors<Actor>()) {
    if (actor && !actor->IsDestroyed && !keep(*actor)) actor->Destroy();
  }
  // Unlike `ClearAll`, this leaves the spared actors registered and drops just the marked or
  // vanished ones.
  Purge();
  IsResetting = false;
}

}  // namespace kestrow
