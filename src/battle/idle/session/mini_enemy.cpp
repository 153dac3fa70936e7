/*
 * Runs the enemies of the idle battle, from choosing and building one to clearing away its body.
 * MiniEnemyManager draws an id from lists filtered by chapter, loads the model, attaches a
 * MiniEnemy and a weapon, and answers when both are ready. The enemy then steps through its states
 * by the frame: walk in, aim, fire. BeHit takes shares off a health bar that starts at 1, and the
 * hit that empties it starts DeathSequence on the session, which removes the enemy, reports the
 * death and sends the player on.
 */
#include "battle/idle/session/mini_enemy.h"

#include <algorithm>

#include "battle/enemies/enemy_table_reader.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "battle/idle/session/mini_effects.h"
#include "battle/idle/session/mini_game.h"
#include "battle/idle/session/mini_game_play.h"
#include "battle/idle/session/mini_player.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/player/person_control.h"
#include "battle/session/result_waiter.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/utils.h"
#include "core/log.h"
#include "core/pools/pool_cache.h"
#include "core/resources/obj_cache.h"
#include "core/util/random_util.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/tables/enemy_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr float kAnimationPace = 0.8f;
constexpr float kArrived = 0.5f;
constexpr Vec3 kWalkIn{8, 0, 0};
constexpr float kBulletPace = 0.25f;
constexpr size_t kListSize = 10;
constexpr float kThrowBack = 30;
/// How long a death waits for its ragdoll before it goes on without.
constexpr float kRagdollPatience = 1;

constexpr int kRun = 1;
constexpr int kAim = 3;
constexpr int kShoot = 4;

/// The share of its health that one hit at factor 1 takes.
float DamageUnit(MiniAIType type) { return type == MiniAIType::Boss ? 0.033334f : 0.1f; }

/// What a full bar stands for on the damage numbers: ten or thirty times the worn main weapon's attack.
float GetTargetMaxHp(MiniAIType type) {
  const EquipItemPtr weapon = DB().PlayerEquipProxy->GetCurrentEquipByType(EquipType::MainWeapon);
  const PropertyMap* properties = weapon ? &weapon->Propertys() : nullptr;
  const auto attack =
      properties && properties->contains(EquipProperty::Attack) ? properties->at(EquipProperty::Attack) : 0.f;
  return (type == MiniAIType::Boss ? 30.f : 10.f) * attack;
}

constexpr const char* kMuzzleRes = "r:Effects/muzzleFXs/default/tujibuqiang";
constexpr const char* kBulletRes = "r:Effects/bulletFXs/Bullet_enemy_big";
constexpr const char* kHittedEffectRes = "r:Effects/hitFXs/hitMan_01";
constexpr const char* kDeathEffectRes = "r:Effects/enemyDie/humanEnemyDie01";

}  // namespace

KESTROW_COMPONENT(MiniEnemy);

// The callback does not wait for the animator controller, which may arrive later and is then put
// in with the pace set again. StartLogic runs before this returns, so the enemy is already at its
// starting point when GenerateOneEnemy begins to wait.
void MiniEnemy::LoadResource(int enemyId, MiniAIType aiType, Action cb) {
  EnemyId = enemyId;
  _aiType = aiType;
  _animator = GetNode()->GetComponentInChildren<Animator>(Search::InactiveToo);
  ObjCache::Load<AnimatorController>(Tables().CfgEnemy.At(enemyId).enemyAnimation,
                                     {this, [this](std::shared_ptr<AnimatorController> controller) {
                                        if (_animator && controller && controller != _animator->Controller()) {
                                          _animator->SetController(controller);
                                          SetSpeed(MiniGame::Speed());
                                        }
                                      }});
  cb();
  StartLogic();
}

// Starts 8 units along x from the standing place, turned to face back along it; the first frame
// then begins the run.
void MiniEnemy::StartLogic() {
  SetPosRot(kStandPos + kWalkIn, FromEuler({0, -90, 0}));
  _enemyState = PlayerState::inited;
  SetSpeed(MiniGame::Speed());
}

