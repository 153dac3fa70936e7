/*
 * Holds the idle battle's level, session, speed and draws in one service object, and starts, paces
 * and ends sessions through it. Loading clears whatever runs, then stores the parameters, seeds
 * the draws and creates the session actor in that level. Clearing leaves the speed alone, so the
 * next session starts at the pace last set.
 */
#include "battle/idle/session/mini_game.h"

#include <bit>
#include <optional>

#include "battle/idle/session/mini_enemy.h"
#include "battle/idle/session/mini_game_play.h"
#include "battle/idle/session/mini_player.h"
#include "battle/idle/session/mini_scene.h"
#include "battle/session/actors/game_level.h"
#include "core/time/ticker.h"
#include "core/util/date_time_util.h"
#include "data/save/client_data_manager.h"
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
  Random draws;
};

IdleBattleState& State() { return Service<IdleBattleState>(); }

}  // namespace

void MiniGame::Init() { Ticker::BeginTick({&State(), &IdleBattleState::Tick}); }

GameLevel& MiniGame::Level() { return State().level; }
MiniGamePlay* MiniGame::Session() { return State().session.Get(); }
float MiniGame::Speed() { return State().speed; }
Random& MiniGame::Draws() { return State().draws; }

const MiniGameInitParam* MiniGame::CurGameParam() {
  const auto& param = State().param;
  return param ? &*param : nullptr;
}

void MiniGame::LoadGame(MiniGameInitParam param) {
  ClearAllGameData();
  IdleBattleState& state = State();
  state.param = param;
  // The player's id is mixed in, so two players who start at the same clock value still get
  // different seeds.
  state.draws.Seed(std::bit_cast<uint64_t>(DateTimeUtil::GetTimeNow()) ^ static_cast<uint64_t>(PlayerRecord().Uid));
  state.session = state.level.CreateActor<MiniGamePlay>(nullptr, false);
  // Init can create the player within this call, and the player asks Session() for its state, so
  // the reference has to be set first.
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
  // Stored before the session is tested, because a new player takes its pace from here in
  // StartLogic.
  State().speed = speed;
  MiniGamePlay* session = Session();
  if (!session) return;
  if (MiniPlayer* player = session->GetMiniPlayer()) player->SetSpeed(speed);
  if (MiniEnemy* enemy = session->GetCurrentEnemy()) enemy->SetSpeed(speed);
}

}  // namespace kestrow
