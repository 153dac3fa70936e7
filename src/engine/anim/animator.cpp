/*
 * Plays an animation controller on a tree of nodes: it steps the state machine of each layer,
 * mixes their poses, moves the nodes and sends out the clip events that fell due. `Running` steps
 * the enabled animators in the animation phase; `Advance` does the work for one of them and may
 * also be called directly. `Playback` holds what belongs to one animator, its parameter values,
 * layers, bones and rest pose, while the controller is shared and constant. `Bind` makes it on
 * first use, and swapping the controller throws it away.
 */
#include "engine/anim/animator.h"

#include "base/text/text.h"
#include "engine/anim/animator_layer.h"
#include "engine/io/console.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace kestrow {

KESTROW_COMPONENT(Animator);

/// The live animators, in the order they were enabled.
struct Animator::Running : Tracked {
  Running() { Engine::Subscribe(Phase::Animation, {this, &Running::Update}); }

  void Update() {
    // Walks a copy, because an animator's events may enable or disable others and so change the
    // list. One that is enabled during the pass waits for the next.
    for (const Ref<Animator>& animator : std::vector(animators)) {
      if (!animator || !animator->IsLive()) continue;
      Contain([&] { animator->Advance(animator->mIsRealTime ? Time::RealDelta() : Time::Delta()); });
    }
  }

  std::vector<Ref<Animator>> animators;
};

/// A controller bound to one tree of nodes.
struct Animator::Playback {
  // The parameters are copied, so that animators on one controller don't share values. A bone
  // without a node keeps an empty entry, because `bones`, `rest` and the controller's own bones go
  // by the same index. The rest pose is whatever the nodes hold at this moment.
  Playback(std::shared_ptr<const AnimatorController> bound, const Ref<Node>& root)
      : controller(std::move(bound)), parameters(controller->parameters) {
    for (const AnimatorController::Bone& bone : controller->bones) {
      Ref<Node> node = root->FindDescendant(bone.name);
      if (!node && root->Name() == bone.name) node = root;
      bones.push_back(node);
      rest.push_back(node ? BonePose{node->LocalPosition(), node->LocalRotation(), node->LocalScale()} : BonePose{});
    }
    for (const AnimatorController::Layer& layer : controller->layers) layers.emplace_back(layer, root, bones);
    layers.front().weight = 1;
  }

  // Writes only the channels that some state of the controller moves: a bone that the clips merely
  // turn keeps the position that other code gave it.
  void Show(const Pose& shown) const {
    for (size_t i = 0; i < bones.size(); ++i) {
      Node* bone = bones[i].Get();
      if (!bone) continue;
      const unsigned channels = controller->bones[i].channels;
      if (channels & 1u << BoneTrack::Position) bone->SetLocalPosition(shown[i].position);
      if (channels & 1u << BoneTrack::Rotation) bone->SetLocalRotation(shown[i].rotation);
      if (channels & 1u << BoneTrack::Scale) bone->SetLocalScale(shown[i].scale);
    }
  }

  // Must live as long as `layers`, which point into it.
  std::shared_ptr<const AnimatorController> controller;
  std::vector<AnimatorController::Parameter> parameters;
  std::vector<AnimatorLayer> layers;
  std::vector<Ref<Node>> bones;
  Pose rest;
  Pose pose;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& f) {
  f("controller", mController);
  f("realTime", mIsRealTime);
  f("speed", mSpeed);
  f("leftHand", mArms[0].handName);
  f("rightHand", mArms[1].handName);
}

void Animator::OnEnable() { Service<Running>().animators.push_back(this); }

void Animator::OnDisable() {
  std::erase(Service<Running>().animators, this);
  // A component that is merely disabled stops here and later resumes where it was. Once the node
  // is inactive, the layers return to their first state and pending triggers are dropped, but the
  // other parameters keep their values.
  if (!mPlayback || GetNode()->IsActiveInTree()) return;
  for (AnimatorLayer& layer : mPlayback->layers) layer.Enter(0, 0);
  for (AnimatorController::Parameter& parameter : mPlayback->parameters) {
    if (parameter.isTrigger) parameter.value = 0;
  }
}

Animator::Playback* Animator::Bind() {
  if (!mPlayback && mController) mPlayback = std::make_shared<Playback>(mController, GetNode());
  return mPlayback.get();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (controller == mController) return;
  mController = std::move(controller);
  // With `mPlayback` empty, the first `SetFloat` below binds the new controller. The old one stays
  // alive through `previous` until its parameters are carried over.
  const std::shared_ptr<Playback> previous = std::exchange(mPlayback, nullptr);
  if (!previous) return;
  previous->Show(previous->rest);  // The new controller takes its rest pose from the nodes.
  for (const AnimatorController::Parameter& parameter : previous->parameters) {
    if (!parameter.isTrigger) SetFloat(parameter.name, parameter.value);
  }
  // Binds here too when there was no parameter to carry over, and poses at once instead of showing
  // the rest pose until the next step.
  if (Bind()) ApplyPose(*mPlayback);
}

void Animator::SetFloat(std::string_view name, float value) {
  if (!Bind()) return;
  if (const auto index = IndexOfName(mPlayback->parameters, name)) mPlayback->parameters[*index].value = value;
}

