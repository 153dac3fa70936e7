#pragma once

#include <memory>

#include "core/pools/effect_cache.h"

namespace kestrow {

struct AudioClip;
class AudioSource;

/// The kind of a sound that comes from a place. It decides the source's template and how many may sound at once.
enum class ESoundGroup {
  Ambience,
  HitIndication,
  KillConfirm,
  Master,
  Music,
  NPCDeath,
  NPCFire,
  DroneFire,
  NPCFootstep,
  Player,
  SFX,
  WeapAtoms,
  WeapLfe,
  WeapMain,
  WeapMechanic,
  WeapShellBounce,
  WeapShellEject,
  Impect,
  Boom,
  Boat,
  Choper,
  Vehicle,
};

/// A pooled audio source. Its template routes it into the mixer.
class SoundBase : public EffectBase {
 public:
  /// With `is3D` the clip becomes the source's own; without, it is fired once over whatever is playing.
  void Play(std::shared_ptr<const AudioClip> clip, bool is3D);
  AudioSource& Source() const;

  /// Takes back the last user's pitch and loop.
  void Reset() override;
};

using SoundAction = Delegate<void(SoundBase&)>;

/// The pools of placed sounds, one for each template. A full one cuts off the sound that it started last.
class SoundTCache : public EffectCache<SoundTCache, SoundBase> {
 public:
  struct Pool {
    /// Below "sounds/AudioSourcePrefabs".
    std::string_view name;
    int cap;
  };
  static constexpr Pool kNpcEngines{"Npc", 10};
  static constexpr Pool kPlayerEngines{"Player", 5};

  /// False, and `then` never runs, while pooling is off and for a group that has no pool.
  bool Spawn(Ref<Node> parent, Vec3 position, float lifeTime, SoundAction then, ESoundGroup group);
  bool Spawn(Ref<Node> parent, Vec3 position, float lifeTime, SoundAction then, Pool pool);
};

}  // namespace kestrow
