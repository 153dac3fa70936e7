// The worn slots and the totals over them.

#include <algorithm>
#include <cmath>

#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "data/equipment/equip_properties.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/save/player_kv_proxy.h"
#include "data/save/text_codecs.h"
#include "data/tables/equipment_rows.h"
#include "data/talents/player_talent_proxy.h"

namespace kestrow {
namespace {

// OnEnterHall compares this with the number of worn pieces that are not skins.
constexpr size_t kGearSlots = 6;

// The list comes in by value, so filtering shortens a copy and the worn slots stay as they are.
PlayerEquipProxy::Pieces OfKind(PlayerEquipProxy::Pieces pieces, bool (*isKind)(EquipType)) {
  std::erase_if(pieces, [isKind](const EquipItemPtr& piece) { return !isKind(piece->EquipType()); });
  return pieces;
}

}  // namespace

// Puts an owned piece in the slot of its type, replacing whatever was there; an unknown uid
// changes nothing. The slot is filled before the events go out, so listeners that read the worn
// pieces already see the new one.
void PlayerEquipProxy::Equip(int64_t uid) {
  const EquipItemPtr piece = GetEquipByUid(uid);
  if (!piece) return;
  // Indexing makes an empty entry for a free slot and the exchange fills it at once, so a null
  // `previous` means that nothing was worn there.
  const EquipItemPtr previous = std::exchange(mCurEquipItems[piece->EquipType()], piece);
  RemoveNewEquip(uid);
  Events().Trigger(EventName::EVENT_EQUIP_DATA_CHANGE);
  Events().Trigger(EventName::EVENT_EQUIP_CHANGE_CURRENT, piece->EquipId(), uid);
  if (previous && LogicUtil::IsHandWeapon(piece->EquipType())) CheckRememberedWeaponSkin(*piece, *previous);
}

// Keeps one skin per weapon subtype. When the subtype changes, the skin remembered for the new one
// is put on, and the skin it displaces is remembered under its own subtype, so changing back can
// restore it. If no owned skin is remembered, the current skin stays on.
void PlayerEquipProxy::CheckRememberedWeaponSkin(const EquipItem& weapon, const EquipItem& previous) {
  if (weapon.CSV().subType == previous.CSV().subType) return;
  const EquipItemPtr skin = ValueOr(mSkinsItems, GetRememberedWeaponSkin(weapon.CSV().subType));
  if (!skin) return;
  // Must be read before Equip, which overwrites this slot.
  const EquipItemPtr previousSkin = GetCurrentEquipByType(skin->EquipType());
  Equip(skin->uid());
  if (previousSkin) SetRememberedWeaponSkin(previousSkin->CSV().subType, previousSkin->EquipId());
}

int PlayerEquipProxy::GetRememberedWeaponSkin(int subType) const { return ValueOr(mRememberedSkins, subType); }

// Writes the whole map back as text on each change, so that the saved value matches the one in
// memory.
void PlayerEquipProxy::SetRememberedWeaponSkin(int subType, int equipId) {
  mRememberedSkins[subType] = equipId;
  DB().PlayerKVProxy->Set(KVKey::EquipSkinModelIds, LogicUtil::DictionaryToString(mRememberedSkins));
}

// Clears the slot by the type of the piece, without comparing uids, so callers make sure first
// that this very piece is worn, as Remove does with IsCurEquip.
void PlayerEquipProxy::Unequip(int64_t uid) {
  const EquipItemPtr piece = GetEquipByUid(uid);
  if (!piece || mCurEquipItems.erase(piece->EquipType()) == 0) return;
  Events().Trigger(EventName::EVENT_EQUIP_DATA_CHANGE);
  // An id and a uid of 0 tell listeners that the slot is now empty.
  Events().Trigger(EventName::EVENT_EQUIP_CHANGE_CURRENT, 0, int64_t{0});
  Events().Trigger(EventName::EVENT_EQUIP_UNEQUIP, piece->EquipId());
}

bool PlayerEquipProxy::IsCurEquip(int64_t uid) const {
  const EquipItemPtr piece = GetEquipByUid(uid);
  return piece && piece == GetCurrentEquipByType(piece->EquipType());
}

PlayerEquipProxy::Pieces PlayerEquipProxy::GetCurrentEquips() const {
  Pieces pieces;
  for (const auto& [slot, piece] : mCurEquipItems) pieces.push_back(piece);
  return pieces;
}

PlayerEquipProxy::Pieces PlayerEquipProxy::GetCurrentSkins() const {
  return OfKind(GetCurrentEquips(), LogicUtil::IsEquipSkin);
}

PlayerEquipProxy::Pieces PlayerEquipProxy::GetCurrentChips() const {
  return OfKind(GetCurrentEquips(), LogicUtil::IsEquipChip);
}

// Answers up to three pieces in a fixed order, leaving out empty slots, so the result never holds
// a null.
PlayerEquipProxy::Pieces PlayerEquipProxy::GetCurrentArmour() const {
  Pieces pieces;
  for (const EquipType slot : {EquipType::BodyArmor, EquipType::Helmet, EquipType::Accessory}) {
    if (EquipItemPtr piece = GetCurrentEquipByType(slot)) pieces.push_back(std::move(piece));
  }
  return pieces;
}

std::vector<int> PlayerEquipProxy::TransformIdsOf(const Pieces& pieces) {
  std::vector<int> ids;
  for (const EquipItemPtr& piece : pieces) std::ranges::copy(piece->TransformIds(), std::back_inserter(ids));
  return ids;
}

std::vector<int> PlayerEquipProxy::GetEquipAllBuffIds() const {
  std::vector<int> ids;
  for (const auto& [slot, piece] : mCurEquipItems) std::ranges::copy(piece->GetBuffIdsList(), std::back_inserter(ids));
  return ids;
}

// Adds the ability of all worn pieces, skins included, to a talent share of 100 * 1.38^(levels -
// 1): one talent level adds 100, two add 138, three about 190. Without talent levels the share is
// left out.
float PlayerEquipProxy::GetActorAbility() const {
  float ability = 0;
  for (const auto& [slot, piece] : mCurEquipItems) ability += static_cast<float>(piece->Ability());
  if (const int levels = DB().PlayerTalentProxy->ComputeTalentLevel(); levels >= 1) {
    constexpr double kLargestPower = 1e20;  // keeps the total a finite float that a decimal can show
    // The cap is applied while the value is still a double, before the narrowing to float. At most
    // 1e20 * 100 = 1e22 is added, well inside the range of a float.
    ability += static_cast<float>(std::min(std::pow(1.38, levels - 1), kLargestPower)) * 100.0f;
  }
  return ability;
}

PropertyMap PlayerEquipProxy::GetDefendEquipProperties() const {
  // These three are present from the start, so they appear in the result even when no armour is
  // worn.
  PropertyMap total = {{EquipProperty::HP, 0.0f}, {EquipProperty::Defend, 0.0f}, {EquipProperty::Cure, 0.0f}};
  for (const EquipItemPtr& piece : GetCurrentArmour()) {
    for (const auto& [property, value] : piece->GetPropertyWithAllAddition()) total[property] += value;
  }
  // Talents raise the soldier's own health as well as that of the armour.
  const auto talents = EquipProperties::ReadTransformProperty(DB().PlayerTalentProxy->GetAllTalentList());
  total[EquipProperty::HP] += EquipProperties::ComputeAProperty(EquipProperty::HP, AppConst::DefaultHP, talents);
  return total;
}

void PlayerEquipProxy::OnEnterHall() {
  // Skins are a subset of the worn pieces, so the unsigned subtraction cannot wrap. Eight worn
  // pieces with two skins among them give 6 and trigger the event.
  if (mCurEquipItems.size() - GetCurrentSkins().size() == kGearSlots) {
    Events().Trigger(EventName::EVENT_OLDPLAYER_FINISH_FIRST_CHAPTER_GUIDE);
  }
}

}  // namespace kestrow
