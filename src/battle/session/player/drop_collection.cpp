/*
 * Handles what fallen enemies leave behind, from the toss to the collection. EnemyDrop adds coins
 * to the given items and tosses each piece out of the body once its model is loaded. Fixupdate
 * then moves the pickups towards the soldier step by step: health packs at once, the rest when
 * mStartFly is set. On arrival a coin adds to the gold count, a health pack heals, and other items
 * go to the notice passed to StartFly. Init resets the gold count for a new stage.
 */
#include "battle/session/player/drop_collection.h"

#include <algorithm>
#include <array>

#include "base/random.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/session/game.h"
#include "battle/session/player/player.h"
#include "battle/session/stage_assets.h"
#include "core/config/app_const.h"
#include "core/log.h"
#include "core/resources/obj_cache.h"
#include "data/equipment/equip_rules.h"
#include "data/game_db.h"
#include "data/items/item_type.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"
#include "engine/render/mesh_renderer.h"

namespace kestrow {
namespace {

/// A pickup closes a tenth of its way in each step, and counts as arrived after this many.
constexpr int kItemFlySteps = 10;
// Twice the steps of other pickups before a health pack counts as arrived.
constexpr int kHealPackFlySteps = 20;
constexpr float kHealPerUnit = 0.1f;

/// Tosses a pickup out of the body, frame by frame, and keeps it turning.
class DropdownScript : public Component {
 public:
  // `heading` is in degrees around the vertical axis.
  void Init(float heading, const std::string& dropEffect) {
    const Ref<Node> node = GetNode();
    // Speeds are per frame, not per second. With an upward speed of 0.15 and a gravity of 0.005, a
    // pickup rises for 30 frames, by a little over 2 units.
    mVelocity = AngleAxis(heading, kUp) * kForward * -kOutwardSpeed + kUp * SharedRandom().Range(0.11f, 0.18f);
    if (!dropEffect.empty()) {
      SpawnTemplate(dropEffect, {this, [node](Ref<Node> effect) { effect->SetParent(node, Keep::LocalPose); }});
    }
    // A piece of clothing is modelled where it is worn.
    const Ref<Node> worn = node->Find("u"), lying = node->Find("d");
    if (!worn || !lying) return;
    // Moves the model by the height between the two nodes: worn at 1.5 and lying at 0.2, it sinks
    // by 1.3.
    node->Child(0)->SetLocalPosition(node->Child(0)->LocalPosition() +
                                     kUp * (lying->Position().y - worn->Position().y));
  }

  void OnFrame() override {
    if (Game::IsPaused()) return;
    Node& node = *GetNode();
    // One degree per frame, also after landing. Normalizing keeps rounding errors from building up
    // in the rotation.
    node.SetRotation(glm::normalize(node.Rotation() * AngleAxis(1.f, kUp)));
    if (!mIsFalling) return;
    mVelocity.y -= kGravity;
    Vec3 position = node.Position() + mVelocity;
    // The fall ends at or below 0.05, and the pickup is then set at 0.1. Both are world heights,
    // so the ground is taken to lie at zero.
    mIsFalling = position.y > kRestHeight / 2.f;
    if (!mIsFalling) position.y = kRestHeight;
    node.SetPosition(position);
  }

 private:
  static constexpr float kOutwardSpeed = 0.02f;
  static constexpr float kGravity = 0.005f;
  static constexpr float kRestHeight = 0.1f;

