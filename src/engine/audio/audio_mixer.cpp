/*
 * Loads a tree of mixer groups from XML and works out what a sound in a group is subject to.
 * Exposed settings are reached by name through pointers into the groups, so a changed parameter
 * shows in the next TotalEffect.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/xml.h"

namespace kestrow {

AudioMixerGroup::Effect AudioMixerGroup::TotalEffect() const {
  const Effect above = parent ? parent->TotalEffect() : Effect{};
  // Decibels to a factor: -20 gives 0.1, and two nested groups of -20 give 0.01. At kSilence or
  // below it is exactly 0.
  const float gain = volume <= kSilence ? 0 : std::pow(10.0f, volume / 20);
  return {above.gain * gain, above.pitch * pitch, std::min(above.cutoff, cutoff)};
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const AssetFile& file) {
  auto mixer = std::make_shared<AudioMixer>();
  mixer->AddGroup(ParseXml(file), nullptr);
  return mixer;
}

void AudioMixer::AddGroup(const XmlElement& element, const AudioMixerGroup* parent) {
  // Children and mParameters keep pointers to groups, so mGroups must not move its elements as it
  // grows.
  AudioMixerGroup& group = mGroups.emplace_back();
  group.name = element.Text("name");
  group.parent = parent;
  const auto read = [&](std::string_view attribute, std::string_view exposure, float& setting) {
    // An absent attribute leaves the group's default.
    setting = element.Get(attribute, setting);
    if (const std::string* name = element.Find(exposure)) mParameters[*name] = &setting;
  };
  read("volume", "exposeVolume", group.volume);
  read("pitch", "exposePitch", group.pitch);
  read("cutoff", "exposeCutoff", group.cutoff);
  for (const XmlElement& child : element.children) AddGroup(child, &group);
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  const auto found = std::ranges::find(mGroups, name, &AudioMixerGroup::name);
  return found == mGroups.end() ? nullptr : &*found;
}

std::optional<float> AudioMixer::GetParameter(std::string_view name) const {
  const auto found = mParameters.find(name);
  return found == mParameters.end() ? std::nullopt : std::optional(*found->second);
}

// An unknown name changes nothing and answers false.
bool AudioMixer::SetParameter(std::string_view name, float value) {
  const auto found = mParameters.find(name);
  if (found != mParameters.end()) *found->second = value;
  return found != mParameters.end();
}

}  // namespace kestrow
