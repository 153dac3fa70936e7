/*
 * Edits text at a cursor from the frame's text events and shows it in a label. While focused,
 * `OnFrame` hands each event to `Apply`; typed text and `SetText` both go through `Insert`, which
 * filters and cuts. `Show` must follow a change of text, cursor or composition, as it brings
 * label, placeholder and caret up to date. `mCursor` counts characters of `mText`, from 0 to its
 * length.
 */
#include "engine/ui/controls/input_field.h"

#include "base/text/text.h"
#include "engine/scene/device/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace kestrow {

KESTROW_COMPONENT(InputField);

namespace {

constexpr float kBlinkPeriod = 1.0f;

}  // namespace

void InputField::Describe(Fields& f) {
  PointerTarget::Describe(f);
  f("textLabel", mLabel);
  f("placeholder", mPlaceholder);
  f("caret", mCaret);
  f("maxLength", mMaxLength);
  f("multiline", mIsMultiline);
}

void InputField::OnCreate() {
  PointerTarget::OnCreate();
  mLabel->SetMarkup(false);
  Show();
}

std::string InputField::GetText() const { return ToUtf8(mText); }

void InputField::SetText(std::string_view text) {
  // Emptied first so that `Insert` has the whole length to fill; the old text is kept to tell a
  // real change.
  const std::u32string before = std::exchange(mText, {});
  mCursor = 0;
  Insert(text);
  Show();
  if (mText != before) OnValueChanged(GetText());
}

void InputField::SetFocused(bool focused) {
  if (std::exchange(mIsFocused, focused) == focused) return;
  Input::SetTextEntry(focused);
  mComposition.clear();
  mCursor = mText.size();
  Show();
}

void InputField::OnDisable() {
  PointerTarget::OnDisable();
  SetFocused(false);
}

void InputField::OnFrame() {
  if (!mIsFocused) return;
  const std::optional<Touch>& finger = Input::Finger();
  if (finger && finger->phase == TouchPhase::Began && UiSystem::HitTest(finger->position) != GetNode())
    return SetFocused(false);

  if (!Input::TextEvents().empty()) {
    const std::u32string before = mText;
    for (const TextEvent& event : Input::TextEvents()) Apply(event);
    Show();
    if (mText != before) OnValueChanged(GetText());
  }
  // The focus is asked for again because a submit above may have ended it. The caret shows for the
  // first half of each period.
  if (mCaret && mIsFocused)
    mCaret->GetNode()->SetActive(Repeat(Time::RealNow() - mBlinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
}

void InputField::Apply(const TextEvent& event) {
  using enum TextEvent::Kind;
  // While the input method composes, the editing keys are its own.
  if (!mComposition.empty() && event.kind != Insert && event.kind != Compose) return;
  switch (event.kind) {
    // `this->` is needed, as the enumerator `Insert` hides the method.
    case Insert: return this->Insert(event.text);
    case Compose: mComposition = ToUtf32(event.text); break;
    case Backspace:
      if (mCursor > 0) mText.erase(--mCursor, 1);
      break;
    case Delete: mText.erase(mCursor, 1); break;
    case Left: mCursor -= mCursor > 0; break;
    case Right: mCursor += mCursor < mText.size(); break;
    case Submit: return mIsMultiline ? this->Insert("\n") : SetFocused(false);
  }
}

void InputField::Insert(std::string_view text) {
  mComposition.clear();
  for (const char32_t code : ToUtf32(text)) {
    if (mMaxLength > 0 && std::ssize(mText) >= mMaxLength) return;
    if (code >= ' ' || (code == '\n' && mIsMultiline)) mText.insert(mCursor++, 1, code);
  }
}

void InputField::Show() {
  // With `ab`, the cursor at 1 and `xy` composed, the label reads `axyb` and the caret stands at
  // 3; `mText` stays `ab`.
  const std::u32string shown = std::u32string(mText).insert(mCursor, mComposition);
  mLabel->SetText(ToUtf8(shown));
  if (mPlaceholder) mPlaceholder->SetActive(shown.empty());
  if (!mCaret) return;
  mCaret->GetNode()->SetActive(mIsFocused);
  if (!mIsFocused) return;
  const Rect place = mLabel->CaretAt(mCursor + mComposition.size());
  mCaret->SetSize(place.Size());
  mCaret->GetNode()->SetLocalPosition(Vec3(place.Center(), 0));
  // Restarts the blink, so the caret is visible right after an edit.
  mBlinkStart = Time::RealNow();
}

}  // namespace kestrow
