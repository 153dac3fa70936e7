/*
 * Moves a battle from its start through its stages and back to the hall. One `Battle` object holds
 * the level, the running stage and the start parameters, and the static methods of `Game` pass
 * their work on to it. A first stage loads, waits out a minimum loading time, shows an overlay and
 * then begins; later stages load behind a mask and begin at once. Callbacks and events drive these
 * steps, and one flag keeps a second stage change from starting while a load is under way.
 */
#include "battle/session/game.h"

#include "base/seam.h"
#include "battle/idle/session/mini_game.h"
#include "battle/progression/run_screens.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/entry/game_init_param.h"
#include "battle/session/entry/game_play_serializer.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "battle/session/player/player_controller.h"
#include "core/analytics/statistics_tools.h"
#include "core/events/event_manager.h"
#include "core/log.h"
#include "core/resources/scene_loader.h"
#include "core/sound/sound_manager.h"
#include "core/time/ticker.h"
#include "core/windows/loading_mask.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

// Seconds that the first loading screen stays up at least, counted from `Start`.
constexpr float kMinLoadingTime = 3.f;
constexpr float kPauseAllowedAfter = 0.5f;

/// The way from one stage of a battle to the next.
class Battle : public Tracked {
 public:
  // Ends whatever battle is still there before loading the new one. `start` is a shared pointer
  // held by value, so the parameters outlive `Clear` even when they are those of the battle being
  // cleared.
  void Start(std::shared_ptr<GameInitParam> start) {
    Log::Info(" ************************ load game ************************ ");
    mLoadingSince = Time::RealNowPrecise();
    // A battle that was paused or slowed when it was left would hold the new one's loading still.
    Time::SetScale(1.f);
    if (RunHud* hud = Seam<RunHud>::Find()) hud->SetCanPauseFalse();
    Events().Trigger(EventName::EVENT_LOADING_START);
    Clear();
    // Comes after `Clear`, which drops the parameters.
    param = std::move(start);
    hasLoadFailed = false;
    SoundManager::Instance().PreloadGameBGM(param->ChapterId);
    LoadStage({this, &Battle::OnFirstStageLoaded});
  }

  void GotoNextStage() {
    // The flag is set before the mask starts to show, not when loading starts, so a second call
    // during the mask can't skip a step.
    if (!param || mIsLoading) return;
    mIsLoading = true;
    LoadingMask::Instance().Show({stage, [this] { LoadNextStage(); }});
  }

  // Stops listening first, so that a late finish event can't reach `OnOverlayFinished` once the
  // stage and parameters are gone. `hasLoadFailed` is left alone, because the hall asks for it
  // after the battle has been cleared.
  void Clear() {
    StopWaitingForOverlay();
    stage = nullptr;
    level.ClearAll();
    param.reset();
    mIsLoading = false;
  }

  /// Ends a stage: only the camera and the soldier, with what he owns, go on to the next.
  void ClearStage() {
    stage = nullptr;
    // Ownership is followed to its top, so things that belong to the soldier stay through the
    // controller that stands above them.
    level.ClearExcept([](Actor& actor) {
      return &actor.GetTopOwner() == PlayerController::Instance() || &actor == CameraManager::Instance();
    });
  }

  void Tick(float deltaTime) {
    if (!stage) return;
    stage->Tick(deltaTime);
    level.Purge();
  }

  GameLevel level;
  Ref<GamePlay> stage;
  std::shared_ptr<GameInitParam> param;
  bool hasLoadFailed = false;

 private:
  // Which stage gets loaded follows from `StepId` in the shared parameters, so that has to be set
  // before this call.
  void LoadStage(Action onLoaded) {
    mIsLoading = true;
    stage = level.CreateActor<GamePlay>(nullptr, false);
    stage->Init(param, std::move(onLoaded), {this, &Battle::OnLoadFailed});
  }

  void LoadNextStage() {
    ClearStage();
    // Changes the one parameter object that serves the whole battle. From here on a save names the
    // new step: after step 2 it says 3.
    ++param->StepId;
    LoadStage({this, &Battle::OnNextStageLoaded});
  }

  void OnFirstStageLoaded() {
    // A load that took 1.2 seconds leaves 1.8 to wait; one that took 4 leaves -1, and the overlay
    // opens at once.
    const float left = kMinLoadingTime - static_cast<float>(Time::RealNowPrecise() - mLoadingSince);
    if (left <= 0.f) return ShowOverlay();
    stage->After(Seconds(left), {this, &Battle::ShowOverlay});
  }

  /// The skipped stages' rewards, or the chapter's opening talk, come between the loading screen and the fight.
  void ShowOverlay() {
    Events().Trigger(EventName::EVENT_LOADING_FINISH);
    const bool skipped = param->IsSkipStage;
    // Listening starts before the start event goes out. A listener that answers within that event,
    // having nothing to show, would otherwise finish unheard and the stage would never begin.
    Events().Register(skipped ? EventName::EVENT_JUMP_STAGE_FINISH : EventName::EVENT_GAME_BEGIN_GUIDE_FINISH,
                      {this, &Battle::OnOverlayFinished});
    Events().Trigger(skipped ? EventName::EVENT_JUMP_STAGE_START : EventName::EVENT_GAME_BEGIN_GUIDE_START);
  }

  // Drops both events, although `ShowOverlay` registers just one of them, so the caller needn't
  // know which.
  void StopWaitingForOverlay() {
    Events().Unregister(EventName::EVENT_JUMP_STAGE_FINISH, {this, &Battle::OnOverlayFinished});
    Events().Unregister(EventName::EVENT_GAME_BEGIN_GUIDE_FINISH, {this, &Battle::OnOverlayFinished});
  }

