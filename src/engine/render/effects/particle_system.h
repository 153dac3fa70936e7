#pragma once

#include <vector>

#include "base/enum_names.h"
#include "engine/render/effects/sprite_style.h"
#include "engine/render/frame/drawable.h"

namespace kestrow {

class SkinnedRenderer;

/// Where particles start and which way they fly, in the emitter's space.
enum class EmitterShape {
  Sphere,  ///< Anywhere within the radius, outwards.
  Dome,    ///< The upper half of that.
  Cone,    ///< On a disc, along +z, spreading by the angle.
  Jet,     ///< The same along +y.
  Ring,    ///< On a level circle, outwards.
};
KESTROW_ENUM_NAMES(EmitterShape, Sphere, Dome, Cone, Jet, Ring)

enum class ParticleFacing {
  Camera,
  Velocity,  ///< Stretched along its way, with the sprite's right side ahead.
  Ground,    ///< Lying level.
  Forward,   ///< Reaching from its place along the emitter's +z.
};
KESTROW_ENUM_NAMES(ParticleFacing, Camera, Velocity, Ground, Forward)

/// Emits and draws sprites, on scaled time. It starts afresh whenever it is enabled and first emits late in that frame,
/// so an effect can be placed after it was activated. Its chance is its own and never disturbs the game's.
class ParticleSystem : public Drawable {
 public:
  /// Restarts every system on and below `root`.
  static void PlayAll(Node& root);

  void Describe(Fields& f) override;
  void Draw(DrawList& list) override;

  /// Drops the living particles and starts again.
  void Play();
  /// Emits no more; the living particles fade as usual.
  void Stop() { mEmitting = false; }

  /// Seconds of emission, or of one round when it loops.
  float Duration() const { return mDuration; }
  size_t ParticleCount() const { return mParticles.size(); }

  /// Makes particles start on the surface of a figure.
  void EmitFrom(Ref<SkinnedRenderer> figure) { mFigure = figure; }

 protected:
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float life;
    float size;
    float angle;
    float spin;
  };

  void Advance(float seconds);
  void EmitDue(float seconds);
  void Emit();
  Ray PickStart() const;
  Color ColorAt(float progress) const;

  // Emission. Each Vec2 is a range that every particle draws from.
  float mDuration = 1.0f;
  float mDelay = 0.0f;
  bool mLoops = false;
  int mBurst = 0;
  float mRate = 0.0f;
  EmitterShape mShape = EmitterShape::Sphere;
  float mRadius = 0.0f;
  float mSpread = 0.0f;
  Vec2 mLife{1.0f};
  Vec2 mSpeed{0.0f};
  Vec2 mSize{1.0f};
  Vec2 mAngle{0.0f, 360.0f};
  Vec2 mSpin{0.0f};

  // Motion.
  bool mFollows = false;
  float mGravity = 0.0f;
  float mDrag = 0.0f;
  float mBounce = 0.0f;

  // Look.
  SpriteStyle mStyle;
  ParticleFacing mFacing = ParticleFacing::Camera;
  float mStretch = 1.0f;
  float mGrowth = 1.0f;
  Color mColor;
  /// Left fully transparent, the colour does not change.
  Color mEndColor = kClear;
  float mFadeIn = 0.0f;
  float mFadeOut = 0.5f;

  Ref<SkinnedRenderer> mFigure;
  std::vector<Particle> mParticles;
  bool mEmitting = false;
  bool mBurstDue = false;
  float mClock = 0.0f;
  float mOwed = 0.0f;
};

}  // namespace kestrow
