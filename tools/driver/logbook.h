#pragma once

#include <vector>

namespace kestrow {

class Driver;

/// Watches a driven game, and notes how each stage went.
class Logbook {
 public:
  struct Entry {
    int stageId = 0;
    /// Of fighting: pauses and the run to the next stage do not count.
    float seconds = 0;
    /// As a share of the soldier's full health.
    float lowestHealth = 1;
    float power = 0;
    /// The soldier's full health and defence as the stage began, and his main weapon's damage a second.
    float health = 0;
    float defence = 0;
    float attack = 0;
    int deaths = 0;
    bool isWon = false;
    /// What the run had picked before the stage.
    std::vector<int> skills = {};
  };

  /// Takes the driver's `AroundFrame` for as long as it lives.
  explicit Logbook(Driver& driver);
  ~Logbook();

  const std::vector<Entry>& Entries() const { return mEntries; }
  int Deaths(int chapterId) const;
  /// How often the chapter's first stage was begun.
  int Tries(int chapterId) const;

 private:
  void Observe();

  Driver& mDriver;
  std::vector<Entry> mEntries;
  bool mIsInStage = false;
  bool mIsDead = false;
};

}  // namespace kestrow
