/*
 * Forwards a source's calls to the one AudioSystem, which holds the playbacks; the source itself
 * stores just settings. Listeners add themselves to a list there when enabled, so its last entry
 * is the newest one.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/fields.h"

namespace kestrow {

KESTROW_COMPONENT(AudioSource);
KESTROW_COMPONENT(AudioListener);

void AudioSource::Describe(Fields& f) {
  f("clip", clip);
  f("loop", loop);
  f("playOnEnable", playOnEnable);
  f("volume", volume);
  f("pitch", pitch);
  f("spatialBlend", spatialBlend);
  f("minDistance", minDistance);
  f("mixer", mixer);
  f("group", group);
}

// A second call while the clip still plays starts it over, because the system first drops this
// source's earlier OwnClip playback. One-shots use the other role and pile up.
void AudioSource::Play() {
  if (clip && IsLive()) AudioSystem::Instance().Start(*this, clip, AudioSystem::Role::OwnClip);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> sound) {
  if (sound && IsLive()) AudioSystem::Instance().Start(*this, std::move(sound), AudioSystem::Role::OneShot);
}

void AudioSource::Stop() { AudioSystem::Instance().Stop(*this); }
bool AudioSource::IsPlaying() const { return AudioSystem::Instance().IsPlaying(*this); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioListener::OnEnable() { AudioSystem::Instance().mListeners.push_back(this); }
void AudioListener::OnDisable() { std::erase(AudioSystem::Instance().mListeners, this); }

}  // namespace kestrow
