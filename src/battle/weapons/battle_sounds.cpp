/*
 * Sends the sounds of weapons, steps and hits to SoundManager through one helper, Start. Footsteps
 * and impacts pick their entry of the sound list here, at random within a fixed range, while the
 * other sounds pass -1 and leave the choice open. The ranges rely on the order of the entries in
 * the lists.
 */
#include "battle/weapons/battle_sounds.h"

#include "base/random.h"
#include "battle/weapons/utils.h"
#include "core/resources/obj_cache.h"
#include "engine/scene/engine.h"

namespace kestrow {
namespace {

constexpr const char* kImpacts = "r:sounds/weapon_hit/HitSound";
constexpr const char* kExplosion = "r:sounds/Explosion/Explosion";
constexpr int kAnyEntry = -1;

/// A surface's five entries in the list of impacts.
struct ImpactEntries {
  MaterialType surface;
  int first;
};
// With five entries each, stone owns 0 to 4, metal 8 to 12 and wood 13 to 17. Entries 5 to 7
// belong to no surface, so `first` can't be derived from a row's place in this table.
constexpr ImpactEntries kImpactEntries[] = {
    {MaterialType::stone, 0}, {MaterialType::metal, 8}, {MaterialType::wood, 13}};
constexpr int kEntriesPerSurface = 5;
constexpr int kStepsPerFigure = 4;

void Start(ESoundGroup group, Vec3 position, const std::string& address, bool varyPitch, int entry, bool spatial) {
  SoundManager::Instance().Play3DSound(group, nullptr, position, address,
                                       varyPitch ? &SoundManager::RandomPitch : SoundAction(), entry, spatial);
}

}  // namespace

void BattleSounds::Play(ESoundGroup group, Vec3 position, const std::string& address, bool varyPitch) {
  Start(group, position, address, varyPitch, kAnyEntry, /*spatial=*/true);
}

void BattleSounds::PlayShotLayer(ESoundGroup group, Vec3 position, const std::string& address) {
  Start(group, position, address, /*varyPitch=*/true, kAnyEntry, /*spatial=*/false);
}

void BattleSounds::PlayStep(Vec3 position, const std::string& address, bool isSoldier, bool varyPitch) {
  // The soldier draws from 0 to 3 and everyone else from 4 to 7, as the upper bound is left out.
  const int first = isSoldier ? 0 : kStepsPerFigure;
  // Drawn as the sound list itself would draw any take, so that the game's other draws stay as they were.
  const int entry = SharedRandom().Range(first, first + kStepsPerFigure);
  Start(ESoundGroup::NPCFootstep, position, address, varyPitch, entry, /*spatial=*/true);
}

void BattleSounds::PlayImpact(MaterialType surface, Vec3 position) {
  // A surface without a row leaves the loop with no sound started and no random number drawn.
  for (const auto& [ringing, first] : kImpactEntries) {
    if (ringing != surface) continue;
    const int entry = Utils::RandomRange(first, first + kEntriesPerSurface);
    Start(ESoundGroup::Impect, position, kImpacts, /*varyPitch=*/false, entry, /*spatial=*/true);
  }
}

void BattleSounds::PlayExplosion(Vec3 position) { Play(ESoundGroup::Boom, position, kExplosion); }

std::shared_ptr<SoundListObj> BattleSounds::Impacts() { return ObjCache::GetObj<SoundListObj>(kImpacts); }

void BattleSounds::Preload() {
  for (const char* address : {kImpacts, kExplosion}) SoundManager::Instance().Preload(address);
}

}  // namespace kestrow
