#pragma once

#include "core/windows/ui_window.h"
#include "engine/anim/tween.h"

namespace kestrow {

struct LoadingBhvr;

/// Covers a battle's loading from `EVENT_LOADING_START` to `EVENT_LOADING_FINISH`, with a bar and a random hint.
/// Raises `EVENT_UI_LOADING_START` when it is up and `EVENT_UI_LOADING_FINISH` when it hides.
class LoadingWin : public Window<LoadingBhvr> {
 public:
  std::string UIPath() const override { return "Builds/Loading/LoadingPanel"; }
  void Hide() override;

 private:
  EventTable ListenEvents() override;
  void OnShow() override;

  void OnLoadingStart();
  void OnLoadingFinish();
  void FillBar(float seconds);

  Tween mBarMove;
};

}  // namespace kestrow
