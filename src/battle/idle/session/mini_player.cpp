/*
 * Drives the idle player as a small state machine: walk in, stand, fire, and run on when told to.
 * The carrier holds the position and state, and the lent figure copies them only while it is
 * shown. Each frame advances the state first and then the bullets and the grenade in flight. Shots
 * fired in view do their damage on impact or after the throw's delay; hidden ones hit at once. The
 * figure and its animator sit in a shared service, apart from any one player.
 */
#include "battle/idle/session/mini_player.h"

#include "base/ranges.h"
#include "base/text/text.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "battle/idle/session/mini_effects.h"
#include "battle/idle/session/mini_game.h"
#include "battle/idle/session/mini_game_play.h"
#include "battle/idle/session/mini_scene.h"
#include "battle/session/player/person_control.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/utils.h"
#include "core/resources/obj_cache.h"
#include "data/game_db.h"
#include "engine/anim/animator.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

// Kept outside the player, so that a figure handed on between sessions is there when the next
// carrier is made.
struct LentRole {
  Ref<Node> role;
  Ref<Animator> animator;
};

LentRole& Lent() { return Service<LentRole>(); }

constexpr float kAnimationPace = 0.8f;
constexpr float kArrived = 0.5f;
constexpr Vec3 kAimPull{0.3f, 0, 0};
constexpr Vec3 kWalkIn{-8, 0, 0};
constexpr Vec3 kFirePos{99, 5, -10.2f};
constexpr Vec3 kHavyFirePos{99.2f, 4.6f, -10.2f};
constexpr float kEffectLife = 3;
constexpr Vec3 kThrowFrom{-1, 1, 0};
constexpr float kThrowTime = 0.5f;
constexpr float kThrowRise = 8;
constexpr int kThrowCode = 16;

constexpr const char* kFireEffectRes = "r:Effects/muzzleFXs/default/tujibuqiang";
constexpr const char* kFireSpicialEffectRes = "r:Effects/muzzleFXs/muzzleFXs/muzzle_04";
constexpr const char* kBulletRes = "r:Effects/bulletFXs/Bullet_player";
constexpr const char* kBulletSpicialRes = "r:Effects/bulletFXs/Bullet_player2";
constexpr const char* kHittedEffectRes = "r:Effects/hitFXs/hitMan_01";
constexpr const char* kHittedSpicialEffectRes = "r:Effects/hitFXs/effectHitBoom08";
constexpr const char* kSpeedEffectRes = "r:Effects/buff/speedUp_01";
constexpr const char* kGrenadeModel = "r:Models/Weapons/grenade";
constexpr const char* kBoomEffectRes = "r:Effects/hitFXs/effectHitBoom02";

constexpr int kHeadShots = 1;
constexpr int kSpecialShots = 3;
constexpr int kGrenades = 4;

/// A step of the lent model's animation set from the carrier's state.
bool IsRunning(PlayerState state) {
  return state == PlayerState::run2Pos || state == PlayerState::run2Next || state == PlayerState::running;
}

// ShowInMini adds it to the figure and HideInMini destroys it at once, so the hall's figure
// carries it only while lent. It answers the OnStep message with a sound and a puff slightly
// behind the model, and stays silent when no session shows.
class SimpleOnStep : public Component {
 public:
  void OnMessage(const Message& message) override {
    if (message.name != "OnStep") return;
    const MiniGamePlay* session = MiniGame::Session();
    if (!session || !session->IsShow()) return;
    const Ref<Node> model = GetNode();
    BattleSounds::PlayStep(model->Position(), "r:sounds/NPC/NpcFootStep/NpcFootStep", true, false);
    StepEffectCache::Instance().Spawn(nullptr, PlaceAt(model->Position() - model->Forward() * 0.1f, model->Rotation()));
  }
};

KESTROW_COMPONENT(SimpleOnStep);

}  // namespace

KESTROW_COMPONENT(MiniPlayer);

void MiniPlayer::ReInitRole(Ref<Node> role) {
  Lent().role = role;
  if (role) Lent().animator = role->GetComponent<Animator>();
}

Ref<Node> MiniPlayer::Role() { return Lent().role; }

EventTable MiniPlayer::Handlers() { return {{EventName::EVENT_MINI_SKILL_CHANGE, {this, &MiniPlayer::OnSkillChange}}}; }

void MiniPlayer::OnEnable() { Events().Register(Handlers()); }

