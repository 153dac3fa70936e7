#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "battle/progression/skills/skill_deck.h"
#include "data/data_interface.h"

namespace kestrow {

/// The skills of one run: the turns to pick in, what each turn offers, and what was picked. A skill does nothing but
/// give the soldier its buff.
class PlayerBattleSkillProxy : public DataInterface {
 public:
  static constexpr int kCardCount = 3;

  /// Begins a run.
  void InitData();

  /// Opens the skill window with the running stage's turns.
  /// Requires: a running stage.
  void OnPopSelectSkillView();
  bool IsShowSkillView() const { return mSkillSelectShowNum > 0; }
  /// Uses up one turn.
  void ShowOnceSkillView();
  /// Raises `EVENT_CONTINUE_GAME`, on which the soldier walks on.
  void ContinueGame() const;

  /// A new offer, or with `isGetHighQualitySkill` the re-roll of the last. The training's offers are fixed, and a
  /// player who has not passed the first chapter gets its scripted turns.
  /// Requires: a running stage, for any offer that is dealt.
  std::vector<int> GetSkillIdList(bool isGetHighQualitySkill);
  /// Requires: a running stage.
  std::vector<int> GetJumpStageSkillIdListByNum(bool isGetHighQualitySkill, int skillNum);
  /// The best quality that the re-roll promises.
  SkillQuality GetCanGetHighQualityByChange() const { return mOffer.promised; }
  /// The picks that the stages before the running one would have given.
  static int GetCanSelectNumByJumpStage();

  /// Raises `EVENT_SELECT_SKILL` (int skill). Without `isAttachPlayer` the soldier has the buff already.
  /// Requires: a soldier on the stage, with `isAttachPlayer`.
  void SelectSkill(int skillId, bool isAttachPlayer);
  /// Picks twice and runs `cb`, after a video outside the training; neither happens once the owner of `cb` is gone.
  /// `onRelease` is that of `ShowVideo`.
  void SelectDoubleSkill(int skillId, Action cb, Action onRelease = {});
  int GetSkillLeftCanGetTimes(int skillId) const;

  static bool CheckIsInGuide();
  /// The card that an offer recommends: the first of those with the highest score (0 for an empty offer).
  static size_t RecommendedIndex(const std::vector<int>& ids);
  static SkillQuality GetSkillQuality(int skillId);
  static std::string GetSkillDes(int skillId);

  /// In the order picked, with one entry for each pick.
  std::vector<int> mSkillSelectIdList;

 private:
  SkillDeck& Deck();
  SkillDeck::Offer DealNormalOffer(int count);
  SkillDeck::Offer DealScriptedOffer(int turn);
  int GetGuideSkillIdByList(const std::vector<int>& list, const std::vector<int>& chosen) const;

  std::optional<SkillDeck> mDeck;
  SkillDeck::Offer mOffer;
  int mSkillSelectShowNum = 0;
  int mGuideSkillSelectRound = 0;
};

}  // namespace kestrow
