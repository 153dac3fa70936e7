/*
 * Builds a controller from a clip file, so that its clips play by name as states.
 */
#include "engine/anim/clip_player.h"

#include "engine/scene/fields.h"

namespace kestrow {

KESTROW_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Fields& f) {
  Animator::Describe(f);
  f("clips", mClips);
  f("play", defaultClip);
  f("automatic", playsAutomatically);
}

void ClipPlayer::OnCreate() {
  // A controller that is already set is kept.
  if (mClips && !Controller()) SetController(AnimatorController::OfClips(*mClips));
}

void ClipPlayer::OnEnable() {
  Animator::OnEnable();
  if (playsAutomatically && !IsPlaying()) Play();
}

void ClipPlayer::Play(std::string_view clip) { Animator::Play(clip); }

bool ClipPlayer::IsPlaying() {
  const auto clip = Controller() ? Controller()->FindClip(StateName()) : nullptr;
  // A looping clip counts as playing for as long as it is the current state.
  return clip && (clip->loops || NormalizedTime() < 1);
}

}  // namespace kestrow
