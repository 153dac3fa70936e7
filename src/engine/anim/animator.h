#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/pose.h"

namespace kestrow {

class AnimatorLayer;

enum class Hand { Left, Right };

/// Runs a controller on the nodes below its own, once a frame between the frame hooks and the late ones.
///
/// Bones are found by name. A channel that some clip moves goes back to its rest pose under the clips that don't; all
/// others are left alone. An unknown parameter, layer or state does nothing, and so does every call without a
/// controller. Disabling the component freezes it; deactivating its node also takes it back to its default states.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;
  void Describe(Fields& f) override;

  const std::shared_ptr<const AnimatorController>& Controller() const { return mController; }
  /// Starts the new controller at its default states. Parameters of the same name keep their values.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
  /// A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  float GetFloat(std::string_view name);
  int GetInteger(std::string_view name) { return static_cast<int>(GetFloat(name)); }

  /// Starts a state afresh; with no `layer`, on the first layer that has it. Its field tracks show at once.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  void CrossFade(std::string_view state, float seconds, int layer = -1);
  bool HasState(std::string_view state) const;
  std::string_view StateName(int layer = 0);
  /// How often the current clip has played: 1 at its end, and growing on from there.
  float NormalizedTime(int layer = 0);

  int LayerCount() const { return mController ? static_cast<int>(mController->layers.size()) : 0; }
  /// The first layer always shows, whatever its weight.
  void SetLayerWeight(int layer, float weight);

  float Speed() const { return mSpeed; }
  void SetSpeed(float speed) { mSpeed = speed; }
  /// Whether it ignores the time scale.
  void SetRealTime(bool realTime) { mIsRealTime = realTime; }

  /// The seconds that the clip of that name lasts at speed 1; 0 when there is none.
  float ClipLength(std::string_view clip) const;
  /// Adds an event to a clip, for this animator alone.
  void AddEvent(std::string clip, float time, std::string name);

  /// Keeps a hand on `goal` after each pose. No goal, or a weight of 0, frees it.
  void SetHandGoal(Hand hand, Ref<Node> goal, float weight = 1);

  /// Plays on by that many seconds now, whether or not the component is enabled.
  void Advance(float seconds);

  /// Each event of a playing clip. It is then sent to the components of this node as a message of its name.
  Signal<const ClipEvent&> OnEvent;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Running;
  struct Playback;
  struct Arm {
    std::string handName;
    Ref<Node> hand;
    Ref<Node> goal;
    float weight = 0;
  };

  /// What plays the controller, made on first use; null without a controller.
  Playback* Bind();
  AnimatorLayer* FindLayer(int layer);
  AnimatorLayer* Enter(std::string_view state, int layer, float blend, float normalizedTime);
  void CollectEvents(const AnimatorLayer& layer, std::vector<ClipEvent>& due) const;
  void ApplyPose(Playback& playback);

  std::shared_ptr<const AnimatorController> mController;
  std::shared_ptr<Playback> mPlayback;
  std::vector<std::pair<std::string, ClipEvent>> mAddedEvents;
  std::array<Arm, 2> mArms{{{"LeftHand", {}, {}}, {"RightHand", {}, {}}}};
  float mSpeed = 1;
  bool mIsRealTime = false;
};

}  // namespace kestrow
