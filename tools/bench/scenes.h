#pragma once

#include <span>
#include <string_view>

namespace kestrow {

class Driver;

/// A situation of the real game whose frames are measured.
struct BenchScene {
  std::string_view name;
  /// Leads a veteran's game from the start screen into the situation. It is not measured.
  void (*enter)(Driver&);
  /// Plays it for that many seconds.
  void (*play)(Driver&, float seconds);
  /// The stage that the veteran has reached, when it is not the one that every other scene starts from.
  int veteranStage = 0;
  /// For a scene whose fight is over before its measure ends: the measured second at which its picture is taken, while
  /// the fight still shows, in place of the last frame.
  float pictureSecond = 0;
};

std::span<const BenchScene> BenchScenes();

}  // namespace kestrow
