/*
 * Simulates particles and draws each as one sprite. Each late frame ages and moves the living
 * ones, removes the expired and then emits those that are due, so a new particle is first drawn
 * where it was born. Play clears everything and restarts the clock, and enabling the component
 * does the same. Positions and velocities are in the node's space when mFollows is set and in
 * world space otherwise; Emit and Draw both depend on that choice.
 */
#include "engine/render/effects/particle_system.h"

#include <utility>

#include "base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kFullTurn = 2.0f * kPi;
constexpr float kFigureClearance = 0.5f;
constexpr float kFloorHeight = 0.03f;

/// One source for all systems, apart from the game's, so that how a run looks never changes how it goes.
struct ParticleChance {
  Random random;
};

float Pick(float from, float to) { return Service<ParticleChance>().random.Range(from, to); }
float Pick(const Vec2& range) { return Pick(range.x, range.y); }

}  // namespace

KESTROW_COMPONENT(ParticleSystem);

void ParticleSystem::PlayAll(Node& root) {
  for (const auto& system : root.GetComponentsInChildren<ParticleSystem>()) system->Play();
}

void ParticleSystem::Describe(Fields& f) {
  f("duration", mDuration);
  f("delay", mDelay);
  f("loops", mLoops);
  f("burst", mBurst);
  f("rate", mRate);
  f("shape", mShape);
  f("radius", mRadius);
  f("spread", mSpread);
  f("life", mLife);
  f("speed", mSpeed);
  f("size", mSize);
  f("angle", mAngle);
  f("spin", mSpin);
  f("follows", mFollows);
  f("gravity", mGravity);
  f("drag", mDrag);
  f("bounce", mBounce);
  mStyle.Describe(f);
  f("facing", mFacing);
  f("stretch", mStretch);
  f("growth", mGrowth);
  f("color", mColor);
  f("endColor", mEndColor);
  f("fadeIn", mFadeIn);
  f("fadeOut", mFadeOut);
}

void ParticleSystem::Play() {
  mParticles.clear();
  mEmitting = true;
  mBurstDue = true;
  // The clock starts below zero and EmitDue emits nothing until it reaches zero: a delay of 2
  // starts it at -2.
  mClock = -mDelay;
  mOwed = 0.0f;
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  Play();
}

void ParticleSystem::OnLateFrame() {
  const float seconds = Time::Delta();
  Advance(seconds);
  if (mEmitting) EmitDue(seconds);
}

