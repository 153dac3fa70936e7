/*
 * Lays a short-lived track at the wheel's place each time the travel counter of PlateManger has
 * fallen by more than a track's length, at most one a fixed step.
 */
#include "battle/session/stage/road/wheel.h"

#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/stage/road/plate_manger.h"
#include "battle/weapons/utils.h"
#include "core/pools/effect_cache.h"

namespace kestrow {

KESTROW_COMPONENT(Wheel);

namespace {

constexpr float kTrackLength = 1.f;
constexpr float kTrackLife = 1.f;
constexpr int kNoLimit = -1;

struct WheelPlane : EffectBase {};
struct WeelCache : EffectCache<WeelCache, WheelPlane> {};

}  // namespace

void Wheel::OnFixedStep() {
  if (!Game::Stage()) return;
  const float travel = Game::Stage()->PlateManger->GetSpeedZ();
  // The counter runs downward. From a last track at 0, a counter of -0.9 lays nothing and -1.1
  // lays one, and the next is measured from -1.1.
  if (mAtPosZ <= travel + kTrackLength) return;
  mAtPosZ = travel;
  const Vec3 at = GetNode()->Position();
  WeelCache::Instance().SpawnFrom("r:template/plane", kNoLimit, nullptr, {at.x, 0.01f, at.z},
                                  FromEuler({-90.f, 0.f, 0.f}), kTrackLife, [](Ref<WheelPlane> track) {
                                    track->GetNode()->SetLocalScale({0.5f, 1.f, 1.f});
                                    Utils::CheckBindGroundNoRigid(track->GetNode());
                                  });
}

}  // namespace kestrow
