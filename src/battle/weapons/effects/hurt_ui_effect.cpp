#include "battle/weapons/effects/hurt_ui_effect.h"

#include "base/random.h"
#include "battle/session/battle_hud.h"
#include "battle/session/game.h"
#include "battle/session/player/player.h"
#include "battle/weapons/utils.h"
#include "core/util/string_util.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace kestrow {
namespace {

/// At this distance from the soldier and beyond, a number is at its smallest.
constexpr float kFarDistance = 15.f;
constexpr float kJumpSeconds = 0.1f;
constexpr float kFallStart = 0.6f;
constexpr float kJumpScale = 50.f;
constexpr float kFallSpeed = 100.f;

}  // namespace

KESTROW_COMPONENT(HurtUIEffect);

void HurtUIEffect::InitText(int hurtNum, const Node& follow) {
  mFollowPos = follow.Position();
  if (const auto text = GetNode()->GetComponentInChildren<Text>()) {
    text->SetText(StringUtil::FormatNumberToString(Decimal(hurtNum)));
  }

  const Player* soldier = Game::Soldier();
  const float farness = soldier ? Distance(mFollowPos, soldier->Position()) / kFarDistance : 0.f;
  const float reach = Lerp(40.f, 20.f, farness);
  Random& random = SharedRandom();
  const float sideways = random.Range(0, 2) == 0 ? random.Range(2.f, reach) : random.Range(-reach, -2.f);
  mJumpSpeed = {sideways, reach - std::abs(sideways)};
  mOffset = Vec2(0.f);
  mUseTime = 0.f;
  GetNode()->SetLocalScale(Vec3(Lerp(1.f, 0.6f, farness)));
  Place();
}

void HurtUIEffect::OnUpdate() {
  if (mUseTime < kJumpSeconds) mOffset += mJumpSpeed * Time::Delta() * kJumpScale;
  if (mUseTime >= kFallStart) mOffset.y -= Time::Delta() * kFallSpeed;
  Place();
  mUseTime += Time::Delta();
}

void HurtUIEffect::Place() { GetNode()->SetLocalPosition(Vec3(mOffset, 0.f) + Utils::World2ScreenPos(mFollowPos)); }

bool HurtUICache::Spawn(const Node& follow, int hurtNum, EBehurtType type, float lifeTime) {
  const Ref<Node> root = Hud().GetHurtRoot();
  if (!IsWorking() || !root) return false;
  const Ref<Node> style = Hud().GetHurtNums().at(static_cast<size_t>(type));
  EffectCache::Spawn(root, kZero, kNoRotation, lifeTime, {style})->InitText(hurtNum, follow);
  return true;
}

}  // namespace kestrow
