/*
 * Runs a daily prize wheel of eight cells, from building it for the player's chapter to paying
 * what it lands on. DoDraw takes the price and calls back, GetRandomDrawId picks a cell and leaves
 * its prize in mPending, and GetReward grants and shows it. If a save, another draw or Uninit
 * comes in between, the prize is granted at that point and GetReward only shows it. The wheel and
 * its draw counters live in memory and reach the record through WriteState.
 */
#include "battle/idle/luck_draw/player_luck_draw_proxy.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "base/rounding.h"
#include "base/seam.h"
#include "base/text/text.h"
#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/log.h"
#include "core/util/daily_count.h"
#include "core/util/date_time_util.h"
#include "core/windows/ui_tools.h"
#include "data/chapter_progress.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/chest_opener.h"
#include "data/items/player_base_proxy.h"
#include "data/items/reward_display.h"
#include "data/logic_util.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_save_client_data_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "engine/scene/engine.h"
#include "platform/ads/player_video_proxy.h"

namespace kestrow {
namespace {

constexpr auto kReason = StatisticsTools::ResouceChangeReason::Lucky;
constexpr int kGrandOrder = 8;

const LuckyDrawData* RowOf(int id) { return Tables().CfgLuckyDraw.Find(id); }

/// Order 8 stands at position 0, order k at k.
constexpr int PositionOfOrder(int order) { return order == kGrandOrder ? 0 : order; }

int EasyChapter() { return Seam<ChapterProgress>::Get().EasyChapter(); }

/// The eight counters of the text, or none when it does not hold eight whole numbers.
std::optional<std::vector<int>> ParseCounters(std::string_view text) {
  std::vector<int> counters;
  for (const std::string& piece : Split(text, '|')) {
    const auto value = TryParse<int>(piece);
    // One unreadable piece voids the whole text, since the counters go by position and a gap would
    // shift the rest.
    if (!value) return std::nullopt;
    counters.push_back(*value);
  }
  if (counters.size() != PlayerLuckDrawProxy::MaxDrawItemNum) return std::nullopt;
  return counters;
}

}  // namespace

KESTROW_PROXY(PlayerLuckDrawProxy);

void PlayerLuckDrawProxy::Init() {
  CheckIsResetLuckDarw();
  Events().Register(EventName::EVENT_ZERO_REFRESH, {this, &PlayerLuckDrawProxy::OnZeroRefresh});
  Events().Register(EventName::EVENT_STAGE_UNLOCK, {this, &PlayerLuckDrawProxy::OnStageChange});
}

void PlayerLuckDrawProxy::Uninit() {
  // A relogin that did not save first still pays the prize into the record it leaves.
  GrantPendingSilently();
  Events().Unregister(EventName::EVENT_ZERO_REFRESH, {this, &PlayerLuckDrawProxy::OnZeroRefresh});
  Events().Unregister(EventName::EVENT_STAGE_UNLOCK, {this, &PlayerLuckDrawProxy::OnStageChange});
}

bool PlayerLuckDrawProxy::CheckIsUnlockLuckDraw() const { return EasyChapter() >= AppConst::LuckDrawUnlockChapter; }

// Upkeep

void PlayerLuckDrawProxy::CheckIsResetLuckDarw() {
  if (!CheckIsUnlockLuckDraw()) return;
  // A new day resets the draw count and the wheel. A higher chapter on the same day replaces only
  // the wheel, so draws already made still count. Otherwise the stored wheel is loaded.
  if (!IsToday(DayRule::LocalDate, PlayerRecord().LastResetLuckDrawTime)) {
    ResetLuckDarwInfo();
  } else if (PlayerRecord().LuckDrawChapter < EasyChapter()) {
    ResetLuckDarwItemList();
  } else {
    InitLuckDarwInfo();
  }
}

void PlayerLuckDrawProxy::ResetLuckDarwInfo() {
  PlayerRecord().LastResetLuckDrawTime = DateTimeUtil::GetTimeNow();
  PlayerRecord().DailyLuckDrawNum = 0;
  ResetLuckDarwItemList();
}

void PlayerLuckDrawProxy::ResetLuckDarwItemList() {
  PlayerRecord().LuckDrawChapter = EasyChapter();
  // With the stored text gone, ReadStoredWheel fails and InitLuckDarwInfo builds a new wheel. The
  // counters are left alone, so progress towards a forced cell carries over to the new day or
  // chapter.
  PlayerRecord().DailyLuckDrawItemIdList.clear();
  InitLuckDarwInfo();
}

void PlayerLuckDrawProxy::InitLuckDarwInfo() {
  mDailyLuckDrawNum = PlayerRecord().DailyLuckDrawNum;
  // The counters in memory are newer than the record's, which only a save brings up to date.
  if (mBottomList.empty()) {
    const std::string& stored = PlayerRecord().LuckDrawBottomIndexNumList;
    const auto counters = ParseCounters(stored);
    if (!counters && !stored.empty()) Log::Warning("幸运转盘保底计数无法读取，从零开始: {}", stored);
    mBottomList = counters.value_or(std::vector<int>(MaxDrawItemNum, 0));
  }
  if (!ReadStoredWheel()) CreateDarwItemList();
  WriteState();
}

bool PlayerLuckDrawProxy::ReadStoredWheel() {
  const std::string& stored = PlayerRecord().DailyLuckDrawItemIdList;
  if (stored.empty()) return false;
  std::vector<int> wheel(MaxDrawItemNum, 0);
  std::array<bool, MaxDrawItemNum> seen{};
  const std::vector<std::string> pieces = Split(stored, '|');
  // Eight pieces with distinct orders from 1 to 8 fill every position, so a wheel that passes has
  // no empty cell. A second id of the same order fails the check even if both ids exist.
  bool isWhole = pieces.size() == MaxDrawItemNum;
  for (const std::string& piece : pieces) {
    const auto id = TryParse<int>(piece);
    const LuckyDrawData* row = id ? RowOf(*id) : nullptr;
    if (!row || row->order < 1 || row->order > MaxDrawItemNum || seen[row->order - 1]) {
      isWhole = false;
      break;
    }
    seen[row->order - 1] = true;
    // The place follows the row's order and not the position in the text, so a list stored in
    // another sequence still gives the same wheel.
    wheel[PositionOfOrder(row->order)] = *id;
  }
  if (!isWhole) {
    Log::Warning("幸运转盘存档不是八个格子，重新生成: {}", stored);
    return false;
  }
  // The wheel in memory is replaced only once the whole text has passed.
  mLuckDarwItemList = std::move(wheel);
  return true;
}

void PlayerLuckDrawProxy::CreateDarwItemList() {
  std::array<std::vector<int>, MaxDrawItemNum> groups;
  for (const auto& [id, row] : Tables().CfgLuckyDraw.Dic) {
    // Only rows of exactly this chapter take part. They are grouped by order, and each group
    // supplies one cell.
    if (row.chapterID == EasyChapter() && row.order >= 1 && row.order <= MaxDrawItemNum) {
      groups[row.order - 1].push_back(id);
    }
  }
  std::vector<int> wheel(MaxDrawItemNum, 0);
  for (int order = 1; order <= MaxDrawItemNum; ++order) {
    const std::vector<int>& group = groups[order - 1];
    if (group.empty()) {
      Log::Error("幸运转盘缺少第{}格，章节 {}", order, EasyChapter());
      // One missing order leaves no wheel at all, and DoDraw then refuses before taking a price.
      // The chapter is remembered so that Serialize does not repeat the attempt at each save.
      mLuckDarwItemList.clear();
      mUnbuildableChapter = EasyChapter();
      return;
    }
    // A lone row is taken without a draw, so its weight may even be 0 and the shared random stream
    // does not move.
    wheel[PositionOfOrder(order)] = group.size() == 1 ? group.front() : GetDrawIdByWeightFromList(group);
  }
  mLuckDarwItemList = std::move(wheel);
}

void PlayerLuckDrawProxy::OnZeroRefresh() {
  // Day and count are renewed even while the wheel is still locked; only the building of cells
  // waits for the unlock.
  PlayerRecord().LastResetLuckDrawTime = DateTimeUtil::GetTimeNow();
  PlayerRecord().DailyLuckDrawNum = 0;
  if (CheckIsUnlockLuckDraw()) ResetLuckDarwItemList();
  Events().Trigger(EventName::EVENT_REFRESH_LUCKDRAW_VIEW);
}

// Reaching a new chapter can replace the wheel in the middle of a day, but the draws already used
// stay used.
void PlayerLuckDrawProxy::OnStageChange() { CheckIsResetLuckDarw(); }

void PlayerLuckDrawProxy::Serialize() {
  if (!CheckIsUnlockLuckDraw()) return;
  // A wheel that could not be built for this chapter stays absent, and saves do not try again: the error said why.
  if (mLuckDarwItemList.empty()) {
    if (mUnbuildableChapter != EasyChapter()) CheckIsResetLuckDarw();
    return;
  }
  WriteState();
}

void PlayerLuckDrawProxy::WriteState() {
  // Without a wheel nothing is written, so the counters already in the record survive a chapter
  // whose wheel cannot be built.
  if (mLuckDarwItemList.empty()) return;
  PlayerRecord().LuckDrawBottomIndexNumList = Join(mBottomList, "|");
  PlayerRecord().DailyLuckDrawItemIdList = Join(mLuckDarwItemList, "|");
}

// Counts

int PlayerLuckDrawProxy::GetLeftDrawNum() const { return AppConst::MaxDailyLuckDarwNum - mDailyLuckDrawNum; }

LuckDrawState PlayerLuckDrawProxy::GetCurLuckDrawState() const {
  if (GetLeftDrawNum() <= 0) return LuckDrawState::CanNotDraw;
  // Video draws come first, then those for diamonds. If 2 of 5 daily draws were by video, counts 0
  // and 1 would ask for a video, 2 to 4 for diamonds, and 5 would end the day.
  return mDailyLuckDrawNum < AppConst::DailyLuckDarwWatchNum ? LuckDrawState::WatchVideo : LuckDrawState::Diamond;
}

int PlayerLuckDrawProxy::GetLeftWatchVideoDrawNum() const {
  return GetCurLuckDrawState() == LuckDrawState::WatchVideo ? AppConst::DailyLuckDarwWatchNum - mDailyLuckDrawNum : 0;
}

bool PlayerLuckDrawProxy::CheckCurCanDraw() const {
  switch (GetCurLuckDrawState()) {
    case LuckDrawState::WatchVideo: return true;
    case LuckDrawState::Diamond: return DB().PlayerBaseProxy->CanCostDiamond(DrawOnceCostDiamondNum);
    default: return false;
  }
}

int PlayerLuckDrawProxy::GetLeftDrawNumToGetGoldReward() const {
  // Before the counters are loaded, the full distance is shown.
  return DrawBottomNum - (mBottomList.empty() ? 0 : mBottomList[BottomIndex]);
}

bool PlayerLuckDrawProxy::CanFangZhiShow() const {
  PlayerFangZhiProxy* idle = DB().PlayerFangZhiProxy.Get();
  // True only when the day's draws are used up while the idle income still has something to take.
  return idle && !idle->mAllGet() && GetLeftDrawNum() <= 0;
}

// Paying

bool PlayerLuckDrawProxy::IsChipGuide() const {
  const PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
  return guide.CurGuideTypeNew() == GuideType::Chip && !guide.IsFinish();
}

// The wheel comes first, then the guide, the daily limit and the price. Each refusal answers
// through errorCb before anything is charged, and cb runs only after the draw is paid for or found
// to be free.
void PlayerLuckDrawProxy::DoDraw(Action cb, Action errorCb, Action onRelease) {
  // Nothing is paid for a wheel that is not there.
  if (mLuckDarwItemList.empty()) return errorCb();
  // The guided draw is free: it takes no price and does not use up a daily draw.
  if (IsChipGuide()) return cb();
  if (GetLeftDrawNum() <= 0) {
    UITools::ShowToastByKey("FreeDiamindLimit");
    return errorCb();
  }
  if (mDailyLuckDrawNum < AppConst::DailyLuckDarwWatchNum) {
    return PayByVideo(std::move(cb), std::move(errorCb), std::move(onRelease));
  }
  if (!DB().PlayerBaseProxy->CanCostDiamond(DrawOnceCostDiamondNum)) {
    UITools::ShowToastByKey("SC_10002");
    return errorCb();
  }
  LogicUtil::CostItem(AppConst::DiamondId, DrawOnceCostDiamondNum, kReason);
  // The count is raised in the record and copied to memory in one step, so the two cannot drift
  // apart before the next load.
  mDailyLuckDrawNum = ++PlayerRecord().DailyLuckDrawNum;
  cb();
}

void PlayerLuckDrawProxy::PayByVideo(Action cb, Action errorCb, Action onRelease) {
  // The draw is counted only when the video reports success; after a failure the player still has
  // it.
  const Action paid{this, [this, cb] {
                      mDailyLuckDrawNum = ++PlayerRecord().DailyLuckDrawNum;
                      cb();
                    }};
  const PlayerVideoProxy::FailAction failed{this, [errorCb](VideoResult) { errorCb(); }};
  DB().PlayerVideoProxy->ShowVideo(EVideoType::LuckDraw, paid, failed, std::move(onRelease));
}

// Drawing

int PlayerLuckDrawProxy::PickByWeight(const std::vector<int>& weights, int draw) {
  int start = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    // Each weight owns a half-open range. With weights 10, 0 and 30, draws 0 to 9 give index 0,
    // draws 10 to 39 give index 2, and the zero weight is never hit. A draw of 40 falls past the
    // end and gives -1.
    if (draw >= start && draw < start + weights[i]) return static_cast<int>(i);
    start += weights[i];
  }
  return -1;
}