void MiniEnemy::StartFight() {
  _enemyState = PlayerState::stand;
  SetPosition(kStandPos);
}

void MiniEnemy::SetSpeed(float speed) {
  if (_animator) _animator->SetSpeed(kAnimationPace * speed);
}

void MiniEnemy::SetState(int state) {
  if (!_animator) return;
  _animator->SetInteger("state", state);
  _animator->SetInteger("stateU", state);
}

// The weapon loads on its own and may not hang on the hand yet, so the enemy's own node stands in
// when no muzzle is found.
Ref<Node> MiniEnemy::Muzzle() const {
  const Ref<Node> hand = GetNode()->Find(PersonControl::rightHandBone);
  const Ref<Node> muzzle = hand ? hand->FindDescendant("kaihuo") : nullptr;
  return muzzle ? muzzle : GetNode();
}

void MiniEnemy::OnFrame() {
  switch (_enemyState) {
    case PlayerState::inited:
      SetState(kRun);
      _enemyState = PlayerState::run2Pos;
      break;
    case PlayerState::run2Pos:
      // Each frame covers a share of the distance left, so the walk slows as it nears. With a
      // frame of 0.02 s the share is 4%, and the first step from 8 units is 0.32. Such a walk
      // never quite arrives, hence the kArrived margin; the enemy stays where it crossed it.
      SetPosition(Position() + (kStandPos - Position()) * (2 * Time::Delta()));
      if (glm::distance(Position(), kStandPos) < kArrived) {
        SetState(kAim);
        _enemyState = PlayerState::stand;
      }
      break;
    case PlayerState::stand:
      if (_animator && _animator->GetInteger("state") != kAim) SetState(kAim);
      _isReady = true;
      // The count starts from zero here, so the first shot comes a full interval after the enemy
      // is ready.
      _lastFireTime = 0;
      _enemyState = PlayerState::fire;
      break;
    case PlayerState::fire:
      // The interval shrinks with the battle's speed: 1 second at speed 1, half a second at speed
      // 2.
      if (_lastFireTime >= 1 / MiniGame::Speed()) {
        SetState(kShoot);
        Fire();
      } else {
        _lastFireTime += Time::Delta();
      }
      break;
    default: break;
  }
  MoveBullet();
}

void MiniEnemy::Fire() {
  // Reset before the check below, so that a battle that is not shown also waits a whole interval
  // before it tries again.
  _lastFireTime = 0;
  const MiniGamePlay* session = MiniGame::Session();
  if (!session || !session->IsShow()) return;
  const float speed = MiniGame::Speed();
  // The state is checked again after the delay, because the enemy may have left the firing state
  // by then.
  After(Seconds(0.2f / speed), {this, [this] {
                                  if (_enemyState == PlayerState::fire) SetState(kAim);
                                }});
  const Ref<Node> muzzle = Muzzle();
  FireCacheMini::Instance().Spawn(muzzle, kMuzzleRes, 3 / speed, PlaceAt(muzzle->Position()));
  BattleSounds::Play(ESoundGroup::NPCFire, Position(), "r:sounds/weapon/enemy_rifle/Fire", true);
  BulletCacheMini::Instance().Spawn(nullptr, kBulletRes, 3 / speed,
                                    {this, [this](Ref<MiniBullet> bullet) {
                                       if (_bullet) _bullet->Free();
                                       _bullet = bullet;
                                       const Ref<Node> node = bullet->GetNode();
                                       // The muzzle is looked up afresh, so the shot leaves from
                                       // where the muzzle is when the bullet is handed over.
                                       node->SetPosition(Muzzle()->Position());
                                       node->LookAt(MiniPlayer::kStandPos + MiniBullet::kAimHeight);
                                     }});
}

