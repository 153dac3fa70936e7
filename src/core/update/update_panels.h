#pragma once

#include "engine/ui/widgets.h"

namespace kestrow {

// The self-update's panels, which lie hidden in the start scene. The two with buttons hide again at a click.

class UpdateConfirm : public View {
 public:
  void Show(bool isForce, Action onYes, Action onNo);

 private:
  Widget<Button> mButtonYes{this, "ButtonYes"};
  Widget<Button> mButtonNo{this, "ButtonNo"};
  Widget<Text> mNoLabel{this, "ButtonNo/Text"};
};

class UpdateError : public View {
 public:
  void Show(Action onYes);

 private:
  Widget<Button> mButton{this, "RetryButton"};
};

/// Follows the update's state from its `Show` on.
class UpdateProgress : public View {
 public:
  void Show();

 private:
  void OnFrame() override;

  Widget<Slider> mProgressBar{this, "ProgressBar"};
  Widget<Text> mText{this, "StateText"};
};

}  // namespace kestrow
