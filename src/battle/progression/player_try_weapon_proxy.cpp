/*
 * Draws a trial weapon for the player's current chapter and keeps count of the day's trials. Init
 * brings the record's count up to date and copies it into memory; UseTryWeapon then raises the
 * copy alone, and `EVENT_ZERO_REFRESH` starts both again.
 */
#include "battle/progression/player_try_weapon_proxy.h"

#include "battle/progression/player_chapter_proxy.h"
#include "core/events/event_manager.h"
#include "core/util/daily_count.h"
#include "core/util/random_util.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/items/item_type.h"
#include "data/save/client_data_manager.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/shop_rows.h"
#include "platform/ads/player_video_proxy.h"

namespace kestrow {

KESTROW_PROXY(PlayerTryWeaponProxy);

namespace {

constexpr int kTrialChestType = 4;

}  // namespace

void PlayerTryWeaponProxy::Init() {
  // Must come before the copy below, or a count from an earlier day would be carried into memory.
  Day().Refresh();
  mDailyTryWeaponNum = PlayerRecord().DailyTryWeaponNum;
  Events().Register(EventName::EVENT_ZERO_REFRESH, {this, &PlayerTryWeaponProxy::ResetTryWeaponTime});
}

void PlayerTryWeaponProxy::Uninit() {
  Events().Unregister(EventName::EVENT_ZERO_REFRESH, {this, &PlayerTryWeaponProxy::ResetTryWeaponTime});
}

DailyCount PlayerTryWeaponProxy::Day() {
  return {DayRule::LocalDate, PlayerRecord().LastResetTryWeaponTime, PlayerRecord().DailyTryWeaponNum};
}

void PlayerTryWeaponProxy::ResetTryWeaponTime() {
  Day().Reset();
  mDailyTryWeaponNum = 0;
}

std::vector<int> PlayerTryWeaponProxy::GetRandomList(int chapterId) {
  using namespace LogicUtil;
  std::vector<int> ids;
  for (const auto& [rowId, chest] : Tables().CfgChest.Dic) {
    const int id = chest.itemID;
    // A chest row's level is matched against the chapter id. An item named by several matching
    // rows is listed once for each.
    if (chest.level == chapterId && chest.chestType == kTrialChestType && GetTypeById(id) == ItemType::Equip &&
        GetEquipType(id) == EquipType::MainWeapon && GetEquipQuality(id) == EquipQuality::DrakRed) {
      ids.push_back(id);
    }
  }
  return ids;
}

void PlayerTryWeaponProxy::RandomWeaponId() {
  const std::vector<int> ids = GetRandomList(DB().PlayerChapterProxy->EasyChapter());
  // Without candidates the earlier offer stays as it is, which is null if none was ever drawn.
  if (ids.empty()) return;
  const EquipItemPtr worn = DB().PlayerEquipProxy->GetCurrentEquipByType(EquipType::MainWeapon);
  // The weapon takes over the strengthening of the worn main weapon, or 1 when none is worn.
  mCurTryWeaponItem =
      std::make_shared<EquipItem>(0, RandomUtil::RandomIntList(ids), worn ? worn->StrengthenCount() : 1);
}

void PlayerTryWeaponProxy::UseTryWeapon(Action cb) {
  const auto take = [this, cb] {
    ++mDailyTryWeaponNum;
    // Stays set until ResetUseTryWeaponState is called. Count and flag are both changed before
    // `cb`, so it already sees the trial as taken.
    mIsCurUseTryWeapon = true;
    cb();
  };
  DB().PlayerVideoProxy->ShowVideo(EVideoType::TryWeapon, {this, take});
}

}  // namespace kestrow
