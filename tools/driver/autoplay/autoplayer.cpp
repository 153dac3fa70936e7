#include "driver/autoplay/autoplayer.h"

#include "app/launch.h"
#include "base/seam.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "core/config/app_const.h"
#include "core/windows/panel_manager.h"
#include "data/chapter_progress.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "driver/autoplay/chores.h"
#include "driver/autoplay/hand.h"
#include "driver/autoplay/outfitter.h"
#include "driver/driver.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "ui/hall/hall_win.h"

namespace kestrow {
namespace {

constexpr float kThinkingTime = 0.35f;
/// How long the hall has to stay quiet before it counts as reached: its tutorials and pop-ups come a moment late.
constexpr float kRestTime = 1.5f;
constexpr int kLongestStandstill = 300;
constexpr float kBreakForEnergy = 1800;
constexpr float kStartPatience = 10, kBattlePatience = 180, kHallPatience = 1200, kChapterPatience = 3 * 3600;

/// Windows that need no answer.
constexpr std::string_view kBackdrops[] = {
    "BattleWin",  "HallWin",     "TopPlayerInfoWin",    "ToastWin", "StartWin",         "ObstructTouchWin",
    "LoadingWin", "SloadingWin", "AbilityChangeTipWin", "GuideWin", "GetStrongGuideWin"};

/// The buttons that get a player on, the most welcome first.
constexpr std::string_view kAnswers[] = {
    "ButtonYes",    "GuestBtn",        "ContinueButton", "ClickButton", "GetButton", "TryButton",  "GetOneSmallButton",
    "FreeButton",   "GetRewardButton", "RecieveButton",  "CloseButton", "CloseBtn",  "BackButton", "BgCloseButton",
    "CancelButton", "ConfirmButton",   "MakeSureButton", "BoxButton",   "OkButton",  "MakeSureBtn"};

/// The videos that double what a window offers, which a careful player watches.
constexpr std::string_view kDoublings[] = {"SignDoubleButton", "SignExtraButton", "DoubleButton"};

bool Outfit(Hand& hand) { return HasGearToImprove() && (ImproveGear(hand.driver()), true); }

/// In the order in which a visit to the hall goes through them: what brings energy, gold, gear and manuals first, then
/// what spends them.
constexpr Chore kChores[] = {OpenStageChest, CatchAirDrop, WatchForEnergy, ClaimTask,
                             TendPatrol,     Shop,         LearnTalent,    Outfit};
/// A chore that finds something to do every time has met something that it does not understand.
constexpr int kMostTurnsAChore = 24;
/// An event battle comes now and then between those of the main line.
constexpr int kBattlesBetweenEvents = 4;

bool IsFighting() { return Game::Stage() && Game::Stage()->IsBegin; }

Ref<Node> FindVisible(std::string_view name) {
  const std::vector<Ref<Node>> widgets = UiSystem::FindVisible(name);
  return widgets.empty() ? nullptr : widgets.front();
}

}  // namespace

Autoplayer::Autoplayer(Driver& driver, AutoplayHabits habits)
    : mDriver(driver),
      mHabits(habits),
      mGunner(driver, habits),
      mChangedAtFrame(Time::Frame()),
      mQuietSince(Time::RealNow()) {}

void Autoplayer::PlayToBattle() {
  // Straight to the battle: the hall's chores wait for the next visit.
  mIsHurried = true;
  const struct Unhurry {
    bool& isHurried;
    ~Unhurry() { isHurried = false; }
  } unhurry{mIsHurried};
  PlayUntil([this] { return IsFighting() && !IsAskedSomething(); }, kBattlePatience);
}

void Autoplayer::PlayToHall() {
  PlayUntil([this] { return IsAtRestInHall(); }, kHallPatience);
}

void Autoplayer::PassChapter(int chapterId) {
  if (chapterId == AppConst::TrainChapterId) return PlayToHall();
  PlayUntil([&] { return IsAtRestInHall() && HasPassed(chapterId); }, kChapterPatience);
}

bool Autoplayer::HasPassed(int chapterId) const {
  if (Seam<ChapterProgress>::Get().IsChapterComplete(chapterId)) return true;
  // A chapter off the main line keeps the record at its first stage until it is won, and then at its last.
  return LogicUtil::IsSpecialChapter(chapterId) &&
         DB().PlayerChapterProxy->EasyStageId() == Tables().CfgChapter.At(chapterId).endStage;
}

void Autoplayer::PlayFor(float seconds) {
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) PlayOn();
}

