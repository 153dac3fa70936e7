#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kestrow {

struct PathUtil {
  /// Joins the parts of a path or an address with single slashes, skipping empty ones.
  static std::string JoinPath(std::initializer_list<std::string_view> paths);
};

}  // namespace kestrow
