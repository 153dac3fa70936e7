/*
 * Gives placed sounds a pooled audio source, with a cap per pool. The group decides the pool, the
 * pool's name picks the template, and the caller's action starts the sound on the source that the
 * cache hands over. Spawn returns false when no action will run, so that the caller can play the
 * sound another way.
 */
#include "core/sound/sound_base.h"

#include <optional>

#include "engine/audio/audio_source.h"

namespace kestrow {

KESTROW_COMPONENT(SoundBase);

namespace {

std::optional<SoundTCache::Pool> PoolOf(ESoundGroup group) {
  using enum ESoundGroup;
  switch (group) {
    case HitIndication: return {{"HitIndication", 1}};
    case KillConfirm: return {{"KillConfirm", 1}};
    case NPCDeath: return {{"NpcDeath", 5}};
    case NPCFire: return {{"NpcFire", 5}};
    case NPCFootstep: return {{"NpcFootstep", 5}};
    case WeapAtoms: return {{"WeapAtoms", 1}};
    case WeapLfe: return {{"WeapLfe", 5}};
    case WeapMain: return {{"WeapMain", 5}};
    case WeapMechanic: return {{"WeapMechanic", 5}};
    case WeapShellBounce: return {{"WeapShellBounce", 1}};
    case WeapShellEject: return {{"WeapShellEject", 3}};
    // Groups that return the same name draw on the same sources and share the cap: Impect and Boom
    // have five between them.
    case Impect:
    case Boom: return {{"Impact", 5}};
    case DroneFire:
    case Boat:
    case Choper:
    case Vehicle: return {{"Drone", 5}};
    // Groups such as Music or SFX get no pool, which makes Spawn return false.
    default: return std::nullopt;
  }
}

}  // namespace

AudioSource& SoundBase::Source() const { return *GetComponent<AudioSource>(); }

void SoundBase::Play(std::shared_ptr<const AudioClip> clip, bool is3D) {
  AudioSource& source = Source();
  if (!is3D) return source.PlayOneShot(std::move(clip));
  source.clip = std::move(clip);
  source.Play();
}

// A reused source still carries what the last action set, such as the pitch from
// SoundManager::RandomPitch.
void SoundBase::Reset() {
  Source().pitch = 1;
  Source().loop = false;
}

bool SoundTCache::Spawn(Ref<Node> parent, Vec3 position, float lifeTime, SoundAction then, ESoundGroup group) {
  const auto pool = PoolOf(group);
  return pool && Spawn(parent, position, lifeTime, std::move(then), *pool);
}

bool SoundTCache::Spawn(Ref<Node> parent, Vec3 position, float lifeTime, SoundAction then, Pool pool) {
  if (!IsWorking() || !then) return false;
  SpawnFrom("r:sounds/AudioSourcePrefabs/" + std::string(pool.name), pool.cap, parent, position, kNoRotation, lifeTime,
            [then](Ref<SoundBase> sound) { then(*sound); });
  return true;
}

}  // namespace kestrow
