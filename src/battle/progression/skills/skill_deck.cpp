/*
 * Deals a run's skill offers by weighted draws from pools of table rows, one pool for each type.
 * `Deal` hands the work to a short-lived `Dealer`, which draws a type for each card, then a skill
 * for each type, then a re-roll from the same types. `Favour` raises the weights that later type
 * draws use. The deck remembers no picks itself: they come in with each `Situation`, so the caller
 * must keep that list up to date.
 */
#include "battle/progression/skills/skill_deck.h"

#include <algorithm>

#include "base/rounding.h"
#include "core/log.h"
#include "core/util/random_util.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/skill_rows.h"

namespace kestrow {
namespace {

/// From this many picks on, cards that share their type are drawn by `togetherRate`.
constexpr size_t kUseSpecialRateSkillNum = 5;
constexpr int kFallbackType = 1;

SkillQuality QualityOf(const SkillData& skill) { return GetSkillQualityByScoreNum(skill.scoreNum); }

}  // namespace

int SkillDeck::Situation::TimesLeft(const SkillData& skill) const {
  return skill.limit - static_cast<int>(std::ranges::count(picks, skill.id));
}

/// The making of one offer.
class SkillDeck::Dealer {
 public:
  Dealer(const SkillDeck& deck, const Situation& situation) : mDeck(deck), mSituation(situation) {}

  Offer Deal(int count) {
    // All types are drawn before any skill, because `DrawSkill` looks at how many cards share a
    // type.
    for (int card = 0; card < count; ++card) mTypes.push_back(&DrawType());
    Offer offer;
    for (const Pool* type : mTypes) offer.ids.push_back(DrawSkill(*type, offer.ids, SkillQuality::None));
    PrepareReroll(offer);
    // Shuffling must wait until here: `PrepareReroll` pairs `ids[i]` with `mTypes[i]`.
    ReSort(offer.ids);
    return offer;
  }

 private:
  // A list of just 0 means no prerequisite; otherwise one held skill is enough, so {12, 15} opens
  // with 15 alone.
  bool IsUnlocked(const SkillData& skill) const {
    const auto isHeld = [this](int id) { return std::ranges::count(mSituation.picks, id) > 0; };
    return skill.frontSkills == std::vector{0} || std::ranges::any_of(skill.frontSkills, isHeld);
  }

  // While underpowered, a skill whose `combatRate` eats up its whole `radomRate` is out, as its
  // weight would be 0 or less.
  bool IsAvailable(const SkillData& skill) const {
    return mSituation.TimesLeft(skill) > 0 && !(mSituation.isUnderpowered && skill.combatRate >= skill.radomRate);
  }

  // An orange skill with rate 10 and `combatRate` 4 weighs (10 - 4) * 2 = 12 for a soldier who is
  // both underpowered and lucky.
  int WeightOf(const SkillData& skill, bool isTogether) const {
    const double rate = isTogether ? skill.togetherRate : skill.radomRate;
    const bool isDoubled = mSituation.isLucky && QualityOf(skill) == SkillQuality::Orange;
    return CeilToInt((rate - (mSituation.isUnderpowered ? skill.combatRate : 0)) * (isDoubled ? 2 : 1));
  }

  const Pool& DrawType() const {
    const auto canBeOffered = [this](const SkillData* skill) { return IsAvailable(*skill) && IsUnlocked(*skill); };
    RandomUtil::Weighted<const Pool*> types;
    for (const auto& [type, pool] : mDeck.mPools) {
      if (std::ranges::any_of(pool.skills, canBeOffered)) types.emplace_back(&pool, pool.weight);
    }
    if (const auto drawn = RandomUtil::RandomOne(types)) return **drawn;
    Log::Error("RandomOneSkillType error!");
    // With no type left to offer, type 1 steps in, or the first pool if the deck lacks it; `Deal`
    // has already turned away a deck without pools.
    const Pool* fallback = FindValue(mDeck.mPools, kFallbackType);
    return fallback ? *fallback : mDeck.mPools.front().second;
  }

