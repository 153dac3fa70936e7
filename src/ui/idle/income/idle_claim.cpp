/*
 * Grants idle rewards with their flying icons, and builds the texts and level-up steps that the
 * idle income windows share. The rates and stage texts start from CurrentIdleStage, which reads
 * the stage index afresh on each call, so a text built earlier does not follow a stage that moves
 * on. A window built on IdleClaimWindow must set mPrevLevel before it grants, because ShowLevelUp
 * and NoteLevelOnHide compare the live level with it. CheckLvlUp then settles whether the hall
 * looks at its tutorials now or leaves that to the level-up window.
 */
#include "ui/idle/income/idle_claim.h"

#include "base/text/format.h"
#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/language/language_util.h"
#include "core/time/coroutine_util.h"
#include "core/util/date_time_util.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/items/item_type.h"
#include "data/items/player_base_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"
#include "ui/battle/popups/level_up_win.h"
#include "ui/common/fly_effect.h"
#include "ui/hall/hall_win.h"
#include "ui/idle/income/fang_zhi_win.h"
#include "ui/idle/income/offline_fang_zhi_win.h"
#include "ui/idle/income/quickly_reward_win.h"

namespace kestrow {
namespace {

constexpr float kLateFlight = 1;
/// Seconds away from the app after which a window that pays idle rewards closes on the return.
constexpr double kAwayCloses = 1800;

// The closure holds copies of the id and the count, since the caller's list may be gone when it
// runs.
void FlyLater(int id, const Decimal& count, bool toEquipTab) {
  CoroutineUtil::StartDelayExec(kLateFlight, [id, count, toEquipTab] {
    if (toEquipTab) {
      FlyEffect::Fly(id, FlyEffect::Positions().HallEquipTogglePosition, {.count = count});
    } else {
      FlyEffect::Fly(id, {.count = count});
    }
  });
}

}  // namespace

// The grant does not wait for the flights: an icon that leaves a second later shows something the
// player already holds.
void GrantIdleRewards(const std::vector<BaseItem>& items, std::string_view reason, IdleFlights flights) {
  for (size_t place = 0; place < items.size(); ++place) {
    const BaseItem& item = items[place];
    switch (LogicUtil::GetTypeById(item.id)) {
      case ItemType::Gold: FlyEffect::Fly(item.id, {.count = item.value}); break;
      case ItemType::Equip:
        // The place counts every entry of the list, not just the gear. With the default of 10,
        // gear at index 9 flies, while gear at index 10 is granted without a flight.
        if (place < flights.equipmentPlaces) {
          FlyEffect::Fly(item.id, FlyEffect::Positions().HallEquipTogglePosition, {.count = item.value});
        }
        break;
      case ItemType::Diamond:
      case ItemType::Energy: FlyLater(item.id, item.value, false); break;
      case ItemType::StrengthenStuff:
      case ItemType::TransformStuff: FlyLater(item.id, item.value, true); break;
      default: break;
    }
    // This stands after the switch so that types without a flight are granted too. With times at
    // 2, an entry of 50 flies as 50 and grants 100.
    LogicUtil::AddItem(item.id, item.value * flights.times, reason);
  }
}

std::string IdleBonusText(float share) {
  return LanguageUtil::GetLanguage("TuJianAddition") + "+" + ToText(share * 100, "F0") + "%";
}

IdleBonuses CurrentIdleBonuses() {
  const PlayerFangZhiProxy& income = *DB().PlayerFangZhiProxy;
  return {IdleBonusText(income.HandleBookAddition()), IdleBonusText(income.PerksAddition()),
          LanguageUtil::GetLanguage("FangZhiTuJianText"), LanguageUtil::GetLanguage("FangZhiTianFuText")};
}

std::string IdleRateText(float perHour) {
  return Format(LanguageUtil::GetLanguage("eachHour"), "+" + FormatF0(perHour));
}

IdleRates IdleRatesWith(const std::array<float, 4>& skills) {
  const FangZhiStageData& row = CurrentIdleStage().row;
  const float talent = DB().PlayerFangZhiProxy->PerksAddition();
  const PlayerMiniProxy::Bonuses passive = DB().PlayerMiniProxy->GetPassivitySkillAddition();
  // The gold shares are added together before they multiply the drop. A drop of 0.5 a second with
  // shares of 0.1, 0.2 and 0.2 gives 0.5 * 1.5 * 3600 = 2700 an hour.
  return {IdleRateText(row.dropGold * (1 + talent + passive[0] + skills[0]) * 3600),
          IdleRateText(row.dropExp * (1 + passive[1]) * 3600)};
}

IdleStage CurrentIdleStage() {
  const PlayerMiniProxy& mini = *DB().PlayerMiniProxy;
  const int index = mini.GetCurrentFangZhiIndex();
  // The stage item is used without a check, so the current index must have one.
  const int stageId = mini.GetStageItemByIndex(index)->StageId;
  return {Tables().CfgFangZhiStage.At(index),
          LogicUtil::GetShowChapterByChapterId(LogicUtil::GetChapterByStageId(stageId)),
          LogicUtil::GetStepByStageId(stageId)};
}

std::string IdleStageText(std::string_view key) {
  const IdleStage stage = CurrentIdleStage();
  return Format(LanguageUtil::GetLanguage(key), stage.chapter, stage.step);
}

std::string IdleTimeText() {
  return DateTimeUtil::SecondToString(std::max(DB().PlayerFangZhiProxy->GetFangZhiTime(), 0.0),
                                      DateTimeUtil::TimeLanguage::Symbol, DateTimeUtil::TimePrecision::Mutant);
}

EventBinding IdleClaimWindow::ClosesWhenStale(UIWindow& window) {
  // The handler keeps a reference to the window, so the binding must not outlive it. The limit is
  // inclusive: 1800 seconds away closes the window, 1799 leaves it open.
  EventFunc closeWhenStale(&window, [&window](double secondsAway) {
    if (secondsAway >= kAwayCloses) window.Hide();
  });
  return {EventName::EVENT_APPLICATION_RESUME, std::move(closeWhenStale)};
}

void IdleClaimWindow::ShowLevelUp() {
  const uint32_t level = DB().PlayerBaseProxy->Level();
  if (level <= mPrevLevel) return;
  // Cleared before the level-up window opens, so that IsIdleWindowShown no longer counts this
  // window beneath it.
  mFzShow = false;
  GetWindow<LevelUpWin>()->ShowByPrevLevel(static_cast<int>(mPrevLevel), static_cast<int>(level));
}

void IdleClaimWindow::NoteLevelOnHide() {
  // A level-up window that another claim opened, and that is still shown, looks at the tutorials when it closes: one
  // started now would stand over it.
  if (DB().PlayerBaseProxy->Level() > mPrevLevel || GetWindow<LevelUpWin>()->IsActive()) CheckLvlUp = true;
  // CheckLvlUp is not cleared here. Until ResetCheck is called, a later hide also leaves the
  // tutorials alone.
  if (!CheckLvlUp) GetWindow<HallWin>()->CheckGuide();
}

bool IsIdleWindowShown() {
  return GetWindow<FangZhiWin>()->FangZhiShow() || GetWindow<OfflineFangZhiWin>()->FangZhiShow() ||
         GetWindow<QuicklyRewardWin>()->FangZhiShow();
}

}  // namespace kestrow
