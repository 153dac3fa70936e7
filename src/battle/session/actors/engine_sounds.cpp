/*
 * Plays a fighter's engine sounds, one at a time. Both `PlaySound` methods turn sound and vehicle
 * into a clip list and an index. `Play` loads that list, checks the entry and asks the sound pool
 * for a source, and `Attach` ties the source to the fighter before the clip starts. The fighter's
 * `SoundBase` is the state they share, and it is cleared when the source is freed.
 */
#include "battle/session/actors/engine_sounds.h"

#include "battle/session/actors/human.h"
#include "core/sound/sound_base.h"
#include "core/sound/sound_config.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace kestrow {
namespace {

constexpr const char* kBoat = "r:sounds/NPC/Boat/Boat";
constexpr const char* kChoper = "r:sounds/NPC/Choper/Choper";
constexpr const char* kVehicle = "r:sounds/NPC/Vehicle/Vehicle";

/// The entries of those lists.
enum Entry : size_t { kIdle = 0, kStop = 1, kSpeedUp = 2, kCrash = 3, kChoperCrash = 1 };

void Attach(Human& fighter, SoundBase& sound) {
  // A full pool may have taken this very source from the fighter, which has then let go of it.
  fighter.FreeSound();
  fighter.SoundBase = &sound;
  // The pool can free a source as well as the fighter can; without this the fighter would hold on
  // to one that may serve another by then.
  sound.OnFreeNotiry.Add(&fighter, [&fighter] { fighter.SoundBase = nullptr; });
}

void Play(Human& fighter, const char* address, Entry entry, SoundTCache::Pool pool) {
  const auto play = [&fighter, entry, pool](const std::shared_ptr<SoundListObj>& list) {
    // A missing list, a short one or a gap in it plays nothing, and the sound already running goes
    // on.
    if (!list || entry >= list->sounds.size() || !list->sounds[entry]) return;
    const auto clip = list->sounds[entry];
    const bool loops = entry == kIdle;
    const auto start = [&fighter, clip, loops](SoundBase& sound) {
      Attach(fighter, sound);
      sound.Source().loop = loops;
      sound.Play(clip, /*is3D=*/true);
    };
    // A sound that plays once gets its clip's length as its time; a loop has no such end and gets
    // -1.
    SoundTCache::Instance().Spawn(fighter.GetNode(), Vec3(0.f), loops ? -1 : clip->Length(), {&fighter, start}, pool);
  };
  ObjCache::Load<SoundListObj>(address, {&fighter, play});
}

}  // namespace

void PlayerSoundUtil::PlaySound(Human& player, PlayerSoundType type, PlayerVecicleType vehicle) {
  const Entry entry = type == PlayerSoundType::Idle ? kIdle : type == PlayerSoundType::SpeedUp ? kSpeedUp : kStop;
  Play(player, vehicle == PlayerVecicleType::Boat ? kBoat : kVehicle, entry, SoundTCache::kPlayerEngines);
}

void NpcSoundUtil::PlaySound(Human& enemy, NpcSoundType type, NpcVecicleType vehicle) {
  const bool isChoper = vehicle == NpcVecicleType::Choper;
  const char* address = isChoper ? kChoper : vehicle == NpcVecicleType::Boat ? kBoat : kVehicle;
  // A crash is entry 1 in the chopper's list but entry 3 in the other two.
  Play(enemy, address, type == NpcSoundType::Idle ? kIdle : isChoper ? kChoperCrash : kCrash, SoundTCache::kNpcEngines);
}

}  // namespace kestrow