void Autoplayer::PlayUntil(const std::function<bool()>& goal, float seconds) {
  // In frames, so that a break away from the game does not count.
  const int64_t deadline = Time::Frame() + std::lround(seconds * Time::kFramesPerSecond);
  while (!goal()) {
    if (Time::Frame() > deadline) {
      throw DriveError(
          fmt::format("the goal was not reached within {} s; shown: {}", seconds, fmt::join(ShownWindowNames(), " ")));
    }
    PlayOn();
  }
  mGunner.LiftFinger();
}

void Autoplayer::PlayOn() {
  Look();
  const bool isBusy = FollowTutorial() || AnswerWindow();
  if (isBusy || Game::Stage() || !IsShown("HallWin")) mQuietSince = Time::RealNow();
  if (isBusy) return;

  if (IsFighting()) {
    mChore = 0;
    mChoreTurns = 0;
    mGunner.Play();
  } else if (IsAtRestInHall()) {
    PlayHall();
  } else if (DB().IsInitComplete || !TapAny({{"StartButton"}})) {
    mGunner.LiftFinger();
    mDriver.Step();
  }
}

void Autoplayer::Look() {
  const std::vector<std::string> before = std::exchange(mShown, ShownWindowNames());
  const int stageBefore = std::exchange(mStageId, Game::Stage() ? Game::Stage()->CurStageId() : 0);
  if (mShown != before || mStageId != stageBefore) mChangedAtFrame = Time::Frame();
  if (Time::Frame() - mChangedAtFrame > kLongestStandstill * Time::kFramesPerSecond) {
    throw DriveError(
        fmt::format("stuck for {} s; stage: {}; shown: {}", kLongestStandstill, mStageId, fmt::join(mShown, " ")));
  }
}

bool Autoplayer::FollowTutorial() {
  if (!IsShown("GuideWin")) return false;
  const Ref<Node> targets = FindVisible("TargetBox");
  if (targets && targets->ChildCount() > 0) {
    const Ref<Node> target = targets->Child(0);
    std::vector<Ref<Node>> controls;
    for (const Ref<Button>& button : target->GetComponentsInChildren<Button>()) controls.push_back(button->GetNode());
    for (const Ref<Toggle>& toggle : target->GetComponentsInChildren<Toggle>()) controls.push_back(toggle->GetNode());
    controls.push_back(target);
    if (TapFirst(controls)) return true;
  }
  if (!FindVisible("ClickTip")) return false;
  Think();
  mDriver.Tap(mDriver.ScreenSize() * 0.5f);
  return true;
}

bool Autoplayer::AnswerWindow() {
  if (!IsAskedSomething()) return false;
  Think();
  if (IsShown("BattleReviveWin")) {
    if (mHabits.takesRevives) TapAny({{"ReviveBtn"}});
  } else if (IsShown("SkillSelectWin") || IsShown("SkillSelectNewWin")) {
    PickSkill();
  } else if (IsShown("JumpStageSkillWin")) {
    // A pause that came over the picks is answered first.
    if (!IsShown("PauseWin") || !TapAny({{"ContinueButton"}})) PickOwedSkill();
  } else if (mHabits.visitsHall && TapAny(kDoublings)) {
    // The day's sign-in, the offline income and an event's points, doubled by a video.
  } else {
    TapAny(kAnswers);
  }
  return true;
}

/// Takes the free pick, the recommended card if there is one, and lets the offers behind a video go.
void Autoplayer::PickSkill() {
  if (FindVisible("WatchButton")) {
    if (const Ref<Node> hint = FindVisible("CloseText")) {
      mDriver.Tap(mDriver.Flip(hint->GetComponent<UiRect>()->ScreenBounds().Center()));
    }
    return;
  }
  std::vector<Ref<Node>> cards = UiSystem::FindVisible("IconSelectButton");
  std::ranges::stable_partition(cards, [](const Ref<Node>& button) {
    const Ref<Node> mark = button->Parent()->FindDescendant("RecommendCanvasGroup");
    return mark && UiSystem::IsVisible(*mark);
  });
  TapFirst(cards);
}