  // The stage begins here and not when its load ends. A battle entered by skipping writes its file
  // first, before any fighting has changed it.
  void OnOverlayFinished() {
    StopWaitingForOverlay();
    if (param->IsSkipStage) {
      Log::Debug("ShowJumpStageUI  onFinish !");
      GamePlaySerializer::Save();
    }
    // Cleared before `Begin`, so that a stage change asked for from then on isn't ignored.
    mIsLoading = false;
    stage->Begin();
    stage->After(Seconds(kPauseAllowedAfter), AllowPause);
  }

  void OnNextStageLoaded() {
    // The stage's own load writes no file in a battle that was entered by skipping.
    if (param->IsSkipStage) GamePlaySerializer::Save();
    mIsLoading = false;
    stage->Begin();
    // Pausing is allowed when the mask has gone, where the first stage uses a fixed delay.
    LoadingMask::Instance().Hide({stage, AllowPause});
  }

  void OnLoadFailed() {
    // Survives the `ExitGame` below, and is reset only by the next `Start`.
    hasLoadFailed = true;
    Events().Trigger(EventName::EVENT_LOADING_FINISH);
    Game::ExitGame();
    Seam<RunHud>::Get().HideHud();
    Game::GotoHall();
  }

  static void AllowPause() { Events().Trigger(EventName::EVENT_MISSION_CAN_PAUSE); }

  double mLoadingSince = 0;
  bool mIsLoading = false;
};

Battle& Current() { return Service<Battle>(); }

}  // namespace

void Game::Init() { Ticker::BeginTick({&Current(), &Battle::Tick}); }

GameLevel& Game::Level() { return Current().level; }
GamePlay* Game::Stage() { return Current().stage.Get(); }
GameInitParam* Game::CurGameParam() { return Current().param.get(); }
bool Game::IsPaused() { return Stage() && Stage()->IsPause; }
bool Game::IsVehicleStage() { return Stage() && Stage()->IsVehicleStage(); }
bool Game::HasLoadFailed() { return Current().hasLoadFailed; }

// Asks the controller and not the stage. The controller is kept by `ClearStage`, so the soldier
// can still be reached between two stages.
Player* Game::Soldier() {
  const PlayerController* controller = PlayerController::Instance();
  return controller ? controller->Target.Get() : nullptr;
}

void Game::LoadGameByChapterStep(int chapterId, int step, bool isSkipStage) {
  // The loadout is fixed here; changing equipment later doesn't touch the running battle.
  const GameInputProperty loadout = GameInputProperty::OfWornEquipment(chapterId, step);
  loadout.Print();
  std::vector<int> itemIds;
  for (const auto& weapon : loadout.WeaponList) itemIds.push_back(weapon.ItemId);
  // An empty armour slot is reported as 0. Weapons on trial aren't in this list.
  itemIds.insert(itemIds.end(), {loadout.HelmetId, loadout.BodyArmorId, loadout.AccessoryId});
  StatisticsTools::TriggerEnterBattle(chapterId, itemIds);
  LoadGame(std::make_shared<GameInitParam>(GameInitParam{chapterId, step, isSkipStage, loadout, nullptr}));
}

/// The idle battle ends first: one fight at a time.
void Game::LoadGame(std::shared_ptr<GameInitParam> param) {
  // The callback holds its own share of the parameters, so they last until the idle battle has
  // ended.
  MiniGame::ExitGame([param] { Current().Start(param); });
}
void Game::GotoNextStage() { Current().GotoNextStage(); }

// The offer is made even when nothing could be loaded; it then gets false with chapter 0 and step
// 0. The answer shares ownership of the file, so it can be called long after this method has
// returned.
void Game::RestoreGame(const RestoreOffer& offer) {
  const auto file = std::make_shared<GamePlaySerializer>();
  const bool isLoaded = file->Load();
  if (!offer) return;
  offer(isLoaded, file->Data.ChapterId, file->Data.StepId, [file, isLoaded](bool go) {
    if (!isLoaded) return;
    // Declining deletes the file, so the same battle isn't offered again.
    if (!go) return GamePlaySerializer::Clear();
    const GamePlaySerializer::SerializerData& saved = file->Data;
    Seam<BattleHome>::Get().HideHall();
    // Fights on with the saved loadout, not with what is worn now, and passes the file along for
    // the first stage to load from. The skip flag is false even if the battle was first entered by
    // skipping.
    LoadGame(std::make_shared<GameInitParam>(
        GameInitParam{saved.ChapterId, saved.StepId, false, saved.InputProperty, file}));
    Events().Trigger(EventName::EVENT_BATTLE_BEGIN, saved.ChapterId);
  });
}

void Game::ExitGame() {
  Seam<BattleHome>::Get().ClearFlyingRewards();
  SoundManager::Instance().ExitGame();
  ClearAllGameData();
}

// The mask goes up before the scene changes and comes down only after the hall is shown. Time is
// set running again, since a battle may be left while paused. `backHallAction` is copied through
// both callbacks and runs last.
void Game::GotoHall(Action backHallAction) {
  LoadingMask::Instance().ShowImmediately();
  Time::SetScale(1.f);
  Events().Trigger(EventName::EVENT_WILL_GO_TO_HALL_FROM_GAME);
  SceneLoader::LoadLevel(SceneName::HallScene, [backHallAction] {
    Seam<BattleHome>::Get().ShowHall([backHallAction] {
      Events().Trigger(EventName::EVENT_GO_TO_HALL_FROM_GAME);
      LoadingMask::Instance().Hide({});
      backHallAction();
    });
  });
}

void Game::ClearAllGameData() { Current().Clear(); }
void Game::ClearStageGameData() { Current().ClearStage(); }

}  // namespace kestrow
