/*
 * Converts an event argument to the kind of number that a handler asks for. Whole and real reads
 * use their own kind directly and fall back on `AsDecimal`, which refuses non-numbers through
 * `Mismatch`.
 */
#include "core/events/event_args.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/type_name.h"

namespace kestrow {

std::int64_t EventArg::AsWhole() const {
  if (mKind == Kind::Whole) return mWhole;
  return mKind == Kind::Real ? SaturateCast<std::int64_t>(mReal) : AsDecimal().ToInt64();
}

double EventArg::AsReal() const {
  if (mKind == Kind::Real) return mReal;
  return mKind == Kind::Whole ? static_cast<double>(mWhole) : AsDecimal().ToDouble();
}

Decimal EventArg::AsDecimal() const {
  if (mKind == Kind::Whole) return mWhole;
  // `mReal` holds a float widened to double, where 0.1f reads as 0.10000000149..., so it is
  // narrowed again before `Decimal` takes it.
  if (mKind == Kind::Real) return *mValueType == typeid(float) ? Decimal(static_cast<float>(mReal)) : Decimal(mReal);
  if (*mValueType != typeid(Decimal)) Mismatch(typeid(Decimal));
  return *static_cast<const Decimal*>(mValue);
}

void EventArg::Mismatch(const std::type_info& wanted) const {
  throw std::invalid_argument(
      fmt::format("an event handler wants {} and was sent {}", TypeName(wanted), TypeName(*mValueType)));
}

const EventArg& EventArgs::At(size_t index) const {
  if (index >= mArgs.size()) {
    throw std::invalid_argument(fmt::format("an event handler wants argument {} of {}", index + 1, mArgs.size()));
  }
  return mArgs[index];
}

}  // namespace kestrow
