#include "battle/idle/session/mini_game.h"

#include <optional>

#include "battle/idle/session/mini_enemy.h"
#include "battle/idle/session/mini_game_play.h"
#include "battle/idle/session/mini_player.h"
#include "battle/idle/session/mini_scene.h"
#include "battle/session/actors/game_level.h"
#include "core/time/ticker.h"
#include "engine/scene/engine.h"

namespace kestrow {
namespace {

struct IdleBattleState : Tracked {
  /// The idle level is not the battle's, whose tick forgets the destroyed actors: this one forgets its own.
  void Tick(float) { level.Purge(); }

  GameLevel level;
  Ref<MiniGamePlay> session;
  std::optional<MiniGameInitParam> param;
  float speed = 1;
};

IdleBattleState& State() { return Service<IdleBattleState>(); }

}  // namespace

void MiniGame::Init() { Ticker::BeginTick({&State(), &IdleBattleState::Tick}); }

GameLevel& MiniGame::Level() { return State().level; }
MiniGamePlay* MiniGame::Session() { return State().session.Get(); }
float MiniGame::Speed() { return State().speed; }

const MiniGameInitParam* MiniGame::CurGameParam() {
  const auto& param = State().param;
  return param ? &*param : nullptr;
}

void MiniGame::LoadGame(MiniGameInitParam param) {
  ClearAllGameData();
  IdleBattleState& state = State();
  state.param = param;
  state.session = state.level.CreateActor<MiniGamePlay>(nullptr, false);
  state.session->Init(param, {});
}

void MiniGame::ExitGame(Action cb) {
  ClearAllGameData();
  MiniSceneLoader::UnloadLevel(std::move(cb));
}

void MiniGame::ClearAllGameData() {
  State().level.ClearAll();
  State().session = nullptr;
  State().param.reset();
}

void MiniGame::SetSpeed(float speed) {
  State().speed = speed;
  MiniGamePlay* session = Session();
  if (!session) return;
  if (MiniPlayer* player = session->GetMiniPlayer()) player->SetSpeed(speed);
  if (MiniEnemy* enemy = session->GetCurrentEnemy()) enemy->SetSpeed(speed);
}

}  // namespace kestrow
