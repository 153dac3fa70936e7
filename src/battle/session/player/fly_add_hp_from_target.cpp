/*
 * Flies a node at a target with growing speed while its two child nodes swing apart and back.
 * SetParam places the node and starts the tween, timed from the starting distance. OnFrame steers
 * anew each frame, since the target may move, and ends the node only when it is near and the tween
 * is done.
 */
#include "battle/session/player/fly_add_hp_from_target.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr float kStartSpeed = 1.f;
constexpr float kAcceleration = 5.f;
/// The flight ends this far from the soldier.
constexpr float kReach = 1.f;

}  // namespace

void FlyAddHpFromTarget::SetParam(const Vec3& fromPos, Ref<Node> to, const std::array<Ref<Node>, 2>& wisps) {
  mTo = to;
  mWisps = wisps;
  mSpeed = kStartSpeed;
  GetNode()->SetPosition(fromPos + kUp);
  GetNode()->LookAt(to->Position());
  for (const Ref<Node>& wisp : wisps) wisp->SetParent(GetNode());
  Spread(0.f);

  // The time is the gain in speed over the acceleration. Starting 3.4 away leaves 2.4 to fly,
  // which ends at speed 5 after 0.8 seconds, so each of the two loops takes 0.4.
  const float way = std::max(Distance(GetNode()->Position(), to->Position()) - kReach, 0.f);
  const float flightTime =
      (std::sqrt(kStartSpeed * kStartSpeed + 2.f * kAcceleration * way) - kStartSpeed) / kAcceleration;
  // Played backwards, the easing out is the easing in.
  Tween::Run(this, flightTime / 2.f, [this](float width) { Spread(width); })
      .Ease(Easing::OutCirc)
      .Loops(2, true)
      .OnComplete({this, [this] { mHaveMet = true; }});
}

void FlyAddHpFromTarget::Spread(float width) const {
  mWisps[0]->SetLocalPosition({width, 0.8f * width, 0.f});
  mWisps[1]->SetLocalPosition({-width, 0.8f * width, 0.f});
}

void FlyAddHpFromTarget::OnFrame() {
  Node& node = *GetNode();
  if (!mTo) return node.DestroyNow();
  node.LookAt(mTo->Position());
  if (Distance(node.Position(), mTo->Position()) > kReach) {
    mSpeed += kAcceleration * Time::RealDelta();
    node.SetPosition(node.Position() + node.Forward() * mSpeed * Time::RealDelta());
  } else if (mHaveMet) {
    node.DestroyNow();
  }
}

}  // namespace kestrow