void MiniPlayer::OnDisable() {
  Events().Unregister(Handlers());
  // The wait for a figure may still be open when the player is disabled. SetGameObj registers that
  // handler apart from the table, so it has to be removed apart from it too.
  Events().Unregister(EventName::EVENT_MINI_ROLE_INITED, {this, &MiniPlayer::OnRoleInited});
}

void MiniPlayer::SetGameObj(Ref<Node> role) {
  Lent().role = role;
  // A controller that went with an earlier figure counts as none.
  if (!Lent().animator && role) Lent().animator = role->GetComponent<Animator>();
  if (role) return StartLogic();
  // Without a figure the state stays at loading, in which OnFrame neither walks nor fires, until
  // OnRoleInited starts the logic.
  mIsRoleWaited = true;
  Events().Register(EventName::EVENT_MINI_ROLE_INITED, {this, &MiniPlayer::OnRoleInited});
}

void MiniPlayer::OnRoleInited(Ref<Node> role) {
  Events().Unregister(EventName::EVENT_MINI_ROLE_INITED, {this, &MiniPlayer::OnRoleInited});
  // Clearing the flag as it is read lets one wait start the logic once. A second start would send
  // the carrier back to the beginning of its walk.
  if (!std::exchange(mIsRoleWaited, false)) return;
  ReInitRole(role);
  StartLogic();
  if (MiniGame::Session() && MiniGame::Session()->IsShow()) ShowInMini();
}

void MiniPlayer::StartLogic() {
  // The walk begins 8 units short of the stand point, at x 91 for a goal of 99.
  SetPosRot(kStandPos + kWalkIn, FromEuler({0, 90, 0}));
  _playerState = PlayerState::inited;
  SetSpeed(MiniGame::Speed());
}

void MiniPlayer::SetSpeed(float speed) {
  // The figure may have been replaced since the animator was found, so a missing one is looked up
  // again. At speed 2 the animator runs at 0.8 * 2 = 1.6.
  if (!Lent().animator && Lent().role) Lent().animator = Lent().role->GetComponent<Animator>();
  if (Lent().animator) Lent().animator->SetSpeed(kAnimationPace * speed);
}

// A true answer guarantees a figure, which lets callers move it without a null test of their own.
bool MiniPlayer::IsShownWithModel() const {
  const MiniGamePlay* session = MiniGame::Session();
  return session && session->IsShow() && Lent().role && Lent().role->IsActive();
}

// Takes the first child of the right hand bone as the weapon. It is null without a figure, without
// that bone or with an empty hand, so callers have to test it.
Ref<Node> MiniPlayer::Weapon() const {
  const Ref<Node> hand = Lent().role ? Lent().role->Find(PersonControl::rightHandBone) : nullptr;
  return hand && hand->ChildCount() > 0 ? hand->Child(0) : nullptr;
}

// Goes by the name of the weapon's node; an empty hand counts as not heavy.
bool MiniPlayer::IsHeavy() const {
  const Ref<Node> weapon = Weapon();
  return weapon && (Contains(weapon->Name(), "m134") || Contains(weapon->Name(), "kacsaw"));
}

// Does nothing while the figure is hidden, and remembers nothing either. That is why ShowInMini
// picks the pose again from the state: aiming, for instance, gives 2, or 31 with a heavy weapon.
void MiniPlayer::SetAnimation(int normal, int heavy) {
  if (!IsShownWithModel() || !Lent().animator) return;
  Lent().animator->SetInteger("stateD", IsHeavy() ? heavy : normal);
}

void MiniPlayer::ShowInMini() {
  if (const Ref<Node> role = Lent().role) {
    role->SetPosition(Position());
    role->SetRotation(Rotation());
    role->SetActive(true);
    if (IsRunning(_playerState)) CheckRunAni();
    if (_playerState == PlayerState::stand || _playerState == PlayerState::fire) CheckHeavyAimAni();
    role->GetOrAddComponent<SimpleOnStep>();
  }
  SetSpeed(MiniGame::Speed());
  OnSkillChange();
}

void MiniPlayer::HideInMini() {
  if (const Ref<Node> role = Lent().role) {
    role->SetPosition(kZero);
    role->SetRotation(kNoRotation);
    role->SetActive(false);
    // A throw hides the weapon, and DelayThrow brings it back only while the strip shows. Hiding
    // in mid-throw would leave the hall's figure empty-handed without this line.
    if (const Ref<Node> weapon = Weapon()) weapon->SetActive(true);
    if (const Ref<SimpleOnStep> steps = role->GetComponent<SimpleOnStep>()) steps->DestroyNow();
  }
  // Takes the battle's speed factor off the lent animator, which then runs at kAnimationPace
  // alone.
  SetSpeed(1);
}

