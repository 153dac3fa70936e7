#pragma once

namespace kestrow {

class Driver;

/// Plays by touch alone, from wherever the game is.
class Autoplayer {
 public:
  explicit Autoplayer(Driver& driver) : mDriver(driver) {}

  void PlayToBattle();
  void PlayToHall();
  void PassChapter(int chapterId);

 private:
  Driver& mDriver;
};

}  // namespace kestrow