void ParticleSystem::Advance(float seconds) {
  // The factor stops at zero, or a long frame with strong drag would reverse the velocity. A drag
  // of 2 over 0.1 seconds keeps 0.8 of the speed.
  const float slowing = std::max(1.0f - mDrag * seconds, 0.0f);
  for (Particle& particle : mParticles) {
    particle.age += seconds;
    particle.velocity.y -= mGravity * kGravity * seconds;
    particle.velocity *= slowing;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    // The floor is a fixed height in the space the particles are held in. Only falling particles
    // bounce, so one already on its way up is not turned down again. With a bounce of 0.5, a fall
    // at 4 becomes a rise at 2.
    if (mBounce > 0.0f && particle.position.y < kFloorHeight && particle.velocity.y < 0.0f) {
      particle.position.y = kFloorHeight;
      particle.velocity *= Vec3(mBounce, -mBounce, mBounce);
      particle.spin *= mBounce;
    }
  }
  // Dropping particles at the end of their life keeps the progress in Draw below 1.
  std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::EmitDue(float seconds) {
  mClock += seconds;
  if (mClock < 0.0f) return;
  // Fractions of a particle carry over between frames: a rate of 30 at 60 frames a second owes 0.5
  // each frame, so one appears every second frame. The exchange lets the burst count once per
  // cycle.
  mOwed += mRate * seconds + (std::exchange(mBurstDue, false) ? static_cast<float>(mBurst) : 0.0f);
  for (; mOwed >= 1.0f; mOwed -= 1.0f) Emit();
  if (mClock < mDuration) return;
  // A new cycle starts at zero and not at -mDelay, so the delay applies only after Play.
  mClock = 0.0f;
  mBurstDue = mEmitting = mLoops;
}

void ParticleSystem::Emit() {
  const Mat4& pose = GetNode()->WorldMatrix();
  const Ray start = PickStart();
  Vec3 position = start.origin;
  Vec3 velocity = start.direction * Pick(mSpeed);
  if (!mFollows) {
    position = Vec3(pose * Vec4(position, 1.0f));
    // With w = 0 the node's rotation and scale apply to the velocity but its position does not.
    velocity = Vec3(pose * Vec4(velocity, 0.0f));
    // Only particles held in world space start on the figure. A vertex of the mesh's first part
    // replaces the position from the shape, while the velocity stays.
    if (mFigure && mFigure->mesh && !mFigure->mesh->Parts().empty()) {
      const std::vector<MeshVertex>& skin = mFigure->mesh->Parts().front().vertices;
      const int vertex = Service<ParticleChance>().random.Range(0, static_cast<int>(skin.size()));
      if (!skin.empty()) position = mFigure->WorldPositionOf(skin[vertex]);
    }
  }
  mParticles.push_back(
      {position, velocity, 0.0f, Pick(mLife), Pick(mSize), glm::radians(Pick(mAngle)), glm::radians(Pick(mSpin))});
}

Ray ParticleSystem::PickStart() const {
  const float turn = Pick(0.0f, kFullTurn);
  const Vec2 around(std::cos(turn), std::sin(turn));
  // Picking the cosine evenly, not the angle, spreads directions evenly over the cap around +z. A
  // spread of 60 degrees picks cosines from 0.5 to 1. The direction leans to the same side as the
  // start point, since both use `around`.
  const auto tilted = [&](float lowestCosine) {
    const float cosine = Pick(lowestCosine, 1.0f);
    return Vec3(around * std::sqrt(std::max(1.0f - cosine * cosine, 0.0f)), cosine);
  };
  // Swapping y and z turns a shape built around +z to stand around +y.
  const auto upright = [](const Vec3& v) { return Vec3(v.x, v.z, v.y); };
  // The square root spreads points evenly over the disc; without it they would crowd the centre. A
  // pick of 0.25 lands at half the radius, which encloses a quarter of the area.
  const float distance = mRadius * std::sqrt(Pick(0.0f, 1.0f));

  switch (mShape) {
    case EmitterShape::Cone: return {Vec3(around * distance, 0.0f), tilted(std::cos(glm::radians(mSpread)))};
    case EmitterShape::Jet:
      return {upright(Vec3(around * distance, 0.0f)), upright(tilted(std::cos(glm::radians(mSpread))))};
    case EmitterShape::Ring: return {upright(Vec3(around * mRadius, 0.0f)), upright(Vec3(around, 0.0f))};
    case EmitterShape::Dome:
    case EmitterShape::Sphere: break;
  }
  // Cosines from 0 up cover the upper half, from -1 up the whole sphere.
  const Vec3 direction = upright(tilted(mShape == EmitterShape::Dome ? 0.0f : -1.0f));
  return {direction * distance, direction};
}

Color ParticleSystem::ColorAt(float progress) const {
  // An end colour with zero alpha counts as unset, and the particle keeps mColor.
  Color color = mEndColor.a > 0.0f ? Lerp(mColor, mEndColor, progress) : mColor;
  if (progress < mFadeIn) color.a *= progress / mFadeIn;
  // With a fade-out of 0.25, progress 0.9 leaves 0.1 / 0.25 = 0.4 of the alpha. A fade of 0 never
  // passes its test, so nothing divides by it.
  if (progress > 1.0f - mFadeOut) color.a *= (1.0f - progress) / mFadeOut;
  return color;
}

void ParticleSystem::Draw(DrawList& list) {
  if (mParticles.empty()) return;
  const CameraView& view = list.GetView();
  const Mat4& pose = GetNode()->WorldMatrix();
  const Mat4 toWorld = mFollows ? pose : Mat4(1.0f);
  // The length of the x column alone sets the scale of the sprites, whatever the other axes have.
  const float scale = glm::length(Vec3(pose[0]));
  mStyle.Begin(list, Vec3(pose[3]));

  for (const Particle& particle : mParticles) {
    const float progress = particle.age / std::max(particle.life, 1e-3f);
    // Growth is quick at first and then levels off: halfway through its life a particle has made
    // 0.875 of it.
    const float eased = 1.0f - (1.0f - progress) * (1.0f - progress) * (1.0f - progress);
    const float half = 0.5f * scale * particle.size * glm::mix(1.0f, mGrowth, eased);
    Vec3 center(toWorld * Vec4(particle.position, 1.0f));
    // What starts on a figure is drawn in front of it, or the body would hide most of it.
    if (mFigure) center += Normalize(view.position - center) * kFigureClearance;
    Vec3 right;
    Vec3 up;
    if (mFacing == ParticleFacing::Camera || mFacing == ParticleFacing::Ground) {
      const bool level = mFacing == ParticleFacing::Ground;
      const Vec3 x = level ? Vec3(1.0f, 0.0f, 0.0f) : view.right;
      const Vec3 y = level ? Vec3(0.0f, 0.0f, 1.0f) : view.up;
      const float cosine = std::cos(particle.angle);
      const float sine = std::sin(particle.angle);
      // Both axes turn by the same angle and stay perpendicular, so the sprite spins within its
      // plane.
      right = x * cosine + y * sine;
      up = y * cosine - x * sine;
    } else {
      const bool forward = mFacing == ParticleFacing::Forward;
      right = Normalize(Vec3(forward ? pose[2] : toWorld * Vec4(particle.velocity, 0.0f)));
      // The cross product with the line of sight turns the strip about its long axis to face the
      // camera.
      up = Normalize(glm::cross(right, center - view.position));
      // Moving the centre by half the length makes the strip begin at the particle and reach
      // forward from it.
      if (forward) center += right * half * mStretch;
    }
    mStyle.AddSprite(list, center, right * half * mStretch, up * half, ColorAt(progress));
  }
}

}  // namespace kestrow
