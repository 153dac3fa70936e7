#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/clip.h"

namespace kestrow {

/// The state machines that an `Animator` runs, one for each layer, and the clips that they play.
///
///   <controller clips="Models/figure_clips">             files of clips; a <clip> may also stand here
///     <int name="state"/> <bool name="aim" value="true"/> <trigger name="hit"/> <float name="rate" value="1"/>
///     <layer name="Base">                                  a single layer may be left out
///       <state name="Idle" clip="rifle_idle"/>             the first is the default; the clip defaults to the name
///       <state name="Run" speed="1.2" speedParam="rate"/>
///       <state name="Hit"><to state="Idle" exit="0.9" blend="0.1"/></state>
///       <any state="Run" when="state==1 !aim" except="Hit" self="false"/>
///     </layer>
///     <layer name="Upper" weight="1" mask="Spine" additive="false"><state name="Empty" clip=""/></layer>
///   </controller>
///
/// `<controller base="Controllers/x" clips="..."><swap clip="a" with="b"/></controller>` is a variant of another one,
/// whose own clips stand in for those of the same name.
struct AnimatorController : Asset {
  struct Parameter {
    std::string name;
    bool isTrigger = false;
    float value = 0;
  };

  struct Condition {
    enum Test { Equal, NotEqual, Greater, Less };

    size_t parameter = 0;
    Test test = NotEqual;
    float value = 0;
  };

  struct Transition {
    size_t target = 0;
    std::vector<Condition> conditions;
    /// The share of the current clip that must have played.
    float exit = 0;
    float blend = 0;
  };

  struct State {
    std::string name;
    /// Null for an empty state, in which the layers below show.
    std::shared_ptr<const Clip> clip;
    float speed = 1;
    std::optional<size_t> speedParameter;
    /// In the order in which they are tried, those from any state first.
    std::vector<Transition> transitions;
    /// For each bone track of the clip, its index in `bones`.
    std::vector<size_t> trackBones;
    /// The clip's bone tracks fall into groups with the same keys, so that one search finds a moment in a whole
    /// group: for each track, its group, and for each group, the first track in it.
    std::vector<size_t> trackKeys;
    std::vector<size_t> keyTracks;
  };

  struct Layer {
    std::string name;
    float weight = 1;
    bool isAdditive = false;
    /// The bones that it may move, with their descendants; empty for all.
    std::vector<std::string> mask;
    /// Never empty.
    std::vector<State> states;
  };

  struct Bone {
    std::string name;
    /// One bit for each `BoneTrack::Channel` that some state moves.
    unsigned channels = 0;
  };

  static constexpr std::string_view kExtensions[] = {".xml"};
  static std::shared_ptr<AnimatorController> Load(const AssetFile& file);

  /// One layer that starts empty and has a state for each clip, under the clip's name.
  static std::shared_ptr<AnimatorController> OfClips(const ClipSet& set);

  /// Null when there is no clip of that name.
  std::shared_ptr<const Clip> FindClip(std::string_view name) const;

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
  std::vector<std::shared_ptr<const Clip>> clips;
  std::vector<Bone> bones;
};

/// The index of the item with that `name`.
template <class Item>
std::optional<size_t> IndexOfName(const std::vector<Item>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return i;
  }
  return std::nullopt;
}

}  // namespace kestrow
