/*
 * Turns battle events into health bars and damage numbers, and a cleared stage into the soldier's
 * departure. An enemy's bar is taken from a pool when its init event arrives, follows its updates,
 * and goes back shortly after its death or escape. Each such end also checks whether the stage is
 * clear; if so, a routine waits, may offer health first, and then triggers the event that sends
 * the soldier on. Clear has to run between stages, because it resets the flag that lets a
 * departure start once.
 */
#include "battle/session/health_bar_single_manager.h"

#include <algorithm>

#include "battle/progression/player_battle_proxy.h"
#include "battle/session/battle_hud.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "battle/weapons/effects/hurt_ui_effect.h"
#include "core/log.h"
#include "core/pools/object_pool_manager.h"
#include "core/resources/resource_manager.h"
#include "data/game_db.h"
#include "engine/assets/template.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr const char* kPoolName = "GameHP";
constexpr int kBarCount = 20;
constexpr float kNumberLife = 1.f;
constexpr float kDeadBarTime = 1.f;
/// Below this share of his health, the soldier is offered more after a boss.
constexpr float kHealOfferBelow = 0.9f;
constexpr float kHealOfferDelay = 2.f;
constexpr float kLeaveDelayOnFoot = 1.f;
constexpr float kLeaveDelayOnVehicle = 2.f;

Ref<HealthBarSingleManager> gInstance;

}  // namespace

HealthBarSingleManager* HealthBarSingleManager::Instance() { return gInstance.Get(); }

HealthBarSingleManager& HealthBarSingleManager::Ensure() {
  if (!gInstance) {
    gInstance = Node::Create("HealthBars")->AddComponent<HealthBarSingleManager>();
    // The instance serves every stage, so its node must survive scene changes.
    Scenes::KeepAcrossLoads(gInstance->GetNode());
  }
  return *gInstance;
}

int HealthBarSingleManager::GetEnemyNum() {
  const auto isAlive = [](const auto& entry) { return entry.second && !entry.second->isDead; };
  return gInstance ? static_cast<int>(std::ranges::count_if(gInstance->mHealthDic, isAlive)) : 0;
}

EventTable HealthBarSingleManager::Handlers() {
  using Self = HealthBarSingleManager;
  // Built afresh for both Register and Unregister, which keeps the two in step. An enemy that runs
  // away is handled like a killed one, so it cannot hold up the end of the stage.
  return {{EventName::EVENT_INIT_HEALTH_BAR, {this, &Self::onInitHealth}},
          {EventName::EVENT_UPDATE_HEALTH_BAR, {this, &Self::onUpdateHealth}},
          {EventName::EVENT_KILL_ENEMY, {this, &Self::onClearHealth}},
          {EventName::EVENT_ENEMY_RUN_AWAY, {this, &Self::onClearHealth}},
          {EventName::EVENT_WILL_GO_TO_HALL_FROM_GAME, {this, &Self::Clear}},
          {EventName::EVENT_MISSION_COMPLETE, {this, &Self::Clear}}};
}

void HealthBarSingleManager::OnCreate() {
  Events().Register(Handlers());
  const auto bar = ResourceManager::Instance().LoadResource<Template>("Builds/gameplay/enemyblood");
  if (bar) ObjectPoolManager::Instance().CreatePool(kPoolName, kBarCount, bar->Root());
}

void HealthBarSingleManager::OnDestroy() { Events().Unregister(Handlers()); }

void HealthBarSingleManager::DestroyThis() {
  // Bars go back to the pool before the node that manages them disappears.
  Clear();
  GetNode()->DestroyNow();
}

void HealthBarSingleManager::OnLateFrame() {
  if (Game::IsPaused()) return;
  for (const auto& [id, bar] : mHealthDic) {
    if (bar) bar->UpdatePos(Time::Delta());
  }
}

void HealthBarSingleManager::onInitHealth(Ref<Node> enemy, int hp, int id, EnemyType enemyType, int hpLayers) {
  // If the id still has a bar, that one is returned first; overwriting the entry would lose it to
  // the pool.
  RemoveBar(id);
  const Ref<Node> root = Hud().GetHealthBarRoot();
  const Ref<Node> node = root ? ObjectPoolManager::Instance().Get(kPoolName) : nullptr;
  if (!node) return;
  node->SetParent(root, Keep::LocalPose);
  node->SetLocalScale(kOne);
  const Ref<EnemyHealthBar> bar = node->GetComponent<EnemyHealthBar>();
  mHealthDic[id] = bar;
  // An enemy with zero layers is shown with one.
  bar->Init(enemy->Name(), hp, id, enemy, enemyType, hpLayers == 0 ? 1 : hpLayers);
}

