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

/// The box of a number's digits were it centred at `place`, in the battle screen's space.
Rect DigitsAt(const Node& number, Vec2 place) {
  const Ref<Text> digits = number.GetComponentInChildren<Text>();
  if (!digits) return {place, place};
  const float scale = number.LocalScale().x * digits->GetNode()->LocalScale().x;
  const Vec2 half = Vec2(digits->PreferredWidth().value_or(0), digits->FontSize()) * scale * 0.5f;
  return {place - half, place + half};
}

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
  KeepClearOfOthers();
}

Vec2 HurtUIEffect::RestingPlace() const {
  const float jumpLeft = std::max(kJumpSeconds - mUseTime, 0.f);
  return Vec2(GetNode()->LocalPosition()) + mJumpSpeed * jumpLeft * kJumpScale;
}

// The number jumps higher until the place where it comes to rest is clear of every number that still hangs there or
// will fall through it. It draws nothing more from the random source, so a battle's later draws are what they were.
void HurtUIEffect::KeepClearOfOthers() {
  const Ref<Node> root = GetNode()->Parent();
  if (!root) return;
  std::vector<Rect> others;
  for (const Ref<Node>& child : root->Children()) {
    const Ref<HurtUIEffect> other = child.Get() != GetNode().Get() ? child->GetComponent<HurtUIEffect>() : nullptr;
    if (!other || !other->IsLive()) continue;
    // What it still covers: where it rests, and the way down that it falls from there.
    Rect path = DigitsAt(*child, other->RestingPlace());
    path.min.y -= kFallSpeed * std::max(other->LifeTime - std::max(other->mUseTime, kFallStart), 0.f);
    others.push_back(path);
  }
  for (size_t pass = 0; pass <= others.size(); ++pass) {
    const Rect mine = DigitsAt(*GetNode(), RestingPlace());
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
