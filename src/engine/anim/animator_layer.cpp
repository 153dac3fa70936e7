/*
 * Runs the state machine of one animator layer and lays its pose over that of the layers below. In
 * each step the animator calls `TakeTransition`, then `Advance`, then `Passed` for the events,
 * then `Apply`, and `WriteFields` last. The current state has a playhead, and during a blend so
 * has the one before it, unless that blend cut another one short; then a frozen pose stands in for
 * it. The layer points into the controller's data, which must outlive it.
 */
#include "engine/anim/animator_layer.h"

#include <algorithm>

namespace kestrow {
namespace {

using Parameter = AnimatorController::Parameter;

bool Holds(const AnimatorController::Condition& condition, std::span<const Parameter> parameters) {
  // Equality is exact, which suits ints and bools, since they are stored as whole floats.
  const float value = parameters[condition.parameter].value;
  switch (condition.test) {
    case condition.Equal: return value == condition.value;
    case condition.NotEqual: return value != condition.value;
    case condition.Greater: return value > condition.value;
    case condition.Less: return value < condition.value;
  }
  return false;
}

// A bone counts when it or any ancestor is named in the mask. The walk goes on to the top of the
// tree, past the animator's own node.
bool IsMasked(Ref<Node> bone, const std::vector<std::string>& mask) {
  for (; bone; bone = bone->Parent()) {
    if (std::ranges::count(mask, bone->Name()) > 0) return true;
  }
  return false;
}

void Override(const BoneTrack& track, const Curve::Span& span, BonePose& bone) {
  switch (track.channel) {
    case BoneTrack::Position: bone.position = track.curve.Sample(span); break;
    case BoneTrack::Rotation: bone.rotation = track.curve.SampleRotation(span); break;
    case BoneTrack::Scale: bone.scale = track.curve.Sample(span); break;
  }
}

/// Adds how far the track has come from its first key.
void Add(const BoneTrack& track, const Curve::Span& span, const Curve::Span& first, BonePose& bone) {
  const Curve& curve = track.curve;
  switch (track.channel) {
    // A track that began at 3 and is now at 5 adds 2, so at its first key it changes nothing.
    case BoneTrack::Position: bone.position += Vec3(curve.Sample(span) - curve.Sample(first)); break;
    case BoneTrack::Rotation:
      // The turn since the first key is applied on the right, and so in the bone's own frame. The
      // conjugate serves as the inverse, which holds for unit quaternions.
      bone.rotation *= glm::conjugate(curve.SampleRotation(first)) * curve.SampleRotation(span);
      break;
    case BoneTrack::Scale: bone.scale += Vec3(curve.Sample(span) - curve.Sample(first)); break;
  }
}

}  // namespace

AnimatorLayer::AnimatorLayer(const AnimatorController::Layer& layer, Ref<Node> root, std::span<const Ref<Node>> bones)
    : weight(layer.weight), mLayer(&layer), mRoot(root) {
  std::vector<bool> movesBone;
  // Mask and nodes are judged once, here: moving a bone to another parent later doesn't change
  // whether the layer moves it.
  for (const Ref<Node>& bone : bones) movesBone.push_back(bone && (layer.mask.empty() || IsMasked(bone, layer.mask)));
  for (const State& state : layer.states) {
    // One list for each state, even an empty one, because `Sample` finds it by the state's index.
    std::vector<Move>& moves = mMoves.emplace_back();
    for (size_t i = 0; i < state.trackBones.size(); ++i) {
      if (movesBone[state.trackBones[i]]) moves.push_back({i, state.trackBones[i], state.trackKeys[i]});
    }
  }
  Enter(0, 0);
}

// The playhead itself runs on without limit. At 2.5 in a clip of length 2, a looping clip is
// sampled at 0.5 and any other at its end, 2. The state must have a clip.
float AnimatorLayer::Playhead::ClipTime() const {
  const Clip& clip = *state->clip;
  return clip.loops && clip.length > 0 ? Repeat(time, clip.length) : Clamp(time, 0.0f, clip.length);
}

float AnimatorLayer::NormalizedTime() const {
  const Clip* clip = Current().clip.get();
  // Without a clip, or with one of no length, the state counts as played through, so an `exit` of
  // up to 1 doesn't hold up its transitions.
  return clip && clip->length > 0 ? mCurrent.time / clip->length : 1;
}

void AnimatorLayer::Enter(size_t state, float blend, float normalizedTime) {
  // When a blend is interrupted, the mixture last shown is frozen as the start of the new one, so
  // that the pose doesn't jump. Otherwise the old state plays on underneath while it fades.
  if (IsBlending() && !mShown.empty()) {
    mFrom = mShown;
    mPrevious = {};
  } else {
    mPrevious = mCurrent;
  }
  mBlendLength = mBlendLeft = blend;

  mCurrent = {&mLayer->states[state]};
  const Clip* clip = Current().clip.get();
  if (clip) mCurrent.time = normalizedTime * clip->length;
  mIsFresh = true;
  mHasWrittenEnd = false;
  // The writers belong to the fields of the clip that is being left.
  mWriters.clear();
}

void AnimatorLayer::TakeTransition(std::span<Parameter> parameters) {
  for (const AnimatorController::Transition& transition : Current().transitions) {
    const auto holds = [&](const auto& condition) { return Holds(condition, parameters); };
    // With no conditions, `exit` alone decides: at 0.9, a clip of 2 seconds is left from 1.8 on.
    if (!std::ranges::all_of(transition.conditions, holds) || NormalizedTime() < transition.exit) continue;
    for (const auto& condition : transition.conditions) {
      // Only the transition that is taken uses up its triggers; one that fails leaves them set.
      if (parameters[condition.parameter].isTrigger) parameters[condition.parameter].value = 0;
    }
    // At most one transition is taken in a step.
    return Enter(transition.target, transition.blend);
  }
}

void AnimatorLayer::Advance(float seconds, std::span<const Parameter> parameters) {
  const auto advance = [&](Playhead& playhead) {
    const State& state = *playhead.state;
    playhead.time += seconds * state.speed * (state.speedParameter ? parameters[*state.speedParameter].value : 1);
  };
  constexpr float kJustBefore = 1e-5f;
  // `Passed` leaves out the start of the interval, so an event at 0 would be missed when a state
  // starts there. A fresh state therefore begins a hair earlier.
  mTimeBefore = mCurrent.time - (std::exchange(mIsFresh, false) ? kJustBefore : 0);
  advance(mCurrent);
  if (!IsBlending()) return;
  if (mPrevious.state) advance(mPrevious);
  // The blend runs on the layer's seconds, untouched by the speed of either state.
  mBlendLeft -= seconds;
}

bool AnimatorLayer::Passed(float clipTime) const {
  const Clip& clip = *Current().clip;
  if (clip.loops && clip.length > 0 && clipTime <= mTimeBefore) {
    // Moves the event to its first repeat after the last step. With length 2, an event at 0.5 and
    // a step from 4.4 to 4.6, floor(3.9 / 2) + 1 is 2 rounds, which gives 4.5, and the event has
    // passed.
    clipTime += (std::floor((mTimeBefore - clipTime) / clip.length) + 1) * clip.length;
  }
  return mTimeBefore < clipTime && clipTime <= mCurrent.time;
}

void AnimatorLayer::Sample(const Playhead& playhead, Pose& pose) const {
  const State& state = *playhead.state;
  if (!state.clip) return;
  const float time = playhead.ClipTime();
  const std::vector<BoneTrack>& tracks = state.clip->bones;
  const size_t groups = state.keyTracks.size();
  // Scratch space that is reused between calls. The first half holds each group's place at the
  // current time, the second, for additive layers, its place at 0; with 3 groups these are 0 to 2
  // and 3 to 5.
  mSpans.resize(2 * groups);
  for (size_t group = 0; group < groups; ++group) {
    const Curve& keys = tracks[state.keyTracks[group]].curve;
    mSpans[group] = keys.Locate(time);
    if (mLayer->isAdditive) mSpans[groups + group] = keys.Locate(0);
  }
  const std::vector<Move>& moves = mMoves[static_cast<size_t>(&state - mLayer->states.data())];
  if (mLayer->isAdditive) {
    for (const Move& move : moves) {
      Add(tracks[move.track], mSpans[move.group], mSpans[groups + move.group], pose[move.bone]);
    }
  } else {
    for (const Move& move : moves) Override(tracks[move.track], mSpans[move.group], pose[move.bone]);
  }
}

const Pose& AnimatorLayer::Apply(Pose& pose, bool isTop) {
  if (weight <= 0) {
    // A later blend must not start from a pose that was shown before the layer was silenced.
    mShown.clear();
    return pose;
  }
  // Must come before the current state is sampled, which may overwrite `pose` in place. Both
  // states start from the pose of the layers below.
  if (IsBlending() && mPrevious.state) {
    mFrom = pose;
    Sample(mPrevious, mFrom);
  }
  // At full weight the layer poses in place, and keeps a copy of what it shows for a blend that interrupts it.
  const bool covers = weight >= 1;
  if (!covers) mShown = pose;
  Pose& shown = covers ? pose : mShown;
  Sample(mCurrent, shown);
  // The share of the old pose shrinks as the blend runs out: with 0.05 left of 0.2 it is a
  // quarter.
  if (IsBlending()) BlendToward(shown, mFrom, mBlendLeft / mBlendLength);
  if (!covers) {
    BlendToward(pose, mShown, weight);
    return pose;
  }
  // Nothing above changes the pose, so the layer's copy can be the one shown; the caller fills `pose` afresh.
  if (isTop) {
    mShown.swap(pose);
    return mShown;
  }
  mShown = pose;
  return pose;
}

void AnimatorLayer::WriteFields() {
  const Clip* playing = Current().clip.get();
  // A clip that doesn't loop writes its end once and then leaves the fields to others.
  if (!playing || playing->fields.empty() || mHasWrittenEnd || weight <= 0) return;
  const std::shared_ptr<const Clip> clip = Current().clip;  // Kept while the writers' hooks run.
  if (mWriters.empty()) {
    for (const FieldTrack& track : clip->fields) mWriters.push_back(BindField(mRoot, track));
    mWritersRunHooks = std::ranges::any_of(clip->fields, MayRunHooks);
  }
  // Set before the writers run, since a hook may enter another state, which clears it again.
  mHasWrittenEnd = !clip->loops && mCurrent.time >= clip->length;

  const float time = mCurrent.ClipTime();
  if (!mWritersRunHooks) {
    for (size_t i = 0; i < mWriters.size(); ++i) mWriters[i](clip->fields[i].curve.Sample(time));
    return;
  }
  // A track that switches a node runs hooks, which may start another state; so this walks its own copies.
  const std::vector<FieldWriter> writers = mWriters;
  for (size_t i = 0; i < writers.size(); ++i) writers[i](clip->fields[i].curve.Sample(time));
}

}  // namespace kestrow
