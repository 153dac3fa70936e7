#include "battle/weapons/effects/hurt_ui_effect.h"

#include <algorithm>
#include <vector>

#include "base/bounds.h"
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
/// The least room between two numbers, in shares of their height: about a space, so that "21" and "24" side by side
/// never read as "2124".
constexpr float kNumberGap = 0.25f;

}  // namespace

KESTROW_COMPONENT(HurtUIEffect);

void HurtUIEffect::InitText(int hurtNum, const Node& follow) {
  mFollowPos = follow.Position();
  const Ref<Text> text = GetNode()->GetComponentInChildren<Text>();
  if (text) text->SetText(StringUtil::FormatNumberToString(Decimal(hurtNum)));

  const Player* soldier = Game::Soldier();
  const float farness = soldier ? Distance(mFollowPos, soldier->Position()) / kFarDistance : 0.f;
  const float reach = Lerp(40.f, 20.f, farness);
  Random& random = SharedRandom();
  const float sideways = random.Range(0, 2) == 0 ? random.Range(2.f, reach) : random.Range(-reach, -2.f);
  mJumpSpeed = {sideways, reach - std::abs(sideways)};
  mOffset = Vec2(0.f);
  mUseTime = 0.f;
  const float scale = Lerp(1.f, 0.6f, farness);
  GetNode()->SetLocalScale(Vec3(scale));
  mHalfSize = text ? Vec2(text->PreferredWidth().value_or(0), text->FontSize()) * scale * 0.5f : Vec2(0.f);
  Place();
  // It springs up larger than it rests, and keeps clear of the others at that size.
  KeepClearOfOthers(text ? std::max(text->GetNode()->LocalScale().x, 1.f) : 1.f);
}

Rect HurtUIEffect::RestingBox() const {
  const float jumpLeft = std::max(kJumpSeconds - mUseTime, 0.f);
  const Vec2 place = Vec2(GetNode()->LocalPosition()) + mJumpSpeed * jumpLeft * kJumpScale;
  return {place - mHalfSize, place + mHalfSize};
}

// The number jumps higher until the place where it comes to rest is clear of every number that still hangs there or
// will fall through it. It draws nothing more from the random source, so a battle's later draws are what they were.
void HurtUIEffect::KeepClearOfOthers(float pop) {
  const Ref<Node> root = GetNode()->Parent();
  if (!root) return;
  std::vector<Rect> others;
  for (const Ref<Node>& child : root->Children()) {
    if (!child->IsActive() || child.Get() == GetNode().Get()) continue;
    const Ref<HurtUIEffect> other = child->GetComponent<HurtUIEffect>();
    if (!other || !other->IsLive()) continue;
    // What it still covers: where it rests, and the way down that it falls from there.
    Rect path = other->RestingBox();
    path.min.y -= kFallSpeed * std::max(other->LifeTime - std::max(other->mUseTime, kFallStart), 0.f);
    others.push_back(path);
  }
  for (size_t pass = 0; pass <= others.size(); ++pass) {
    const Rect rest = RestingBox();
    const Vec2 half = rest.Size() * 0.5f * pop;
    const Rect mine{rest.Center() - half, rest.Center() + half};
    const float gap = mine.Size().y * kNumberGap;
    const Rect room{mine.min - gap, mine.max + gap};
    const auto blocking = std::ranges::find_if(others, [&](const Rect& other) { return other.Overlaps(room); });
    if (blocking == others.end()) return;
    // A pixel more than the gap, so that the two do not still touch.
    mJumpSpeed.y += (blocking->max.y + gap + 1 - mine.min.y) / (kJumpSeconds * kJumpScale);
  }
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
