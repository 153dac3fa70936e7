/*
 * Counts what an idle player has earned and builds the lists that the claiming windows pay. Gold
 * and exp are worked out afresh from the clock at each read, while materials and equipment are
 * gathered by two timers into pending lists that Serialize stores. Init reads those lists back and
 * adds the absence before the timers start. The two Combine methods join both kinds of income
 * through Finish, and PickAllReward settles a claim by restarting the time and taking the granted
 * equipment off the pending list. Drops are rolled on a random stream kept apart from the shared
 * one.
 */
#include "battle/idle/income/player_fang_zhi_proxy.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>

#include "base/random.h"
#include "base/seam.h"
#include "base/text/format.h"
#include "battle/idle/income/fang_zhi_list.h"
#include "battle/idle/income/income_shared.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "battle/progression/enemy_drop_util.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/util/daily_count.h"
#include "core/util/date_time_util.h"
#include "data/collection/player_tu_jian_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/item_rules.h"
#include "data/items/item_type.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/save/stored_text.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"
#include "data/talents/player_talent_proxy.h"
#include "engine/scene/engine.h"

namespace kestrow {

using namespace idle_income;

namespace {

constexpr float kMaterialTick = 60;
constexpr double kVideoSettle = 0.5;
constexpr double kOfflineGateTime = 3600;
// Seconds in the background; after 300 or fewer, AppleTouch does not offer the offline window.
constexpr double kResumeGateTime = 300;
constexpr uint32_t kOfflineLevel = 5;

/// A stretch of idle time and what each of its seconds pays.
struct Span {
  double seconds;
  float bonus;
};

/// The stretches in the order they passed; of more than the eight hours, the later seconds are cut first.
double PayWithin(std::initializer_list<Span> spans, float rate) {
  double total = 0;
  for (const Span& span : spans) total += std::max(span.seconds, 0.0);
  // With the cap at 28,800 seconds, stretches of 20,000 and 10,000 leave an excess of 1,200, so
  // the second one pays for 8,800.
  double excess = std::max(total - AppConst::FangZhiGoldMaxTime, 0.0);
  std::vector<Span> paid(spans);
  for (auto span = paid.rbegin(); span != paid.rend(); ++span) {
    // A negative stretch is cleared before the cut: with -5 seconds the minimum below would be -5,
    // and subtracting it would raise the excess for the earlier stretches.
    span->seconds = std::max(span->seconds, 0.0);
    const double cut = std::min(excess, span->seconds);
    span->seconds -= cut;
    excess -= cut;
  }
  double amount = 0;
  for (const Span& span : paid) amount += span.seconds * span.bonus * rate;
  return amount;
}

/// The moments that the offline income is counted between: now, when the game last stood still, the last claim, and
/// the end of the automatic mode.
struct OfflineClock {
  double now;
  double saved;
  double lastPick;
  double autoEnd;
};

OfflineClock ReadOfflineClock() {
  return {Now(), Store().GetDouble(KVKey::GetOfflineTime), PlayerRecord().PrevPickFangZhiReward,
          PlayerRecord().AutoSkillEndTime};
}

/// With the automatic mode over before the game stood still: the seconds since the last claim, or since the game
/// stood still if the claim is under an hour old, and never more than the eight hours.
double OfflineSecondsWithoutAuto(const OfflineClock& clock) {
  double idle = clock.now - clock.lastPick;
  // A claim 3,000 seconds ago with a save 600 seconds ago counts 600 seconds; a claim 4,000
  // seconds ago counts all 4,000.
  if (idle <= 3600) idle = clock.now - clock.saved;
  return std::min(idle, AppConst::FangZhiGoldMaxTime);
}

}  // namespace

KESTROW_PROXY(PlayerFangZhiProxy);

// Init and Uninit both build their table here, so a handler added to it is registered and removed
// alike.
EventTable PlayerFangZhiProxy::Handlers() {
  return {{EventName::VIDEO_BEGIN, {this, &PlayerFangZhiProxy::IsVideo}},
          {EventName::VIDEO_FINISH, {this, &PlayerFangZhiProxy::IsVShow}},
          {EventName::EVENT_GAME_HALL_READY, {this, &PlayerFangZhiProxy::mIsEnterHall}},
          {EventName::EVENT_ZERO_REFRESH, {this, &PlayerFangZhiProxy::OnZeroRefresh}},
          {EventName::EVENT_APPLICATION_RESUME, {this, &PlayerFangZhiProxy::AppleTouch}}};
}

void PlayerFangZhiProxy::Init() {
  // The seed mixes the bits of the clock with the player's id. It has to be set before IsInit,
  // which already rolls the quick rewards from this stream.
  mDraws.Seed(std::bit_cast<uint64_t>(Now()) ^ static_cast<uint64_t>(PlayerRecord().Uid));
  IsInit();
  Events().Register(Handlers());
}

void PlayerFangZhiProxy::Uninit() {
  // Both callbacks hold this object, so the timers must not outlive its use.
  mMaterialTimer.Cancel();
  mEquipTimer.Cancel();
  Events().Unregister(Handlers());
}

// The order matters: Deserialize fills the pending materials before GetOfflineRecieve adds to
// them, GetServerTime sets the offlineTime that it reads, and QuicklyRecieve builds the list that
// Qrecieve stores. The timers start last, when the lists they change are loaded.
void PlayerFangZhiProxy::IsInit() {
  Deserialize();
  GetQuicklyTime();
  GetServerTime();
  GetIsFirstGet();
  GetOfflineRecieve();
  EquipRewardRecode();
  QuicklyRecieve();
  GetLevel();
  Qrecieve();
  // A record without a claim holds 0, which would count as a full eight hours of idle time; the
  // count starts now instead.
  if (PlayerRecord().PrevPickFangZhiReward == 0) PlayerRecord().PrevPickFangZhiReward = Now();
  GetArriveMaxTime();
}

/// Only the quick rewards' day begins anew: what is pending, the absence and the timers go on.
void PlayerFangZhiProxy::OnZeroRefresh() {
  GetQuicklyTime();
  QuicklyRecieve();
  GetLevel();
  Qrecieve();
}

void PlayerFangZhiProxy::Deserialize() {
  mSaoDangRewards = ReadRewards("SaoDangRewards", PlayerRecord().SaoDangRewards.value_or(""));
}

void PlayerFangZhiProxy::EquipRewardRecode() {
  mEquipRewards = ReadRewards(KVKey::FangZhiEquipRewards, Store().Get(KVKey::FangZhiEquipRewards));
}

void PlayerFangZhiProxy::Serialize() {
  PlayerRecord().SaoDangRewards = WriteRewards(mSaoDangRewards);
  const double now = Now();
  // The stored moment moves forward only. If the clock was turned back, the later moment stays, so
  // the time between the two is not counted as absence again.
  if (now >= Store().GetDouble(KVKey::GetOfflineTime)) Store().Set(KVKey::GetOfflineTime, FormatRoundTrip(now));
  // IsVShow raises this after a video and OffLineShow refuses while it is up, so the refusal lasts
  // until the next save.
  IsStay = false;
  Store().Set(KVKey::FangZhiEquipRewards, WriteRewards(mEquipRewards));
}

void PlayerFangZhiProxy::GetServerTime() {
  const double now = Now();
  // With no stored moment there is no absence to count: the present is noted and offlineTime keeps
  // its 0.
  if (Store().Get(KVKey::GetOfflineTime).empty()) {
    Store().Set(KVKey::GetOfflineTime, FormatRoundTrip(now));
    return;
  }
  const double saved = Store().GetDouble(KVKey::GetOfflineTime);
  const double lastPick = PlayerRecord().PrevPickFangZhiReward;
  offlineTime = now - saved;
  // Once the last claim is over eight hours old, the absence gets only what the time before the
  // save left of the cap. With the claim 30,000 seconds ago and the save 10,000 seconds ago,
  // 20,000 were used before the save and 8,800 remain.
  if (now - lastPick > AppConst::FangZhiGoldMaxTime) offlineTime = AppConst::FangZhiGoldMaxTime - (saved - lastPick);
  // The result falls below 0 when the eight hours were already full at the save, or when the clock
  // stands before it.
  offlineTime = std::max(offlineTime, 0.0);
}

void PlayerFangZhiProxy::GetOfflineRecieve() {
  if (offlineTime <= 0) return;
  // Only the absence is added, on top of the materials read from the record. The first tick of
  // saoDang then replaces these amounts with totals for the whole idle time.
  for (const BaseItem& item : DropQuicklyBags(offlineTime)) AddTo(mSaoDangRewards, item);
}

void PlayerFangZhiProxy::GetArriveMaxTime() {
  // Cancelling first keeps a single pair of timers running however often this is called; a second
  // equipment timer would double the drops.
  mMaterialTimer.Cancel();
  mEquipTimer.Cancel();
  mMaterialTimer = TimerManager::Instance().Register(kMaterialTick, {this, &PlayerFangZhiProxy::saoDang},
                                                     {.isLooped = true, .owner = this});
  mEquipTimer = TimerManager::Instance().Register(kMaterialTick, {this, &PlayerFangZhiProxy::OnlineEquip},
                                                  {.isLooped = true, .owner = this});
}

const FangZhiStageData& PlayerFangZhiProxy::StageRow() const {
  return Tables().CfgFangZhiStage.At(Mini().GetCurrentFangZhiIndex());
}

double PlayerFangZhiProxy::GetFangZhiTime() const {
  const double now = Now();
  // A player who has never claimed is counted from the touch moment with an hour on top: 120
  // seconds after the touch and with no absence, that makes 3,720 seconds.
  const double idle = IsFirst ? now + 3600 - GetTouchTime + offlineTime : now - PlayerRecord().PrevPickFangZhiReward;
  return std::min(idle, AppConst::FangZhiGoldMaxTime);
}

BaseItem PlayerFangZhiProxy::GetGoldReward() const {
  const double idle = GetFangZhiTime();
  if (idle <= 0) return {AppConst::GoldId, 0};
  return {AppConst::GoldId, IdleGold(idle, StageRow().dropGold, PerksAddition(), HandleBookAddition(),
                                     Mini().GetTimeNowSkillAddition()[0])};
}

Decimal PlayerFangZhiProxy::IdleGold(double idle, float dropGold, float talent, float collection, float skill) {
  const float bonus = talent + collection + 1 + skill;
  // For 90.7 seconds at 1.5 gold with a talent bonus of 0.25 and no other, 90 * 1.5 * 1.25 gives
  // 168.75, which becomes 169.
  return Whole(std::trunc(idle) * dropGold * bonus);
}

BaseItem PlayerFangZhiProxy::GetExpReward() const {
  const double idle = GetFangZhiTime();
  if (idle <= 0) return {AppConst::ExpId, 0};
  const float bonus = Mini().GetTimeNowSkillAddition()[1] + 1;
  // Unlike gold, exp counts fractions of a second and takes no talent or collection bonus: 10.5
  // seconds at 1 exp without a bonus give 11.
  return {AppConst::ExpId, Whole(idle * bonus * StageRow().dropExp)};
}

BaseItem PlayerFangZhiProxy::GetOfflineGold() const {
  if (GetFangZhiTime() <= 0) return {AppConst::GoldId, 0};
  const OfflineClock clock = ReadOfflineClock();
  const auto [now, saved, lastPick, autoEnd] = clock;
  const double second = std::nearbyint(now);
  const float automatic = Mini().GetAutoSkillAddition()[0];
  const float running = Mini().GetTimeNowSkillAddition()[0];
  const float firstCase = automatic + 1 + running;
  const float rate = StageRow().dropGold;
  double amount = 0;
  // The case depends on where autoEnd falls: up to the save, at or past the present, or between
  // them. In the last case the time is cut in three: with the claim at 0, the save at 1,000,
  // autoEnd at 4,000 and now at 10,000, the stretches are 1,000, 3,000 and 6,000 seconds.
  if (autoEnd <= saved) {
    amount = OfflineSecondsWithoutAuto(clock) * firstCase * rate;
  } else if (autoEnd >= second) {
    amount = PayWithin({{saved - lastPick, firstCase}, {now - saved, automatic + 1}}, rate);
  } else {
    const float plain = PerksAddition() + HandleBookAddition() + 1 + running;
    amount = PayWithin({{saved - lastPick, firstCase}, {autoEnd - saved, firstCase}, {second - autoEnd, plain}}, rate);
  }
  return {AppConst::GoldId, Whole(amount)};
}

BaseItem PlayerFangZhiProxy::GetOfflineExp() const {
  if (GetFangZhiTime() <= 0) return {AppConst::ExpId, 0};
  const OfflineClock clock = ReadOfflineClock();
  const auto [now, saved, lastPick, autoEnd] = clock;
  const float automatic = Mini().GetAutoSkillAddition()[1] + 1;
  const float rate = StageRow().dropExp;
  double amount = 0;
  // The cases follow GetOfflineGold, with the same cap in each, but talents, collection and the
  // running skill bonus do not enter the exp.
  if (autoEnd <= saved) {
    amount = OfflineSecondsWithoutAuto(clock) * rate;
  } else if (autoEnd >= now) {
    amount = PayWithin({{saved - lastPick, 1}, {now - saved, automatic}}, rate);
  } else {
    const double second = std::nearbyint(now);
    amount = PayWithin({{saved - lastPick, 1}, {autoEnd - saved, automatic}, {second - autoEnd, automatic}}, rate);
  }
  return {AppConst::ExpId, Whole(amount)};
}

// Amounts keep their fractions, so that sums of several stretches gather no rounding; Finish and
// QuicklyRecieve round them up at the end. Two a second for 10.25 seconds stay 20.5 here and are
// paid as 21.
std::vector<BaseItem> PlayerFangZhiProxy::DropQuicklyBags(double diff) const {
  if (diff <= 0) return {};
  const FangZhiStageData& row = StageRow();
  const Decimal seconds(diff);
  return {{row.property1, Decimal(row.count1) * seconds},
          {row.property2, Decimal(row.count2) * seconds},
          {row.property3, Decimal(row.count3) * seconds}};
}

void PlayerFangZhiProxy::saoDang() {
  for (const BaseItem& item : DropQuicklyBags(GetFangZhiTime())) {
    const auto same = std::ranges::find(mSaoDangRewards, item.id, &BaseItem::id);
    if (same == mSaoDangRewards.end()) {
      mSaoDangRewards.push_back(item);
    } else {
      // The amount covers the whole idle time, so it replaces the pending one. At 2 a second the
      // ticks write 120 and then 240; adding them would give 360.
      same->value = item.value;
    }
  }
}

void PlayerFangZhiProxy::OnlineEquip() { GetEquipProduce(1, true); }

std::vector<BaseItem> PlayerFangZhiProxy::GetTotalEquips(int times, bool isOnline) {
  // This call also refreshes ChpaterStage, so each roll of equipment updates the remembered
  // chapter and step.
  const int stage = GetMiniGameStage(1);
  // The shared stream gets its own state back when this guard ends at the return, so the roll has
  // to happen inside this scope.
  const OwnDraws draws(mDraws);
  return EnemyDropUtil::DropFangZhiItems(stage, times, isOnline);
}

void PlayerFangZhiProxy::GetEquipProduce(int times, bool isOnline) {
  for (const BaseItem& item : GetTotalEquips(times, isOnline)) {
    // Other kinds of drop are discarded here; the pending list must hold equipment alone, because
    // Finish appends it as such.
    if (LogicUtil::GetTypeById(item.id) == ItemType::Equip) AddTo(mEquipRewards, item);
  }
}

std::vector<BaseItem> PlayerFangZhiProxy::Finish(std::vector<BaseItem> list, const BaseItem& onlineGold,
                                                 const BaseItem& onlineExp) {
  // Each material is copied, so building a list to show leaves the pending amounts as they were.
  for (BaseItem material : mSaoDangRewards) {
    if (material.id == AppConst::GoldId) material.value += onlineGold.value;
    if (material.id == AppConst::ExpId) material.value += onlineExp.value;
    list.push_back(material);
  }
  for (BaseItem& item : list) item.value = item.value.Ceiling();
  list = LogicUtil::GetFangZhiList(list);
  // The pending list itself is replaced by its arranged form, which is why even a mere reading of
  // the income cannot be const.
  mEquipRewards = LogicUtil::GetFangZhiList(mEquipRewards);
  list.insert(list.end(), mEquipRewards.begin(), mEquipRewards.end());
  return list;
}

std::vector<BaseItem> PlayerFangZhiProxy::CombineGoldAndEnergyReward() {
  const BaseItem gold = GetGoldReward();
  const BaseItem exp = GetExpReward();
  std::vector<BaseItem> list;
  // Amounts of 0 are left out, so that an empty list means there is nothing to claim; mAllGet
  // relies on that.
  if (gold.value > 0) list.push_back(gold);
  if (exp.value > 0) list.push_back(exp);
  return Finish(std::move(list), gold, exp);
}

std::vector<BaseItem> PlayerFangZhiProxy::CombineOfflineReward(bool isRoll) {
  const BaseItem gold = GetGoldReward();
  const BaseItem exp = GetExpReward();
  const BaseItem offlineGold = GetOfflineGold();
  const BaseItem offlineExp = GetOfflineExp();
  if (isRoll) {
    const double idle = GetFangZhiTime();
    const int64_t minutes = idle > 0 ? static_cast<int64_t>(idle) / 60 : 0;
    // Only minutes beyond the mark are rolled: a first showing after 130 minutes rolls 130 times,
    // another at 135 rolls 5. The rolls must come before Finish, which puts the pending equipment
    // into the list.
    if (minutes > mOfflineRolledMinutes) GetEquipProduce(static_cast<int>(minutes - mOfflineRolledMinutes), false);
    mOfflineRolledMinutes = std::max(mOfflineRolledMinutes, minutes);
  }
  std::vector<BaseItem> list;
  if (offlineGold.value > 0) list.push_back(offlineGold);
  if (offlineExp.value > 0) list.push_back(offlineExp);
  return Finish(std::move(list), gold, exp);
}

bool PlayerFangZhiProxy::OffLineShow() {
  const bool hasList = !CombineOfflineReward().empty();
  const PlayerBattleProxy& battle = *DB().PlayerBattleProxy;
  // The idle time must exceed the hour: exactly 3,600 seconds do not open the window.
  return DB().PlayerBaseProxy->Level() >= kOfflineLevel && !IsVideoShow && GetFangZhiTime() > kOfflineGateTime &&
         hasList && !battle.IsInBattle() && !battle.IsCheckContinueGame && !DB().PlayerGuideProxy->IsInGuide() &&
         IsEnterHall && !IsStay;
}

void PlayerFangZhiProxy::OutGameReward() {
  // The guide is asked first because OffLineShow builds the complete reward list before it tests
  // anything.
  if (DB().PlayerGuideProxy->IsInGuide() || !OffLineShow()) return;
  if (OfflineIncomeDisplay* display = Seam<OfflineIncomeDisplay>::Find()) display->ShowOfflineIncome();
}

bool PlayerFangZhiProxy::IsHaveEquip() {
  return std::ranges::any_of(CombineGoldAndEnergyReward(),
                             [](const BaseItem& item) { return LogicUtil::GetTypeById(item.id) == ItemType::Equip; });
}

std::vector<BaseItem> PlayerFangZhiProxy::GetAllEquip() {
  std::vector<BaseItem> items;
  const std::vector<int> bags = EnemyDropUtil::GetFangZhiCanDropBagIds(GetMiniGameStage(1));
  for (const int id : EnemyDropUtil::GetDropBagItems(bags)) items.push_back({id, 1});
  return items;
}

int PlayerFangZhiProxy::GetMiniGameStage(int CheckNum) {
  const int index = Mini().GetCurrentFangZhiIndex();
  const std::optional<MiniStageItem> item = Mini().GetStageItemByIndex(index);
  if (item) {
    // Chapter goes into the id and step into the value. They belong to the current index, before
    // the step back below; if no item is found for it, the earlier pair stays.
    ChpaterStage = {LogicUtil::GetShowChapterByChapterId(LogicUtil::GetChapterByStageId(item->StageId)),
                    LogicUtil::GetStepByStageId(item->StageId)};
  }
  const bool isLocked = item && item->Status == MiniStageStatus::CurrentLock;
  // At index 7, CheckNum 0 gives 6, while CheckNum 1 gives 7, or 6 if that stage is locked. Index
  // 1 never falls below 1.
  const int before = CheckNum == 0 || (CheckNum == 1 && isLocked) ? 1 : 0;
  return std::max(index - before, 1);
}

double PlayerFangZhiProxy::SkillTime() const { return std::max(0.0, PlayerRecord().AutoSkillEndTime - Now()); }

float PlayerFangZhiProxy::PerksAddition() const {
  return DB().PlayerTalentProxy ? DB().PlayerTalentProxy->GetAuxAttribute(E_TalentAuxiliarySkillType::GoldAddPct) : 0;
}

/// The equipment collection adds nothing to the income until it is built.
float PlayerFangZhiProxy::HandleBookAddition() const { return DB().PlayerTuJianProxy->GetCollectionAddition(); }

int PlayerFangZhiProxy::Energy() const { return PlayerRecord().FangZhiAddUpEnergy; }

// Besides answering, this sets IsFirst, which decides how GetFangZhiTime counts. The stored flag
// exists once SetIsFirstGet has run, so the answer is true until then.
bool PlayerFangZhiProxy::GetIsFirstGet() { return IsFirst = !Store().HasFlag(KVKey::IsFirstGetFangZhiRewards); }

// This settles the pending state and adds no items to the player; the caller grants the list it
// passes in.
void PlayerFangZhiProxy::PickAllReward(const std::vector<BaseItem>& granted) {
  PlayerRecord().PrevPickFangZhiReward = Now();
  mSaoDangRewards.clear();
  for (const BaseItem& item : granted) {
    const auto pending = std::ranges::find(mEquipRewards, item.id, &BaseItem::id);
    // With 3 pending and 2 granted, 1 stays for the next claim. Granted gold or materials find no
    // match among the equipment and are passed over.
    if (pending != mEquipRewards.end()) pending->value -= item.value;
  }
  std::erase_if(mEquipRewards, [](const BaseItem& item) { return item.value <= 0; });
  // The mark counts minutes since the last claim. Left at 130, it would keep the first 130 minutes
  // after this claim from being rolled.
  mOfflineRolledMinutes = 0;
  ++mClaimCount;
  // The event goes out last, so its handlers read the settled state.
  Events().Trigger(EventName::EVENT_FANGZHI_DATA_CHANGE);
}

void PlayerFangZhiProxy::SetIsFirstGet() { Store().SetFlag(KVKey::IsFirstGetFangZhiRewards); }

bool PlayerFangZhiProxy::IsTure() {
  IsFirst = false;
  return false;
}

void PlayerFangZhiProxy::TouchIsTrue() {
  GetTouchTime = Now();
  GetIsFirstGet();
}

void PlayerFangZhiProxy::IsVideo() { IsVideoShow = true; }

void PlayerFangZhiProxy::IsVShow() {
  // IsVideoShow stays up for the half second after the finish and gives way to IsStay in one
  // callback, so OffLineShow finds one of them up throughout.
  TimerManager::Instance().Register(kVideoSettle,
                                    [this] {
                                      IsVideoShow = false;
                                      IsStay = true;
                                    },
                                    {.owner = this});
}

void PlayerFangZhiProxy::mIsEnterHall() { IsEnterHall = true; }

void PlayerFangZhiProxy::AppleTouch(double secondsAway) {
  if (secondsAway > kResumeGateTime) OutGameReward();
}

}  // namespace kestrow
