/*
 * Keeps a list of playbacks, each tying a source to a clip, a role and the seconds played so far.
 * Sources add and remove entries through Start and Stop, and Update runs in the engine's audio
 * phase to retire finished ones, pass fresh settings to the voices and advance the time. Time is
 * counted here and not read from the device, so sounds also end when there is no voice.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/device/application.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kestrow {

AudioSystem::AudioSystem() {
  Engine::Subscribe(Phase::Audio, {this, &AudioSystem::Update});
  Application::PauseChanged().Add(this, [this](bool isPaused) {
    if (mDevice) mDevice->SetPaused(isPaused);
  });
}

AudioSystem& AudioSystem::Instance() { return Service<AudioSystem>(); }

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
  // Voices go before the device that made them is replaced. The playbacks stay and keep counting
  // time, unheard.
  for (Playback& playback : mPlaybacks) playback.voice.reset();
  mDevice = std::move(device);
}

void AudioSystem::Start(AudioSource& source, std::shared_ptr<const AudioClip> clip, Role role) {
  if (role == Role::OwnClip) {
    std::erase_if(mPlaybacks, [&](const Playback& old) { return old.source == &source && old.role == role; });
  }
  // The voice is made first because the next line moves the clip away.
  auto voice = mDevice ? mDevice->NewVoice(clip) : nullptr;
  mPlaybacks.push_back({&source, std::move(clip), role, 0, std::move(voice)});
}

void AudioSystem::Stop(const AudioSource& source) {
  std::erase_if(mPlaybacks, [&](const Playback& playback) { return playback.source == &source; });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(mPlaybacks, [&](const Playback& playback) { return playback.source == &source; });
}

void AudioSystem::Update() {
  // The loop flag is read afresh here, so clearing it on a source lets the current round finish
  // and then ends the sound.
  std::erase_if(mPlaybacks, [](const Playback& playback) {
    const bool loops = playback.role == Role::OwnClip && playback.source->loop;
    return !loops && playback.secondsPlayed >= playback.clip->Length();
  });
  for (Playback& playback : mPlaybacks) {
    const AudioDevice::Settings settings = SettingsOf(playback);
    if (playback.voice) playback.voice->Apply(settings);
    if (settings.loop && playback.secondsPlayed >= playback.clip->Length()) {
      // Keeps the remainder so that the count doesn't drift: 2.03 seconds into a clip of 2 becomes
      // 0.03.
      playback.secondsPlayed -= playback.clip->Length();
    }
    // Pitch changes the speed of playing, so at pitch 2 a clip of 3 seconds is over after 1.5.
    playback.secondsPlayed += Time::RealDelta() * settings.pitch;
  }
  if (mDevice) mDevice->StartNewVoices();
}

AudioDevice::Settings AudioSystem::SettingsOf(const Playback& playback) const {
  const AudioSource& source = *playback.source;
  const AudioMixerGroup* group = source.mixer ? source.mixer->FindGroup(source.group) : nullptr;
  const AudioMixerGroup::Effect effect = group ? group->TotalEffect() : AudioMixerGroup::Effect{};
  AudioDevice::Settings settings{.gain = source.volume * effect.gain,
                                 .pitch = source.pitch * effect.pitch,
                                 .cutoff = effect.cutoff,
                                 .loop = playback.role == Role::OwnClip && source.loop};
  if (source.spatialBlend > 0 && !mListeners.empty()) {
    const Node& ear = *mListeners.back()->GetNode();
    const Vec3 offset = ear.InverseTransformDirection(source.GetNode()->Position() - ear.Position());
    const float distance = Length(offset);
    // With a minDistance of 1, a distance of 4 and a blend of 0.5, the gain is multiplied by
    // 0.625, halfway between 1 and 1/4.
    if (distance > source.minDistance) settings.gain *= Lerp(1.0f, source.minDistance / distance, source.spatialBlend);
    settings.direction = Lerp(kForward, Normalize(offset), source.spatialBlend);
  }
  return settings;
}

}  // namespace kestrow
