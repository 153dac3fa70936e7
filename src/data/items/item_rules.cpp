#include "data/items/item_rules.h"

#include "base/seam.h"
#include "base/text/text.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/log.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/items/chest_opener.h"
#include "data/items/item_type.h"
#include "data/items/player_base_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "data/items/reward_display.h"
#include "data/save/player_save_client_data_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/text_rows.h"

namespace kestrow::LogicUtil {
namespace {

uint64_t ToDiamonds(const Decimal& count) {
  return count >= UINT64_MAX ? UINT64_MAX : Parse<uint64_t>(count.Truncate().ToString());
}

/// How a change of a kind is measured for its report.
enum class Measure {
  /// By the amount held just before and just after it.
  Held,
  /// As one, from nothing: a grant makes new things (pieces, an opened chest) rather than adding to a store.
  OnePerGrant,
  /// Not at all, so it is never reported.
  Unreported,
};

/// What the item rules do with one kind of item.
struct KindRule {
  ItemType kind;
  Measure measure = Measure::Unreported;
  /// The amount held, for `Measure::Held`.
  Decimal (*held)(int id) = nullptr;
  /// Null where a grant does nothing. Returns false when nothing was granted after all.
  bool (*grant)(int id, const Decimal& count, bool isShownLater) = nullptr;
  /// Null where a cost does nothing.
  void (*cost)(int id, const Decimal& count) = nullptr;
  /// Whether its icons fly to their counter when the caller asks for it.
  bool flies = false;
  /// Shows what was held back from the counter once the icons land; null where nothing is held back.
  void (*landed)(const Decimal& count) = nullptr;
  /// Whether the talents hear of every grant and cost, which they count their materials by.
  bool isTalentStuff = false;
};

PlayerBaseProxy& Base() { return *DB().PlayerBaseProxy; }

Decimal HeldGold(int) { return Base().RealGold(); }
bool GrantGold(int, const Decimal& count, bool isShownLater) {
  Base().AddGold(count, isShownLater);
  return true;
}
void CostGold(int, const Decimal& count) { Base().CostGold(count); }
void ShowGold(const Decimal& count) { Base().ShowFollowUpGold(count.Floor()); }

Decimal HeldDiamonds(int) { return Base().RealDiamond(); }
bool GrantDiamonds(int, const Decimal& count, bool isShownLater) {
  Base().AddDiamond(ToDiamonds(count), isShownLater);
  return true;
}
void CostDiamonds(int, const Decimal& count) { Base().CostDiamond(ToDiamonds(count)); }
void ShowDiamonds(const Decimal& count) { Base().ShowFollowUpDiamond(ToDiamonds(count)); }

bool GrantExp(int, const Decimal& count, bool) {
  Base().AddExp(count);
  return true;
}

Decimal HeldEnergy(int) { return Base().Energy(); }
bool GrantEnergy(int, const Decimal& count, bool isShownLater) {
  Base().AddEnergy(count.ToInt(), isShownLater);
  return true;
}
void CostEnergy(int, const Decimal& count) { Base().CostEnergy(count.ToInt()); }
void ShowEnergy(const Decimal& count) { Base().ShowFollowUpEnergy(count.ToInt()); }

/// Pieces are made one by one, so a wild amount would hang the game.
constexpr int kMaxPiecesPerGrant = 9999;

bool GrantPieces(int id, const Decimal& count, bool) {
  const int pieces = std::min(count.Ceiling().ToInt(), kMaxPiecesPerGrant);
  for (int i = 0; i < pieces; ++i) DB().PlayerEquipProxy->PushEquip(id, 1);
  return true;
}

Decimal HeldStuff(int id) { return DB().PlayerStuffProxy->GetCount(id); }
bool GrantStuff(int id, const Decimal& count, bool) {
  DB().PlayerStuffProxy->PushStuffs(id, count.ToInt());
  return true;
}
void CostStuff(int id, const Decimal& count) { DB().PlayerStuffProxy->CostStuffs(id, count.ToInt()); }

Decimal HeldFragments(int id) {
  const EquipItemPtr skin = DB().PlayerEquipProxy->GetEquipByFragmentId(id);
  return skin ? skin->FramgneCount() : 0;
}
bool GrantFragments(int id, const Decimal& count, bool) {
  DB().PlayerEquipProxy->PushEquipFragment(id, count.ToInt());
  return true;
}

/// Each chest of the grant is opened, so that none is lost.
bool OpenChest(int id, const Decimal& count, bool) {
  ChestOpener* opener = Seam<ChestOpener>::Find();
  if (!opener) return false;
  const int chests = std::min(count.Ceiling().ToInt(), kMaxPiecesPerGrant);
  for (int i = 0; i < chests; ++i) opener->OpenSupplyBox(id);
  return true;
}

constexpr KindRule kStuffRule{ItemType::None, Measure::Held, HeldStuff, GrantStuff, CostStuff, true};

constexpr KindRule WithKind(KindRule rule, ItemType kind, bool isTalentStuff = false) {
  rule.kind = kind;
  rule.isTalentStuff = isTalentStuff;
  return rule;
}

constexpr KindRule kRules[] = {
    {ItemType::Gold, Measure::Held, HeldGold, GrantGold, CostGold, true, ShowGold},
    {ItemType::Diamond, Measure::Held, HeldDiamonds, GrantDiamonds, CostDiamonds, true, ShowDiamonds},
    // Levels reached on the way are granted and reported one by one by the level rules.
    {ItemType::Exp, Measure::Unreported, nullptr, GrantExp, nullptr, true},
    {ItemType::Energy, Measure::Held, HeldEnergy, GrantEnergy, CostEnergy, true, ShowEnergy},
    {ItemType::Equip, Measure::OnePerGrant, nullptr, GrantPieces},
    WithKind(kStuffRule, ItemType::StrengthenStuff),
    WithKind(kStuffRule, ItemType::TransformStuff),
    WithKind(kStuffRule, ItemType::TransformLock),
    WithKind(kStuffRule, ItemType::TalentStuff, true),
    {ItemType::EquipFragment, Measure::Held, HeldFragments, GrantFragments, nullptr, true},
    {ItemType::SupplyBox, Measure::OnePerGrant, nullptr, OpenChest},
    // Counted elsewhere, or not at all.
    {ItemType::BloodPacket},
    {ItemType::AccessoryTicket},
    {ItemType::ActivityPoint},
    {ItemType::ChipBox},
    // An id that names no kind; a grant of it is logged.
    {ItemType::None},
};

/// A kind without a row is taken for an id that names no kind.
constexpr const KindRule& RuleOf(ItemType kind) {
  for (const KindRule& rule : kRules) {
    if (rule.kind == kind) return rule;
  }
  return RuleOf(ItemType::None);
}

constexpr bool HasEachKindOneRow() {
  for (const KindRule& rule : kRules) {
    int rows = 0;
    for (const KindRule& other : kRules) rows += other.kind == rule.kind ? 1 : 0;
    if (rows != 1) return false;
  }
  return true;
}
static_assert(HasEachKindOneRow(), "an item kind has one rule row");

Decimal Held(const KindRule& rule, int id) { return rule.measure == Measure::Held ? rule.held(id) : 0; }

void TriggerBriscaChange(int id, const std::string& nameKey, int change, int after, std::string_view reason) {
  const ItemType kind = GetTypeById(id);
  const int addOrReduce = change > 0 ? 1 : 0;
  if (kind == ItemType::Gold || kind == ItemType::Diamond) {
    const CurrentType currency = kind == ItemType::Gold ? CurrentType::Gold : CurrentType::Diamond;
    StatisticsTools::TriggerBriscaMoneyFlow(currency, id, addOrReduce, change, after, reason);
    return;
  }
  const LanguageData* name = Tables().CfgLanguage.Find(nameKey);
  StatisticsTools::TriggerBriscaItemFlow(kind, id, name ? name->Chinese : "", addOrReduce, change, after, reason);
}

void ReportChange(int id, const Decimal& before, const Decimal& after, std::string_view reason,
                  std::string_view reasonDetail = {}) {
  using Change = StatisticsTools::ResouceChangeType;
  if (after == before) return;
  const std::string nameKey = GetItemNameKey(id);
  const int change = (after - before).ToInt();
  StatisticsTools::TriggerResourceChange(id, LanguageUtil::GetLanguage(nameKey),
                                         after > before ? Change::Get : Change::Cost, change, before.ToInt(),
                                         after.ToInt(), reason, reasonDetail);
  TriggerBriscaChange(id, nameKey, change, after.ToInt(), reason);
  DB().PlayerSaveClientDataProxy->PlayerItemsChange();
}

void Fly(const BaseItem& item, const Vec3& from, Action onLanded) {
  if (RewardDisplay* display = Seam<RewardDisplay>::Find()) {
    display->Fly(item, from, std::move(onLanded));
  } else {
    onLanded();
  }
}

}  // namespace

void AddItem(int id, const Decimal& count, std::string_view reason, bool isPlayFlyEffect, const Vec3& flyFromGlobalPos,
             bool followUpShowChange) {
  const KindRule& rule = RuleOf(GetTypeById(id));
  if (rule.kind == ItemType::None) return Log::Error("当前添加物品类型不存在。 : {}", id);
  if (count <= 0 || !rule.grant) return;

  const Decimal before = Held(rule, id);
  const bool isGranted = rule.grant(id, count, isPlayFlyEffect || followUpShowChange);
  const Decimal after = rule.measure == Measure::OnePerGrant ? Decimal(isGranted ? 1 : 0) : Held(rule, id);
  if (rule.flies && isPlayFlyEffect && count >= 1) {
    Action onLanded;
    if (rule.landed) onLanded = Action(&Base(), [landed = rule.landed, count] { landed(count); });
    Fly({id, count.Floor()}, flyFromGlobalPos, onLanded);
  }
  if (rule.isTalentStuff) Events().Trigger(EventName::EVENT_TALENTSTUFF_CHANGE, id);
  ReportChange(id, before, after, reason);
}

void CostItem(int id, const Decimal& count, std::string_view reason, std::string_view reasonDetail) {
  if (count <= 0) return;
  const KindRule& rule = RuleOf(GetTypeById(id));
  const Decimal before = Held(rule, id);
  if (rule.cost) rule.cost(id, count);
  const Decimal after = Held(rule, id);
  if (rule.isTalentStuff) Events().Trigger(EventName::EVENT_TALENTSTUFF_CHANGE, id);
  ReportChange(id, before, after, reason, reasonDetail);
}

std::vector<BaseItem> WillAddFragmentOverReplaceInActivity(int fragmentId, int addCount) {
  const EquipItemPtr skin = DB().PlayerEquipProxy->GetEquipByFragmentId(fragmentId);
  const int room = skin ? skin->FragmentMaxCount() - skin->FramgneCount() : addCount;
  if (addCount <= room) return {{fragmentId, addCount}};
  const BaseItem diamonds{AppConst::DiamondId, GetFragmentToDimaondValue(addCount - room)};
  if (room > 0) return {{fragmentId, room}, diamonds};
  return {diamonds};
}

int GetFragmentToDimaondValue(int fragmentCount) {
  return (Decimal(fragmentCount) * AppConst::ActivityFragmentOverReplaceDiamond).ToInt();
}

std::vector<BaseItem> NewVersionCompensation() { return {}; }

std::vector<BaseItem> NewVersionCompensation1() { return {{AppConst::DiamondId, 500}, {AppConst::PerksPoint, 0}}; }

}  // namespace kestrow::LogicUtil