  Vec3 mVelocity{0.f};
  bool mIsFalling = true;
};

/// How an item looks as a pickup.
struct Look {
  std::string name, icon, model, effect, material;
};

Look LookOf(int itemId, bool isEquipment) {
  const GameConfigManager& tables = GameConfigManager::Instance();
  if (isEquipment) {
    const EquipmentData& row = tables.CfgEquipment.At(itemId);
    return {row.nameKey, row.icon, row.model, row.dropEffects, row.dropShader};
  }
  const ItemBaseData& row = tables.CfgItemBase.At(itemId);
  return {row.nameKey, row.icon, row.itemModel, row.dropEffects, ""};
}

int RollCoins(EnemyType rank) {
  // Range is given one more than `most`, so that `most` itself can come up: a boss leaves 10 to 20
  // coins.
  const auto between = [](int least, int most) { return SharedRandom().Range(least, most + 1); };
  if (rank == EnemyType::Boss) return between(10, 20);
  if (rank == EnemyType::Elite) return between(3, 5);
  return rank == EnemyType::Normal ? between(1, 2) : 0;
}

/// Null for an item that is collected without an effect.
const char* CollectEffectOf(int itemId) {
  // By quality; a Plus quality has the effect of its plain one.
  constexpr std::array kEquipment{"acquireGreen01", "acquireGreen01",  "acquireBlue01",
                                  "acquirePink01",  "acquireOrange01", "acquireRed01"};
  switch (LogicUtil::GetTypeById(itemId)) {
    case ItemType::Gold: return "acquireGlod01";
    case ItemType::Equip:
      // The remainder folds the higher qualities onto the six effects: 8 gives index 2, the blue
      // one.
      return kEquipment[static_cast<size_t>(LogicUtil::GetEquipQuality(itemId)) % kEquipment.size()];
    case ItemType::StrengthenStuff: return "acquireTuzhi01";
    case ItemType::TransformStuff: return "acquireCailiao01";
    default: return nullptr;
  }
}

/// One step of a pickup's flight. Answers how far it still is from the target.
float FlyToward(EItemInfo& pickup, const Vec3& target) {
  const Vec3 way = target - pickup.obj->Position();
  ++pickup.flyNum;
  // From 5 units away a step leads to 4.5, and ten steps to about 1.7. Tenths alone would not
  // reach the target, so the last unit is covered in one jump.
  pickup.obj->SetPosition(SqrLength(way) < 1.f ? target : pickup.obj->Position() + way / 10.f);
  return Distance(pickup.obj->Position(), target);
}

const PlayerBattleProxy& Run() { return *GameDB::Instance().PlayerBattleProxy; }

}  // namespace

void DropCollection::Init() {
  mGoldMeshNum = mGoldMeshGettedNum = 0;
  mGoldMeshGetted = mGoldMeshLastGetted = Decimal();
  StopFly();
}

// On a vehicle stage this leaves flying switched on, so pickups there do not wait for StartFly.
void DropCollection::StopFly() { mStartFly = Game::IsVehicleStage(); }

void DropCollection::StartFly(PickupNotice notice) {
  mNotice = std::move(notice);
  mStartFly = true;
}

void DropCollection::EnemyDrop(std::span<const BaseItem> items, const Vec3& position, EnemyType enemyType) {
  const int coins = RollCoins(enemyType);
  mGoldMeshNum += coins;
  std::vector<BaseItem> loot(items.begin(), items.end());
  // Each coin is a pickup of its own; what it is worth is worked out in GetGold.
  loot.insert(loot.end(), static_cast<size_t>(coins), BaseItem{AppConst::GoldId, 1});
  const int diamonds = Run().GetStageDropDiamondNum().ToInt();
  if (enemyType == EnemyType::Boss && diamonds > 0) Events().Trigger(EventName::EVENT_MISSION_DIAMOND, diamonds);
  for (size_t i = 0; i < loot.size(); ++i) {
    // Spreads the pieces evenly around the body: four of them head for 0, 90, 180 and 270 degrees.
    Drop(loot[i], position, static_cast<float>(i) * 360.f / static_cast<float>(loot.size()));
  }
}

void DropCollection::Drop(const BaseItem& item, const Vec3& position, float heading) {
  const bool isEquipment = LogicUtil::GetTypeById(item.id) == ItemType::Equip;
  // While the stage's gold is below one, nothing but equipment appears.
  if (!isEquipment && Run().GetStageDropGoldNum() < 1) return;
  const Look look = LookOf(item.id, isEquipment);
  std::vector<std::string> addresses{look.model};
  if (!look.material.empty()) addresses.push_back(look.material);

  // Runs when the model and its material are loaded, hence the copies of the item, position and
  // heading.
  const auto toss = [=, this] {
    const Ref<Node> model = InstantiateLoaded(look.model);
    if (!model) return;
    model->SetPosition(position);
    model->AddComponent<DropdownScript>()->Init(heading, look.effect);
    if (const auto material = ObjCache::GetObj<Material>(look.material)) {
      for (const auto& skin : model->GetComponentsInChildren<SkinnedRenderer>()) skin->SetMaterial(material);
    }
    // Health packs have a list of their own because they fly without waiting for mStartFly.
    const bool isHealPack = item.id == AppConst::BloodPacketId;
    if (isHealPack) Log::Info("血包");
    (isHealPack ? mBloodList : mItemList).push_back({item, model, look.name, look.icon, isEquipment});
  };
  LoadForBattle(std::move(addresses), {this, toss});
}

void DropCollection::Fixupdate() {
  const auto fly = [this](std::vector<EItemInfo>& pickups, bool (DropCollection::*step)(EItemInfo&)) {
    // The list is emptied before the loop and refilled with what is still on its way, so a step
    // may add new pickups without disturbing the iteration.
    for (EItemInfo& pickup : std::exchange(pickups, {})) {
      if (!pickup.obj) {
        // A pickup whose object is gone is logged and dropped from the list.
        Log::Error("obj is null !!!!   {} {}", pickup.name, pickup.item.ToString());
      } else if ((this->*step)(pickup)) {
        pickup.obj->Destroy();
      } else {
        pickups.push_back(std::move(pickup));
      }
    }
  };
  if (mStartFly) fly(mItemList, &DropCollection::FlyItem);
  fly(mBloodList, &DropCollection::FlyBlood);
}

bool DropCollection::FlyItem(EItemInfo& pickup) {
  if (FlyToward(pickup, mPlayer.Position() + kUp) >= 1.f && pickup.flyNum <= kItemFlySteps) return false;
  // Coins are counted here and do not reach the notice.
  pickup.item.id == AppConst::GoldId ? GetGold() : mNotice(pickup);
  if (const char* effect = CollectEffectOf(pickup.item.id)) {
    PlayEffect(std::string("r:Effects/diaoluo/") + effect, pickup.obj->Position());
  }
  return true;
}

bool DropCollection::FlyBlood(EItemInfo& pickup) {
  // A tenth of a step from one unit or more leaves at least 0.9, so the limit of 0.5 is met by the
  // final jump onto the target; otherwise the step count ends the flight.
  if (FlyToward(pickup, mPlayer.Position() + kUp) >= 0.5f && pickup.flyNum <= kHealPackFlySteps) return false;
  // A pack of value 3 passes 0.3.
  mPlayer.AddBloodPercent(pickup.item.value.ToFloat() * kHealPerUnit);
  return true;
}

/// The screen counts whole gold: fractions carry over to the next coin, and the last coin settles the stage's total.
void DropCollection::GetGold() {
  const Decimal total = Run().GetStageDropGoldNum();
  const bool isLast = ++mGoldMeshGettedNum >= mGoldMeshNum;
  // With a total of 10 over 4 coins, each adds 2.5, and the screen is sent 2, 3, 2 and 3.
  mGoldMeshGetted = isLast ? total : std::min(mGoldMeshGetted + total / mGoldMeshNum, total);
  const Decimal whole = (mGoldMeshGetted - mGoldMeshLastGetted).Truncate();
  Events().Trigger(EventName::EVENT_MISSION_GOLD, whole.ToInt());
  // Advances by the whole part alone, which leaves the fraction for the next coin.
  mGoldMeshLastGetted += whole;
}

}  // namespace kestrow
