/*
 * Picks at most one notification for each coming time slot and hands it to the native side with
 * its translated texts. For each slot CheckOKNum asks the sign-in, chest and diamond proxies what
 * will be ready by then, and TextsOf supplies the text keys. The tables and the player data must
 * be loaded first.
 */
#include "app/push_info.h"

#include "base/random.h"
#include "core/language/language_util.h"
#include "core/log.h"
#include "core/util/date_time_util.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/text_rows.h"
#include "engine/scene/engine.h"
#include "platform/daily/player_free_diamond_proxy.h"
#include "platform/daily/player_sign_proxy.h"
#include "platform/native_util.h"
#include "platform/shop/player_chest_proxy.h"

namespace kestrow {
namespace {

enum class ENotifyType { nothing, signEquip, supplyBox, freeDiamond };

constexpr uint64_t kNotifyStream = 0x51f0'2c6b'9ad3'e847;

// These are keys into the language table, looked up only when the notification is scheduled.
struct NotifyTexts {
  const char* title;
  const char* content;
};

NotifyTexts TextsOf(ENotifyType type) {
  switch (type) {
    case ENotifyType::signEquip: return {"PushSignTitle", "PushSignContent"};
    case ENotifyType::supplyBox: return {"PushSupplyTitle", "PushSupplyContent"};
    default: return {"PushDiamondTitle", "PushDiamondContent"};
  }
}

// On today's date only a sign-in not yet made counts. For a later day, a player who has signed in
// today is offered the next reward, and one who has not still has today's waiting. Only the day of
// the month is compared, so slots must lie less than a month ahead.
bool IsHaveSignEquip(const DateTime& slot, const DateTime& now) {
  const SignNoticeInfo info = DB().PlayerSignProxy->GetSignNoticeInfo();
  if (slot.Day() == now.Day()) return !info.IsSignToday && info.TodayRewardIsEquip;
  return info.IsSignToday ? info.NextRewardIsEquip : info.TodayRewardIsEquip;
}

// Equipment wins over the rest, and chance decides only when both others are ready. With the slot
// 7200 seconds away, a chest due in 3600 counts, but one due in exactly 7200 does not.
ENotifyType CheckOKNum(const DateTime& slot, const DateTime& now, Random& random) {
  if (IsHaveSignEquip(slot, now)) return ENotifyType::signEquip;
  const double untilSlot = slot.SecondsSince(now);
  const bool hasBox = DB().PlayerChestProxy->GetNextFreeSupplyBoxTime() < untilSlot;
  const bool hasDiamonds = DB().PlayerFreeDiamondProxy->IsRewardOrTime() < untilSlot;
  if (hasBox && hasDiamonds) return random.Range(0, 2) == 1 ? ENotifyType::freeDiamond : ENotifyType::supplyBox;
  if (hasBox) return ENotifyType::supplyBox;
  return hasDiamonds ? ENotifyType::freeDiamond : ENotifyType::nothing;
}

}  // namespace

void PushInfo() {
  if (Tables().CfgLanguage.Dic.empty() || !DB().IsInitComplete) {
    Log::Error("null {} {}", Tables().CfgLanguage.Dic.size(), DB().IsInitComplete);
    return;
  }
  // The slots are on the device's local clock, and so is the now they are measured from.
  const DateTime now =
      DateTimeUtil::ToLocalTime(DateTimeUtil::GetTimeNowDateTime()).WithKind(DateTime::Kind::Unspecified);
  // The same engine seed and the same time give the same choices.
  Random random(Engine::Config().seed ^ static_cast<uint64_t>(DateTimeUtil::GetTimeNow()) ^ kNotifyStream);
  const std::vector<DateTime> slots = DateTimeUtil::GetNextTimed();
  for (size_t id = 0; id < slots.size(); ++id) {
    const ENotifyType type = CheckOKNum(slots[id], now, random);
    // A skipped slot still uses up its number, so the ids match the slots' places in the list.
    if (type == ENotifyType::nothing) continue;
    const NotifyTexts texts = TextsOf(type);
    NativeUtil::AddNotify(static_cast<int>(id), LanguageUtil::GetLanguage(texts.title),
                          LanguageUtil::GetLanguage(texts.content), slots[id]);
  }
}

}  // namespace kestrow
