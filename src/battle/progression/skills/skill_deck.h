#pragma once

#include <vector>

#include "base/ordered_map.h"

namespace kestrow {

struct SkillData;

enum class SkillQuality { None, Green, Blue, Purple, Orange };

/// 200 to 299 is purple and above 300 orange; all else, 300 included, is blue.
constexpr SkillQuality GetSkillQualityByScoreNum(int scoreNum) {
  return scoreNum > 300                      ? SkillQuality::Orange
         : scoreNum >= 200 && scoreNum < 300 ? SkillQuality::Purple
                                             : SkillQuality::Blue;
}

/// The skills that a run can be offered, in pools by their type. An offer draws a type for each card, then a skill of
/// that type; a type whose skills were picked comes more often. A pool that has nothing left gives its first skill.
class SkillDeck {
 public:
  struct Situation {
    /// One entry for each pick of the run.
    std::vector<int> picks;
    /// The soldier's combat power is below the stage's.
    bool isUnderpowered = false;
    bool isLucky = false;

    int TimesLeft(const SkillData& skill) const;
  };

  struct Offer {
    std::vector<int> ids;
    /// What a re-roll gives: the same types, with two cards in three of a better quality where there is one.
    std::vector<int> reroll;
    /// The best of those qualities.
    SkillQuality promised = SkillQuality::None;
  };

  /// Holds the skills of that chapter and the earlier ones.
  explicit SkillDeck(int chapterId);

  /// Empty when the deck is.
  Offer Deal(int count, const Situation& situation) const;
  /// Makes the types of a picked skill likelier.
  void Favour(const SkillData& skill);

  /// No fair shuffle: of three cards, the last trades places with one of the others.
  static void ReSort(std::vector<int>& ids);

 private:
  struct Pool {
    std::vector<const SkillData*> skills;
    int weight = 30;
  };
  class Dealer;

  OrderedMap<int, Pool> mPools;
};

}  // namespace kestrow