// True also means that the session and its enemy exist. Shoot and DelayThrow rely on this when
// they use both without a test.
bool MiniPlayer::CanShoot() const {
  const MiniGamePlay* session = MiniGame::Session();
  const MiniEnemy* enemy = session ? session->GetCurrentEnemy() : nullptr;
  return enemy && enemy->IsReady();
}

bool MiniPlayer::GetSkillRunning(int skillId) const {
  return Contains(DB().PlayerMiniProxy->GetRunningManualSkill(), skillId);
}

void MiniPlayer::StopDelayAim() { StopRoutine(std::exchange(mDelayAim, nullptr)); }

void MiniPlayer::StartRun() {
  CheckRunAni();
  if (MiniSceneManager* street = MiniSceneManager::Instance()) {
    // OnFrame does nothing for the running state, so it is this callback, made by the street's
    // StopMove, that lets the player stand and fire again.
    street->StartMove({this, [this] { _playerState = PlayerState::stand; }});
  }
  _playerState = PlayerState::running;
}

void MiniPlayer::DoVirtualRunStart() {
  if (MiniSceneManager* street = MiniSceneManager::Instance()) street->SetVirtualMove(true);
  StartRun();
}

void MiniPlayer::DoVirtualRunEnd() {
  if (MiniSceneManager* street = MiniSceneManager::Instance()) street->SetVirtualMove(false);
}

void MiniPlayer::StartFight() {
  // Set even when the strip is hidden, since the fight goes on unseen. The next frame moves the
  // carrier to its firing place wherever it was.
  _playerState = PlayerState::stand;
  const MiniGamePlay* session = MiniGame::Session();
  if (!session || !session->IsShow()) return;
  ShowInMini();
  CheckHeavyAimAni();
}

void MiniPlayer::OnSkillChange() {
  const bool isFaster = DB().PlayerMiniProxy->GetTimeNowSkillAddition()[3] > 0;
  // The old effect goes before the addition is judged, so repeated calls, such as one from each
  // ShowInMini, do not stack effects.
  if (_sem) _sem->Free();
  _sem = nullptr;
  if (!isFaster) return;
  SpeedEffectCacheMini::Instance().Spawn(GetNode(), kSpeedEffectRes, -1,
                                         {this, [this](Ref<EffectBase> effect) {
                                            effect->GetNode()->SetLocalPosition({0, 0.5f, 0});
                                            effect->GetNode()->SetLocalEuler({-90, 0, 0});
                                            _sem = effect;
                                          }});
}

void MiniPlayer::OnFrame() {
  const Ref<Node> role = Lent().role;
  switch (_playerState) {
    case PlayerState::loading:
    case PlayerState::running: break;
    case PlayerState::inited:
      CheckRunAni();
      _playerState = PlayerState::run2Pos;
      break;
    case PlayerState::run2Pos:
      // Covers a share of the remaining way each frame, so the walk slows down and does not land
      // exactly on the goal; being within kArrived counts as there. From 8 units away that takes
      // about 2.8 seconds, as the distance must shrink to a sixteenth.
      SetPosition(Position() + (kStandPos - Position()) * Time::Delta());
      if (IsShownWithModel()) role->SetPosition(Position());
      if (glm::distance(Position(), kStandPos) < kArrived) {
        _playerState = PlayerState::stand;
        CheckHeavyAimAni();
      }
      break;
    case PlayerState::stand:
      CheckHeavyAimAni();
      // Standing lasts one frame. The shot timer restarts, so the first shot waits a full
      // interval, and the carrier steps back from x 99 to 98.7.
      _lastFireTime = 0;
      SetPosition(kStandPos - kAimPull);
      if (IsShownWithModel()) role->SetPosition(Position());
      _playerState = PlayerState::fire;
      break;
    case PlayerState::fire:
      if (CanShoot()) {
        // One second between shots, divided by the skill's bonus and by the battle speed: a bonus
        // of 0.5 at speed 2 gives 1 / 1.5 / 2, about 0.33 seconds. The timer grows only while an
        // enemy is ready.
        const float interval = 1 / (1 + DB().PlayerMiniProxy->GetTimeNowSkillAddition()[3]) / MiniGame::Speed();
        if (_lastFireTime < interval) {
          _lastFireTime += Time::Delta();
        } else {
          Shoot(MiniGame::Session()->IsShow());
        }
      }
      break;
    case PlayerState::run2Next:
      // During a boss challenge the street must rest, because the end of a run would ask for a
      // normal enemy if none were there.
      if (DB().PlayerMiniProxy->IsChallengeBoss()) {
        _playerState = PlayerState::stand;
      } else {
        StartRun();
      }
      break;
  }
  // Outside the switch, so that what is already in the air flies on in every state.
  MoveBullets();
}

