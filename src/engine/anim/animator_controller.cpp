/*
 * Builds controllers from XML or from a set of clips, turning the names in them into indices and
 * pointers that a player can follow without searching. The order of the steps matters: clips and
 * parameters are read before the states that use them, states before transitions, and the bone
 * lists come last, when each state has its final clip. A file with a `base` copies another
 * controller's parameters and layers and only exchanges clips. An unknown state, parameter or clip
 * throws, but the names in `mask`, in `except` and in a swap's `clip` are merely compared, so a
 * misspelt one goes unnoticed.
 */
#include "engine/anim/animator_controller.h"

#include "base/text/text.h"
#include "engine/assets/xml.h"

namespace kestrow {
namespace {

using Controller = AnimatorController;

// In seconds, for transitions that give no `blend`.
constexpr float kDefaultBlend = 0.12f;

[[noreturn]] void ThrowMissing(std::string_view kind, std::string_view name) {
  throw std::invalid_argument(fmt::format("there is no {} \"{}\"", kind, name));
}

std::vector<std::string> Words(const XmlElement& element, std::string_view attribute) {
  const std::string text = element.Text(attribute);
  // The words are views into `text`, so they are copied into strings before it goes out of scope.
  const std::vector<std::string_view> words = SplitFieldList(text, true);
  return {words.begin(), words.end()};
}

template <class Item>
size_t RequireIndex(const std::vector<Item>& items, std::string_view kind, std::string_view name) {
  const std::optional<size_t> index = IndexOfName(items, name);
  if (!index) ThrowMissing(kind, name);
  return *index;
}

// An empty name is allowed and gives null, which makes an empty state; only a name that finds
// nothing throws.
std::shared_ptr<const Clip> RequireClip(const Controller& controller, std::string_view name) {
  const auto clip = controller.FindClip(name);
  if (!clip && !name.empty()) ThrowMissing("clip", name);
  return clip;
}

// A sign counts only when it cuts the text into exactly two sides. "state==1" becomes Equal 1 on
// `state`. "!aim" has no second side for "!=", so it falls through to the test for a leading '!'
// and becomes Equal 0. A bare "hit" becomes NotEqual 0, which holds for a bool or trigger that is
// set.
Controller::Condition ParseCondition(const Controller& controller, std::string_view text) {
  using enum Controller::Condition::Test;
  const auto parameter = [&](std::string_view name) { return RequireIndex(controller.parameters, "parameter", name); };
  for (const auto& [sign, test] : {std::pair{"==", Equal}, {"!=", NotEqual}, {">", Greater}, {"<", Less}}) {
    const std::vector<std::string> sides = Split(text, sign);
    if (sides.size() == 2) return {parameter(sides[0]), test, Parse<float>(sides[1])};
  }
  if (text.starts_with('!')) return {parameter(text.substr(1)), Equal, 0};
  return {parameter(text), NotEqual, 0};
}

Controller::Transition ParseTransition(const Controller& controller, const Controller::Layer& layer,
                                       const XmlElement& element) {
  Controller::Transition transition;
  // The target is searched among the layer's states, so all of them must have been parsed by now.
  transition.target = RequireIndex(layer.states, "state", element.Text("state"));
  for (const std::string& word : Words(element, "when")) {
    transition.conditions.push_back(ParseCondition(controller, word));
  }
  // An `exit` of 0 lets the conditions alone decide.
  transition.exit = element.Get("exit", 0.0f);
  transition.blend = element.Get("blend", kDefaultBlend);
  return transition;
}

Controller::State ParseState(const Controller& controller, const XmlElement& element) {
  Controller::State state;
  state.name = element.Text("name");
  // Without a `clip` the state's own name is looked up and must exist; an empty state has to say
  // `clip=""`.
  state.clip = RequireClip(controller, element.Text("clip", state.name));
  state.speed = element.Get("speed", 1.0f);
  if (const std::string* name = element.Find("speedParam")) {
    state.speedParameter = RequireIndex(controller.parameters, "parameter", *name);
  }
  return state;
}

// The result refers to the children of `element`, which must outlive it.
auto ChildrenNamed(const XmlElement& element, std::string_view name) {
  std::vector<std::reference_wrapper<const XmlElement>> matches;
  for (const XmlElement& child : element.children) {
    if (child.name == name) matches.push_back(child);
  }
  return matches;
}

Controller::Layer ParseLayer(const Controller& controller, const XmlElement& element) {
  Controller::Layer layer{
      element.Text("name"), element.Get("weight", 1.0f), element.Get("additive", false), Words(element, "mask"), {}};
  const auto states = ChildrenNamed(element, "state");
  for (const XmlElement& state : states) layer.states.push_back(ParseState(controller, state));
  if (layer.states.empty()) throw std::invalid_argument(element.where + ": a layer needs a state");

  // These go in before each state's own transitions, and the first that holds is taken, so they
  // have precedence. With the states Idle, Run and Hit, an `any` to Run with `except="Hit"`
  // excludes Hit and, lacking `self`, Run itself: only Idle gets the transition.
  for (const XmlElement& any : ChildrenNamed(element, "any")) {
    const Controller::Transition transition = ParseTransition(controller, layer, any);
    std::vector<std::string> except = Words(any, "except");
    if (!any.Get("self", false)) except.push_back(any.Text("state"));
    for (Controller::State& state : layer.states) {
      if (std::ranges::count(except, state.name) == 0) state.transitions.push_back(transition);
    }
  }
  // `states` and `layer.states` were filled in the same order, so one index serves both.
  for (size_t i = 0; i < states.size(); ++i) {
    for (const XmlElement& to : ChildrenNamed(states[i], "to")) {
      layer.states[i].transitions.push_back(ParseTransition(controller, layer, to));
    }
  }
  return layer;
}

// Clips written in the file itself come first, and `FindClip` returns the first match, so they
// hide those of the same name from the listed files.
void ReadClips(Controller& controller, const XmlElement& root) {
  for (const XmlElement& clip : ChildrenNamed(root, "clip")) {
    controller.clips.push_back(std::make_shared<Clip>(Clip::FromXml(clip)));
  }
  for (const std::string& path : Words(root, "clips")) {
    const auto set = Assets::Load<ClipSet>(path);
    if (!set) ThrowMissing("file of clips", path);
    controller.clips.insert(controller.clips.end(), set->clips.begin(), set->clips.end());
  }
}

void ReadMachine(Controller& controller, const XmlElement& root) {
  // All parameters are read before any layer, wherever they stand in the file, because conditions
  // and speeds store their index. Every kind is kept as a float, with true as 1.
  for (const XmlElement& child : root.children) {
    if (child.name == "int" || child.name == "float") {
      controller.parameters.push_back({child.Text("name"), false, child.Get("value", 0.0f)});
    } else if (child.name == "bool" || child.name == "trigger") {
      controller.parameters.push_back(
          {child.Text("name"), child.name == "trigger", child.Get("value", false) ? 1.0f : 0.0f});
    }
  }
  for (const XmlElement& layer : ChildrenNamed(root, "layer"))
    controller.layers.push_back(ParseLayer(controller, layer));
  // Without a `layer`, the root itself is parsed as one, and its own states and attributes count.
  if (controller.layers.empty()) controller.layers.push_back(ParseLayer(controller, root));
}

void ReadVariant(Controller& controller, const XmlElement& root) {
  const auto base = Assets::Load<Controller>(root.Text("base"));
  if (!base) ThrowMissing("controller", root.Text("base"));
  controller.parameters = base->parameters;
  controller.layers = base->layers;
  // The base's clips go behind the variant's own, so that a search by name finds the variant's
  // first.
  controller.clips.insert(controller.clips.end(), base->clips.begin(), base->clips.end());

  const auto swaps = ChildrenNamed(root, "swap");
  for (Controller::Layer& layer : controller.layers) {
    for (Controller::State& state : layer.states) {
      if (!state.clip) continue;
      // Even a state that no swap names is looked up again, which is how a clip of the same name
      // replaces the base's. Swaps don't chain: with a to b and b to c, a state that played a gets
      // b. Of several swaps for one clip the last wins, and an empty `with` empties the state.
      std::string name = state.clip->name;
      for (const XmlElement& swap : swaps) {
        if (swap.Text("clip") == state.clip->name) name = swap.Text("with");
      }
      state.clip = RequireClip(controller, name);
    }
  }
}

void ListBones(Controller& controller) {
  for (Controller::Layer& layer : controller.layers) {
    for (Controller::State& state : layer.states) {
      // The states of a variant arrive with the lists of their base, whose bone indices don't fit
      // this controller.
      state.trackBones.clear();
      state.trackKeys.clear();
      state.keyTracks.clear();
      if (!state.clip) continue;
      const std::vector<BoneTrack>& tracks = state.clip->bones;
      for (const BoneTrack& track : tracks) {
        const auto same = [&](size_t first) { return track.curve.HasKeysOf(tracks[first].curve); };
        const auto group = std::ranges::find_if(state.keyTracks, same);
        // When no group matches, the distance to the end is the index of the group that the next
        // line adds, so the two must stay in this order. If tracks 0 and 1 have the same keys and
        // track 2 has others, `trackKeys` is 0, 0, 1 and `keyTracks` is 0, 2.
        state.trackKeys.push_back(group - state.keyTracks.begin());
        if (group == state.keyTracks.end()) state.keyTracks.push_back(&track - tracks.data());
      }
      for (const BoneTrack& track : state.clip->bones) {
        // The bones are gathered over all states of all layers. A name not yet listed gets the
        // index just past the end, and is then added there.
        const size_t bone = IndexOfName(controller.bones, track.bone).value_or(controller.bones.size());
        if (bone == controller.bones.size()) controller.bones.push_back({track.bone});
        controller.bones[bone].channels |= 1u << track.channel;
        state.trackBones.push_back(bone);
      }
    }
  }
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Load(const AssetFile& file) {
  const XmlElement root = ParseXml(file);
  auto controller = std::make_shared<AnimatorController>();
  ReadClips(*controller, root);
  if (root.Find("base")) {
    ReadVariant(*controller, root);
  } else {
    ReadMachine(*controller, root);
  }
  ListBones(*controller);
  return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::OfClips(const ClipSet& set) {
  auto controller = std::make_shared<AnimatorController>();
  controller->clips = set.clips;
  std::vector<State>& states = controller->layers.emplace_back().states;
  // The default state has no name and no clip, so nothing moves until a clip is asked for. The
  // clip at index 0 is therefore state 1.
  states.emplace_back();
  for (const auto& clip : set.clips) {
    State& state = states.emplace_back();
    state.name = clip->name;
    state.clip = clip;
  }
  ListBones(*controller);
  return controller;
}

std::shared_ptr<const Clip> AnimatorController::FindClip(std::string_view name) const {
  const auto found = std::ranges::find_if(clips, [name](const auto& clip) { return clip->name == name; });
  return found == clips.end() ? nullptr : *found;
}

}  // namespace kestrow
