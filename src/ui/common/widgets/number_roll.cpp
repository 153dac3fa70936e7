/*
 * Shows a number as text and can run it to a new amount over several frames. Text changes go
 * through Display, which also records the number shown in mValue, while mTarget holds the amount a
 * count is heading for. Comparing the two tells whether a count is unfinished.
 */
#include "ui/common/widgets/number_roll.h"

#include "base/text/format.h"
#include "core/util/string_util.h"
#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace kestrow {
namespace {

const Vec3 kSwollen{1.2f, 1.2f, 1};

}  // namespace

KESTROW_COMPONENT(NumberRoll);

void NumberRoll::Describe(Fields& f) { f("isShowDiamond", mIsShowDiamond); }

void NumberRoll::SetValue(const Decimal& value) {
  StopAllRoutines();
  mTarget = value;
  Display(value);
}

void NumberRoll::InitNumber(const Decimal& value, bool isShowDiamond) {
  mIsShowDiamond = isShowDiamond;
  SetValue(value);
}

void NumberRoll::ToNumber(const Decimal& value, float duration) {
  const bool looksTheSame = StringUtil::FormatNumberToString(mValue) == StringUtil::FormatNumberToString(value);
  if (looksTheSame || !IsLive()) return SetValue(value);

  const Ref<Node> node = GetNode();
  Tween::KillAll(node);
  Tween::Scale(node, kSwollen, duration / 2).OnComplete({node, [=] { Tween::Scale(node, kOne, duration / 2); }});
  StopAllRoutines();
  mTarget = value;
  StartRoutine(Count(duration));
}

void NumberRoll::OnDisable() {
  if (mValue != mTarget) SetValue(mTarget);
}

Routine NumberRoll::Count(float duration) {
  // The count starts from the number on screen, even one left by an interrupted count. From 100 to
  // 200 the gap is -100, so after a quarter of the time the text shows 200 - 75 = 125.
  const Decimal gap = mValue - mTarget;
  for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
    Display(mTarget + gap * Decimal(1 - elapsed / duration));
    co_await NextFrame();
  }
  // The loop stops short of the full duration, so the exact amount is written here.
  Display(mTarget);
}

void NumberRoll::Display(const Decimal& value) {
  mValue = value;
  // Only the compact form stops at zero; mValue keeps a negative amount as given.
  GetNode()->GetOrAddComponent<Text>()->SetText(
      mIsShowDiamond ? FormatGrouped(value) : StringUtil::FormatNumberToString(std::max(value, Decimal())));
}

}  // namespace kestrow