void MiniEnemy::MoveBullet() {
  if (!_bullet || !_bullet->GetNode()->IsActive()) return;
  const Ref<Node> node = _bullet->GetNode();
  // The step is per frame and takes no account of frame time: 0.25 units at speed 1, half of
  // kHitRange. A much longer step could carry the shot across the hit range between two frames.
  node->SetPosition(node->Position() + node->Forward() * (kBulletPace * MiniGame::Speed()));
  // The impact point is drawn anew each frame, half a unit to one unit below the player's standing
  // place on x, so impacts vary. Reaching it only shows an effect; no damage is dealt here.
  const Vec3 target = MiniPlayer::kStandPos + Vec3(MiniGame::Draws().Range(-1.f, -0.5f), 1, 0);
  if (glm::distance(node->Position(), target) >= MiniBullet::kHitRange) return;
  const Vec3 at = node->Position();
  std::exchange(_bullet, nullptr)->Free();
  EnemyHitEffectCache::Instance().Spawn(nullptr, kHittedEffectRes, 3 / MiniGame::Speed(), PlaceAt(at));
}

void MiniEnemy::BeHit(float percent, bool isHitHead) {
  // Hits that land on a dying enemy are dropped, so Die runs once and no further health event is
  // sent.
  if (_currentHP <= 0) return;
  float a = DamageUnit(_aiType) * percent;
  if (_currentHP > a) {
    _currentHP -= a;
  } else {
    // The last hit counts only for the health that was left. At factor 1.5 a normal enemy loses
    // 0.15 a hit; after six hits 0.1 remains, and the seventh reports 0.1.
    a = _currentHP;
    _currentHP = 0;
    _isReady = false;
    Die();
  }
  const EnemyData& row = Tables().CfgEnemy.At(EnemyId);
  // Sent after Die, so listeners to the final hit hear a health of 0 when the death is already
  // under way.
  Events().Trigger(EventName::EVENT_HP_PERCENT_MINI, _currentHP, a * GetTargetMaxHp(_aiType), isHitHead, _aiType,
                   row.enemyName);
}

void MiniEnemy::Die() {
  if (PoolCacheManager::IsWorking()) {
    BattleSounds::Play(ESoundGroup::NPCDeath, Position(), "r:sounds/NPC/NpcDeath/NpcDeath");
  }
  // Requested now so that the effect has the ragdoll wait and the pause after it to load before
  // DeathSequence needs it.
  ObjCache::StartLoad({kDeathEffectRes}, {}, {}, ObjCache::CacheType::Hall);
  // The direction is that of the enemy's own shot, which flies towards the player. The impulse is
  // taken against it, so the body is thrown away from the player and upwards; without a shot it
  // simply drops.
  const Vec3 shot = _bullet ? glm::normalize(_bullet->GetNode()->Forward()) : Vec3(0);
  Utils::CreateRagdoll(GetNode(), {this, [this, shot](Ref<Node> ragdoll) {
                                     mIsRagdollMade = true;
                                     mRagdoll = ragdoll;
                                     if (glm::length(shot) <= 0) return;
                                     if (const Ref<RigidBody> body = ragdoll->GetComponentInChildren<RigidBody>()) {
                                       body->AddImpulse(-kThrowBack * shot + Vec3(0, kThrowBack, 0));
                                     }
                                   }});
  // The sequence belongs to the session, so that it ends with it, and goes on also without a ragdoll.
  if (MiniGamePlay* session = MiniGame::Session()) session->StartRoutine(DeathSequence(shot));
}