int PlayerLuckDrawProxy::GetDrawIdByWeightFromList(const std::vector<int>& ids) const {
  std::vector<int> weights;
  int total = 0;
  for (const int id : ids) {
    const LuckyDrawData* row = RowOf(id);
    // A missing row or a negative weight counts as 0 but still takes its place, so that the index
    // found below fits the ids.
    weights.push_back(row ? std::max(row->random, 0) : 0);
    total += weights.back();
  }
  const int index = total > 0 ? PickByWeight(weights, SharedRandom().Range(0, total)) : -1;
  if (index < 0) {
    Log::Error("Error! GetDrawIdByWeightFromList");
    // If every weight is 0, the first id stands in, so the list must not be empty. Both callers
    // see to that: one passes groups of two or more, the other a built wheel.
    return ids.front();
  }
  return ids[index];
}

int PlayerLuckDrawProxy::GetOneDrawId() {
  std::vector<int> pool;
  for (const int id : mLuckDarwItemList) {
    const LuckyDrawData& row = Tables().CfgLuckyDraw.At(id);
    // With a bottom of 50, a counter of 49 forces the cell on the fiftieth draw; a bottom of 0
    // never forces one. Counters go by order minus one, not by the cell's place on the wheel.
    if (row.bottom > 0 && mBottomList[row.order - 1] >= row.bottom - 1) {
      Log::Info("幸运转盘保底: {} 第{}格", id, row.order);
      pool.push_back(id);
    }
  }
  int drawn = 0;
  // The guide's cell takes precedence over forced cells, and those over the weights. A guided draw
  // still raises the counters below.
  if (IsChipGuide()) {
    const auto guided = std::ranges::find_if(
        mLuckDarwItemList, [](int id) { return Tables().CfgLuckyDraw.At(id).order == GuideDrawIdIndex; });
    if (guided == mLuckDarwItemList.end()) Log::Error("Error! GetDrawIdByWeightFromList");
    drawn = guided == mLuckDarwItemList.end() ? mLuckDarwItemList.front() : *guided;
  } else if (!pool.empty()) {
    // Several cells due at once have equal chances; their weights do not matter here.
    drawn = pool[SharedRandom().Range(0, static_cast<int>(pool.size()))];
  } else {
    drawn = GetDrawIdByWeightFromList(mLuckDarwItemList);
  }
  for (int& counter : mBottomList) ++counter;
  // The reset follows the raise, so the counter stands at 0 after a grand prize; the other way
  // round it would already be at 1.
  if (Tables().CfgLuckyDraw.At(drawn).order == kGrandOrder) mBottomList[BottomIndex] = 0;
  Log::Info("幸运转盘计数: {}", Join(mBottomList, "|"));
  return drawn;
}

