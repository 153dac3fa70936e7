#pragma once

namespace kestrow {

/// Turns the passing of real time into frames, so that the game runs at 60 a second whatever the display does.
class FramePacer {
 public:
  struct Due {
    int frames = 0;
    /// Time that is too much to catch up with: it passes with no frame.
    double skippedSeconds = 0;
  };

  Due Advance(double elapsedSeconds);
  double SecondsToNextFrame() const;
  /// Whether `Advance` would give a frame once that much more time has passed.
  bool IsDue(double elapsedSeconds) const;

 private:
  double mOwed = 0;
};

}  // namespace kestrow
