/*
 * Runs one idle session: it loads the street, then creates the player and the first enemy, and
 * answers the challenge events. The scene load calls back into LoadGameResource, so the player may
 * be missing for a while, and the methods that use it test for that. Showing and hiding change
 * only what is seen and the pools, while the fight keeps its state.
 */
#include "battle/idle/session/mini_game_play.h"

#include "base/seam.h"
#include "battle/idle/session/mini_player.h"
#include "battle/idle/session/mini_scene.h"
#include "battle/session/actors/game_level.h"
#include "core/log.h"
#include "core/pools/pool_cache.h"
#include "core/resources/obj_cache.h"
#include "engine/assets/template.h"

namespace kestrow {
namespace {

constexpr const char* kSceneName = "mini";
constexpr const char* kShadowRes = "r:Effects/other/shadow_01";

}  // namespace

KESTROW_COMPONENT(MiniGamePlay);

EventTable MiniGamePlay::Handlers() {
  return {{EventName::EVENT_MINI_CHALLENGE_BEGIN, {this, &MiniGamePlay::OnCreateBoss}},
          {EventName::EVENT_MINI_QUICKLY_CHALLENGE_START, {this, &MiniGamePlay::OnClearOther}},
          {EventName::EVENT_MINI_QUICKLY_CHALLENGE_END, {this, &MiniGamePlay::OnGoOn}}};
}

void MiniGamePlay::Init(MiniGameInitParam param, Action cb) {
  InitParam = param;
  EnemyManager.Init();
  mIsInited = true;
  Seam<IdleBattle>::Connect(this);
  // For a scene that does not exist the loader calls back at once, so the player and an enemy may
  // be made inside this line. The enemy manager has to be initialised before it.
  LoadScene({this, [this, cb] { LoadGameResource(cb); }});
  Events().Register(Handlers());
}

void MiniGamePlay::Destroy() {
  // Handlers and enemy manager are released only if Init ran, and only once if Destroy is called
  // again.
  if (std::exchange(mIsInited, false)) {
    Events().Unregister(Handlers());
    EnemyManager.Uninit();
  }
  Actor::Destroy();
}

void MiniGamePlay::LoadScene(Action next) { MiniSceneLoader::LoadLevel(kSceneName, std::move(next)); }

void MiniGamePlay::LoadGameResource(Action next) {
  Log::Info("迷你游戏 创建摄像机");
  if (MiniSceneManager* street = MiniSceneManager::Instance()) street->SetViewShown(mIsShow);
  CreatePlayer();
  CreateAI(std::move(next));
}

/// The patch of shade goes with the figure wherever it walks, and with it when it goes.
void MiniGamePlay::PutShadowUnder(Ref<Node> figure) {
  if (!figure) return;
  ObjCache::Load(kShadowRes,
                 {this,
                  [figure](std::shared_ptr<Template> shadow) {
                    // The load may answer after the figure has gone, or without a template, so
                    // both are tested here.
                    if (shadow && figure) shadow->Instantiate(figure);
                  }},
                 ObjCache::CacheType::Hall);
}

void MiniGamePlay::CreatePlayer() {
  Log::Info("迷你游戏 创建主角");
  _player = GameLevel->CreateActor<MiniPlayer>(nullptr, false);
  _player->SetGameObj(MiniPlayer::Role());
  // ShowMini may have come before there was a player to show, so the flag is caught up with here.
  if (mIsShow) _player->ShowInMini();
  PutShadowUnder(_player->GetNode());
}

void MiniGamePlay::CreateAI(Action next) {
  Log::Info("迷你游戏 创建敌人");
  EnemyManager.GenerateEnemy({this, [this, next](MiniAIType, Ref<Node> enemy) {
                                if (next) next();
                                PutShadowUnder(enemy);
                              }});
}

void MiniGamePlay::CreateNormalEnemy() {
  EnemyManager.GenerateEnemy({this, [this](MiniAIType, Ref<Node> enemy) { PutShadowUnder(enemy); }});
}

void MiniGamePlay::ShowMini() {
  mIsShow = true;
  PoolCacheManager::SetWorking(true);
  if (MiniSceneManager* street = MiniSceneManager::Instance()) street->SetViewShown(true);
  if (_player) _player->ShowInMini();
}

void MiniGamePlay::HideMini() {
  mIsShow = false;
  if (_player) _player->HideInMini();
  PoolCacheManager::SetWorking(false);
  if (MiniSceneManager* street = MiniSceneManager::Instance()) street->SetViewShown(false);
}

void MiniGamePlay::UseSkill(int skillId, Delegate<void(bool)> okCB) {
  if (!_player) {
    Log::Info("mini Player is null");
    return okCB(false);
  }
  // Only answers whether the skill may start. Skills 1 and 2 need just a player, while 3 and 4
  // also need a ready enemy: id 3 with no enemy gives false, as id 5 does.
  switch (skillId) {
    case 1:
    case 2: return okCB(true);
    case 3:
    case 4: return okCB(_player->CanShoot());
    default: return okCB(false);
  }
}

void MiniGamePlay::OnCreateBoss() {
  // The old enemy goes first. Refresh then halts a scroll under way without reaching StopMove,
  // which would otherwise ask for a normal enemy beside the boss.
  EnemyManager.ClearCurrentEnemy();
  if (MiniSceneManager* street = MiniSceneManager::Instance()) street->Refresh();
  EnemyManager.GenerateBoss({this, [this](MiniAIType, Ref<Node> boss) {
                               // The figure stands to face the boss, wherever it was.
                               if (_player) _player->StartFight();
                               if (boss && GetCurrentEnemy()) {
                                 PutShadowUnder(boss);
                                 return GetCurrentEnemy()->StartFight();
                               }
                               Log::Error("no boss for the idle stage: the challenge counts as won");
                               Events().Trigger(EventName::EVENT_MINI_CHALLENGE_FINISH);
                               CreateNormalEnemy();
                             }});
}

void MiniGamePlay::OnClearOther() {
  EnemyManager.ClearCurrentEnemy();
  if (_player) {
    // An aim pose still pending from the last shot would replace the run animation that starts
    // next.
    _player->StopDelayAim();
    _player->DoVirtualRunStart();
  }
}

// The street keeps scrolling, but its distance counts again, so the run soon ends by itself
// through StopMove.
void MiniGamePlay::OnGoOn() {
  if (_player) _player->DoVirtualRunEnd();
}

}  // namespace kestrow