int PlayerLuckDrawProxy::GetRandomDrawId() {
  // Callers must have a wheel; DoDraw ensures this by refusing an empty one.
  if (mLuckDarwItemList.empty()) throw std::logic_error("the luck-draw wheel has not been built");
  // A prize still owed from an earlier draw is paid before the next is drawn.
  GrantPendingSilently();
  const int drawn = GetOneDrawId();
  const BaseItem prize = GetDrawItemByDrawId(drawn);
  Log::Info("幸运转盘抽中: {} {} {} {}", drawn, prize.id, LogicUtil::GetItemNameKey(prize.id), prize.value.ToString());
  // The empty second part marks the prize as owed and not yet granted.
  mPending = Pending{drawn, std::nullopt};
  // BeforeSave grants whatever is owed, so a save made while the wheel is still turning already
  // holds the prize.
  PlayerSaveClientDataProxy::SaveNextFrame();
  return drawn;
}

int PlayerLuckDrawProxy::GetIndexById(int id) const {
  const auto place = std::ranges::find(mLuckDarwItemList, id);
  if (place != mLuckDarwItemList.end()) return static_cast<int>(place - mLuckDarwItemList.begin());
  Log::Warning("幸运转盘上没有这个格子: {}", id);
  // Position 0 is also the place of order 8, so the answer for an unknown id looks like the grand
  // cell and only the warning tells them apart.
  return 0;
}

