#pragma once

#include "base/delegate.h"
#include "core/singletons.h"

namespace kestrow {

class Image;

/// The black cover between two stages. A fade takes half a second of game time, and is not cancelled by another.
class LoadingMask : public Singleton<LoadingMask> {
 public:
  void Init() override;

  void ShowImmediately();
  void Show(Action then = {});
  void Hide(Action then = {});

 private:
  void Fade(float from, float to, Action then);
  void SetShown(bool isShown);
  void SetOpacity(float opacity);

  Ref<Image> mMaskImage;
};

}  // namespace kestrow
