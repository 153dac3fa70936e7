/*
 * Books what a run earns and pays it out when the run ends, driven by battle events. A stage's
 * start rolls its bags and its gold per kill, and each kill then books gold and items into
 * `mStage`. Completing the stage moves them into `mRun`, and `QuitBatlle` adds up `mRun`, grants
 * the sum and moves the chapter progress. The order matters: `OnStageBegin` has to come before the
 * kills, and a stage has to be stored before the next one begins, because the start wipes
 * `mStage`. The flags `isStored` and `isSettled` keep a stage from being booked twice and a run
 * from being paid twice.
 */
#include "battle/progression/player_battle_proxy.h"

#include <algorithm>

#include "base/random.h"
#include "base/rounding.h"
#include "battle/progression/enemy_drop_util.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/progression/player_try_weapon_proxy.h"
#include "battle/progression/run_screens.h"
#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/log.h"
#include "core/sound/sound_manager.h"
#include "core/util/daily_count.h"
#include "data/game_db.h"
#include "data/items/player_base_proxy.h"
#include "data/logic_util.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/save/stored_text.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"
#include "data/tables/skill_rows.h"
#include "data/tables/stage_rows.h"
#include "engine/audio/audio_source.h"
#include "platform/player_vip_proxy.h"

namespace kestrow {

KESTROW_PROXY(PlayerBattleProxy);

namespace {

constexpr int kEarlierStages = 0;
constexpr int kKillsOfSkippedStage = 5;
constexpr float kLeastKillGold = 0.8f;
constexpr float kMostKillGold = 1.2f;

const ChapterStageData& StageRow(int stageId) { return Tables().CfgChapterStage.At(stageId); }

bool IsBossStage(int stageId) { return static_cast<StageType>(StageRow(stageId).stageType) == StageType::Boss; }

// The bonus is applied to the whole stage's gold before the split, and the integer division drops
// the remainder: 100 gold with an addition of 0.25 makes 125, and four enemies are worth 31 each.
// A count of 0 answers 0 instead of dividing by it.
int GetEnemyDropBaseGold(int stageId, int enemyCount) {
  if (enemyCount == 0) return 0;
  const float factor = 1 + Game::Stage()->GetEnemyDropCoinRateAddition();
  return FloorToInt(factor * static_cast<float>(StageRow(stageId).enemyDropGold)) / enemyCount;
}

// Spreads a kill's gold by a fifth either way: a base of 31 rolls between 24.8 and 37.2 and rounds
// to 25 up to 37.
int GetEnemyDropGold(int baseGold) {
  const auto base = static_cast<float>(baseGold);
  return RoundToInt(SharedRandom().Range(kLeastKillGold * base, kMostKillGold * base));
}

/// True the first time that it is asked about a chapter.
bool PlayedRecord(int chapterId) {
  constexpr std::string_view kKey = KVKey::IsFirstPlayChapter;
  std::vector<int> played = ReadStoredList<int>(kKey, DB().PlayerKVProxy->Get(kKey));
  if (std::ranges::count(played, chapterId) > 0) return false;
  // Asking is what marks the chapter as played, so a second call for the same chapter answers
  // false even if nothing was shown after the first.
  played.push_back(chapterId);
  DB().PlayerKVProxy->Set(kKey, LogicUtil::ListToString(played));
  return true;
}

// Passed to the settlement windows as their callback, and called directly when an activity is quit
// from the pause menu. It must not run earlier, since `QuitBatlle` still reads the running stage.
void TearDownBattle() {
  Game::ExitGame();
  if (const Ref<AudioListener> ear = SoundManager::Instance().UIAudioListener) ear->SetEnabled(true);
  if (RunHud* hud = Seam<RunHud>::Find()) hud->HideHud();
}

}  // namespace

EventTable PlayerBattleProxy::Handlers() {
  using namespace EventName;
  return {{EVENT_BATTLE_BEGIN, {this, &PlayerBattleProxy::OnBattleBegin}},
          {EVENT_MISSION_START, {this, &PlayerBattleProxy::OnStageBegin}},
          {EVENT_MISSION_WIN, {this, &PlayerBattleProxy::OnBattleSuccess}},
          {EVENT_MISSION_COMPLETE, {this, &PlayerBattleProxy::OnStageComplete}},
          {EVENT_WILL_GO_TO_HALL_FROM_GAME, {this, &PlayerBattleProxy::OnBackToHall}},
          {EVENT_ZERO_REFRESH, {this, &PlayerBattleProxy::CheckIsRefreshReviveNum}},
          {EVENT_GAME_BEGIN_GUIDE_START, {this, &PlayerBattleProxy::OnBeginGuideStart}},
          {EVENT_JUMP_STAGE_START, {this, &PlayerBattleProxy::OnJumpStage}},
          {EVENT_CONTINUE_GAME, {this, &PlayerBattleProxy::OnContinueGame}}};
}

// The revive count is brought up to date here because `EVENT_ZERO_REFRESH` reaches this object
// only once the handlers are registered.
void PlayerBattleProxy::Init() {
  CheckIsRefreshReviveNum();
  Events().Register(Handlers());
}

void PlayerBattleProxy::Uninit() { Events().Unregister(Handlers()); }

int PlayerBattleProxy::GetCurStageId() { return Game::Stage() ? Game::Stage()->CurStageId() : 0; }

int PlayerBattleProxy::GetChapterId() { return Game::Stage() ? Game::Stage()->CurChapterId() : 0; }

int PlayerBattleProxy::GetCurStep() { return Game::Stage() ? Game::Stage()->CurStep() : 0; }

bool PlayerBattleProxy::GetIsBossStage() { return IsBossStage(GetCurStageId()); }

bool PlayerBattleProxy::CheckIsFinishChapter() {
  return GetCurStageId() == Tables().CfgChapter.At(GetChapterId()).endStage;
}

// Asks for both a stage marked as a skip point and a new record, so it turns false once the
// progress has taken in this stage.
bool PlayerBattleProxy::CheckIsShowSavePointInfoView() const {
  return StageRow(GetCurStageId()).skipPoint == 1 && DB().PlayerChapterProxy->CheckStageIsNewRecord(GetCurStageId());
}

const std::vector<int>& PlayerBattleProxy::GetSkillSelectIdList() const {
  return DB().PlayerBattleSkillProxy->mSkillSelectIdList;
}

// The course of a run.

void PlayerBattleProxy::OnBattleBegin() {
  mIsInBattle = true;
  // Replacing the whole run also clears `isSettled`, without which `QuitBatlle` would return at
  // once. Anything restored before this point is lost, so `RestoreDropItemList` has to come after
  // it, and `expBefore` is filled in only after the reset.
  mRun = {};
  mStage = {};
  mRun.expBefore = DB().PlayerBaseProxy->Exp();
  DB().PlayerBattleSkillProxy->InitData();
}

void PlayerBattleProxy::OnBeginGuideStart() {
  const int chapterId = GetChapterId();
  const int talk = Tables().CfgChapter.At(chapterId).groupId;
  // The training never reaches `PlayedRecord`, so its talk opens each time. Other chapters are
  // recorded before `talk` is looked at, which marks a chapter without a talk as played too. When
  // no talk opens, the finish event is raised right here so that the start does not wait for one.
  if ((chapterId == AppConst::TrainChapterId || PlayedRecord(chapterId)) && talk != 0) {
    Seam<RunWindows>::Get().ShowOpeningTalk(talk);
  } else {
    Events().Trigger(EventName::EVENT_GAME_BEGIN_GUIDE_FINISH);
  }
}

// Pays for the steps that the player skips, as if they had been fought: a start at step 5 books
// steps 1 to 4 and leaves step 5 to `OnStageBegin`. A skipped boss stage counts as one kill that
// takes all of the stage's gold, other stages as five kills with a fifth each.
void PlayerBattleProxy::OnJumpStage() {
  Log::Debug("EVENT_JUMP_STAGE_START   OnJumpStage!");
  for (int step = 1; step < GetCurStep(); ++step) {
    const int stageId = MakeStageId(GetChapterId(), step);
    const bool isBoss = IsBossStage(stageId);
    const int kills = isBoss ? 1 : kKillsOfSkippedStage;
    Earnings& earned = mRun.stages[stageId] = {0, 0, StageRow(stageId).playerExp};
    for (int kill = 0; kill < kills; ++kill) earned.gold += GetEnemyDropGold(GetEnemyDropBaseGold(stageId, kills));
    // The blood addition is 0 because `Collect` throws blood packs away in any case.
    Collect(isBoss ? EnemyDropUtil::DropBossItem(stageId, 0)
                   : EnemyDropUtil::OpenBattleBags(EnemyDropUtil::DropEnemyItemIds(stageId, kills, 0), stageId));
  }
  // The total also holds what a resumed run brought along, so the HUD shows the run's whole
  // earnings and not just the skipped part.
  const Earnings total = TotalEarnings();
  if (RunHud* hud = Seam<RunHud>::Find())
    hud->ReInitBattleGoldViewAndDiamond(total.gold.ToInt(), total.diamonds.ToInt());
  Seam<RunWindows>::Get().ShowJumpStageReward();
}

void PlayerBattleProxy::OnStageBegin() {
  const int stageId = GetCurStageId();
  const int enemies = Game::Stage()->MaxEnemyCount;
  if (enemies == 0) Log::Error("Game.Game.Level.GamePlay.MaxEnemyCount  is 0");
  // Whatever the previous stage had not stored is gone after this. The reset also clears
  // `isStored` and `isLeaving`, which lets the new stage be stored in its turn.
  mStage = {};
  // Exp belongs to the stage and not to its kills, so it is booked whole at the start.
  mStage.earned.exp = StageRow(stageId).playerExp;
  mStage.goldPerKill = GetEnemyDropBaseGold(stageId, enemies);
  // The boss is among the counted enemies but drops its own items, so a boss stage with 5 enemies
  // shares its bags among 4. With no enemies the number is 0 or less, and `DropEnemyItem` then
  // skips the division by it.
  mStage.sharers = IsBossStage(stageId) ? enemies - 1 : enemies;
  mStage.bags =
      EnemyDropUtil::DropEnemyItemIds(stageId, mStage.sharers, Game::Stage()->GetEnemyDropCurePropRateAddition());
}

std::vector<BaseItem> PlayerBattleProxy::DropEnemyItem(int stageId, EnemyType enemyType) {
  // A boss takes no share, but its kill uses one up.
  const int kill = mStage.kills++;
  std::vector<BaseItem> items;
  if (enemyType == EnemyType::Boss) {
    items = EnemyDropUtil::DropBossItem(stageId, Game::Stage()->GetEnemyDropCurePropRateAddition());
  } else if (kill < mStage.sharers) {
    // Multiplying before dividing spreads the remainder and makes the last cut fall exactly on the
    // end. With 7 bags and 3 sharers the cuts lie at 0, 2, 4 and 7, so the kills get 2, 2 and 3
    // bags. The check on `kill` guarantees that `sharers` is above 0 here.
    const auto shareOf = [this](int number) {
      return mStage.bags.begin() + std::ssize(mStage.bags) * number / mStage.sharers;
    };
    items = EnemyDropUtil::OpenBattleBags({shareOf(kill), shareOf(kill + 1)}, stageId);
  }
  // Gold is paid for the boss and for kills beyond the sharers as well; only the bags run out.
  mStage.earned.gold += GetEnemyDropGold(mStage.goldPerKill);
  mStage.items.insert(mStage.items.end(), items.begin(), items.end());
  return items;
}

void PlayerBattleProxy::OnBattleSuccess() {
  // After the chapter's last stage there is no fight left to choose a skill for, so the run
  // continues at once.
  if (CheckIsFinishChapter()) return Events().Trigger(EventName::EVENT_CONTINUE_GAME);
  DB().PlayerBattleSkillProxy->OnPopSelectSkillView();
}

void PlayerBattleProxy::OnStageComplete() {
  // A settled run has already been paid, so nothing more is booked into it.
  if (mRun.isSettled) return;
  if (CheckIsFinishChapter()) {
    // Set before the event so that its listeners already see a finished chapter. If one of them
    // quits the run from inside the event, `QuitBatlle` stores the stage itself, and the call
    // below then does nothing.
    mRun.isFinishChapter = true;
    Events().Trigger(EventName::EVENT_CHAPTER_COMPLETE);
  }
  StoreTempDataToDic();
}

void PlayerBattleProxy::OnBackToHall() {
  mIsInBattle = false;
  if (RunHud* hud = Seam<RunHud>::Find()) hud->SetCanPauseFalse();
}

// The rewards.

void PlayerBattleProxy::StoreTempDataToDic() {
  // Both the stage's completion and `QuitBatlle` come through here; the exchange lets only the
  // first one book, as a second `Collect` would double the items.
  if (std::exchange(mStage.isStored, true)) return;
  mRun.stages[GetCurStageId()] = mStage.earned;
  Collect(mStage.items);
}

void PlayerBattleProxy::Collect(const std::vector<BaseItem>& items) {
  std::ranges::copy_if(items, std::back_inserter(mRun.items),
                       [](const BaseItem& item) { return LogicUtil::GetTypeById(item.id) != ItemType::BloodPacket; });
  // Merging the whole list again adds new pieces to those of earlier stages, which keeps one entry
  // for each id.
  mRun.items = LogicUtil::CombineBaseItems(mRun.items);
}

PlayerBattleProxy::Earnings PlayerBattleProxy::TotalEarnings() const {
  Earnings total;
  for (const auto& [stageId, earned] : mRun.stages) {
    // Exp is a plain int, so it is added with saturation, while gold and diamonds are `Decimal`.
    total = {total.gold + earned.gold, total.diamonds + earned.diamonds, SaturatingAdd(total.exp, earned.exp)};
  }
  return total;
}

std::vector<BaseItem> PlayerBattleProxy::Rewards(bool isHaveExp) const {
  const Earnings total = TotalEarnings();
  std::vector<BaseItem> rewards = {{AppConst::GoldId, total.gold}, {AppConst::DiamondId, total.diamonds}};
  rewards.insert(rewards.end(), mRun.items.begin(), mRun.items.end());
  if (isHaveExp) rewards.push_back({AppConst::ExpId, total.exp});
  // Erased last, so that a run without diamonds, for example, neither shows nor grants an entry of
  // 0.
  std::erase_if(rewards, [](const BaseItem& reward) { return reward.value <= 0; });
  return rewards;
}

std::vector<BaseItem> PlayerBattleProxy::GetDropItemList(bool isHaveExp) const {
  return LogicUtil::GetSortList(Rewards(isHaveExp));
}

// Expects a merged list, as `GetDropItemList` gives it. The three currencies are assigned and not
// added, so a repeated one would replace the first. They lie under a key of their own, where the
// booking of later stages leaves them alone. An item id that the run already holds is logged and
// dropped.
void PlayerBattleProxy::RestoreDropItemList(const std::vector<BaseItem>& list) {
  Earnings& earlier = mRun.stages[kEarlierStages];
  for (const BaseItem& item : list) {
    switch (LogicUtil::GetTypeById(item.id)) {
      case ItemType::Gold: earlier.gold = item.value; break;
      case ItemType::Diamond: earlier.diamonds = item.value; break;
      case ItemType::Exp: earlier.exp = item.value.ToInt(); break;
      default:
        if (std::ranges::count(mRun.items, item.id, &BaseItem::id) == 0) {
          mRun.items.push_back(item);
        } else {
          Log::Error("RestoreDropItemList list data error!");
        }
    }
  }
}

// The table holds running totals, so a level spans the difference between two rows. If level 1
// ends at 100 and level 2 at 250, then 175 exp at level 2 gives 75 / 150 = 0.5. A level without a
// span shows a full bar instead of dividing by 0. The result is not clamped.
float PlayerBattleProxy::GetBattleExpSliderValue(int level, float exp) {
  const auto endOf = [](int n) { return n < 1 ? 0.f : static_cast<float>(Tables().CfgBattleExp.At(n).battleExp); };
  const float span = endOf(level) - endOf(level - 1);
  return span > 0 ? (exp - endOf(level - 1)) / span : 1;
}

// Works like the battle slider, but stays in `Decimal` until the ratio is formed, so that large
// totals do not lose their difference to float rounding.
float PlayerBattleProxy::GetPlayerExpSliderValue(int level, const Decimal& exp) {
  const auto endOf = [](int n) { return n < 1 ? Decimal(0) : Tables().CfgPlayerLevel.At(n).nextLevelExp; };
  const Decimal span = endOf(level) - endOf(level - 1);
  return span > 0 ? ((exp - endOf(level - 1)) / span).ToFloat() : 1;
}

// Revives.

void PlayerBattleProxy::CheckIsRefreshReviveNum() {
  DailyCount(DayRule::ClockMidnight, PlayerRecord().ReviveRefreshTime, PlayerRecord().DailyReviveNum).Refresh();
}

bool PlayerBattleProxy::CanReviveByGameType() {
  // Comes first so that the limit below is held against a current count.
  CheckIsRefreshReviveNum();
  const int perRun = AppConst::ReviveEachBattleNum + DB().PlayerVipProxy->GetVipReviveTimes();
  // The daily limit binds free and paid revives alike. If a run allows 1 revive and VIP adds 1,
  // the third one needs a free revive, and none is possible once the daily limit is reached.
  return PlayerRecord().DailyReviveNum < AppConst::ReviveStageNum &&
         (mRun.paidRevives < perRun || mRun.freeRevives > 0);
}

// Checks no limit itself; callers ask `CanReviveByGameType` first.
void PlayerBattleProxy::CostReviveNum() {
  mRun.freeRevives > 0 ? --mRun.freeRevives : ++mRun.paidRevives;
  ++PlayerRecord().DailyReviveNum;
}

// The end of a run.

void PlayerBattleProxy::QuitBatlle(BattleQuitType quitType) {
  // Without a stage the exchange is not reached, so such a call does not use up the run's one
  // settlement.
  if (!Game::Stage() || std::exchange(mRun.isSettled, true)) return;
  StatisticsTools::TriggerEndBattle(GetChapterId(), GetCurStep(), mRun.isFinishChapter, false);
  // Has to come before `SetBestStageId`, which moves the very progress that `isNewRecord` and
  // `curChapterIsFinishBefore` are measured against.
  SetBattleResultInfo();
  // An activity's run ends inside this branch: it grants none of the booked rewards and leaves the
  // chapter progress as it was.
  if (GamePlayModeUtil::IsActivity(LastBattleResultInfo.GamePlayMode)) {
    // Quitting from the pause menu forfeits the points.
    if (quitType != BattleQuitType::PauseQuit) {
      return Seam<RunWindows>::Get().ShowActivitySettlement(ActivityPoint, TearDownBattle);
    }
    TearDownBattle();
    return Game::GotoHall();
  }
  // Brings in a stage that was broken off, with its gold and items so far and all of its exp. It
  // must precede `Rewards`, which reads only `mRun`.
  StoreTempDataToDic();
  for (const BaseItem& reward : Rewards(true)) {
    LogicUtil::AddItem(reward.id, reward.value, StatisticsTools::ResouceChangeReason::Battle);
  }
  SetBestStageId();
  DB().PlayerTryWeaponProxy->ResetUseTryWeaponState();
  Seam<RunWindows>::Get().ShowSettlement(TearDownBattle);
}

void PlayerBattleProxy::SetBattleResultInfo() {
  const PlayerChapterProxy& progress = *DB().PlayerChapterProxy;
  LastBattleResultInfo = {.CurStageId = GetCurStageId(),
                          .CurChapterId = GetChapterId(),
                          .CurStep = GetCurStep(),
                          .isNewRecord = progress.CheckStageIsNewRecord(GetCurStageId()),
                          .curChapterIsFinishBefore = progress.IsChapterComplete(GetChapterId()),
                          .isFinishChapter = mRun.isFinishChapter,
                          .GamePlayMode = Game::Stage()->PlayMode()};
}

void PlayerBattleProxy::SetBestStageId() {
  PlayerChapterProxy& progress = *DB().PlayerChapterProxy;
  const int stageId = GetCurStageId();
  const int chapterId = GetChapterId();
  if (!mRun.isFinishChapter) {
    // The training's ids lie above the main line's, and would unlock all of it.
    const bool isRecord = progress.CheckStageIsNewRecord(stageId) && !LogicUtil::IsSpecialChapter(chapterId);
    if (isRecord) progress.ChangeStageId(stageId);
    return DB().PlayerTryWeaponProxy->SetLastFailChapter(chapterId);
  }
  // Replaying a chapter that lies behind the progress changes nothing; standing exactly on its
  // last stage still counts.
  if (stageId < progress.EasyStageId()) return;

  if (const int nextId = Tables().CfgChapter.At(chapterId).unlockNextChapter; nextId > 0) {
    const ChapterData& next = Tables().CfgChapter.At(nextId);
    // Only the training, whose stage ids lie above the main line's, opens a chapter that may lie behind the player:
    // he keeps his place, and the training counts as done.
    if (next.startStage < progress.EasyStageId()) return progress.SetTrainStageComplete();
    progress.UnlockChapter(nextId);
    // `UnlockChapter` has already moved the progress, but it raises only the unlock event; this
    // call raises `EVENT_STAGE_CHANGE`.
    progress.ChangeStageId(next.startStage);
    mNewUnlockChapter = nextId;
    // The statistics get the Chinese name whatever language the game is shown in.
    StatisticsTools::TriggerUnlock(nextId,
                                   LanguageUtil::GetLanguage(next.nameKey, LanguageUtil::LanguageType::Chinese));
  } else {
    // With no chapter to open, the progress stays on this last stage, which is where
    // `IsEasyPassAllChapter` looks for it.
    progress.ChangeStageId(stageId);
  }
  // After an unlock the progress already stands in the next chapter, so this holds only for the
  // end of the main line's last chapter.
  if (chapterId == progress.EasyChapter() && chapterId == progress.EasyMaxChapter()) progress.SetPassAllEasyChapter();
}

}  // namespace kestrow
