#pragma once

#include "engine/anim/animator.h"

namespace kestrow {

/// Plays the clips of one file by their names, with no controller to write.
///
///   <ClipPlayer clips="Models/crate" play="Drop" automatic="false"/>
class ClipPlayer : public Animator {
 public:
  void Describe(Fields& f) override;

  /// Starts that clip, or the default one, from its beginning.
  void Play(std::string_view clip);
  void Play() { Play(defaultClip); }
  /// Bones go back to their rest pose; fields keep what they have.
  void Stop() { Animator::Play(""); }
  bool IsPlaying();

  void OnCreate() override;
  void OnEnable() override;

  std::string defaultClip;
  /// Whether the default clip starts whenever the component becomes live.
  bool playsAutomatically = true;

 private:
  std::shared_ptr<const ClipSet> mClips;
};

}  // namespace kestrow