void MiniPlayer::Shoot(bool isShown) {
  const PlayerMiniProxy& skills = *DB().PlayerMiniProxy;
  // Grenades take precedence: while that skill runs, head shots and special shots are ignored.
  const bool isGrenade = GetSkillRunning(kGrenades);
  if (isGrenade) {
    _isNextHitHead = false;
    _nextBoomPercent = 1 + skills.GetBoomAddition();
  } else {
    // Kept in fields because a bullet carries no damage of its own. MoveBullets reads them on
    // impact, so a hit counts with the values of the latest shot. An addition of 0.25 gives a
    // factor of 1.25.
    _nextHitPercent = 1 + skills.GetWeaponAddition();
    _isNextHitHead = GetSkillRunning(kHeadShots);
  }
  if (!isShown) {
    // Fire, which restarts the timer for visible shots, is not reached on this path.
    _lastFireTime = 0;
    MiniEnemy* enemy = MiniGame::Session()->GetCurrentEnemy();
    isGrenade ? enemy->BeHit(_nextBoomPercent, false) : enemy->BeHit(_nextHitPercent, _isNextHitHead);
    return;
  }
  isGrenade ? SimpleThrowBoom() : Fire(GetSkillRunning(kSpecialShots));
}

void MiniPlayer::Fire(bool isSpicial) {
  _isSpicialFire = isSpicial;
  _lastFireTime = 0;
  CheckHeavyFireAni();
  if (IsShownWithModel()) {
    const Ref<Node> weapon = Weapon();
    const Ref<Node> muzzle = weapon ? weapon->FindDescendant("kaihuo") : nullptr;
    // A weapon without a muzzle node carries the flash itself, placed at aim height above the
    // carrier.
    FireCacheMini::Instance().Spawn(muzzle ? muzzle : weapon, isSpicial ? kFireSpicialEffectRes : kFireEffectRes,
                                    kEffectLife,
                                    PlaceAt(muzzle ? muzzle->Position() : Position() + MiniBullet::kAimHeight));
    for (const auto& [group, address] : {std::pair{ESoundGroup::WeapMechanic, "r:sounds/weapon/rifle/Mechanic"},
                                         std::pair{ESoundGroup::WeapMain, "r:sounds/weapon/rifle/Fire"},
                                         std::pair{ESoundGroup::WeapLfe, "r:sounds/weapon/rifle/LFE"},
                                         std::pair{ESoundGroup::WeapAtoms, "r:sounds/weapon/rifle/Atmo"}}) {
      BattleSounds::PlayShotLayer(group, Position(), address);
    }
  }
  // The timer of the previous shot would otherwise cut this shot's firing pose short.
  StopDelayAim();
  mDelayAim = After(Seconds(1 / MiniGame::Speed()), {this, [this] { CheckHeavyAimAni(); }});
  BulletCacheMini::Instance().Spawn(nullptr, isSpicial ? kBulletSpicialRes : kBulletRes, kEffectLife,
                                    {this, [this](Ref<MiniBullet> bullet) {
                                       _bulletList.push_back({bullet, bullet->Use});
                                       const Ref<Node> node = bullet->GetNode();
                                       if (IsShownWithModel()) node->SetPosition(IsHeavy() ? kHavyFirePos : kFirePos);
                                       if (const MiniEnemy* enemy = MiniGame::Session()->GetCurrentEnemy()) {
                                         node->LookAt(enemy->Position() + MiniBullet::kAimHeight);
                                       }
                                     }});
}

