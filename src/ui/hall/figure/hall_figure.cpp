/*
 * Keeps a displayed soldier in line with a list of equipment ids. A change edits the list and
 * calls `Dress`, which turns the ids into model addresses, loads them all and then either builds a
 * body or applies the differences to the present one. Each request takes a new number, and results
 * that arrive under an older number are dropped, so slow loads can't undo a later choice.
 * Visibility is remembered apart from the nodes and set again after each change of clothes, while
 * a small component on the body plays idle animations that suit the weapon in hand.
 */
#include "ui/hall/figure/hall_figure.h"

#include <algorithm>

#include "base/text/text.h"
#include "battle/session/player/generate_character_com.h"
#include "battle/session/player/person_control.h"
#include "battle/weapons/utils.h"
#include "core/log.h"
#include "core/resources/obj_cache.h"
#include "core/util/random_util.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"

namespace kestrow {
namespace {

// World coordinates, since the drone is made without a parent; turning the figure therefore leaves
// it in place.
const Vec3 kDronePosition{0.4f, 1.6f, 0};
constexpr const char* kController = "r:Controllers/hall_soldier";

struct BodyPart {
  BodyPartType type;
  std::string PlayerModel::*address;
};

// Pairs each body part with the model field that holds its address, so loading and comparing run
// over the same list. A part left out here would neither be preloaded nor changed on a standing
// figure.
constexpr BodyPart kBodyParts[] = {
    {BodyPartType::Helmet, &PlayerModel::Helmet},   {BodyPartType::BodyArmor, &PlayerModel::Armor},
    {BodyPartType::Emoji, &PlayerModel::Emoji},     {BodyPartType::FaceMask, &PlayerModel::FaceMask},
    {BodyPartType::Clothes, &PlayerModel::Clothes}, {BodyPartType::Pants, &PlayerModel::Pants},
    {BodyPartType::Glove, &PlayerModel::Glove},     {BodyPartType::Shoes, &PlayerModel::Shoes}};

std::vector<std::string> AddressesOf(const UIPlayerModel& model) {
  std::vector<std::string> addresses = {GenerateCharacterCom::ModelTemplate, model.Weapon01, model.Weapon02, model.UAV};
  for (const BodyPart& part : kBodyParts) addresses.push_back(model.*part.address);
  // An empty address means that nothing is worn there, so there is nothing to load.
  std::erase(addresses, "");
  return addresses;
}

std::vector<int> WornIds() {
  std::vector<int> ids;
  for (const EquipItemPtr& piece : DB().PlayerEquipProxy->GetCurrentEquips()) ids.push_back(piece->EquipId());
  return ids;
}

/// Lets a figure stand at ease, in one of three ways after another.
class PlayerInHall : public Component {
 public:
  // The old routine is stopped first, so that two loops never set `stateD` in turn. Starting
  // afresh also makes `Breathe` look at the hand again, which is needed after a change of weapon.
  void ResetAni() {
    StopAllRoutines();
    StartRoutine(Breathe());
  }

 private:
  struct Idle {
    // The value for the animator's `stateD`; `clip` has to name the animation which that value
    // starts, because its length sets the wait.
    int stateD;
    std::string_view clip;
  };
  static constexpr int kIdleCount = 3;
  static constexpr Idle kLightIdles[kIdleCount] = {{20, "breath1"}, {21, "breath2"}, {22, "breath3"}};
  static constexpr Idle kHeavyIdles[kIdleCount] = {{26, "Rest"}, {27, "Rest1"}, {28, "Rest2"}};
  static constexpr float kHeavyWeaponTilt = -10;

  void OnEnable() override { ResetAni(); }

