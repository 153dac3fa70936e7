/*
 * Deals the skill offers of a run and books what the player picks. GetSkillIdList chooses between
 * the fixed training offers, the scripted first chapter and the deck, and keeps the result in
 * `mOffer` together with the re-roll that belongs to it. SelectSkill adds to `mSkillSelectIdList`,
 * which shapes later deals and limits how often a skill can still be taken. InitData has to come
 * between runs, as picks, script turn and deck would otherwise carry over.
 */
#include "battle/progression/skills/player_battle_skill_proxy.h"

#include <algorithm>

#include "base/text/format.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/progression/run_screens.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/util/random_util.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/skill_rows.h"
#include "data/tables/stage_rows.h"
#include "platform/ads/player_video_proxy.h"

namespace kestrow {

KESTROW_PROXY(PlayerBattleSkillProxy);

namespace {

constexpr int kFirstTrainingPickStep = 2;

int ChapterId() { return PlayerBattleProxy::GetChapterId(); }

std::vector<int> TrainingOffer() {
  // Any training step other than the first picking step gets the second set.
  return PlayerBattleProxy::GetCurStep() == kFirstTrainingPickStep ? std::vector{4, 58, 59} : std::vector{1, 60, 61};
}

bool IsScripted() {
  // Both halves are needed: a player who has moved on and replays the first chapter gets normal
  // deals.
  return ChapterId() == AppConst::FirstChapterId && DB().PlayerChapterProxy->EasyChapter() == AppConst::FirstChapterId;
}

}  // namespace

void PlayerBattleSkillProxy::InitData() {
  mSkillSelectIdList.clear();
  mGuideSkillSelectRound = 0;
  mDeck.reset();
}

// The deck is built on first use for the chapter current at that moment and keeps it until
// InitData drops it.
SkillDeck& PlayerBattleSkillProxy::Deck() { return mDeck ? *mDeck : mDeck.emplace(ChapterId()); }

void PlayerBattleSkillProxy::OnPopSelectSkillView() {
  mSkillSelectShowNum = Game::Stage()->SceneGenerator.RandomSkillCount;
  Seam<RunWindows>::Get().ShowSkillSelect();
}

void PlayerBattleSkillProxy::ShowOnceSkillView() {
  if (!IsShowSkillView()) return;
  BuffEventCenter::Trigger(BuffEvent::EVENT_SLOT_MACHINE_RANDOM_SKILL);
  --mSkillSelectShowNum;
}

void PlayerBattleSkillProxy::ContinueGame() const { Events().Trigger(EventName::EVENT_CONTINUE_GAME); }

std::vector<int> PlayerBattleSkillProxy::GetSkillIdList(bool isGetHighQualitySkill) {
  if (CheckIsInGuide()) {
    mOffer = {TrainingOffer(), {}};
  } else if (IsScripted() && !isGetHighQualitySkill) {
    // The turn moves on only for a fresh scripted offer. A re-roll takes the branch below and
    // finds the scripted re-roll in `mOffer`, so it uses up no turn.
    mOffer = DealScriptedOffer(++mGuideSkillSelectRound);
  } else {
    return GetJumpStageSkillIdListByNum(isGetHighQualitySkill, kCardCount);
  }
  return mOffer.ids;
}

std::vector<int> PlayerBattleSkillProxy::GetJumpStageSkillIdListByNum(bool isGetHighQualitySkill, int skillNum) {
  // The stored re-roll is returned as dealt, whatever `skillNum` says, and `mOffer` is left alone,
  // so asking again gives the same cards.
  if (isGetHighQualitySkill && !mOffer.reroll.empty()) return mOffer.reroll;
  mOffer = DealNormalOffer(skillNum);
  return mOffer.ids;
}

SkillDeck::Offer PlayerBattleSkillProxy::DealNormalOffer(int count) {
  // Skills for skipped stages are dealt in the hall, where no stage is loaded to measure the soldier against.
  const GamePlay* stage = Game::Stage();
  // Power and luck are read only once the stage has its InitParam; without it, neither counts in
  // the deal.
  const bool isLoaded = stage && stage->InitParam;
  const bool isUnderpowered = isLoaded && stage->CurPower() < stage->SceneGenerator.FightingPower;
  return Deck().Deal(count, {mSkillSelectIdList, isUnderpowered, isLoaded && stage->IsPlayerIncreasedLucky()});
}

SkillDeck::Offer PlayerBattleSkillProxy::DealScriptedOffer(int turn) {
  const GuideSkillSelectData* row = Tables().CfgGuideSkillSelect.Find(turn);
  // Fills one card from each list and passes on those already chosen, so no skill appears twice.
  // One card that cannot be filled voids the whole set: 5, 0, 9 comes back empty.
  const auto choose = [this](std::initializer_list<std::vector<int>> lists) {
    std::vector<int> chosen;
    for (const std::vector<int>& list : lists) chosen.push_back(GetGuideSkillIdByList(list, chosen));
    return std::ranges::count(chosen, 0) > 0 ? std::vector<int>() : chosen;
  };
  SkillDeck::Offer offer;
  if (row) offer.ids = choose({row->skill1, row->skill2, row->skill3});
  // Past the script, a re-roll is a fresh offer and promises nothing.
  if (offer.ids.empty()) return {DealNormalOffer(kCardCount).ids, {}};

  offer.reroll = choose({row->RepeatSkill1, row->RepeatSkill2, row->RepeatSkill3});
  // Only the re-roll half of this normal deal is used; the scripted cards stay on offer.
  if (offer.reroll.empty()) offer.reroll = DealNormalOffer(kCardCount).reroll;
  const auto score = [](int id) { return Tables().CfgSkill.At(id).scoreNum; };
  // The promise is the quality of the best-scored card in the re-roll, so it must be worked out
  // after the fallback above.
  if (!offer.reroll.empty()) offer.promised = GetSkillQuality(std::ranges::max(offer.reroll, {}, score));
  SkillDeck::ReSort(offer.ids);
  return offer;
}

int PlayerBattleSkillProxy::GetGuideSkillIdByList(const std::vector<int>& list, const std::vector<int>& chosen) const {
  std::vector<int> open = list;
  std::erase_if(open, [&](int id) { return std::ranges::count(chosen, id) > 0 || GetSkillLeftCanGetTimes(id) <= 0; });
  // 0 means that each skill in the list is already on offer or used up, and the caller tests for
  // it.
  return open.empty() ? 0 : RandomUtil::RandomIntList(open);
}

int PlayerBattleSkillProxy::GetCanSelectNumByJumpStage() {
  int picks = 0;
  // The current step is left out: at step 4 the picks of steps 1 to 3 are added up, and at step 1
  // the result is 0.
  for (int step = 1; step < PlayerBattleProxy::GetCurStep(); ++step) {
    picks += Tables().CfgChapterStage.At(MakeStageId(ChapterId(), step)).RandomSkillCount;
  }
  return picks;
}

void PlayerBattleSkillProxy::SelectSkill(int skillId, bool isAttachPlayer) {
  const SkillData& skill = Tables().CfgSkill.At(skillId);
  // One entry per pick, repeats included, because the times left are worked out from this list.
  mSkillSelectIdList.push_back(skillId);
  if (!LogicUtil::IsSpecialChapter(ChapterId())) Deck().Favour(skill);
  // The soldier is touched only on request, so picks can also be booked while there is none to
  // carry the buff. The event comes last, when list, deck and buff are up to date.
  if (isAttachPlayer) Game::Soldier()->AddSkillBuff(skill.relateBuffId);
  Events().Trigger(EventName::EVENT_SELECT_SKILL, skillId);
}

void PlayerBattleSkillProxy::SelectDoubleSkill(int skillId, Action cb, Action onRelease) {
  const Action takeTwice{this, [this, skillId, cb] {
                           // A late answer may find that whoever asked is gone.
                           if (!cb) return;
                           SelectSkill(skillId, true);
                           SelectSkill(skillId, true);
                           cb();
                         }};
  // Outside training the video gate is given `onRelease`. Training shows no video, so the skill is
  // taken at once and `onRelease` is called by hand afterwards.
  if (!CheckIsInGuide()) return DB().PlayerVideoProxy->ShowVideo(EVideoType::SelectSkill, takeTwice, {}, onRelease);
  takeTwice();
  onRelease();
}

int PlayerBattleSkillProxy::GetSkillLeftCanGetTimes(int skillId) const {
  const SkillData* skill = Tables().CfgSkill[skillId];
  // An unknown id counts as used up, which keeps it out of the scripted offers.
  return skill ? SkillDeck::Situation{mSkillSelectIdList}.TimesLeft(*skill) : 0;
}

bool PlayerBattleSkillProxy::CheckIsInGuide() { return ChapterId() == AppConst::TrainChapterId; }

size_t PlayerBattleSkillProxy::RecommendedIndex(const std::vector<int>& ids) {
  const auto score = [](int id) { return Tables().CfgSkill.At(id).scoreNum; };
  // On equal scores the first card wins: 3, 7, 7 gives index 1. An empty list gives 0, which is no
  // valid index there, so callers need at least one id.
  return static_cast<size_t>(std::ranges::max_element(ids, {}, score) - ids.begin());
}

SkillQuality PlayerBattleSkillProxy::GetSkillQuality(int skillId) {
  return GetSkillQualityByScoreNum(Tables().CfgSkill.At(skillId).scoreNum);
}

std::string PlayerBattleSkillProxy::GetSkillDes(int skillId) {
  const SkillData& skill = Tables().CfgSkill.At(skillId);
  const std::string text = LanguageUtil::GetLanguage(skill.skillDesc);
  // A skill without a positive value has nothing to fill in, and its text is returned unformatted.
  return skill.skillValue > 0 ? Format(text, skill.skillValue) : text;
}

}  // namespace kestrow
