/*
 * Keeps the learned level of each place in the three talent trees and works out from it what can
 * be learned next and which bonuses apply. Init joins the learned ids from the player's record
 * with the level chains from the talent table; Serialize writes back the ids alone. The unlock
 * methods go through Learn, which replaces the id of a place, and raise an event only when it
 * changed. mBonuses is derived from the learned ids of the auxiliary tree, so a change to those
 * needs UpdateAuxiliaryData before the bonuses are read again.
 */
#include "data/talents/player_talent_proxy.h"

#include <algorithm>

#include "base/seam.h"
#include "core/events/event_manager.h"
#include "data/chapter_progress.h"
#include "data/game_db.h"
#include "data/items/player_base_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/stored_text.h"
#include "data/save/text_codecs.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/talent_rows.h"

namespace kestrow {
namespace {

using enum E_TalentType;

constexpr int kNone = -1;
constexpr E_TalentType kTrees[] = {Attack, Defense, Auxiliary};

// The order must match the values 0 to 2 of E_TalentType: Init and Serialize pair entry i with
// mTrees[i], and TreeOf indexes by the enum value.
constexpr UnsetText PlayerSimpleData::*kStoredTrees[] = {&PlayerSimpleData::AttackTalentDataStr,
                                                         &PlayerSimpleData::DefenseTalentDataStr,
                                                         &PlayerSimpleData::AuxiliaryTalentDataStr};

constexpr std::string_view kRedPointEvents[] = {EventName::EVENT_GAME_MAIN_GOLD, EventName::EVENT_STAGE_UNLOCK,
                                                EventName::EVENT_TALENTSTUFF_CHANGE};

/// An auxiliary talent that works through equipment, as those of the other trees do.
bool IsEquipmentBonus(const TalentData& talent) { return talent.equipTId != kNone && talent.attribute == kNone; }

}  // namespace

KESTROW_PROXY(PlayerTalentProxy);

void PlayerTalentProxy::Init() {
  for (const auto name : kRedPointEvents) Events().Register(name, {this, &PlayerTalentProxy::CheckHallRedPoint});
  for (size_t i = 0; i < mTrees.size(); ++i) {
    mTrees[i].learned = ReadStoredMap("talents", (PlayerRecord().*kStoredTrees[i]).value_or(""));
  }
  for (const auto& [id, talent] : Tables().CfgTalent.Dic) {
    // Rows are appended in table order, so the first row of a place becomes front(), the level
    // GetNextTalent falls back on. at() throws for a talentType outside 0 to 2.
    mTrees.at(static_cast<size_t>(talent.talentType)).places[talent.index].push_back(&talent);
  }
  UpdateAuxiliaryData();
}

void PlayerTalentProxy::Uninit() {
  for (const auto name : kRedPointEvents) Events().Unregister(name, {this, &PlayerTalentProxy::CheckHallRedPoint});
}

void PlayerTalentProxy::Serialize() {
  for (size_t i = 0; i < mTrees.size(); ++i) {
    PlayerRecord().*kStoredTrees[i] = LogicUtil::DictionaryToString(mTrees[i].learned);
  }
}

// Invalid is -1, which turns into a huge size_t and fails the range test, so readers get an empty
// tree instead of reading outside the array.
const PlayerTalentProxy::Tree& PlayerTalentProxy::TreeOf(E_TalentType tree) const {
  static const Tree kNoTree;
  const auto index = static_cast<size_t>(tree);
  return index < mTrees.size() ? mTrees[index] : kNoTree;
}

PlayerTalentProxy::Levels PlayerTalentProxy::LearnedTalents(E_TalentType tree) const {
  Levels talents;
  for (const auto& [index, id] : GetSelectTalentDict(tree)) {
    if (const TalentData* talent = Tables().CfgTalent.Find(id)) talents.push_back(talent);
  }
  return talents;
}

// Looks up the learned id in the chain and follows its nextTalentId through the table. With
// nothing learned it searches for -1, and when no row matches, the first level is returned.
// front() is valid because Init creates a place only to append a row to it.
const TalentData* PlayerTalentProxy::GetNextTalent(E_TalentType tree, int index) const {
  const Levels* levels = FindValue(Dict(tree), index);
  if (!levels) return nullptr;
  const auto learned = std::ranges::find(*levels, ValueOr(GetSelectTalentDict(tree), index, kNone), &TalentData::id);
  if (learned == levels->end()) return levels->front();
  if ((*learned)->nextTalentId == kNone) return nullptr;
  const TalentData* next = Tables().CfgTalent[(*learned)->nextTalentId];
  return next ? next : levels->front();
}

// A place keeps one id, so earlier levels are inferred from it: with level 5 learned, a
// prerequisite of level 3 at the same index passes and one of level 6 fails.
bool PlayerTalentProxy::CheckTalentUnLock(E_TalentType tree, int talentId) const {
  if (talentId == kNone) return true;
  const TalentData* needed = Tables().CfgTalent.Find(talentId);
  if (!needed || needed->talentType != static_cast<int>(tree)) return false;
  return std::ranges::any_of(LearnedTalents(tree), [needed](const TalentData* learned) {
    return learned->index == needed->index && learned->level >= needed->level;
  });
}

bool PlayerTalentProxy::CanPay(const TalentData& talent) const {
  const BaseItem material = BaseItem::Parse(talent.itemCost);
  return DB().PlayerBaseProxy->CanCostGold(talent.goldCost) &&
         DB().PlayerStuffProxy->CanCostStuffs(material.id, material.value.ToInt());
}

bool PlayerTalentProxy::CheckCanUp(const TalentData* talent) const {
  if (!talent) return false;
  // Either condition is enough. An unlockTalentId of -1 opens the talent whatever its chapter.
  const bool isOpen = CheckTalentUnLock(static_cast<E_TalentType>(talent->talentType), talent->unlockTalentId) ||
                      Seam<ChapterProgress>::Get().CheckChapterIsUnlock(talent->chapterId);
  return isOpen && CanPay(*talent);
}

// Reports whether the stored id changed, so learning the same level again raises no second event.
// The index is unchecked: `tree` must be one of the three real trees.
bool PlayerTalentProxy::Learn(E_TalentType tree, const TalentData& talent) {
  return std::exchange(mTrees[static_cast<size_t>(tree)].learned[talent.index], talent.id) != talent.id;
}

void PlayerTalentProxy::UnLockAttAndDefTalent(const TalentData* talent) {
  if (talent && Learn(talent->talentType == static_cast<int>(Attack) ? Attack : Defense, *talent)) {
    Events().Trigger(EventName::EVENT_TALENT_REFRESH, talent->equipTId);
  }
}

void PlayerTalentProxy::UnLockAuxTalent(const TalentData* talent) {
  if (!talent || !Learn(Auxiliary, *talent)) return;
  // Comes before the events, so that their listeners read the new bonus.
  UpdateAuxiliaryData();
  if (IsEquipmentBonus(*talent)) {
    Events().Trigger(EventName::EVENT_TALENT_REFRESH, talent->equipTId);
  } else {
    Events().Trigger(EventName::EVENT_TALENTAUX_REFRESH,
                     static_cast<E_TalentAuxiliarySkillType>(talent->auxiliaryTpye));
  }
}

// Starts from an empty map, so a replaced level leaves nothing behind. One talent is kept for each
// auxiliaryTpye, a later one overwriting an earlier. The pointers stay valid because table rows do
// not move.
void PlayerTalentProxy::UpdateAuxiliaryData() {
  mBonuses.clear();
  for (const TalentData* talent : LearnedTalents(Auxiliary)) {
    mBonuses[static_cast<E_TalentAuxiliarySkillType>(talent->auxiliaryTpye)] = talent;
  }
}

std::vector<int> PlayerTalentProxy::GetAllTalentList() const {
  std::vector<int> ids;
  for (const E_TalentType tree : {Attack, Defense}) {
    for (const TalentData* talent : LearnedTalents(tree)) ids.push_back(talent->equipTId);
  }
  for (const auto& [kind, talent] : mBonuses) {
    // Plain bonuses carry no id to add; they take effect through GetAuxAttribute.
    if (IsEquipmentBonus(*talent)) ids.push_back(talent->equipTId);
  }
  return ids;
}

int PlayerTalentProxy::ComputeTalentLevel() const {
  int levels = 0;
  for (const E_TalentType tree : kTrees) {
    for (const TalentData* talent : LearnedTalents(tree)) levels = SaturatingAdd(levels, talent->level);
  }
  return levels;
}

float PlayerTalentProxy::GetAuxAttribute(E_TalentAuxiliarySkillType kind) const {
  const TalentData* talent = ValueOr(mBonuses, kind);
  return talent ? talent->attribute : 0;
}

// With an attribute of 0.25, 200 becomes 250 as a percentage and 200.25 as a flat addition.
// Without the bonus the amount is left as it was.
void PlayerTalentProxy::GetAuxAttribute(E_TalentAuxiliarySkillType kind, Decimal& amount) const {
  const TalentData* talent = ValueOr(mBonuses, kind);
  if (!talent) return;
  const Decimal bonus(talent->attribute);
  amount = talent->isPercentAddition ? SaturatingMultiply(amount, bonus + 1) : SaturatingAdd(amount, bonus);
}

void PlayerTalentProxy::GetAuxAttribute(E_TalentAuxiliarySkillType kind, int& amount) const {
  const TalentData* talent = ValueOr(mBonuses, kind);
  if (!talent) return;
  // The fraction is dropped: 15 with a percentage of 0.25 gives 18.75, hence 18, and a flat 2.5
  // adds 2.
  amount = talent->isPercentAddition ? TruncToInt((talent->attribute + 1.0f) * static_cast<float>(amount))
                                     : SaturatingAdd(amount, TruncToInt(talent->attribute));
}

void PlayerTalentProxy::GetAuxAttribute(E_TalentAuxiliarySkillType kind, float& amount) const {
  const TalentData* talent = ValueOr(mBonuses, kind);
  if (talent) amount = talent->isPercentAddition ? amount * (talent->attribute + 1.0f) : amount + talent->attribute;
}

void PlayerTalentProxy::CheckHallRedPoint() {
  bool canLearn = false;
  for (const E_TalentType tree : kTrees) {
    // After the first hit the || skips the remaining checks. A mastered place yields null, which
    // CheckCanUp refuses.
    for (const auto& [index, levels] : Dict(tree)) canLearn = canLearn || CheckCanUp(GetNextTalent(tree, index));
  }
  Events().Trigger(EventName::EVENT_TALENTREDPOINT_CHANGE, canLearn ? 1 : 0);
}

}  // namespace kestrow