  // Weapon and weight are looked up once, before the loop, so a weapon swapped later counts only
  // after `ResetAni`. Whatever is the first child of the right hand bone is taken for the weapon,
  // and an empty hand counts as light.
  Routine Breathe() {
    const Ref<Animator> animator = GetComponent<Animator>();
    const Ref<Node> hand = GetNode()->Find(PersonControl::rightHandBone);
    const Ref<Node> weapon = hand->ChildCount() > 0 ? hand->Child(0) : nullptr;
    const bool isHeavy = weapon && (Contains(weapon->Name(), "m134") || Contains(weapon->Name(), "kacsaw"));
    if (isHeavy) weapon->SetLocalEuler({kHeavyWeaponTilt, 0, 0});
    while (animator) {
      // Each draw is independent, so the same idle may come up twice running.
      const Idle& idle = (isHeavy ? kHeavyIdles : kLightIdles)[RandomUtil::RandomIndex(kIdleCount)];
      animator->SetInteger("stateD", idle.stateD);
      co_await Seconds(Utils::GetAniTime(animator, idle.clip));
    }
  }
};

}  // namespace

// Ids without a table row are skipped. Looking up an absent type in `rows` adds a null entry,
// which is why the helpers can test the result directly and an empty slot yields id 0 or no model.
UIPlayerModel LoadModel(const std::vector<int>& equipIds) {
  std::map<EquipType, const EquipmentData*> rows;
  for (const int id : equipIds) {
    if (const EquipmentData* row = Tables().CfgEquipment[id]) rows[static_cast<EquipType>(row->type)] = row;
  }
  const auto idOf = [&](EquipType type) { return rows[type] ? rows[type]->id : 0; };
  const auto lookOf = [&](EquipType skin, EquipType weapon) { return rows[skin] ? rows[skin] : rows[weapon]; };

  UIPlayerModel model;
  PropertyHelper::LoadPalyerModels({.HelmetId = idOf(EquipType::Helmet),
                                    .ArmorId = idOf(EquipType::BodyArmor),
                                    .BodySkinId = idOf(EquipType::BodySkin),
                                    .EmojiId = idOf(EquipType::Emoji),
                                    .BottomCloth = idOf(EquipType::Accessory)},
                                   model);
  if (const EquipmentData* row = lookOf(EquipType::MainWeaponSkin, EquipType::MainWeapon)) model.Weapon01 = row->model;
  if (const EquipmentData* row = lookOf(EquipType::SubWeaponSkin, EquipType::SubWeapon)) {
    model.Weapon02 = row->model;
    // The placement comes from the same row as the model, so a skin brings its own position on the
    // back and doesn't inherit that of its weapon.
    model.Weapon02Pos = {row->positionX, row->positionY, row->positionZ};
    model.Weapon02Rot = FromEuler({row->rotationX, row->rotationY, row->rotationZ});
  }
  if (const EquipmentData* row = rows[EquipType::UAV]) model.UAV = row->model;
  return model;
}

HallFigure::HallFigure(std::string_view layer, Delegate<void(Ref<Node>)> onBuilt)
    : mLayer(Layers::Index(layer)), mOnBuilt(std::move(onBuilt)) {}

// The drone has to be destroyed by itself, being no child of the body; the weapons hang on the
// body's bones and go with it. Resetting `mData` leaves `Role` null, which sends the coming load
// to `Build`, and empties the remembered model, so that weapons and drone count as new.
void HallFigure::InitRole() {
  if (mData.Role) mData.Role->DestroyNow();
  if (mData.UAV) mData.UAV->DestroyNow();
  mData = {.Equips = WornIds()};
  Log::Info("MAKE NUM = {}", mData.Equips.size());
  Dress();
}

void HallFigure::PutOn(int equipId) {
  const auto typeOf = [](int id) { return LogicUtil::GetEquipType(id); };
  // Both sides are compared by type, so with a helmet in the list another helmet overwrites it in
  // its slot. This keeps the list at one id per type.
  const auto rival = std::ranges::find(mData.Equips, typeOf(equipId), typeOf);
  if (rival == mData.Equips.end()) {
    mData.Equips.push_back(equipId);
  } else {
    *rival = equipId;
  }
  ChangeCurrentEquip();
}

// Does nothing for a piece that isn't on the figure. The proxy is asked after the removal, so if
// it still reports this very piece as worn, the piece goes straight back on.
void HallFigure::TakeOff(int equipId) {
  if (std::erase(mData.Equips, equipId) == 0) return;
  const EquipItemPtr worn = DB().PlayerEquipProxy->GetCurrentEquipByType(LogicUtil::GetEquipType(equipId));
  if (worn) mData.Equips.push_back(worn->EquipId());
  ChangeCurrentEquip();
}

void HallFigure::ResetToWorn() {
  mData.Equips = WornIds();
  ChangeCurrentEquip();
}

// May be called before there is a body: the wish is stored, and `Apply` carries it out once the
// nodes exist.
void HallFigure::SetShown(bool isShown) {
  mIsShown = isShown;
  if (mData.Role) mData.Role->SetActive(isShown);
  if (mData.UAV) mData.UAV->SetActive(isShown);
}

void HallFigure::SetIdling(bool isIdling) {
  if (!mData.Role) return;
  if (const Ref<PlayerInHall> idling = mData.Role->GetComponent<PlayerInHall>()) idling->SetEnabled(isIdling);
}

void HallFigure::Turn(float degrees) {
  if (mData.Role) mData.Role->SetLocalRotation(mData.Role->LocalRotation() * AngleAxis(degrees, kUp));
}

void HallFigure::ChangeCurrentEquip() {
  if (IsStarted()) Dress();
}

void HallFigure::Dress() {
  // Everything is loaded first, so that it can all go on in one step.
  const UIPlayerModel model = LoadModel(mData.Equips);
  // The number is taken when the load is requested. If request 4 finishes after request 5 was
  // made, 4 no longer equals `mRequest` and is ignored. Whether to build or to apply is decided
  // only on arrival, as a body may have appeared in between.
  const auto onLoaded = [this, model, request = ++mRequest] {
    if (request != mRequest) return;
    mData.Role ? Apply(model) : Build(model);
  };
  ObjCache::StartLoad(AddressesOf(model), {this, onLoaded});
}

void HallFigure::Build(const UIPlayerModel& model) {
  const auto onMade = [this, model, request = mRequest](std::shared_ptr<AnimatorController> controller,
                                                        Ref<Node> body) {
    if (!body) return;
    // A newer request came while the body was being made. It makes its own, so this one must not
    // stay in the scene.
    if (request != mRequest) return body->Destroy();
    Log::Info("MAKE OVER!");
    mData.Role = body;
    // Only the base part is copied: the body was made with these clothes, so `Apply` finds them
    // unchanged and adds just the weapons and the drone.
    static_cast<PlayerModel&>(mData.PlayerModel) = model;
    // The battle's controller gives his codes other meanings: 2 works a machine there, and aims here.
    if (const Ref<Animator> animator = body->GetComponent<Animator>(); animator && controller) {
      animator->SetController(controller);
    }
    // Must come before `Apply`, which calls `ResetAni` on this component without a null check.
    body->GetOrAddComponent<PlayerInHall>();
    Apply(model);
    mOnBuilt(body);
  };
  const auto onController = [this, model, onMade](std::shared_ptr<AnimatorController> controller) {
    GenerateCharacterCom::MakeCharacter(model, Layers::kDefault,
                                        {this, [onMade, controller](Ref<Node> body) { onMade(controller, body); }});
  };
  ObjCache::Load<AnimatorController>(kController, {this, onController}, ObjCache::CacheType::Hall);
}

void HallFigure::Apply(const UIPlayerModel& model) {
  const Ref<Node> role = mData.Role;
  // The new model is recorded at once and the old one kept for comparison, so only slots whose
  // address differs are touched.
  const UIPlayerModel before = std::exchange(mData.PlayerModel, model);
  if (model.Weapon01 != before.Weapon01) {
    Replace(mData.Weapon1, model.Weapon01, role->Find(PersonControl::rightHandBone), kZero, kNoRotation);
    // After the replacement, so that the idle is chosen for the new weapon.
    role->GetComponent<PlayerInHall>()->ResetAni();
  }
  if (model.Weapon02 != before.Weapon02) {
    Replace(mData.Weapon2, model.Weapon02, role->Find(PersonControl::backBone1), model.Weapon02Pos, model.Weapon02Rot);
  }
  if (model.UAV != before.UAV) Replace(mData.UAV, model.UAV, nullptr, kDronePosition, kNoRotation);
  for (const BodyPart& part : kBodyParts) {
    const std::string& address = model.*part.address;
    if (address != before.*part.address) GenerateCharacterCom::ChangeBody(role, address, part.type, mLayer, {});
  }
  role->SetLayerInTree(mLayer);
  // A new drone or body has to take on the remembered visibility.
  SetShown(mIsShown);
}

void HallFigure::Replace(Ref<Node>& held, const std::string& address, Ref<Node> parent, Vec3 position,
                         const Quat& rotation) {
  // Comes before the check of the address, so that an empty one still removes the old model.
  if (held) held->DestroyNow();
  const std::shared_ptr<Template> model = address.empty() ? nullptr : ObjCache::GetObj(address);
  if (!model) return;
  held = model->Instantiate(parent);
  held->SetLocalPosition(position);
  held->SetLocalRotation(rotation);
  // Needed for the drone above all, which the layer change over the body's tree in `Apply` doesn't
  // reach.
  held->SetLayerInTree(mLayer);
}

}  // namespace kestrow