/// After a skip: any skill not yet marked, round after round. The window has no other way out.
void Autoplayer::PickOwedSkill() {
  std::vector<Ref<Node>> cards = UiSystem::FindVisible("IconSelectButton");
  std::erase_if(cards, [](const Ref<Node>& button) {
    const Ref<Node> mark = button->Parent()->FindDescendant("SelectImageObj");
    return mark && UiSystem::IsVisible(*mark);
  });
  TapFirst(cards);
}

void Autoplayer::PlayHall() {
  mQuietSince = Time::RealNow();
  const bool runsChores = mHabits.visitsHall && !mIsHurried;
  if (runsChores && DoChore()) return;
  if (runsChores && mBattlesStarted >= mNextEventAt) {
    mNextEventAt = mBattlesStarted + kBattlesBetweenEvents;
    if (TryEventBattle()) return;
  }
  if (GetWindow<HallWin>()->CurChildViewType() != HallChildViewType::Chapter) {
    TapAny({{"ChatperToggle"}});
  } else {
    StartFurthestChapter();
  }
}

bool Autoplayer::TryEventBattle() {
  Hand hand(mDriver);
  try {
    return StartEventBattle(hand);
  } catch (const Hand::Interrupted&) {
    return false;
  }
}

bool Autoplayer::DoChore() {
  if (mChore >= std::size(kChores)) return false;
  Hand hand(mDriver);
  bool isDone = false;
  try {
    isDone = !kChores[mChore](hand);
  } catch (const Hand::Interrupted&) {
    // Whatever took the screen is answered first, and the chore is taken up again.
  }
  if (isDone || ++mChoreTurns >= kMostTurnsAChore) {
    ++mChore;
    mChoreTurns = 0;
  }
  return true;
}

void Autoplayer::StartFurthestChapter() {
  // A record off the main line stands past its last chapter, where the right button is shown but turns no further.
  for (size_t turns = Tables().CfgChapter.Dic.size();
       turns > 0 && FindVisible("BeginBattleButton") && TapAny({{"RightButton"}}); --turns) {
    Think();
  }
  while (!FindVisible("BeginBattleButton") && TapAny({{"LeftButton"}})) Think();
  if (!TapAny({{"BeginBattleButton"}})) return;
  // A skip offer may come between the energy and the battle; it is answered as any other window.
  const auto isStarting = [] {
    return Game::Stage() != nullptr || std::ranges::count(ShownWindowNames(), "JumpStageWin") > 0;
  };
  if (mDriver.WaitFor(isStarting, kStartPatience)) {
    ++mBattlesStarted;
  } else {
    mDriver.Away(kBreakForEnergy);
  }
}

bool Autoplayer::IsShown(std::string_view window) const { return std::ranges::count(mShown, window) > 0; }

bool Autoplayer::IsAskedSomething() const {
  return std::ranges::any_of(mShown,
                             [](const std::string& window) { return std::ranges::count(kBackdrops, window) == 0; });
}

bool Autoplayer::IsAtRestInHall() const {
  return Time::RealNow() - mQuietSince >= kRestTime && DB().IsInitComplete && !DB().PlayerGuideProxy->IsInGuide();
}

void Autoplayer::Think() {
  mGunner.LiftFinger();
  mDriver.Wait(kThinkingTime);
}

bool Autoplayer::TapAny(std::span<const std::string_view> names) {
  return std::ranges::any_of(names, [this](std::string_view name) { return TapFirst(UiSystem::FindVisible(name)); });
}

bool Autoplayer::TapFirst(const std::vector<Ref<Node>>& widgets) {
  const auto isTouchable = [this](const Ref<Node>& widget) { return mDriver.TouchPoint(widget).has_value(); };
  const auto widget = std::ranges::find_if(widgets, isTouchable);
  if (widget == widgets.end()) return false;
  Think();
  if (isTouchable(*widget)) mDriver.Tap(*widget);
  return true;
}

}  // namespace kestrow
