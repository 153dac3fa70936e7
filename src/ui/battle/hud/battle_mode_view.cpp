/*
 * Keeps the score and the clock of an event mode, driven by battle events once `Show` has set the
 * starting points. Kills and escapes go through `UpdatePoint`, which keeps the panel's own total,
 * the proxy's copy and the view in step. The end of the countdown sets `mIsFinish`, which freezes
 * the score, and quits the run a little later. Dropped skills wait in a queue that one routine
 * shows in turn.
 */
#include "ui/battle/hud/battle_mode_view.h"

#include "base/rounding.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "core/sound/sound_manager.h"
#include "core/util/date_time_util.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "ui/battle/popups/battle_revive_win.h"

namespace kestrow {
namespace {

constexpr int kFestivalStartPoints = 1000;
constexpr int kBigCountFrom = 3;
constexpr float kFinishTime = 3;
constexpr float kBannerTime = 2;

/// The ranks that count: how many icons fly for a kill, and what it costs to let one run away.
struct Stake {
  EnemyType type;
  int icons;
  int penalty;
};
constexpr Stake kStakes[] = {{EnemyType::Normal, 1, 10}, {EnemyType::Elite, 2, 20}};

// Null means that the type does not count: its kill brings no points and its escape costs none.
const Stake* StakeOf(EnemyType type) {
  const auto stake = std::ranges::find(kStakes, type, &Stake::type);
  return stake == std::end(kStakes) ? nullptr : stake;
}

}  // namespace

KESTROW_COMPONENT(BattleModeView);

EventTable BattleModeView::Handlers() {
  return {{EventName::EVENT_KILL_ACTIVE_ENEMY, {this, &BattleModeView::OnEnemyKilled}},
          {EventName::EVENT_ENEMY_RUN_AWAY, {this, &BattleModeView::OnEnemyRunAway}},
          {EventName::EVENT_GAME_PLAY_COUNT_DOWN_START, {this, &BattleModeView::OnGamePlayCountDownStart}},
          {EventName::EVENT_GAME_PLAY_COUNT_DOWN_TIME, {this, &BattleModeView::OnGamePlayCountDownTime}},
          {EventName::EVENT_GAME_PLAY_COUNT_DOWN_FINISH, {this, &BattleModeView::OnGamePlayCountDownFinish}},
          {EventName::EVENT_GAME_PLAY_AIR_DROP_SKILL, {this, &BattleModeView::OnGetSkill}}};
}

void BattleModeView::Show(GamePlayMode mode, int chapterId) {
  if (!GamePlayModeUtil::IsActivity(mode)) return;
  GetNode()->SetActive(true);
  // Only the festival runs against the clock; the zombies' waves have no time to show.
  CountdownRoot.SetActive(mode == GamePlayMode::ActivityYear);
  mPoint = mode == GamePlayMode::ActivityYear ? kFestivalStartPoints : 0;
  PointView->Init(mPoint, false);
  // Changes nothing in the total, but writes the starting value to the proxy, which would
  // otherwise keep its old one until the first kill.
  UpdatePoint(0, 0);

  const auto& events = Tables().CfgActivityBase.Dic;
  // The chapter is a field of the row, so the values are searched instead of the keys. Without a
  // matching row the star icon is used.
  const auto event = std::ranges::find(events, chapterId, [](const auto& entry) { return entry.second.chapterId; });
  PointView->SetIconPath(event == events.end() ? "icon/star" : event->second.pointIcon);
}

void BattleModeView::UpdatePoint(int change, int iconCount) {
  // The sum stops at the limits of `int` instead of overflowing. In the festival, an elite that
  // escapes right at the start takes 1000 to 980.
  mPoint = SaturatingAdd(mPoint, change);
  DB().PlayerBattleProxy->ActivityPoint = mPoint;
  PointView->Add(change, iconCount);
}

void BattleModeView::OnEnemyKilled(EnemyType type, float score) {
  const Stake* stake = StakeOf(type);
  if (mIsFinish || !stake) return;
  // The fraction is dropped: an elite worth 15.7 adds 15 and sends two icons. The event below
  // carries the same whole number, so its listeners agree with the total here.
  UpdatePoint(TruncToInt(score), stake->icons);
  Events().Trigger(EventName::EVENT_ACTIVITY_ADD_GAME_SCORE, TruncToInt(score));
}

void BattleModeView::OnEnemyRunAway(Ref<Node>, int, EnemyType type) {
  if (const Stake* stake = StakeOf(type); stake && !mIsFinish) UpdatePoint(-stake->penalty, 0);
}

void BattleModeView::OnGamePlayCountDownStart(std::optional<int> seconds) {
  // A start without a time leaves the text as it was.
  if (seconds) UpdateCountdownTime(*seconds);
}

void BattleModeView::OnGamePlayCountDownTime(int seconds) {
  UpdateCountdownTime(seconds);
  // At 4 only the small clock changes; from 3 down, each call also plays the sound and the big
  // number.
  if (seconds > kBigCountFrom) return;
  SoundManager::Instance().Play(SoundName::ActivityCountdown);
  ShowCountdown321(seconds);
}

void BattleModeView::OnGamePlayCountDownFinish() {
  // A second finish does nothing, so the run is ended from here only once. From now on kills and
  // escapes no longer change the points.
  if (std::exchange(mIsFinish, true)) return;
  ShowCountdown321(0);
  Events().Trigger(EventName::EVENT_MISSION_SLOW);
  // Counted in real time, because the event above slows the battle.
  After(RealSeconds(kFinishTime), [] {
    // A revive offered meanwhile must not end the run a second time.
    GetWindow<BattleReviveWin>()->Withdraw();
    DB().PlayerBattleProxy->QuitBatlle(BattleQuitType::GameFinish);
  });
}

void BattleModeView::UpdateCountdownTime(int seconds) {
  // A negative time empties the text.
  CountdownTimeText->SetText(seconds < 0 ? ""
                                         : DateTimeUtil::SecondToString(seconds, DateTimeUtil::TimeLanguage::Symbol,
                                                                        DateTimeUtil::TimePrecision::Second));
}

void BattleModeView::ShowCountdown321(int seconds) {
  Replay(Countdown321Root);
  Countdown321Text->SetText(std::to_string(seconds));
  Countdown321Text.SetActive(seconds > 0);
  CountdownFinishText.SetActive(seconds <= 0);
  Countdown321Root->Play(seconds > 0 ? "daojishi_01" : "daojishi_02");
}

void BattleModeView::OnGetSkill(int skillId) {
  // The air drop has given the skill's buff already.
  DB().PlayerBattleSkillProxy->SelectSkill(skillId, false);
  mGetSkillIds.push_back(skillId);
  // Only the skill that finds the queue empty starts the routine. Later ones are picked up by the
  // routine already running.
  if (mGetSkillIds.size() == 1) StartRoutine(PlayGetSkill());
}

Routine BattleModeView::PlayGetSkill() {
  // An entry leaves the queue after its banner time, not before, so the queue is never empty while
  // a banner is up and `OnGetSkill` starts no second routine. Three skills dropped together take
  // three turns of 2 seconds, 6 in all.
  for (; !mGetSkillIds.empty(); mGetSkillIds.pop_front()) {
    GetSkillRoot->Play(mGetSkillIds.front());
    co_await Seconds(kBannerTime);
  }
}

}  // namespace kestrow
