#pragma once

#include "base/decimal.h"
#include "core/windows/ui_behavior.h"

namespace kestrow {

/// Shows an amount in the text of its node, and can count to a new one. The field `isShowDiamond` asks for the whole
/// number with separators in place of the compact form.
class NumberRoll : public UIComponent {
 public:
  void Describe(Fields& f) override;

  const Decimal& Value() const { return mValue; }
  /// Ends any count that is running.
  void SetValue(const Decimal& value);
  void InitNumber(const Decimal& value, bool isShowDiamond);
  /// Counts there on game time while the text swells once, unless the compact text would not change.
  void ToNumber(const Decimal& value, float duration);

 protected:
  /// A count that is cut short ends on its amount.
  void OnDisable() override;

 private:
  void Display(const Decimal& value);
  Routine Count(float duration);

  Decimal mValue;
  Decimal mTarget;
  bool mIsShowDiamond = false;
};

}  // namespace kestrow
