#pragma once

#include <span>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/field_writer.h"
#include "engine/anim/pose.h"

namespace kestrow {

/// One layer of an `Animator` at play: its current state, and the one that it is still blending out of.
class AnimatorLayer {
 public:
  using State = AnimatorController::State;

  /// `bones` has the node of each of the controller's bones, or null. The controller must outlive the layer.
  AnimatorLayer(const AnimatorController::Layer& layer, Ref<Node> root, std::span<const Ref<Node>> bones);

  const State& Current() const { return *mCurrent.state; }
  /// How often the current clip has played: 1 at its end, and growing on from there. 1 for an empty state.
  float NormalizedTime() const;
  bool IsBlending() const { return mBlendLeft > 0; }

  /// Starts a state at `normalizedTime`, blending over from what the layer shows now.
  void Enter(size_t state, float blend, float normalizedTime = 0);

  /// Takes the first transition whose conditions hold, using up the triggers that it asked for.
  void TakeTransition(std::span<AnimatorController::Parameter> parameters);

  void Advance(float seconds, std::span<const AnimatorController::Parameter> parameters);
  /// Whether the last `Advance` passed that moment of the current clip.
  bool Passed(float clipTime) const;

  /// Lays the layer over `pose`, and answers the pose to show. A layer that covers and `isTop`, with no layer of any
  /// weight above it, keeps what it shows by trading buffers with `pose` and answers its own; otherwise `pose`.
  const Pose& Apply(Pose& pose, bool isTop);
  /// Writes the current clip's field tracks. Once the clip has ended, they are left to others.
  void WriteFields();

  float weight;

 private:
  struct Playhead {
    const State* state = nullptr;
    float time = 0;

    float ClipTime() const;
  };

  void Sample(const Playhead& playhead, Pose& pose) const;

  /// A bone track of a state's clip that the layer's mask lets through: its index, its bone and its group of keys.
  struct Move {
    size_t track;
    size_t bone;
    size_t group;
  };

  const AnimatorController::Layer* mLayer;
  Ref<Node> mRoot;
  /// For each state, in the order of its clip's tracks.
  std::vector<std::vector<Move>> mMoves;

  Playhead mCurrent;
  /// Where the last `Advance` began; below 0 right after a state starts, so that an event at time 0 counts.
  float mTimeBefore = 0;
  bool mIsFresh = true;

  /// Has no state when a blend was interrupted; the layer then blends out of the still pose `mFrom`.
  Playhead mPrevious;
  float mBlendLength = 0;
  float mBlendLeft = 0;
  Pose mFrom;
  Pose mShown;
  /// Where the sampled moment falls in each group of keys of the clip being sampled, then, in an additive layer, where
  /// the clip's start does.
  mutable std::vector<Curve::Span> mSpans;

  std::vector<FieldWriter> mWriters;
  /// Whether a writer may run hooks, so that the writers must be walked as a copy.
  bool mWritersRunHooks = false;
  bool mHasWrittenEnd = false;
};

}  // namespace kestrow