// The enemy is destroyed halfway through, so everything after that point uses locals, and self is
// tested after each wait because the object may vanish earlier. The order matters: hide the
// figure, show the effect where the body lies, remove both body and enemy, report the death, then
// send the player on.
Routine MiniEnemy::DeathSequence(Vec3 /*shot*/) {
  const Ref<MiniEnemy> self = this;
  const float since = Time::Now();
  while (self && !self->mIsRagdollMade && Time::Now() - since < kRagdollPatience) co_await NextFrame();
  if (self) self->GetNode()->SetActive(false);
  co_await Seconds(1 / MiniGame::Speed());
  // Gives the effect at most one more second to load; after that the death goes on without it, so
  // a failed load cannot hold up the battle.
  for (const float asked = Time::Now(); !ObjCache::GetObj(kDeathEffectRes) && Time::Now() - asked < kRagdollPatience;) {
    co_await NextFrame();
  }
  Ref<Node> effect;
  if (const std::shared_ptr<Template> source = ObjCache::GetObj(kDeathEffectRes)) effect = source->Instantiate(nullptr);
  // Read before the enemy is destroyed, since it decides which event is sent. If the enemy is
  // already gone, the death is reported as a normal one.
  const bool isBoss = self && self->_aiType == MiniAIType::Boss;
  if (self) {
    if (self->mRagdoll) {
      if (effect) effect->SetPosition(self->mRagdoll->Position());
      self->mRagdoll->Destroy();
    } else if (effect) {
      effect->SetPosition(self->Position());
    }
    if (self->_bullet) std::exchange(self->_bullet, nullptr)->Free();
    self->Destroy();
  }
  Events().Trigger(isBoss ? EventName::EVENT_MINI_CHALLENGE_FINISH : EventName::EVENT_ENEMY_DEAD_MINI);
  co_await Seconds(1 / MiniGame::Speed());
  MiniGamePlay* session = MiniGame::Session();
  const MiniEnemy* current = session ? session->GetCurrentEnemy() : nullptr;
  // A new enemy may have taken the field during the pause. The player walks on unless that one is
  // a boss, which has to be fought where the player stands.
  if (session && (!current || current->AIType() != MiniAIType::Boss)) {
    if (MiniPlayer* player = session->GetMiniPlayer()) player->GoOn();
  }
  co_await Seconds(2 / MiniGame::Speed());
  if (effect) effect->Destroy();
}

void MiniEnemy::OnMessage(const Message& message) {
  if (message.name == "OnStep") OnStep();
}

void MiniEnemy::OnStep() {
  const MiniGamePlay* session = MiniGame::Session();
  if (!session || !session->IsShow()) return;
  BattleSounds::PlayStep(Position(), "r:sounds/NPC/NpcFootStep/NpcFootStep", false, false);
  StepEffectCache::Instance().Spawn(nullptr, PlaceAt(Position(), Rotation()));
}

void MiniEnemyManager::Init() {
  LoadData();
  Events().Register(EventName::EVENT_MINI_STAGE_CHANGE, {this, &MiniEnemyManager::LoadData});
}

void MiniEnemyManager::Uninit() {
  Events().Unregister(EventName::EVENT_MINI_STAGE_CHANGE, {this, &MiniEnemyManager::LoadData});
}

// Rebuilds both lists for the chapter of the current stage, and again at every stage change. Type
// 1 goes to the normal enemies and type 2 to the bosses; other types, and ids missing from the
// enemy table, are passed over.
void MiniEnemyManager::LoadData() {
  const int chapter = DB().PlayerMiniProxy->GetCurrentFangZhiChapterIndex();
  std::vector<int> normals;
  std::vector<int> bosses;
  for (const auto& [id, row] : Tables().CfgEnemyList4Mini.Dic) {
    if (chapter < row.unlockChapter) continue;
    const EnemyData* enemy = Tables().CfgEnemy.Find(row.enemyId);
    if (!enemy) continue;
    if (enemy->enemyType == 2) bosses.push_back(row.enemyId);
    if (enemy->enemyType == 1) normals.push_back(row.enemyId);
  }
  // Each swapped with any other, as the shared shuffle does, but on the idle battle's own draws.
  for (std::vector<int>* list : {&normals, &bosses}) {
    for (int& id : *list)
      std::swap(id, (*list)[static_cast<size_t>(MiniGame::DrawIndex(static_cast<int>(list->size())))]);
  }
  // Cut after the shuffle, so that when more than ten are allowed, the ten kept are a random
  // choice and not the first of the table.
  normals.resize(std::min(normals.size(), kListSize));
  bosses.resize(std::min(bosses.size(), kListSize));
  NormalList = std::move(normals);
  BossList = std::move(bosses);
}

