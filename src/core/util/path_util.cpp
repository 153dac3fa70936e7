/*
 * Joins parts from left to right, dropping at most one slash on each side of a seam before adding
 * its own.
 */
#include "core/util/path_util.h"

namespace kestrow {

std::string PathUtil::JoinPath(std::initializer_list<std::string_view> paths) {
  const auto isSlash = [](char c) { return c == '/' || c == '\\'; };
  std::string joined;
  for (const std::string_view& part : paths) {
    if (part.empty()) continue;
    if (!joined.empty()) {
      if (isSlash(joined.back())) joined.pop_back();
      joined += '/';
    }
    // The first part keeps its leading slash, so `/a/` and `/b` give `/a/b`.
    joined += part.substr(&part != paths.begin() && isSlash(part.front()) ? 1 : 0);
  }
  return joined;
}

}  // namespace kestrow