// Granting

BaseItem PlayerLuckDrawProxy::GetDrawItemByDrawId(int drawId) {
  const LuckyDrawData* row = RowOf(drawId);
  return row ? BaseItem{row->rewards, row->num} : BaseItem{0, 0};
}

std::vector<BaseItem> PlayerLuckDrawProxy::Grant(int drawId) const {
  // The prize is looked up in the table and not on the wheel, so one drawn before the wheel was
  // replaced can still be paid.
  const BaseItem prize = GetDrawItemByDrawId(drawId);
  const ItemType kind = LogicUtil::GetTypeById(prize.id);
  std::vector<BaseItem> granted;
  if (kind == ItemType::ChipBox) {
    const int count = prize.value.ToInt();
    for (const int chip :
         DB().PlayerEquipProxy->GetRandomChipByQuality(LogicUtil::GetChipBoxQuality(prize.id), count)) {
      // Equal chips are merged for one grant and one entry each: chips 5, 5 and 9 become two of 5
      // and one of 9.
      const auto same = std::ranges::find(granted, chip, &BaseItem::id);
      if (same == granted.end()) {
        granted.push_back({chip, 1});
      } else {
        same->value += 1;
      }
    }
    if (granted.empty()) Log::Warning("幸运转盘芯片箱没有可得的芯片: {}", prize.id);
    for (const BaseItem& chip : granted) LogicUtil::AddItem(chip.id, chip.value, kReason);
  } else if (kind == ItemType::SupplyBox) {
    // A chest's window would cover the wheel before it stops: what it holds is granted now and shown at the stop.
    if (ChestOpener* opener = Seam<ChestOpener>::Find()) {
      for (int chest = 0; chest < prize.value.ToInt(); ++chest)
        std::ranges::move(opener->GrantSupplyBox(prize.id), std::back_inserter(granted));
    }
  } else if (kind == ItemType::Equip) {
    LogicUtil::AddItem(prize.id, prize.value, kReason);
    // The pieces are added to the player in one call but listed singly, so a prize of 3 is
    // revealed as three entries.
    for (int piece = 0; piece < prize.value.ToInt(); ++piece) granted.push_back({prize.id, 1});
  } else {
    // Gold, diamonds and energy are held at once and shown when their icons land.
    const bool isShownLater = kind == ItemType::Gold || kind == ItemType::Diamond || kind == ItemType::Energy;
    LogicUtil::AddItem(prize.id, prize.value, kReason, false, Vec3(0), isShownLater);
    granted.push_back(prize);
  }
  return granted;
}

