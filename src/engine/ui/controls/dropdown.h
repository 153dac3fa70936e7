#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"

namespace kestrow {

class Text;

/// One choice out of a list. Its `menu`, an inactive node whose first child is the button of one option, opens as a
/// copy above everything else; a tap beside it closes it.
class Dropdown : public Pressable {
 public:
  /// Raised by every change, also one made by `SetValue`.
  Signal<int> OnValueChanged;

  const std::vector<std::string>& Options() const { return mOptions; }
  /// Chooses the first, silently.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return mValue; }
  void SetValue(int index);
  void SetValueSilently(int index);

  void Click() override;
  void Describe(Fields& f) override;
  void OnDisable() override;

 private:
  void Close();

  Ref<Text> mCaption;
  Ref<Node> mMenu;
  std::vector<std::string> mOptions;
  int mValue = 0;
  Ref<Node> mOverlay;
};

}  // namespace kestrow