void HealthBarSingleManager::onUpdateHealth(int id, EBehurtType, int hp, int maxHp, Ref<Node> anchor, EBehurtType type,
                                            int damage) {
  const Ref<EnemyHealthBar> bar = BarOf(id);
  if (!bar) return;
  bar->UpdateHp(hp, maxHp);
  if (hp <= 0) bar->isDead = true;
  if (anchor) HurtUICache::Instance().Spawn(*anchor, damage, type, kNumberLife);
}

void HealthBarSingleManager::onClearHealth(Ref<Node>, int id) {
  // A negative id is dropped before the stage check.
  if (id < 0) return;
  if (const Ref<EnemyHealthBar> bar = BarOf(id)) {
    bar->isDead = true;
    bar->PlayDead();
    // The bar stays for a second to play its end. It is already marked dead, so GetEnemyNum leaves
    // it out meanwhile.
    After(Seconds(kDeadBarTime), [this, id] { RemoveBar(id); });
  }
  // Also reached when the enemy had no bar, so that its death still counts.
  CheckStageClear();
}

Ref<EnemyHealthBar> HealthBarSingleManager::BarOf(int id) const {
  const auto found = mHealthDic.find(id);
  return found == mHealthDic.end() ? nullptr : found->second;
}

void HealthBarSingleManager::RemoveBar(int id) {
  const Ref<EnemyHealthBar> bar = BarOf(id);
  // Erased even when the entry is null; the loop in Clear depends on every call shrinking the map.
  mHealthDic.erase(id);
  if (!bar) return;
  bar->Exit();
  // The boss view belongs to the screen and must not enter the pool.
  if (bar != mBossView) ObjectPoolManager::Instance().Release(kPoolName, bar->GetNode());
}

void HealthBarSingleManager::ReplaceBossHPView(EnemyHealthBar& bossView) {
  const auto found = std::ranges::find_if(mHealthDic, [&](const auto& entry) {
    return entry.second && entry.second != &bossView && entry.second->mEnemyType == EnemyType::Boss;
  });
  if (found == mHealthDic.end()) return;
  const int id = found->first;
  RemoveBar(id);
  // Stored under the boss's id, so later updates and the kill event reach the new view.
  mHealthDic[id] = mBossView = &bossView;
}

void HealthBarSingleManager::Clear() {
  // Stops a departure that is still waiting; resetting the flag lets the next cleared stage start
  // its own.
  StopAllRoutines();
  mIsLeaving = false;
  while (!mHealthDic.empty()) RemoveBar(mHealthDic.begin()->first);
  HurtUICache::Instance().Clear();
}

void HealthBarSingleManager::CheckStageClear() {
  const GamePlay* stage = Game::Stage();
  if (!stage || !stage->IsAllEnemySpawnedAndDead()) return;
  Events().Trigger(EventName::EVENT_MISSION_CLEAR);
  // Several enemies may report their death after the last has fallen; the soldier leaves once.
  if (stage->PlayMode() != GamePlayMode::ActivityYear && !std::exchange(mIsLeaving, true)) {
    const PlayerBattleProxy& run = *GameDB::Instance().PlayerBattleProxy;
    // Health is offered on a boss stage when the chapter goes on: at 85% he gets the offer, at 95%
    // he does not.
    const bool offersHealth =
        run.GetIsBossStage() && Game::Soldier()->GetBloodPercent() < kHealOfferBelow && !run.CheckIsFinishChapter();
    StartRoutine(offersHealth ? DelayAddHP() : LaterWin());
  }
}

Routine HealthBarSingleManager::DelayAddHP() {
  Game::Soldier()->StopAddAnything();
  co_await Seconds(kHealOfferDelay);
  const auto goOn = [this] {
    // Clear may have run while the view was open; the flag is then false and the answer starts
    // nothing.
    if (mIsLeaving) StartRoutine(LaterWin());
  };
  Hud().ShowHPView({this, goOn});
}

Routine HealthBarSingleManager::LaterWin() {
  co_await Seconds(Game::IsVehicleStage() ? kLeaveDelayOnVehicle : kLeaveDelayOnFoot);
  // He may have fallen together with the last enemy.
  while (Game::Soldier() && Game::Soldier()->Dead) co_await NextFrame();
  // The wait also ends when there is no soldier, hence the second check.
  if (Player* soldier = Game::Soldier()) soldier->StartAddAnything();
  const GamePlay* stage = Game::Stage();
  if (!stage) Log::Error("************ Game.Level.GamePlay is null ***********");
  Events().Trigger(stage && stage->SceneGenerator.RandomSkillCount > 0 ? EventName::EVENT_MISSION_GOTO_SLOT_MACHINE
                                                                       : EventName::EVENT_MISSION_GOTO_FINISH_POINT);
}

}  // namespace kestrow