// The callback gets a null node when no enemy is allowed or the model cannot be used, so callers
// have to handle null. With an empty list it is called before this returns.
void MiniEnemyManager::GenerateEnemy(Made cb) {
  if (NormalList.empty()) return cb(MiniAIType::Normal, nullptr);
  const int id = NormalList[static_cast<size_t>(MiniGame::DrawIndex(static_cast<int>(NormalList.size())))];
  GenerateOneEnemy(id, MiniAIType::Normal, {this, [cb](Ref<Node> enemy) { cb(MiniAIType::Normal, enemy); }});
}

void MiniEnemyManager::GenerateBoss(Made cb) {
  Log::Info("BossList.Count {}", BossList.size());
  if (BossList.empty()) return cb(MiniAIType::Boss, nullptr);
  const int id = BossList[static_cast<size_t>(MiniGame::DrawIndex(static_cast<int>(BossList.size())))];
  GenerateOneEnemy(id, MiniAIType::Boss, {this, [cb](Ref<Node> enemy) { cb(MiniAIType::Boss, enemy); }});
}

// Replaces _currentEnemy without destroying the one before, so an enemy still on the field has to
// be removed first, by its death or by ClearCurrentEnemy.
void MiniEnemyManager::GenerateOneEnemy(int enemyId, MiniAIType aiType, Delegate<void(Ref<Node>)> cb) {
  const EnemyTableReader reader(enemyId);
  const std::string model = reader.enemyModel();
  Log::Info("GenerateOneEnemy {}", model);
  const auto build = [this, enemyId, aiType, cb, isPerson = reader.IsPerson()](std::shared_ptr<Template> source) {
    if (!source || !isPerson) {
      if (!isPerson) Log::Error("迷你游戏中不支持非人形AI");
      return cb(nullptr);
    }
    const Ref<Node> copy = source->Instantiate(nullptr);
    if (const Ref<NavAgent> agent = copy->GetComponentInChildren<NavAgent>(Search::InactiveToo)) {
      // The enemy is moved by setting its position directly, and an active navigation agent would
      // pull the node its own way.
      agent->SetEnabled(false);
    }
    ResultWaiter waiter;
    // Each item has to be reported exactly once on every path, or the wait below would never end
    // and the caller would get no answer.
    const Action actorReady = waiter.AddItem();
    const Action weaponReady = waiter.AddItem();
    _currentEnemy = MiniGame::Level().CreateActor<MiniEnemy>(nullptr, true, copy);
    _currentEnemy->LoadResource(enemyId, aiType, actorReady);
    if (const EnemyWeaponData* weapon = Tables().CfgEnemyWeapon.Find(Tables().CfgEnemy.At(enemyId).weaponID01)) {
      ObjCache::Load(weapon->model, {this, [copy, weaponReady](std::shared_ptr<Template> gun) {
                                       // The copy may have been destroyed while the weapon loaded.
                                       // A missing weapon or hand still counts as ready, and the
                                       // enemy then fights with empty hands.
                                       const Ref<Node> hand = copy ? copy->Find(PersonControl::rightHandBone) : nullptr;
                                       if (gun && hand) gun->Instantiate(hand)->SetLocalPose(kZero, kNoRotation, kOne);
                                       weaponReady();
                                     }});
    } else {
      weaponReady();
    }
    waiter.Wait({this, [cb, copy] { cb(copy ? copy : nullptr); }});
  };
  ObjCache::Load(model, {this, build});
}

void MiniEnemyManager::ClearCurrentEnemy() {
  if (_currentEnemy) _currentEnemy->Destroy();
  _currentEnemy = nullptr;
}

}  // namespace kestrow
