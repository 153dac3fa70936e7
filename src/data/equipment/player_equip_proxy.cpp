// The inventory's stored form, the entry of pieces, the tags and the lists of the bag.

#include "data/equipment/player_equip_proxy.h"

#include <algorithm>

#include "base/random.h"
#include "base/ranges.h"
#include "core/events/event_manager.h"
#include "core/windows/red_dot.h"
#include "data/equipment/equip_rules.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/save/player_save_client_data_proxy.h"
#include "data/save/stored_text.h"
#include "data/save/text_codecs.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"

namespace kestrow {
namespace {

/// No game gives out this many, so a larger number is damage; counting on from it could overflow.
constexpr int64_t kUidLimit = int64_t{1} << 53;
constexpr int kDistinctChips = 4;

// Searches the four skin lists of each suit in table order and answers the first suit that holds
// the skin. 0 means no suit, and ComputeSuitBonuses skips it.
int SuitOf(int skinId) {
  for (const auto& [id, suit] : Tables().CfgSuit.Dic) {
    for (const auto* skins : {&suit.warmer, &suit.shield, &suit.clothes, &suit.face}) {
      if (Contains(*skins, skinId)) return id;
    }
  }
  return 0;
}

const std::vector<std::string_view> kHallTagEvents = {
    EventName::EVENT_EQUIP_DATA_CHANGE, EventName::EVENT_GAME_MAIN_GOLD, EventName::EVENT_STUFF_DATA_CHANGE,
    EventName::EVENT_NEW_EQUIP_TAG_CHANGE};

bool HasNewPiece() { return !DB().PlayerEquipProxy->GetNewGetEquips().empty(); }

}  // namespace

KESTROW_PROXY(PlayerEquipProxy);
// The hall's equipment tab tells of a new piece, or else of how many worn pieces can be strengthened now.
KESTROW_RED_DOT(EquipNew, kHallTagEvents, HasNewPiece);
KESTROW_RED_DOT(Equip, kHallTagEvents, [] {
  return HasNewPiece() ? 0 : static_cast<int>(DB().PlayerEquipProxy->GetCanStrengthenEquip().size());
});

// The order matters: LoadSlots looks its uids up in the bag, and RestoreWeapons fills only the
// weapon slots that LoadSlots left empty. The stored tags and kinds are then checked against the
// loaded bag.
void PlayerEquipProxy::Init() {
  Events().Register(EventName::EVENT_GAME_ENTER_HALL, {this, &PlayerEquipProxy::OnEnterHall});
  LoadBag();
  LoadSlots();
  RestoreWeapons();

  PlayerKVProxy& store = *DB().PlayerKVProxy;
  mNewEquipList = ReadStoredList<int64_t>(KVKey::NewEquipRecordList, store.Get(KVKey::NewEquipRecordList));
  // A tag whose piece is gone could not be cleared by tab, since that looks the piece up, and it
  // would keep the EquipNew dot lit.
  std::erase_if(mNewEquipList, [this](int64_t uid) { return !mEquipItems.contains(uid); });
  mAlreadyGetEquipIds =
      ReadStoredList<int>(KVKey::PlayerAlreadyGetEquipIds, store.Get(KVKey::PlayerAlreadyGetEquipIds));
  // Must come before ComputeSuitBonuses, which counts the kinds in this list.
  const bool isCollectionCompleted = CollectHeldKinds();
  mRememberedSkins = ReadStoredMap(KVKey::EquipSkinModelIds, store.Get(KVKey::EquipSkinModelIds));
  // Set without EVENT_SKIN_SUIT_CHANGE; only a bonus gained later, in CheckAlreadyList, raises it.
  mSkinSuitTransformationIds = ComputeSuitBonuses();

  // What was skipped must leave the store, or every start would find the same damage again.
  const auto storeAgain = [&store](std::string_view key, std::string text, bool isChanged = false) {
    // A key without its flag is left alone unless its content was changed here, as when
    // CollectHeldKinds has rebuilt a lost list.
    if (isChanged || store.HasFlag(key)) store.Set(key, std::move(text));
  };
  storeAgain(KVKey::NewEquipRecordList, LogicUtil::ListToString(mNewEquipList));
  storeAgain(KVKey::PlayerAlreadyGetEquipIds, LogicUtil::ListToString(mAlreadyGetEquipIds), isCollectionCompleted);
  storeAgain(KVKey::EquipSkinModelIds, LogicUtil::DictionaryToString(mRememberedSkins));
}

bool PlayerEquipProxy::CollectHeldKinds() {
  const size_t known = mAlreadyGetEquipIds.size();
  for (const auto& [uid, piece] : mEquipItems) {
    // A skin still short of fragments is held in the bag but does not count as obtained. Default
    // weapons are never added, because IsDontHaveEquipId treats them as owned.
    if (piece->IsFullFragment() && IsDontHaveEquipId(piece->EquipId())) mAlreadyGetEquipIds.push_back(piece->EquipId());
  }
  return mAlreadyGetEquipIds.size() > known;
}

void PlayerEquipProxy::Uninit() {
  Events().Unregister(EventName::EVENT_GAME_ENTER_HALL, {this, &PlayerEquipProxy::OnEnterHall});
}

void PlayerEquipProxy::LoadBag() {
  const PlayerSimpleData& record = PlayerRecord();
  // When the stored counter is out of range, mValidUid is left as it is and AddToBag raises it to
  // the highest uid loaded, so the next new piece still gets a uid of its own.
  if (record.EquipValidUid >= 0 && record.EquipValidUid < kUidLimit) {
    mValidUid = record.EquipValidUid;
  } else {
    ReportDamagedText("EquipValidUid", ToText(record.EquipValidUid));
  }
  // The same "0" that Serialize hands to ListToString, so it is not reported as a damaged piece.
  if (record.EquipBagListStr == "0") return;
  for (const std::string& text : Split(record.EquipBagListStr, '&', EmptyFields::Skip)) {
    const EquipItemPtr piece = EquipItem::Deserialize(text);
    // Of two pieces with the same uid the first stays and the second is reported and dropped. One
    // bad entry does not cost the player the rest of the bag.
    if (piece && piece->uid() > 0 && piece->uid() < kUidLimit && !mEquipItems.contains(piece->uid())) {
      AddToBag(piece);
    } else {
      ReportDamagedText("EquipBagListStr", text);
    }
  }
}

void PlayerEquipProxy::LoadSlots() {
  for (const int64_t uid : ReadStoredList<int64_t>("CurrentEquipUidListStr", PlayerRecord().CurrentEquipUidListStr)) {
    const EquipItemPtr piece = GetEquipByUid(uid);
    // emplace does not overwrite, so if two stored uids share a type the first keeps the slot and
    // the second is reported, just like a uid that is not in the bag.
    const bool isWorn = piece && mCurEquipItems.emplace(piece->EquipType(), piece).second;
    if (!isWorn) ReportDamagedText("CurrentEquipUidListStr", ToText(uid));
  }
}

// Only damage empties a weapon's slot, and an unarmed soldier could never win another.
void PlayerEquipProxy::RestoreWeapons() {
  for (const int defaultId : AppConst::DefaultEquips) {
    const EquipType slot = LogicUtil::GetEquipType(defaultId);
    if (mCurEquipItems.contains(slot)) continue;
    const Pieces spare = GetSortedEquipItemsExceptCurEquip(slot);
    // Takes the best unworn piece of the slot, or makes the default weapon if there is none.
    // Making it directly instead of through PushEquip gives it no tag and raises no event during
    // loading.
    mCurEquipItems[slot] = spare.empty() ? CreateNewEuipItem(defaultId, 1, {}) : spare.front();
    ReportDamagedText("CurrentEquipUidListStr", PlayerRecord().CurrentEquipUidListStr);
  }
}

// Worn pieces are saved as uids only and found again in the bag by LoadSlots. LoadBag splits the
// bag at '&', so the text of a single piece must not contain that character. Tags and obtained
// kinds are not written here; they go to PlayerKVProxy as they change.
void PlayerEquipProxy::Serialize() {
  PlayerSimpleData& record = PlayerRecord();
  record.EquipValidUid = mValidUid;
  record.EquipBagListStr = LogicUtil::ListToString(
      mEquipItems, [](const auto& entry) { return entry.second->Serialize(); }, '&', "0");
  record.CurrentEquipUidListStr = LogicUtil::ListToString(
      mCurEquipItems, [](const auto& entry) { return ToText(entry.second->uid()); }, '|', "0");
}

void PlayerEquipProxy::PushEquip(int equipId, int strengthenCount, std::vector<int> transformIds) {
  if (!Tables().CfgEquipment[equipId]) return;
  const EquipItemPtr heldSkin = ValueOr(mSkinsItems, equipId);
  // A complete skin cannot be gained twice: the call ends here with no event, tag or refund.
  if (heldSkin && heldSkin->IsFullFragment()) return;
  const EquipItemPtr piece = heldSkin ? heldSkin : CreateNewEuipItem(equipId, strengthenCount, std::move(transformIds));
  // Adds exactly what is missing: a held skin with 12 of 20 fragments gets 8, so nothing
  // overflows.
  piece->PushFragment(piece->FragmentMaxCount() - piece->FramgneCount());
  AddNewEquip(*piece);
  Events().Trigger(EventName::EVENT_EQUIP_GET_NEW);
  // Only a newly made piece above Orange asks for an early save; completing a held skin does not.
  if (!heldSkin && piece->EquipQuality() > EquipQuality::Orange) DB().PlayerSaveClientDataProxy->TriggerSaveNextFrame();
}

int PlayerEquipProxy::PushEquipFragment(int fragmentId, int count) {
  const int equipId = LogicUtil::GetEquipIdByFragmentId(fragmentId);
  // Answers 0 for rejected input as well, so the caller cannot tell it from fragments that were
  // all absorbed.
  if (count <= 0 || !LogicUtil::IsEquipSkin(equipId) || !Tables().CfgEquipment[equipId]) return 0;
  EquipItemPtr skin = ValueOr(mSkinsItems, equipId);
  // The first fragments already create a piece with its own uid in the bag. It stays incomplete
  // there until enough fragments arrive.
  if (!skin) skin = CreateNewEuipItem(equipId, 0, {});
  // Read before PushFragment, which may complete the skin. Only the step from incomplete to
  // complete may tag it as a new piece; a skin that was complete before just passes the overflow
  // back, with no event.
  const bool wasComplete = skin->IsFullFragment();
  const int overflow = skin->PushFragment(count);
  if (wasComplete) return overflow;
  if (skin->IsFullFragment()) {
    AddNewEquip(*skin);
  } else if (!IsNewFragment(skin->uid())) {
    mNewFragmentList.push_back(skin->uid());
  }
  Events().Trigger(EventName::EVENT_EQUIP_FRAGMENT_CHANGE);
  return overflow;
}

// Does not move the counter itself; AddToBag does. With mValidUid at 41 the piece gets 42, and
// AddToBag then sets mValidUid to 42. Tags and events are left to the callers.
EquipItemPtr PlayerEquipProxy::CreateNewEuipItem(int equipId, int strengthenCount, std::vector<int> transformIds) {
  auto piece = std::make_shared<EquipItem>(mValidUid + 1, equipId, strengthenCount, std::move(transformIds));
  AddToBag(piece);
  return piece;
}

// Loaded and new pieces both enter here, which keeps the bag, the uid counter and the skin index
// in step. The skin index keeps the first piece of an equipment id.
void PlayerEquipProxy::AddToBag(const EquipItemPtr& piece) {
  mEquipItems.emplace(piece->uid(), piece);
  mValidUid = std::max(mValidUid, piece->uid());
  if (LogicUtil::IsEquipSkin(piece->EquipId())) mSkinsItems.emplace(piece->EquipId(), piece);
}

void PlayerEquipProxy::CheckAlreadyList(int equipId) {
  if (!IsDontHaveEquipId(equipId)) return;
  mAlreadyGetEquipIds.push_back(equipId);
  DB().PlayerKVProxy->Set(KVKey::PlayerAlreadyGetEquipIds, LogicUtil::ListToString(mAlreadyGetEquipIds));
  Events().Trigger(EventName::EVENT_EQUIP_UNLOCK_NEW_EQUIP, equipId);
  if (!LogicUtil::IsEquipSkin(equipId)) return;
  // One more obtained kind can add bonuses but never take one away, so comparing the sizes is
  // enough to detect a change.
  if (auto bonuses = ComputeSuitBonuses(); bonuses.size() > mSkinSuitTransformationIds.size()) {
    mSkinSuitTransformationIds = std::move(bonuses);
    Events().Trigger(EventName::EVENT_SKIN_SUIT_CHANGE);
  }
}

// Counts skins ever obtained, worn or not. Every threshold reached gives its bonus: with counts of
// 2 and 4, three skins give the first bonus and four give both.
std::vector<int> PlayerEquipProxy::ComputeSuitBonuses() const {
  OrderedMap<int, int> collected;
  for (const int equipId : mAlreadyGetEquipIds) {
    if (const int suitId = SuitOf(equipId)) ++collected[suitId];
  }
  std::vector<int> bonuses;
  for (const auto& [suitId, skins] : collected) {
    const SuitData& suit = Tables().CfgSuit.At(suitId);
    for (size_t i = 0; i < suit.count.size(); ++i) {
      // The two lists run in parallel, so a suit needs a transformation id for each of its counts.
      if (skins >= suit.count[i]) bonuses.push_back(suit.transformationIds.at(i));
    }
  }
  return bonuses;
}

bool PlayerEquipProxy::IsDontHaveEquipId(int equipId) const {
  return !Contains(mAlreadyGetEquipIds, equipId) && !Contains(AppConst::DefaultEquips, equipId);
}

void PlayerEquipProxy::AddNewEquip(const EquipItem& piece) {
  // A tagged piece has already been through CheckAlreadyList, so nothing is left to do and the tag
  // is not doubled.
  if (IsNewEquip(piece.uid())) return;
  CheckAlreadyList(piece.EquipId());
  mNewEquipList.push_back(piece.uid());
  StoreNewTags();
}

bool PlayerEquipProxy::IsNewEquip(int64_t uid) const { return Contains(mNewEquipList, uid); }

void PlayerEquipProxy::RemoveNewEquip(int64_t uid) {
  if (IsNewEquip(uid)) RemoveNewEquipList({uid});
}

void PlayerEquipProxy::RemoveNewEquipList(const Uids& uids) {
  if (uids.empty()) return;
  // Loops over a copy because a caller may pass the list from GetNewGetEquips, which is
  // mNewEquipList itself; erasing from it would break the loop.
  for (const int64_t uid : Uids(uids)) std::erase(mNewEquipList, uid);
  StoreNewTags();
}

void PlayerEquipProxy::RemoveNewEquipByEquipBagViewType(EquipBagViewItemType tab) {
  Uids uids;
  // Uids are collected first, since removing them here would change the list being walked.
  for (const int64_t uid : mNewEquipList) {
    const EquipItemPtr piece = GetEquipByUid(uid);
    if (piece && LogicUtil::GetViewTypeByEuipType(piece->EquipType()) == tab) uids.push_back(uid);
  }
  RemoveNewEquipList(uids);
}

// Writes the tags at once instead of waiting for Serialize, and before the event, so listeners
// find the store up to date.
void PlayerEquipProxy::StoreNewTags() {
  DB().PlayerKVProxy->Set(KVKey::NewEquipRecordList, LogicUtil::ListToString(mNewEquipList));
  Events().Trigger(EventName::EVENT_NEW_EQUIP_TAG_CHANGE);
}

bool PlayerEquipProxy::IsNewFragment(int64_t uid) const { return Contains(mNewFragmentList, uid); }

void PlayerEquipProxy::RemoveNewFragment(int64_t uid) {
  if (std::erase(mNewFragmentList, uid) > 0) Events().Trigger(EventName::EVENT_REMOVE_NEW_FRAGMENT_TAG);
}

EquipItemPtr PlayerEquipProxy::GetEquipByFragmentId(int fragmentId) const {
  return ValueOr(mSkinsItems, LogicUtil::GetEquipIdByFragmentId(fragmentId));
}

PlayerEquipProxy::Pieces PlayerEquipProxy::GetEquipsByType(EquipType type) const {
  Pieces pieces;
  for (const auto& [uid, piece] : mEquipItems) {
    if (type == EquipType::None || piece->EquipType() == type) pieces.push_back(piece);
  }
  return pieces;
}

bool PlayerEquipProxy::HasAnyOfType(const Uids& uids, const std::function<bool(EquipType)>& isWanted) const {
  return std::ranges::any_of(uids, [&](int64_t uid) {
    const EquipItemPtr piece = GetEquipByUid(uid);
    return piece && isWanted(piece->EquipType());
  });
}

int PlayerEquipProxy::CountEquips(int equipId) const {
  const auto isCopy = [equipId](const auto& entry) { return entry.second->EquipId() == equipId; };
  return static_cast<int>(std::count_if(mEquipItems.begin(), mEquipItems.end(), isCopy));
}

std::map<EquipType, EquipQuality> PlayerEquipProxy::GetHighestQualityByType() const {
  std::map<EquipType, EquipQuality> highest;
  for (const auto& [uid, piece] : mEquipItems) {
    EquipQuality& best = highest[piece->EquipType()];
    // Qualities are ranked by their order id, not by their enum value. A type with no piece in the
    // bag gets no entry.
    best = std::ranges::max(best, piece->EquipQuality(), {}, LogicUtil::GetQualityOrderIdByEquipQuality);
  }
  return highest;
}

PlayerEquipProxy::Pieces PlayerEquipProxy::GetSortedEquipItemsExceptCurEquip(EquipType type) const {
  Pieces pieces = GetEquipsByType(type);
  // Comparing pointers works because a slot holds the same object as the bag, not a copy.
  std::erase_if(pieces,
                [this](const EquipItemPtr& piece) { return piece == GetCurrentEquipByType(piece->EquipType()); });
  if (LogicUtil::IsEquipSkin(type)) {
    for (const auto& [id, row] : Tables().CfgEquipment.Dic) {
      // A skin with only some of its fragments is already in mSkinsItems, so it is listed as its
      // real piece and gets no placeholder.
      if (LogicUtil::GetEquipType(id) != type || mSkinsItems.contains(id)) continue;
      // Placeholders exist only in the answered list, never in the bag, and share one uid, so only
      // the equipment id tells them apart.
      pieces.push_back(std::make_shared<EquipItem>(EquipItem::kPlaceholderUid, id, 0));
    }
  }
  std::ranges::sort(pieces, EquipItem::SortBase);
  // Moves complete pieces to the front. It has to follow the sort and be stable, so that both
  // groups keep their order.
  std::ranges::stable_partition(pieces, &EquipItem::IsFullFragment);
  return pieces;
}

PlayerEquipProxy::Pieces PlayerEquipProxy::GetDatasByBagViewType(EquipBagViewItemType tab) const {
  const auto type = LogicUtil::GetListedEquipType(tab);
  return type ? GetSortedEquipItemsExceptCurEquip(*type) : Pieces();
}

std::vector<int> PlayerEquipProxy::GetRandomChipByQuality(EquipQuality quality, int count) const {
  std::vector<int> pool;
  for (const auto& [id, row] : Tables().CfgEquipment.Dic) {
    const auto slot = static_cast<EquipType>(row.type);
    if (LogicUtil::IsEquipChip(slot) && LogicUtil::GetEquipQuality(id) == quality && LogicUtil::CheckChipUnlock(slot)) {
      pool.push_back(id);
    }
  }
  // With no unlocked chip of this quality the answer is empty, whatever the count; there would be
  // nothing to draw from.
  if (pool.empty()) return {};
  const auto pick = [](std::vector<int>& ids) {
    return ids.begin() + SharedRandom().Range(0, static_cast<int>(ids.size()));
  };
  std::vector<int> chips;
  // Up to four chips are drawn from the pool, and the loop after this one fills the rest with
  // repeats of those. For a count of 6 and a large pool, that is four different chips and two
  // repeats. A count of 0 or less gives an empty list.
  for (int draws = std::min(count, kDistinctChips); draws > 0; --draws) {
    const auto chip = pick(pool);
    chips.push_back(*chip);
    // A drawn chip leaves the pool only while more chips remain than draws, so the pool never runs
    // empty. With 3 chips and 4 draws, the first two draws leave the pool whole and may repeat;
    // the last two each remove their chip.
    if (draws < std::ssize(pool)) pool.erase(chip);
  }
  while (std::ssize(chips) < count) chips.push_back(*pick(chips));
  return chips;
}

}  // namespace kestrow