// Nothing is added to the player here. The list must come from Grant, which has already done so.
void PlayerLuckDrawProxy::Show(int drawId, const std::vector<BaseItem>& granted, const Vec3& pos) const {
  RewardDisplay* display = Seam<RewardDisplay>::Find();
  const ItemType kind = LogicUtil::GetTypeById(GetDrawItemByDrawId(drawId).id);
  if (kind == ItemType::ChipBox || kind == ItemType::Equip) {
    if (display && !granted.empty()) display->Reveal(granted, {});
    return;
  }
  if (kind == ItemType::SupplyBox) {
    if (ChestOpener* opener = Seam<ChestOpener>::Find()) opener->ShowSupplyBox(GetDrawItemByDrawId(drawId).id, granted);
    return;
  }
  for (const BaseItem& item : granted) {
    Action landed;
    if (kind == ItemType::Gold) {
      // The amount is captured by value because the icon lands later, when the list this loop
      // walks may be gone.
      landed =
          Action(DB().PlayerBaseProxy.Get(), [amount = item.value] { DB().PlayerBaseProxy->ShowFollowUpGold(amount); });
    } else if (kind == ItemType::Diamond) {
      landed = Action(DB().PlayerBaseProxy.Get(),
                      [amount = item.value] { DB().PlayerBaseProxy->ShowFollowUpDiamond(amount.ToUint()); });
    } else if (kind == ItemType::Energy) {
      landed = Action(DB().PlayerBaseProxy.Get(),
                      [amount = item.value] { DB().PlayerBaseProxy->ShowFollowUpEnergy(amount.ToInt()); });
    }
    if (display) {
      display->Fly({item.id, item.value.Floor()}, pos, landed);
    } else if (landed) {
      // Without a display no icon will land, so the follow-up runs at once; otherwise the amount
      // that Grant held back from view would not be shown.
      landed();
    }
  }
}

