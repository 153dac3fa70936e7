/*
 * Fills one chapter card of the hall and the small cells for the equipment a chapter drops.
 * ShowByChapterId resets the card, sets pictures, title and lock, then draws the bar and its
 * reward chests, both placed by ChapterProgressShare. A chapter without a new unlock reports ready
 * to HallWin at once. A newly unlocked one goes through PlayUnlock, the animator's OnUnlockAni
 * message and, from the third chapter on, a skill window before it reports. mIsBlocking records
 * whether this card has raised the touch blocker.
 */
#include "ui/hall/chapter/chapter_card.h"

#include <algorithm>

#include "base/text/format.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/player_chapter_pass_reward_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/log.h"
#include "core/sound/sound_manager.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "engine/ui/layout/ui_rect.h"
#include "ui/battle/skills/skill_pool_wins.h"
#include "ui/daily/chapter_reward_show_win.h"
#include "ui/hall/equip_detail/equip_detail_win.h"
#include "ui/hall/hall_win.h"

namespace kestrow {
namespace {

// With one knot for the start and one for every fifth stage, 10 stages give 10 / 5 + 1 = 3 knots
// and 14 stages still give 3.
constexpr int kStagesPerPoint = 5;
constexpr int kMinPointNum = 3;
constexpr float kUnlockPause = 0.1f;

/// Shares of the bar's length: where its first knot starts and ends, and where its last one ends.
struct BarShape {
  float start;
  float firstPoint;
  float end;
};
/// By the number of knots, from `kMinPointNum` on.
constexpr BarShape kBarShapes[] = {
    {0.19f, 0.19f, 0.9f}, {0.1f, 0.19f, 0.9f}, {0.1f, 0.19f, 0.9f}, {0, 0.1f, 1}, {0, 0.1f, 1}};
// Five shapes counted from 3 knots make 7 the highest number that has a shape. Adding a row to the
// table raises this by itself, but DrawnPointsOf also picks the bar's images, so those must exist
// too.
constexpr int kMaxPointNum = kMinPointNum + static_cast<int>(std::size(kBarShapes)) - 1;

int PointsOf(int stageCount) { return stageCount / kStagesPerPoint + 1; }
// Keeps the index into kBarShapes valid: 5 stages have 2 knots and borrow the shape for 3, while
// 40 stages have 9 and borrow the one for 7.
int DrawnPointsOf(int stageCount) { return std::clamp(PointsOf(stageCount), kMinPointNum, kMaxPointNum); }

}  // namespace

// Adds the knots already reached to a part of the length left between knots. With 15 stages the
// bar runs from 0.1 to 0.9, a knot is 0.09 long, and 0.8 - 4 * 0.09 = 0.44 is left. Step 4 gives
// 0.19 + 4 / 15 * 0.44, about 0.31, and step 5 gains a second knot and jumps to about 0.43. Step
// 15 lands on 0.9.
float ChapterProgressShare(int step, int stageCount) {
  const BarShape& bar = kBarShapes[DrawnPointsOf(stageCount) - kMinPointNum];
  const float knot = bar.firstPoint - bar.start;
  const float knotsReached = bar.start + knot * static_cast<float>(PointsOf(step));
  // The first stage stops exactly where the first knot ends, without the small share of the length
  // between knots that the formula would add.
  if (step == 1) return knotsReached;
  // Uses the knot count before clamping, as knotsReached does, so that the last stage still lands
  // on the end of the bar when the shape is a borrowed one.
  const float between = bar.end - bar.start - knot * static_cast<float>(PointsOf(stageCount));
  return knotsReached + static_cast<float>(step) / static_cast<float>(stageCount) * between;
}

KESTROW_COMPONENT(ChapterItemViewNew);
KESTROW_COMPONENT(ChapterDropItemView);

void ChapterItemViewNew::ShowByChapterId(int chapterId) {
  // The same card is used for chapter after chapter, so what the last one left running is stopped
  // first, and a blocker raised for its unlock is released.
  StopAllRoutines();
  LowerBlocker();
  mChapterId = chapterId;
  Log::Debug("this.mChapterId is {}", chapterId);

  const ChapterData& chapter = Tables().CfgChapter.At(chapterId);
  const bool isUnlocked = DB().PlayerChapterProxy->CheckChapterIsUnlock(chapterId);
  UITools::FillIcon(chapter.icon, mPicture);
  UITools::FillIcon(chapter.icon, mLockedPicture);
  mTitle->SetText(LanguageUtil::GetLanguage(chapter.nameKey));
  mLockTag.SetActive(!isUnlocked);
  ShowProgress(chapter);
  ShowChests(chapter, isUnlocked);

  const bool isNew = DB().PlayerBattleProxy->IsNewUnlockChapter(chapterId);
  // A new chapter is unlocked already, yet starts in the locked pose, because PlayUnlock goes on
  // from there.
  mAnimator->Play(isUnlocked && !isNew ? "ChapterNormal" : "ChapterLock");
  if (!isNew) return ReportReady();
  After(Seconds(kUnlockPause), {this, &ChapterItemViewNew::PlayUnlock});
}

void ChapterItemViewNew::ShowProgress(const ChapterData& chapter) {
  const int stageCount = chapter.endStage - chapter.startStage + 1;
  UITools::FillIcon(fmt::format("image/guanqia{}bg", DrawnPointsOf(stageCount)), mProgressBack);
  UITools::FillIcon(fmt::format("image/guanqia{}", DrawnPointsOf(stageCount)), mProgressFill);

  const bool isComplete = DB().PlayerChapterProxy->IsChapterComplete(mChapterId);
  const int step = LogicUtil::GetStepByStageId(DB().PlayerChapterProxy->GetStageIdByChapter(mChapterId));
  // A complete chapter fills the whole image, since the formula would stop at 0.9 for the shapes
  // that end there.
  mProgressFill->SetFillAmount(isComplete ? 1 : ChapterProgressShare(step, stageCount));
  mRecordText.SetActive(!isComplete && step > 0);
  mRecordText->SetText(Format(LanguageUtil::GetLanguage("StageKey"), step));
}

void ChapterItemViewNew::ShowChests(const ChapterData& chapter, bool isUnlocked) {
  // Comes before the lock test, so that a locked chapter does not keep the chests of the one shown
  // before it.
  for (const Ref<Node>& marker : mChestPanel->Children()) marker->DestroyNow();
  if (!isUnlocked) return;
  const int stageCount = chapter.endStage - chapter.startStage + 1;
  for (int stageId = chapter.startStage; stageId <= chapter.endStage; ++stageId) {
    if (PlayerChapterPassRewardProxy::GetChapterStageRewardList(stageId).empty()) continue;
    const Ref<Node> marker = mChestMarker->Clone(mChestPanel.GetNode());
    marker->SetActive(true);
    const float share = ChapterProgressShare(LogicUtil::GetStepByStageId(stageId), stageCount);
    // Anchored at its share of the bar, so that it keeps its place whatever width the bar is laid out to; the
    // layout sets it a little to the left of that.
    marker->GetComponent<UiRect>()->SetAnchors({share, 0.5f}, {share, 0.5f});
    marker->GetComponent<ChapterItemChestView>()->ShowItem(stageId, chapter.id);
  }
}

void ChapterItemViewNew::PlayUnlock() {
  mIsBlocking = true;
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  // The mark is cleared as the animation starts, not when it ends, so a celebration that is cut
  // short does not leave it set.
  DB().PlayerBattleProxy->ResetNewUnlockChapter();
  mAnimator->Play("ChapterUnlock");
  SoundManager::Instance().Play(SoundName::ChapterUnlock);
}

void ChapterItemViewNew::OnMessage(const Message& message) {
  if (message.name == "OnUnlockAni") OnUnlockAni();
}

// Runs when the unlock animation sends its message. The blocker has to go first, because the skill
// window that may follow needs the player's touch. The ready report then waits until that window
// is closed and a short pause has passed.
void ChapterItemViewNew::OnUnlockAni() {
  LowerBlocker();
  if (mChapterId < AppConst::ThirdChapterId) return ReportReady();
  const Action onClosed{this, [this] { After(Seconds(kUnlockPause), {this, &ChapterItemViewNew::ReportReady}); }};
  GetWindow<NewLockSkillWin>()->NewLockSkill(mChapterId + 1, onClosed);
}

// Swapping the flag out lets this be called at any time: one raise is answered by one hide event,
// and a call without a raise sends nothing that could lift a blocker raised elsewhere.
void ChapterItemViewNew::LowerBlocker() {
  if (std::exchange(mIsBlocking, false)) Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
}

void ChapterItemViewNew::ReportReady() { GetWindow<HallWin>()->ChapterViewReadyFinish(mChapterId); }

void ChapterDropItemView::ShowItem(int equipId) {
  mPicture.Show(equipId);
  // Without the clearing, a second call on the same cell would leave two handlers, and a tap would
  // also open the earlier piece.
  ItemButton->OnClick.Clear();
  ItemButton->OnClick.Add([equipId] { GetWindow<EquipDetailWin>()->ShowByLook(equipId); });
}

}  // namespace kestrow