  int DrawSkill(const Pool& type, const std::vector<int>& dealt, SkillQuality required) const {
    const bool isTogether = mSituation.picks.size() >= kUseSpecialRateSkillNum && std::ranges::count(mTypes, &type) > 1;
    RandomUtil::Weighted<int> candidates;
    for (const SkillData* skill : type.skills) {
      const bool fits = required == SkillQuality::None || required == QualityOf(*skill);
      // Cards already dealt count as used: with one pick left and the skill on one card, 1 > 1
      // fails and it is not dealt again.
      if (fits && IsUnlocked(*skill) && mSituation.TimesLeft(*skill) > std::ranges::count(dealt, skill->id)) {
        candidates.emplace_back(skill->id, WeightOf(*skill, isTogether));
      }
    }
    // A pool comes into being with its first skill, so `front` exists even when no candidate fits.
    return RandomUtil::RandomOne(candidates).value_or(type.skills.front()->id);
  }

  /// The lowest quality above `quality` up to which the pool has more than `spokenFor` skills.
  SkillQuality Raise(SkillQuality quality, const Pool& type, int spokenFor) const {
    // `spokenFor` counts down across both qualities: at 1, with one purple and one orange skill
    // available, the purple one is passed over and the answer is orange.
    for (const SkillQuality better : {SkillQuality::Purple, SkillQuality::Orange}) {
      if (better <= quality) continue;
      for (const SkillData* skill : type.skills) {
        if (QualityOf(*skill) == better && IsAvailable(*skill) && --spokenFor < 0) return better;
      }
    }
    return quality;
  }

  void PrepareReroll(Offer& offer) const {
    struct Card {
      const Pool* type;
      SkillQuality target;
      bool operator==(const Card&) const = default;
    };
    std::vector<Card> cards;
    for (size_t i = 0; i < mTypes.size(); ++i) {
      const Card dealt{mTypes[i], QualityOf(Tables().CfgSkill.At(offer.ids[i]))};
      cards.push_back(
          {dealt.type, Raise(dealt.target, *dealt.type, static_cast<int>(std::ranges::count(cards, dealt)))});
    }
    if (cards.size() == 3) {
      // These swaps sort downwards but not stably: blue A, blue B, purple C ends as C, B, A, where
      // the stable sort would give C, A, B.
      for (const auto& [a, b] : {std::pair(0, 1), {0, 2}, {1, 2}}) {
        if (cards[b].target > cards[a].target) std::swap(cards[a], cards[b]);
      }
    } else {
      std::ranges::stable_sort(cards, std::greater(), &Card::target);
    }
    offer.promised = cards.front().target;
    for (const Card& card : cards) {
      // The division drops the remainder: 3, 4 or 5 cards promise the first 2, while 1 or 2 cards
      // promise none.
      const bool isPromised = offer.reroll.size() < cards.size() / 3 * 2;
      offer.reroll.push_back(DrawSkill(*card.type, offer.reroll, isPromised ? card.target : SkillQuality::None));
    }
  }

  const SkillDeck& mDeck;
  const Situation& mSituation;
  std::vector<const Pool*> mTypes;
};

SkillDeck::SkillDeck(int chapterId) {
  for (const auto& [id, skill] : Tables().CfgSkill.Dic) {
    if (skill.chapter > chapterId) continue;
    // A skill of several types joins several pools. These point at the table's rows, which must
    // therefore outlive the deck.
    for (const int type : skill.skillClassify) mPools[type].skills.push_back(&skill);
  }
}

SkillDeck::Offer SkillDeck::Deal(int count, const Situation& situation) const {
  return mPools.empty() || count <= 0 ? Offer() : Dealer(*this, situation).Deal(count);
}

void SkillDeck::Favour(const SkillData& skill) {
  const SkillQuality quality = QualityOf(skill);
  // The better the pick, the smaller the step: from the starting weight of 30, a blue pick makes
  // 35 and an orange one 33.
  const int step = quality == SkillQuality::Orange ? 3 : quality == SkillQuality::Purple ? 4 : 5;
  for (const int type : skill.skillClassify) {
    // Indexing an unknown type would create an empty pool, and `DrawSkill` counts on a first
    // skill.
    if (mPools.contains(type)) mPools[type].weight += step;
  }
}

void SkillDeck::ReSort(std::vector<int>& ids) {
  for (int bound = static_cast<int>(ids.size()) - 1; bound >= 0; --bound) {
    std::swap(ids[RandomUtil::RandomIndex(bound)], ids.back());
  }
}

}  // namespace kestrow