void PlayerLuckDrawProxy::GetReward(int drawId, const Vec3& pos) {
  std::vector<BaseItem> granted;
  // A prize already granted by a save is only shown. In every other case it is granted now, so
  // this must be called once for each draw.
  if (mPending && mPending->drawId == drawId && mPending->granted) {
    granted = *mPending->granted;
  } else {
    granted = Grant(drawId);
  }
  // The pending prize is cleared before Show; if it were still marked as owed, a save set off from
  // there would grant it a second time.
  mPending.reset();
  Show(drawId, granted, pos);
  Events().Trigger(EventName::EVENT_REFRESH_LUCKDRAW_VIEW);
}

void PlayerLuckDrawProxy::GrantPendingSilently() {
  // The granted list is kept with the pending prize, so a second call pays nothing and GetReward
  // can still show what was won.
  if (mPending && !mPending->granted) mPending->granted = Grant(mPending->drawId);
}

void PlayerLuckDrawProxy::BeforeSave() { GrantPendingSilently(); }

// Shown chances

double PlayerLuckDrawProxy::GetDrawItemProbabilityById(int id) const {
  int total = 0;
  for (const int wheelId : mLuckDarwItemList) {
    if (const LuckyDrawData* row = RowOf(wheelId)) total += row->random;
  }
  const LuckyDrawData* row = RowOf(id);
  if (!row || total <= 0) return 0;
  // Four places, with ties to the even digit: a weight of 1 out of 32 is 0.03125 and shows as
  // 0.0312. Forced cells and the guide do not enter this figure.
  return RoundTo(static_cast<double>(row->random) / total, 4, Rounding::HalfEven);
}

int PlayerLuckDrawProxy::GetProbabilityDrawIdByIndex(int index) const {
  for (const int id : mLuckDarwItemList) {
    const LuckyDrawData* row = RowOf(id);
    // The index counts orders and not wheel positions: index 7 finds order 8, which stands at
    // position 0 of the wheel. Only the fallback below reads the index as a position.
    if (row && row->order == index + 1) return id;
  }
  Log::Error("Error! GetProbabilityDrawIdByIndex");
  return index >= 0 && index < static_cast<int>(mLuckDarwItemList.size()) ? mLuckDarwItemList[index] : 0;
}

}  // namespace kestrow
