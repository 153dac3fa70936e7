/*
 * Shows offered skills as slot-machine cards. SetSkill puts the final skill in place, then Roll
 * runs a reel of related skills past it and ends on the offered one, where OnStopped is called.
 * SkillSelectItem adds buttons for its states and hides its texts until the reel starts. The
 * scrolling list and the texts are driven separately, so the scroll speed and the tick time have
 * to be kept in step.
 */
#include "ui/battle/skills/skill_cards.h"

#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "battle/progression/skills/player_skill_pool_proxy.h"
#include "core/sound/sound_manager.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/skill_rows.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

// A higher slot gets a longer reel and so stops later: slot 1 has 5 cells, slot 3 has 15.
constexpr int kCellsPerSlot = 5;
constexpr float kRollDelay = 0.2f;
constexpr float kScrollSpeed = 1700;
// Comes to about 0.072 seconds for a cell, so 5 cells take about 0.36 seconds and 15 about 1.08.
constexpr float kTickTime = 130 / (kScrollSpeed + 100);

/// Skills of the offered one's chapter, and that one last.
std::vector<int> MakeReel(int slot, int skillId) {
  const std::vector<int> kin = PlayerSkillPoolProxy::GetCurIds(Tables().CfgSkill.At(skillId).chapter);
  std::vector<int> reel(static_cast<size_t>(slot * kCellsPerSlot), skillId);
  // The chapter's skills repeat as often as needed. The last cell is left alone and keeps the
  // offered skill.
  for (size_t cell = 0; cell + 1 < reel.size(); ++cell) reel[cell] = kin[cell % kin.size()];
  return reel;
}

}  // namespace

KESTROW_COMPONENT(SkillSelectNewItem);
KESTROW_COMPONENT(SkillSelectItem);

void SkillSelectNewItem::OnCreate() {
  mIconSelectButton->OnClick.Add(this, [this] { OnPressed(); });
}

void SkillSelectNewItem::OnMessage(const Message& message) {
  if (message.name == "OnSelectAniComplete") OnSelectAniComplete();
}

void SkillSelectNewItem::SetSkill(int slot, int skillId, bool isRecommend) {
  // The card holds the final id from here on, also while other skills roll by. An id of 0 leaves
  // an empty card and no roll.
  ShowById(skillId);
  if (skillId == 0) return;
  mFace.IcomImage.SetActive(false);
  StartRoutine(Roll(MakeReel(slot, skillId), isRecommend));
}

void SkillSelectNewItem::ShowById(int skillId) {
  // A roll from an earlier offer would otherwise go on and write its passing skills over this one.
  StopAllRoutines();
  mId = skillId;
  mSkillCanvasGroup->SetAlpha(skillId == 0 ? 0 : 1);
  // An invisible card would still catch presses, so its raycasts are switched off along with its
  // alpha.
  mSkillCanvasGroup->SetBlocksRaycasts(skillId != 0);
  mRecommendCanvasGroup->SetAlpha(0);
  mSkillScroll.SetActive(false);
  mFace.IcomImage.SetActive(true);
  if (skillId != 0) mFace.Show(skillId);
}

Routine SkillSelectNewItem::Roll(std::vector<int> reel, bool isRecommend) {
  co_await Seconds(kRollDelay);
  mSkillScroll.SetActive(true);
  mSkillScroll->ShowRows(reel);
  mSkillScroll->ScrollToCell(mSkillScroll->Count() - 1, kScrollSpeed);
  mTexts->SetAlpha(1);

  float nextTick = Time::RealNow();
  for (const int passing : reel) {
    ShowPassing(passing);
    // The next moment is counted from the last planned one, so delays don't add up: a tick that
    // comes 0.02 seconds late shortens the next wait to about 0.052.
    nextTick += kTickTime;
    co_await RealSeconds(nextTick - Time::RealNow());
  }
  mRecommendCanvasGroup->SetAlpha(isRecommend ? 1 : 0);
  SoundManager::Instance().Play(SoundName::SlotMachineStop);
  OnStopped();
}

void SkillSelectNewItem::PlaySelected() {
  SoundManager::Instance().PlayUnlessPlaying(SoundName::Button);
  mSelectAni->Play("SkillSelected");
}

void SkillSelectItem::OnCreate() {
  SkillSelectNewItem::OnCreate();
  for (Button* button : {mSelectButton.Get(), mWatchButton.Get()}) button->OnClick.Add(this, [this] { OnPressed(); });
}

void SkillSelectItem::SetSkill(int slot, int skillId, bool isRecommend) {
  // Roll makes the texts visible again after its delay, so the final skill can't be read before
  // the reel moves.
  mTexts->SetAlpha(0);
  SetState(skillId == 0 ? SelectState::Hide : SelectState::CanSelect);
  SkillSelectNewItem::SetSkill(slot, skillId, isRecommend);
}

// At most one of the three buttons is visible; Hide shows none of them.
void SkillSelectItem::SetState(SelectState state) {
  mSelectState = state;
  mSelectButton.SetActive(state == SelectState::CanSelect);
  mWatchButton.SetActive(state == SelectState::CanWatch);
  mGrayButton.SetActive(state == SelectState::Lock);
}

void SkillSelectItem::ShowPassing(int skillId) {
  SkillSelectNewItem::ShowPassing(skillId);
  // The title takes the colour of the skill rolling by, so at the last cell it has that of the
  // offered one.
  SkillFace::Tint(*mFace.TitleText, PlayerBattleSkillProxy::GetSkillQuality(skillId));
}

}  // namespace kestrow
