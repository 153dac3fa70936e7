/*
 * Carries an enemy's body from its setup to its removal and drives its movement frame by frame.
 * Initialize gathers the components, OnStart announces the enemy and hands StartGate to the AI as
 * its callback, and DelayStart holds the AI back until the soldier's ICE flag is down. From then
 * on OnFrame runs the movements, and the AI, the buffs and the pause act on it through flags.
 */
#include "battle/enemies/enemy.h"

#include "battle/enemies/ai/ai_types.h"
#include "battle/enemies/enemy_sounds.h"
#include "battle/session/game.h"
#include "battle/session/player/person_control.h"
#include "battle/session/player/player.h"
#include "battle/weapons/utils.h"
#include "core/events/event_name.h"
#include "core/resources/obj_cache.h"
#include "core/sound/sound_manager.h"
#include "data/tables/enemy_rows.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr const char* kPelvis = "Bip001/Bip001 Pelvis";
constexpr float kSignHeight = 1.3f;
constexpr float kGatePoll = 0.1f, kStartRetry = 0.2f;

}  // namespace

void Enemy::Initialize() {
  Type = EHumanType::enemy;
  mAgent = GetComponent<NavAgent>();
  mAnimator = EnemyAnimator(GetComponent<Animator>());
  mAimBody = GetNode()->FindDescendant("AimBody");
  // Found now, because the weapons that will be mounted bring nodes of the same name.
  mGunSocket = GetBoomHand() ? GetBoomHand() : GetNode()->FindDescendant("firePos");
  Events().Register(EventName::EVENT_MISSION_ICE_STOP, {this, &Enemy::StartGate});
}

void Enemy::OnStart() {
  GetNode()->SetName(ai->GetEnemyData().enemyName);
  if (Game::IsVehicleStage()) {
    for (const auto& skin : GetNode()->GetComponentsInChildren<SkinnedRenderer>()) skin->castsShadow = false;
  }
  if (mAgent) LookAtPos(kZero);
  for (const char* sound : enemy_sound::kOfEveryone) SoundManager::Instance().Preload(sound);
  // One that went down with its vehicle before this first frame has nothing left to announce.
  if (mIsDead) return;

  Events().Trigger(EventName::EVENT_CREATE_ENEMY, GetNode());
  Events().Trigger(EventName::EVENT_ENEMY_DIS, GetNode(), kSignHeight);
  ai->AIInit({this, &Enemy::StartGate}, AIBase::kFight);
}

Routine Enemy::DelayStart() {
  // The wait comes before the first test, so even with the flag down the AI starts a tenth of a
  // second later at the earliest. A routine that finds the AI started or the enemy dead ends
  // without announcing anything.
  do {
    co_await Seconds(kGatePoll);
    if (mIsAIStart || mIsDead) co_return;
  } while (Player::ICE);

  // AIStart may refuse, and is then asked again every 0.2 seconds for as long as the enemy lives.
  while (!ai->AIStart()) {
    co_await Seconds(kStartRetry);
    if (mIsDead) co_return;
  }
  Events().Trigger(EventName::EVENT_ENEMY_START, this);
  mIsAIStart = true;
}

void Enemy::OnFrame() {
  if (mIsDead) return;
  // The check falls on the frame that takes the counter below zero, one more than the constant: a
  // value of 2 would give every third frame.
  if (--mFrameCheckFOV < 0) {
    mFrameCheckFOV = kFramesBetweenViewChecks;
    ai->SetInFOV(Utils::IsInFOV(Position()));
  }

  if (mRun || mClipMove || BodyKindOf(Type).hovers) Events().Trigger(EventName::EVENT_ENEMY_DIS, GetNode(), 0.f);
  // A paused enemy does not reach UpdateRun. For a running one, a false from UpdateRun ends the
  // frame, so a slide or a clip move waits until it returns true.
  if (mIsPause || (mRun && !UpdateRun())) return;
  if (mSlide) UpdateSlide();
  if (mClipMove) UpdateClipMove();
}

void Enemy::OnMessage(const Message& message) {
  EnemyFighter::OnMessage(message);
  if (message.name == "OnBeginRage") SetRage(true);
  if (message.name == "OnEndRage") SetRage(false);
}

void Enemy::OnDestroy() {
  // Must name the same object and method as in Initialize, or the event would go on calling a
  // destroyed enemy.
  Events().Unregister(EventName::EVENT_MISSION_ICE_STOP, {this, &Enemy::StartGate});
  for (const Ref<Node>& remains : {mRagdoll, mDeadEffect}) {
    if (remains) remains->Destroy();
  }
}

// Needs the AI and its table row in place, since both are read here without a check.
void Enemy::InitBlood(int hp) {
  CurHp = MaxHp = hp;
  Events().Trigger(EventName::EVENT_INIT_HEALTH_BAR, GetNode(), hp, ai->GUID, Rank(), ai->GetEnemyData().hpLayer);
}

void Enemy::InitAnimator(const std::string& controllerAddress, Action done) {
  const auto install = [this, done](std::shared_ptr<AnimatorController> controller) {
    const Ref<Animator>& animator = mAnimator.ani();
    if (animator && controller && controller != animator->Controller()) animator->SetController(controller);
    // Called even if the load gave no controller or there is no animator, so that the caller's
    // setup is not left waiting.
    done();
  };
  ObjCache::Load<AnimatorController>(controllerAddress, {this, install});
}

void Enemy::SetSummon() {
  mIsSummon = true;
  Events().Trigger(EventName::EVENT_HURT_ENEMY, 0, EBehurtType::body);
}

void Enemy::SetPaused(bool paused) {
  mIsPause = paused;
  // Stamped on pausing as well as on going on, so it holds the time of the latest call of either
  // kind.
  mContinueTime = Time::Now();
  if (HasLiveAgent()) mAgent->SetStopped(paused);
}

void Enemy::StopAI() {
  if (ai) ai->StopAI();
}

EnemyType Enemy::Rank() const { return static_cast<EnemyType>(ai->GetEnemyData().enemyType); }

Ref<Node> Enemy::GetBody() const { return GetNode()->Find(kPelvis); }

Ref<Node> Enemy::GetBoomHand() const { return GetNode()->Find(PersonControl::rightHandBone); }

// Falls back from the pelvis to the aim body and then to the root itself, so a model without that
// skeleton still gives a position. The root must not be null.
Vec3 Enemy::GetRootPos(const Ref<Node>& root) {
  Ref<Node> middle = root->Find(kPelvis);
  if (!middle) middle = root->FindDescendant("AimBody");
  return (middle ? middle : root)->Position();
}

}  // namespace kestrow