float Animator::GetFloat(std::string_view name) {
  if (!Bind()) return 0;
  const auto index = IndexOfName(mPlayback->parameters, name);
  return index ? mPlayback->parameters[*index].value : 0;
}

AnimatorLayer* Animator::FindLayer(int layer) {
  // A count above 0 means that there is a controller, so `Bind` can't return null here.
  return layer >= 0 && layer < LayerCount() ? &Bind()->layers[layer] : nullptr;
}

AnimatorLayer* Animator::Enter(std::string_view state, int layer, float blend, float normalizedTime) {
  for (int i = 0; i < LayerCount(); ++i) {
    const auto index = IndexOfName(mController->layers[i].states, state);
    if (!index || (layer >= 0 && layer != i)) continue;
    FindLayer(i)->Enter(*index, blend, normalizedTime);
    return FindLayer(i);
  }
  return nullptr;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (AnimatorLayer* entered = Enter(state, layer, 0, normalizedTime)) entered->WriteFields();
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) { Enter(state, layer, seconds, 0); }

bool Animator::HasState(std::string_view state) const {
  const auto has = [state](const auto& layer) { return IndexOfName(layer.states, state).has_value(); };
  return mController && std::ranges::any_of(mController->layers, has);
}

std::string_view Animator::StateName(int layer) {
  return FindLayer(layer) ? FindLayer(layer)->Current().name : std::string_view();
}

float Animator::NormalizedTime(int layer) { return FindLayer(layer) ? FindLayer(layer)->NormalizedTime() : 0; }

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer > 0 && FindLayer(layer)) FindLayer(layer)->weight = weight;
}

float Animator::ClipLength(std::string_view clip) const {
  const auto found = mController ? mController->FindClip(clip) : nullptr;
  return found ? found->length : 0;
}

void Animator::AddEvent(std::string clip, float time, std::string name) {
  mAddedEvents.emplace_back(std::move(clip), ClipEvent{time, std::move(name), {}});
}

void Animator::SetHandGoal(Hand hand, Ref<Node> goal, float weight) {
  // `Hand::Left` is 0, so the first arm must stay the left one, as in `Describe`. Once found, the
  // hand is kept and not looked up again.
  Arm& arm = mArms[static_cast<size_t>(hand)];
  if (!arm.hand) arm.hand = GetNode()->FindDescendant(arm.handName);
  arm.goal = goal;
  arm.weight = weight;
}

void Animator::Advance(float seconds) {
  if (!Bind()) return;
  const std::shared_ptr<Playback> playback = mPlayback;  // A hook below may swap the controller.
  // Holds copies, since a handler below may add events or let go of the clip.
  std::vector<ClipEvent> due;
  // The transition comes first, so that this step already plays the new state and collects its
  // events. The layers share the parameters: a trigger that a lower layer uses is gone for those
  // above it.
  for (AnimatorLayer& layer : playback->layers) {
    layer.TakeTransition(playback->parameters);
    layer.Advance(seconds * mSpeed, playback->parameters);
    CollectEvents(layer, due);
  }
  ApplyPose(*playback);
  for (AnimatorLayer& layer : playback->layers) layer.WriteFields();

  // Events of equal time keep the order of their layers.
  std::ranges::stable_sort(due, {}, &ClipEvent::time);
  for (const ClipEvent& event : due) {
    // Asked before each call, since the handler before it may have retired this animator.
    if (!IsRetired()) OnEvent(event);
    if (!IsRetired()) GetNode()->SendMessage({event.name, ParseOr(event.arg, 0.0f), event.arg});
  }
}

void Animator::CollectEvents(const AnimatorLayer& layer, std::vector<ClipEvent>& due) const {
  const Clip* clip = layer.Current().clip.get();
  // `Passed` needs a clip, so an empty state must leave here.
  if (!clip || layer.weight <= 0) return;
  for (const ClipEvent& event : clip->events) {
    if (layer.Passed(event.time)) due.push_back(event);
  }
  for (const auto& [clipName, event] : mAddedEvents) {
    if (clipName == clip->name && layer.Passed(event.time)) due.push_back(event);
  }
}

void Animator::ApplyPose(Playback& playback) {
  if (playback.bones.empty()) return;
  // Starting from rest lets a channel fall back when no current clip moves it, and keeps additive
  // layers from piling up from step to step.
  playback.pose = playback.rest;
  std::vector<AnimatorLayer>& layers = playback.layers;
  // Layers of no weight leave the pose alone, so the top one that has weight may hand back its own copy of it.
  size_t top = layers.size();
  while (top > 0 && layers[top - 1].weight <= 0) --top;
  const Pose* shown = &playback.pose;
  // With weights 1, 0.5 and 0, `top` is 2: the second layer is told that it is the top one and its
  // answer is shown. The third is still called, so that it drops its kept pose, but its answer is
  // ignored, as `pose` may have been swapped away by then.
  for (size_t i = 0; i < layers.size(); ++i) {
    const Pose& answer = layers[i].Apply(playback.pose, i + 1 == top);
    if (i < top) shown = &answer;
  }
  playback.Show(*shown);
  // Comes after the nodes are posed, because the arms reach from where the clips put them.
  for (const Arm& arm : mArms) {
    if (arm.hand && arm.goal && arm.weight > 0) ReachFor(*arm.hand, *arm.goal, arm.weight);
  }
}

}  // namespace kestrow
