/*
 * Drives the tutorials as a single saved state, a type and a step in the player record, so one
 * lesson at most is current. Progress in the chapters and certain events move that state to step 1
 * of the next lesson. The windows then offer their steps through TryActiveGuideStep, which shows a
 * step only if it is the current one and no other is on the screen. Completing it advances the
 * state and puts the widgets back. At the start an unfinished lesson is taken back to a step from
 * which it can be resumed, while a finished one makes way for the next.
 */
#include "data/guide/player_guide_proxy.h"

#include <algorithm>

#include "base/ranges.h"
#include "base/seam.h"
#include "core/events/event_manager.h"
#include "core/time/timer_manager.h"
#include "data/chapter_progress.h"
#include "data/equipment/player_equip_compose_proxy.h"
#include "data/game_db.h"
#include "data/guide/feature_unlock_popup.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"

namespace kestrow {
namespace {

using enum GuideType;

struct State {
  GuideType type;
  int step;
  bool operator==(const State&) const = default;
};

/// Between tutorials.
constexpr State kNeutral = {ThrowBoom, 2};
// Where the equip lesson resumes when its last step was reached but the first chapter is not yet
// complete.
constexpr int kEquipBattleStep = 15;
// Completing any step of Chapter1Dead leads straight here.
constexpr int kChapter1DeadEnd = 5;
/// Seconds from the task tutorial's start to its announcement.
constexpr float kTaskUnlockDelay = 0.5f;

// The last state of each lesson, as IsFinish tests it. Chapter1Dead, GetStrong and Skin have no
// row, so while one of them is current only IsJumpGuide makes the tutorials count as finished.
constexpr State kFinished[] = {{Train, 11},   {Equip, 18},      {Compose, 10}, {Perks, 3},
                               {FangZhi, 5},  {ThrowBoom, 2},   {Activity, 5}, {Chip, 7},
                               {Material, 6}, {ChipCompose, 5}, {NewTask, 4},  {OpenChest, 4}};

/// A tutorial that was left between two steps starts again at `to`. The first row that fits holds.
struct ResumeRule {
  GuideType type;
  int to;
  // The defaults cover every step, so a row without bounds catches what the earlier rows of its
  // type left and has to come after them. Compose left at step 7 goes back to 6, but at step 9 it
  // fits neither range and goes to 10.
  int first = INT_MIN;
  int last = INT_MAX;
};

// clang-format off
constexpr ResumeRule kResumeRules[] = {
    {Train, 1},
    {ChipCompose, 1},
    {ThrowBoom, 2},
    {Compose, 1, 1, 4}, {Compose, 6, 5, 8}, {Compose, 10},
    {Equip, 1, 1, 3}, {Equip, 2, 4, 5}, {Equip, 6, 6, 9}, {Equip, 10, 10, 13}, {Equip, 15, 14, 17}, {Equip, 18},
    {OpenChest, 1, 1, 2},
    {FangZhi, 1, 1, 3}, {FangZhi, 5},
    {Perks, 1, 1, 2}, {Perks, 3},
    {Activity, 2, 1, 4}, {Activity, 5},
    {Chip, 1, 1, 2}, {Chip, 3, 3, 6}, {Chip, 7},
    {Material, 1, 2, 5}, {Material, 6},
    {NewTask, 1, 1, 3}, {NewTask, 4},
};
// clang-format on

const ChapterProgress& Chapters() { return Seam<ChapterProgress>::Get(); }

State Current() { return {static_cast<GuideType>(PlayerRecord().GuideTypeNew), PlayerRecord().GuideStepNew}; }

void Become(State state) {
  PlayerRecord().GuideTypeNew = static_cast<int>(state.type);
  PlayerRecord().GuideStepNew = state.step;
}

/// Starts `next` if the current state is one of `from`.
void Advance(std::initializer_list<State> from, GuideType next) {
  if (Contains(from, Current())) Become({next, 1});
}

/// The lesson that shows the Tasks button is behind the player: at its last steps, or beyond the chapter after which
/// the next lesson begins. The button's mark can be lost with the store, but this cannot.
bool IsTaskLessonPast() {
  constexpr int kButtonStep = 2;
  const State now = Current();
  return now.type == NewTask ? now.step > kButtonStep : Chapters().IsChapterComplete(AppConst::FiveChapterId);
}

/// Beyond that chapter, with chapters still to play.
bool IsPast(int chapterId) {
  return Chapters().IsChapterComplete(chapterId) && !Chapters().IsChapterComplete(Chapters().EasyChapter());
}

bool HasFlag(std::string_view key) { return DB().PlayerKVProxy->HasFlag(key); }
void SetFlag(std::string_view key) { DB().PlayerKVProxy->SetFlag(key); }

}  // namespace

GuideTarget GuideTarget::Remember(const Ref<Node>& node) {
  if (!node) return {};
  return {node, node->Parent(), node->SiblingIndex()};
}

KESTROW_PROXY(PlayerGuideProxy);

EventTable PlayerGuideProxy::Handlers() {
  return {{EventName::EVENT_GAME_LEVEL_UP, {this, &PlayerGuideProxy::TryUnlockGuide}},
          {EventName::EVENT_GAME_ENTER_HALL, {this, &PlayerGuideProxy::UnLockGuide}},
          {EventName::EVENT_GAME_WILL_ENTER_HALL, {this, &PlayerGuideProxy::UnLockGuide}},
          {EventName::EVENT_COMPOSE_COMPLETE_AFTER_SHOW_REWARD, {this, &PlayerGuideProxy::OnComposeSomeEquip}}};
}

void PlayerGuideProxy::Init() {
  // The older pair of fields having moved from its starting value of 1, 1 marks a player of the
  // earlier tutorials. TryActiveGuideStep shows such a player no steps, and the flags below mark
  // the features and lessons as already dealt with.
  mIsEarlierTutorialPlayer = PlayerRecord().GuideType != 1 || PlayerRecord().GuideStep != 1;
  if (mIsEarlierTutorialPlayer) {
    for (const auto key : {KVKey::IsGetSkinGuideEquips, KVKey::IsUnLockChipFirstEquipGuide, KVKey::IsShowUnlockTask,
                           KVKey::IsShowUnlockActivity}) {
      SetFlag(key);
    }
  }
  if (IsTaskLessonPast()) SetFlag(KVKey::IsShowUnlockTask);
  // Registered before the early return below, so that a resumed lesson gets the events as well.
  Events().Register(Handlers());
  if (!IsFinish()) return Resume();
  // Has to precede SetGuide, which reads this flag and would otherwise start the Activity lesson
  // for a player who is already beyond its chapter.
  if (isUnlockGuideType(Activity)) SetFlag(KVKey::IsShowUnlockActivity);
  SetGuide();
}

void PlayerGuideProxy::Uninit() {
  Events().Unregister(Handlers());
  mUnlockPopupTimer.Cancel();
  // Puts the widgets back and runs the step's `endGuide` without advancing the state, so the step
  // counts as not completed.
  if (mIsInGuide) EndShownStep();
}

void PlayerGuideProxy::Resume() {
  const State left = Current();
  const auto rule = std::ranges::find_if(kResumeRules, [left](const ResumeRule& rule) {
    return rule.type == left.type && left.step >= rule.first && left.step <= rule.last;
  });
  // Types without a row keep the step at which they were left.
  if (rule == std::end(kResumeRules)) return;
  Become({left.type, rule->to});
  // Step 18 of Equip counts as finished only once the first chapter is complete. Until then the
  // lesson returns to step 15.
  if (IsCurrentStep(Equip, 18) && !IsFinish()) Become({Equip, kEquipBattleStep});
}

GuideType PlayerGuideProxy::CurGuideTypeNew() const { return Current().type; }
int PlayerGuideProxy::CurGuideStepNew() const { return Current().step; }
void PlayerGuideProxy::SetCurrent(GuideType type, int step) { Become({type, step}); }
bool PlayerGuideProxy::IsCurrentStep(GuideType type, int step) const { return Current() == State{type, step}; }

bool PlayerGuideProxy::IsFinish() const {
  if (PlayerRecord().IsJumpGuide) return true;
  if (!Contains(kFinished, Current())) return false;
  return CurGuideTypeNew() != Equip || Chapters().IsChapterComplete(AppConst::FirstChapterId);
}

bool PlayerGuideProxy::isUnlockGuideType(GuideType type) const {
  const int reached = Chapters().EasyChapter();
  switch (type) {
    case Equip: return reached > AppConst::FirstChapterId;
    case OpenChest: return reached > AppConst::SecondChapterId;
    case FangZhi: return reached > AppConst::ThirdChapterId;
    case Activity: return reached > AppConst::FourChapterId;
    default: return false;
  }
}

// Answers whether the step was taken on. From then on mIsInGuide bars other steps until
// EndShownStep, even if no overlay is there to show this one. The two announcement steps return
// before mTargets is filled, as they move no widgets.
bool PlayerGuideProxy::TryActiveGuideStep(GuideType type, int step, const std::vector<Ref<Node>>& targets,
                                          const GuideOptions& options) {
  if (PlayerRecord().IsJumpGuide || mIsEarlierTutorialPlayer || mIsInGuide || !IsCurrentStep(type, step)) return false;
  options.beginGuide();
  mIsInGuide = true;
  mEndGuide = options.endGuide;
  if (type == NewTask && step == 1 && targets.size() == 2) {
    ShowTaskUnlock(targets[0], targets[1]);
    return true;
  }
  if (type == Activity && step == 1 && !targets.empty()) {
    ShowUnlockPopup(targets.front());
    return true;
  }
  // The places are noted before the overlay gets the widgets, since RestoreTarget later needs
  // their original parent and position among the siblings.
  for (const Ref<Node>& target : targets) mTargets.push_back(GuideTarget::Remember(target));
  if (GuideOverlay* overlay = Seam<GuideOverlay>::Find()) overlay->ShowGuide(type, step, targets, options);
  return true;
}

// Touches are blocked from here until the announcement is due half a second later. Once it shows,
// step 1 is completed and the lesson stands at step 2; the button appears only after the icon has
// arrived.
void PlayerGuideProxy::ShowTaskUnlock(const Ref<Node>& entry, const Ref<Node>& button) {
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  const auto announce = [entry, button] {
    Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
    const Action shown = [] { DB().PlayerGuideProxy->TryCompleteGuideStep(NewTask, 1); };
    const Action hidden = [button] {
      if (button) {
        button->SetActive(true);
        if (const Ref<CanvasGroup> group = button->GetComponent<CanvasGroup>()) group->SetAlpha(1);
      }
      Events().Trigger(EventName::EVENT_CHECK_TRAIN_OR_GUIDE);
    };
    FeatureUnlockPopup* popup = Seam<FeatureUnlockPopup>::Find();
    // The entry may have gone during the delay, hence the test before its position is read.
    if (popup && entry) return popup->ShowByPos(NewTask, entry->Position(), shown, hidden);
    // Without the announcement the feature simply opens.
    shown();
    hidden();
  };
  TimerManager::Instance().Register(kTaskUnlockDelay, announce, {.owner = this});
}

void PlayerGuideProxy::ShowUnlockPopup(const Ref<Node>& button) {
  FeatureUnlockPopup* popup = Seam<FeatureUnlockPopup>::Find();
  if (!popup) return;
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  // Read now, so that the announcement does not depend on the button still existing after the
  // delay.
  const Vec3 position = button->Position();
  mUnlockPopupTimer = TimerManager::Instance().Register(
      kActivityPopupDelay, {this, [this, position, button] {
                              Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
                              const auto shown = [this] { SetFlag(KVKey::IsShowUnlockActivity); };
                              // The feature's button is hidden until the icon has flown to it. The step is completed by
                              // the event windows.
                              const auto hidden = [button] {
                                if (button) button->SetActive(true);
                                Events().Trigger(EventName::EVENT_CHECK_TRAIN_OR_GUIDE);
                              };
                              // Looked up again, because the popup found before the delay may no
                              // longer be the current one.
                              if (FeatureUnlockPopup* shownPopup = Seam<FeatureUnlockPopup>::Find())
                                shownPopup->ShowByPos(Activity, position, {this, shown}, {this, hidden});
                            }});
}

bool PlayerGuideProxy::TryCompleteGuideStep(GuideType type, int step, const Action& onComplete) {
  if (!mIsInGuide || !IsCurrentStep(type, step)) return false;
  // The state moves on before the callbacks run, so `endGuide` and `onComplete` already see the
  // next step: completing Equip 3 leaves Equip 4.
  Become({type, type == Chapter1Dead ? kChapter1DeadEnd : step + 1});
  EndShownStep();
  onComplete();
  return true;
}

void PlayerGuideProxy::EndShownStep() {
  mIsInGuide = false;
  // Both members are emptied before anything is called. A callback that begins another step can
  // then fill them without its data being cleared here afterwards.
  const std::vector<GuideTarget> targets = std::exchange(mTargets, {});
  const Action endGuide = std::exchange(mEndGuide, {});
  if (GuideOverlay* overlay = Seam<GuideOverlay>::Find()) overlay->RestoreTarget(targets);
  endGuide();
}

void PlayerGuideProxy::JumpGuideStep(GuideType type, int step) {
  // A step that is on the screen must leave it, or its overlay would wait for a step that is no longer current.
  if (!TryCompleteGuideStep(type, step) && IsCurrentStep(type, step)) Become({type, step + 1});
}

// Starts a lesson at step 1 whatever the current state, closing a step that is on the screen. The
// one exception is that GetStrong does not interrupt an unfinished Activity lesson.
void PlayerGuideProxy::UnlockGuide(GuideType type) {
  if (type == GetStrong && CurGuideTypeNew() == Activity && !IsFinish()) return;
  if (mIsInGuide) EndShownStep();
  Become({type, 1});
  if (type == Perks) SetFlag(KVKey::IsShowUnlockTask);
}

// Tries the moves in chapter order. No `from` list holds a step 1, so after one move the later
// ones no longer match and a call starts one lesson at most. From the neutral state with the third
// chapter passed, for example, OpenChest is started and FangZhi has to wait until it ends.
void PlayerGuideProxy::SetGuide() {
  if (IsPast(AppConst::FirstChapterId)) Advance({{Equip, 18}}, Compose);
  Advance({{Compose, 18}}, Compose);
  // A material lesson given on the way ends where the compose lesson would have, and the chests still wait for theirs.
  if (IsPast(AppConst::SecondChapterId)) Advance({{Compose, 10}, {Material, 6}, kNeutral}, OpenChest);
  if (IsPast(AppConst::ThirdChapterId)) {
    if (!HasFlag(KVKey::IsShowFangZhiGuide)) Advance({kNeutral, {Material, 6}, {OpenChest, 4}}, FangZhi);
    Advance({{FangZhi, 5}, kNeutral}, Perks);
  }
  if (IsPast(AppConst::FourChapterId)) {
    if (!HasFlag(KVKey::IsShowUnlockActivity)) Advance({{Material, 6}, kNeutral, {Perks, 3}}, Activity);
    Advance({{Activity, 5}, kNeutral}, NewTask);
  }
  if (IsPast(AppConst::FiveChapterId)) Advance({{NewTask, 4}, kNeutral}, Chip);
  CheckChipGuide();
}

// Applies only while the sixth chapter is the one being played. The flag keeps the chip lesson
// from being started here again.
void PlayerGuideProxy::CheckChipGuide() {
  const int chapter = AppConst::SixChapterId;
  if (Chapters().EasyChapter() != chapter || Chapters().IsChapterComplete(chapter)) return;
  if (!HasFlag(KVKey::IsUnLockChipFirstEquipGuide)) Advance({{ChipCompose, 5}, {Material, 6}}, Chip);
}

// Runs on both hall events. The second run does no harm, since a lesson just started stands at
// step 1, from which no move leads on. Unlike SetGuide, the move from Perks to Activity here does
// not look at the unlock flag.
void PlayerGuideProxy::UnLockGuide() {
  SetGuide();
  if (IsPast(AppConst::FourChapterId)) Advance({{Perks, 3}, kNeutral}, Activity);
  if (IsPast(AppConst::FirstChapterId)) Advance({{Equip, 18}, kNeutral}, Compose);
  if (IsPast(AppConst::FourChapterId)) Advance({kNeutral, {Activity, 5}}, NewTask);
}

void PlayerGuideProxy::TryUnlockGuide(uint32_t level, uint32_t previousLevel) {
  const int threshold = AppConst::ShopGuideLevel;
  // Holds only for the level-up that crosses the threshold, even if it skips levels: with a
  // threshold of 5, going from 4 to 7 counts but from 5 to 6 does not. The `std::cmp` functions
  // compare the unsigned levels with the signed threshold by value.
  if (std::cmp_less(previousLevel, threshold) && std::cmp_greater_equal(level, threshold)) UnlockGuide(Equip);
}

// The flag limits this to the first time that one of the listed rewards is received.
void PlayerGuideProxy::TryUnlockSkinGuide(const std::vector<BaseItem>& rewards) {
  const auto startsTutorial = [](const BaseItem& item) { return Contains(AppConst::SkinGuideRewards, item.id); };
  if (HasFlag(KVKey::IsGetSkinGuideEquips) || std::ranges::none_of(rewards, startsTutorial)) return;
  UnlockGuide(Skin);
  SetFlag(KVKey::IsGetSkinGuideEquips);
}

// Starts the material lesson once, when the compose red point shows, and answers whether it did
// so. The jump leaves it at step 2, and OnComposeSomeEquip moves it on to step 3.
bool PlayerGuideProxy::TryUnlockMaterial() {
  if (!DB().PlayerEquipComposeProxy->CheckIsShowMaterialRedPoint() || HasFlag(KVKey::IsRunMaterialComposeGuide))
    return false;
  UnlockGuide(Material);
  JumpGuideStep(Material, 1);
  SetFlag(KVKey::IsRunMaterialComposeGuide);
  return true;
}

void PlayerGuideProxy::OnComposeSomeEquip() {
  // The compose window is already open, so the step that leads to it is not needed.
  if (TryUnlockMaterial()) JumpGuideStep(Material, 2);
}

}  // namespace kestrow
