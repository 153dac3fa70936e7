#pragma once

#include <string>

#include "engine/ui/controls/pointer_target.h"

namespace kestrow {

class Text;
struct TextEvent;

/// A line or a box that the player types into, with the input method's unfinished text shown in place. A tap gives it
/// the keyboard; a touch elsewhere takes it away. What is typed is never read as markup.
class InputField : public PointerTarget {
 public:
  /// Raised by every change, also one made by `SetText`.
  Signal<const std::string&> OnValueChanged;

  std::string GetText() const;
  /// Cut to `maxLength` characters, when that is above 0.
  void SetText(std::string_view text);
  void SetFocused(bool focused);

  void OnPointerClick(const Pointer&) override { SetFocused(true); }
  void Describe(Fields& f) override;
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Apply(const TextEvent& event);
  void Insert(std::string_view text);
  void Show();

  Ref<Text> mLabel;
  Ref<Node> mPlaceholder;
  /// A child of the label.
  Ref<UiRect> mCaret;
  int mMaxLength = 0;
  bool mIsMultiline = false;

  std::u32string mText;
  std::u32string mComposition;
  size_t mCursor = 0;
  bool mIsFocused = false;
  float mBlinkStart = 0;
};

}  // namespace kestrow
