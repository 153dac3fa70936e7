#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/assets/assets.h"

namespace kestrow {

struct XmlElement;

/// One bus of a mixer. What it does to a sound comes on top of what the groups above it do.
struct AudioMixerGroup {
  /// At this volume and below, a group is silent.
  static constexpr float kSilence = -80;
  static constexpr float kOpenCutoff = 22000;

  /// The three together, from here up to the mixer's root.
  struct Effect {
    float gain = 1;
    float pitch = 1;
    float cutoff = kOpenCutoff;
  };
  Effect TotalEffect() const;

  std::string name;
  const AudioMixerGroup* parent = nullptr;
  /// In decibels.
  float volume = 0;
  float pitch = 1;
  /// Of the low-pass filter, in hertz.
  float cutoff = kOpenCutoff;
};

/// A tree of groups, some of whose settings are exposed under names of their own:
///
///   <group name="Master" exposeVolume="MasterVolume">
///     <group name="Music" volume="-6" exposeCutoff="MusicCutoff" exposePitch="MusicPitch"/>
///   </group>
class AudioMixer : public Asset {
 public:
  static constexpr std::string_view kExtensions[] = {".xml"};
  static std::shared_ptr<AudioMixer> Load(const AssetFile& file);

  /// The first group of that name, or null. It lives as long as the mixer.
  const AudioMixerGroup* FindGroup(std::string_view name) const;

  /// A name that is not exposed reads as nothing, and writing it answers false.
  std::optional<float> GetParameter(std::string_view name) const;
  bool SetParameter(std::string_view name, float value);

 private:
  void AddGroup(const XmlElement& element, const AudioMixerGroup* parent);

  std::deque<AudioMixerGroup> mGroups;
  std::map<std::string, float*, std::less<>> mParameters;
};

}  // namespace kestrow
