#pragma once

#include <cstdint>

namespace kestrow {

/// The engine's clocks. They move only between frames, by exactly a sixtieth of a second of real time.
class Time {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFixedStep = 0.02f;

  /// The scaled length of this frame; inside a fixed step, `kFixedStep`.
  static float Delta() { return mClocks.delta; }
  static float RealDelta() { return 1.0f / kFramesPerSecond; }

  /// Scaled seconds since the start.
  static float Now() { return static_cast<float>(mClocks.scaled); }
  static double NowPrecise() { return mClocks.scaled; }

  /// Real seconds since the start, time away from the app included.
  static float RealNow() { return static_cast<float>(mClocks.real); }
  static double RealNowPrecise() { return mClocks.real; }

  static int64_t Frame() { return mClocks.frame; }

  /// A new scale holds from the next frame. Negative scales count as 0.
  static float Scale() { return mClocks.scale; }
  static void SetScale(float scale) { mClocks.scale = scale > 0 ? scale : 0; }

  /// The device's clock: seconds since 1970, UTC.
  static double WallClock();
  /// The device's time zone, in seconds east of UTC.
  static int ZoneOffset();

 private:
  friend class Engine;

  struct Clocks {
    double scaled;
    double real;
    double fixed;
    int64_t frame;
    float delta;
    float scale;
  };
  static constexpr Clocks kAtStart{0, 0, 0, 0, 0, 1};
  static inline Clocks mClocks = kAtStart;
};

}  // namespace kestrow
