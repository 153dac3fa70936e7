#include "engine/ui/layout/ui_units.h"

#include "engine/scene/fields.h"

namespace kestrow {
namespace {

struct NamedAnchors {
  std::string_view name;
  float left, bottom, right, top;
};

constexpr NamedAnchors kNamedAnchors[] = {
    {"center", .5f, .5f, .5f, .5f}, {"top", .5f, 1, .5f, 1},     {"bottom", .5f, 0, .5f, 0},
    {"left", 0, .5f, 0, .5f},       {"right", 1, .5f, 1, .5f},   {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},      {"bottom-left", 0, 0, 0, 0}, {"bottom-right", 1, 0, 1, 0},
    {"fill", 0, 0, 1, 1},           {"fill-x", 0, .5f, 1, .5f},  {"fill-y", .5f, 0, .5f, 1},
    {"fill-top", 0, 1, 1, 1},       {"fill-bottom", 0, 0, 1, 0}, {"fill-left", 0, 0, 0, 1},
    {"fill-right", 1, 0, 1, 1}};

/// One, two or (up to `most`) four numbers, repeated until there are four.
Vec4 ReadNumbers(std::string_view text, size_t most, std::string_view expected) {
  const auto words = SplitFieldList(text, true);
  if (words.empty() || words.size() == 3 || words.size() > most) ThrowBadField(text, expected);
  Vec4 numbers(kAuto);
  for (int i = 0; i < 4; ++i) {
    const std::string_view word = words[i % words.size()];
    if (word != "auto") ParseField(word, numbers[i]);
  }
  return numbers;
}

}  // namespace

void ParseField(std::string_view text, Extent& value) {
  const Vec4 numbers = ReadNumbers(text, 2, "a width and a height");
  value = {numbers.x, numbers.y};
}

void ParseField(std::string_view text, Insets& value) {
  const Vec4 numbers = ReadNumbers(text, 4, "one, two or four lengths");
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ParseField(std::string_view text, Anchors& value) {
  for (const NamedAnchors& named : kNamedAnchors) {
    if (named.name != text) continue;
    value = {{named.left, named.bottom}, {named.right, named.top}, true};
    return;
  }
  const Vec4 numbers = ReadNumbers(text, 4, "an anchor's name or numbers");
  value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}, true};
}

}  // namespace kestrow
