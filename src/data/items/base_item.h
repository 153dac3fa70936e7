#pragma once

#include <string>
#include <string_view>

#include "base/decimal.h"

namespace kestrow {

class Json;

/// An amount of one item: a reward or a cost.
struct BaseItem {
  int id = 0;
  Decimal value;

  /// Reads "1001,250". Throws `std::invalid_argument` for anything else.
  static BaseItem Parse(std::string_view text);
  /// The id must be there; an amount that is missing or no number is 0.
  static BaseItem FromJson(const Json& json);

  std::string ToString() const;
  Json ToJson() const;

  friend bool operator==(const BaseItem&, const BaseItem&) = default;
};

}  // namespace kestrow