void MiniPlayer::MoveBullets() {
  MiniGamePlay* session = MiniGame::Session();
  MiniEnemy* enemy = session ? session->GetCurrentEnemy() : nullptr;
  // A bullet that went back to its pool leaves the list, so that a later use of the same object is not taken for it.
  std::erase_if(_bulletList, [](const Shot& shot) { return !shot.bullet || !shot.bullet->IsOn(shot.use); });
  // Hits are only collected here, since erasing from the list during the loop would invalidate it.
  std::vector<Ref<MiniBullet>> hits;
  for (const Shot& shot : _bulletList) {
    const Ref<Node> node = shot.bullet->GetNode();
    node->SetPosition(node->Position() + node->Forward() * _bulletSpeed);
    if (!enemy || !enemy->IsReady() ||
        glm::distance(node->Position(), enemy->Position() + MiniBullet::kAimHeight) >= MiniBullet::kHitRange) {
      continue;
    }
    EnemyHitEffectCache::Instance().Spawn(nullptr, _isSpicialFire ? kHittedSpicialEffectRes : kHittedEffectRes,
                                          kEffectLife, PlaceAt(node->Position()));
    hits.push_back(shot.bullet);
    enemy->BeHit(_nextHitPercent, _isNextHitHead);
    // The hit may have ended this enemy, so the bullets left in this frame are tested against
    // whoever is current now, or nobody.
    enemy = session->GetCurrentEnemy();
  }
  for (const Ref<MiniBullet>& bullet : hits) {
    std::erase_if(_bulletList, [&bullet](const Shot& shot) { return shot.bullet == bullet; });
    bullet->Free();
  }
  if (_tempBoom && mBoomTime >= 0) {
    mBoomTime += Time::Delta();
    // Capped so that a long last frame still ends exactly on the target.
    const float t = std::min(mBoomTime, kThrowTime);
    const Vec3 to = MiniEnemy::kStandPos + MiniBullet::kAimHeight;
    // Up at its starting speed and down again on landing, in the flight time.
    const float fall = 2 * kThrowRise / kThrowTime;
    const Vec3 along = mBoomFrom + (to - mBoomFrom) * (t / kThrowTime);
    _tempBoom->SetPosition(along + Vec3(0, kThrowRise * t - fall * t * t / 2, 0));
    if (mBoomTime >= kThrowTime) Explode(_tempBoom->Position());
  }
}

/// The idle grenade only shows: its damage comes on a timer of its own, and its blast hurts nothing.
void MiniPlayer::Explode(Vec3 at) {
  // The negative time marks that nothing flies. The grenade must exist, which both callers make
  // sure of.
  mBoomTime = -1;
  std::exchange(_tempBoom, nullptr)->Destroy();
  Utils::Shake(false);
  BoomCacheMini::Instance().Spawn(nullptr, kBoomEffectRes, kEffectLife, PlaceAt(at));
  BattleSounds::PlayExplosion(at);
}

void MiniPlayer::SimpleThrowBoom() {
  if (!IsShownWithModel()) return;
  if (Lent().animator) Lent().animator->SetInteger("stateU", kThrowCode);
  // Restarted at the throw, not at the blast, so the next frames do not begin another throw.
  _lastFireTime = 0;
  if (const Ref<Node> weapon = Weapon()) weapon->SetActive(false);
  StartRoutine(DelayThrow());
}

// At speed 1 the grenade leaves the hand after 0.5 seconds and the damage falls after 0.9; speed 2
// halves both. The speed is read once, so a change in mid-throw affects only later throws.
Routine MiniPlayer::DelayThrow() {
  const float speed = MiniGame::Speed();
  co_await Seconds(0.2f / speed);
  if (Lent().animator) Lent().animator->SetInteger("stateU", 0);
  co_await Seconds(0.3f / speed);
  const MiniGamePlay* session = MiniGame::Session();
  if (session && session->IsShow()) {
    if (const std::shared_ptr<Template> grenade = ObjCache::GetObj(kGrenadeModel)) {
      // There is room for one grenade in flight, so an earlier one goes off where it is.
      if (_tempBoom) Explode(_tempBoom->Position());
      _tempBoom = grenade->Instantiate(GetNode());
      _tempBoom->SetParent(nullptr);
      mBoomFrom = kStandPos + kThrowFrom;
      _tempBoom->SetPosition(mBoomFrom);
      mBoomTime = 0;
    } else {
      // The model is not ready, so this throw has none to show and only requests it. The damage
      // below comes all the same.
      ObjCache::StartLoad({kGrenadeModel}, {});
    }
    if (IsShownWithModel()) {
      CheckHeavyAimAni();
      if (const Ref<Node> weapon = Weapon()) weapon->SetActive(true);
    }
  }
  co_await Seconds(0.4f / speed);
  // The enemy may have gone or changed during the waits, so it is looked up afresh.
  if (CanShoot()) MiniGame::Session()->GetCurrentEnemy()->BeHit(_nextBoomPercent, false);
}

}  // namespace kestrow
