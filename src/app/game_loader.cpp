/*
 * Runs each load or unload as a chain of steps, where a step calls its `done` with true to let the
 * chain go on or false to fail it. StepsOf picks the chain from the load type and from whether the
 * shared data is already there. The running chain is held in mExec, which RetryStep needs after a
 * failure. A finished load passes through EnterHall, and a short timer later CompleteHallEntry
 * marks the app as initialised and hides the start window.
 */
#include "app/game_loader.h"

#include "battle/session/health_bar_single_manager.h"
#include "core/analytics/statistics_tools.h"
#include "core/app_state.h"
#include "core/config/app_const.h"
#include "core/config/client_config.h"
#include "core/language/language_util.h"
#include "core/resources/resource_manager.h"
#include "core/resources/scene_loader.h"
#include "core/sound/sound_manager.h"
#include "core/time/coroutine_util.h"
#include "core/time/timer_manager.h"
#include "core/util/date_time_util.h"
#include "core/util/filter_word.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "data/save/client_local_data_manager.h"
#include "data/server/server_db.h"
#include "data/tables/game_config_manager.h"
#include "platform/native_util.h"
#include "ui/common/fly_effect.h"
#include "ui/common/windows/start_win.h"

namespace kestrow {
namespace {

using Done = Exec::Done;

constexpr float kHallSettleTime = 0.1f;

void ReportProgress(std::string_view message, float progress) {
  Events().Trigger(EventName::EVENT_GAME_START_LOADING_MESSAGE, message, progress);
}

void LoadLocalData(const Done& done) {
  ClientDataManager::Instance().Init();
  done(true);
}

void InitManager(const Done& done) {
  ReportProgress(LanguageUtil::InitManager, 0.3f);
  SoundManager::Instance().Init();
  // Made now, so that it hears of the app being left even before the first timer.
  TimerManager::Instance();
  done(true);
}

// The tables get `done` itself, so their own result decides whether the chain goes on.
void InitConfig(const Done& done) {
  ReportProgress(LanguageUtil::InitConfig, 0.6f);
  Tables().Init(done);
}

// A list that cannot be loaded fails the step and leaves the filter's words as they were.
void InitFilterWord(const Done& done) {
  ResourceManager::Instance().AsyncLoadResource<TextAsset>(AppConst::FilterWordPath, [done](const auto& list) {
    if (list) FilterWordUtil::filterWord().AllFilterWord = list->text;
    done(list != nullptr);
  });
}

void LoadHallRes(const Done& done) {
  SceneLoader::LoadLevel(SceneName::HallScene, [done] {
    Events().Trigger(EventName::EVENT_LOAD_RESOURCE_FINISHED);
    done(true);
  });
}

void InitData(const Done& done) { DB().Init(done); }

// Has to come before ClearData, which drops both the data to be saved and the listeners of the
// relogin event. The flag is set before the event, so listeners already see it, and it stays set
// until EnterHall.
void SavePlayerData(const Done& done) {
  AppState::Instance().IsInRelogin = true;
  Events().Trigger(EventName::EVENT_GAME_RELOGIN);
  if (DB().IsInitComplete) {
    ServerDB::Instance().SaveServerData();
    ClientDataManager::Instance().SaveClientData();
    ClientLocalDataManager::Instance().SaveClientData();
  }
  done(true);
}

// Coroutines are stopped twice: first so that none runs on while the windows close, then to end
// those that the closing itself started. The save in between catches what changed after
// SavePlayerData.
void HideUI(const Done& done) {
  CoroutineUtil::StopAllCoroutines();
  PanelManager::Instance().ForceHideAll();
  if (HealthBarSingleManager* bars = HealthBarSingleManager::Instance()) bars->DestroyThis();
  FlyEffect::ClearFlying();
  // A window's last act may have been to grant its reward, or to start a delayed action.
  if (DB().IsInitComplete) ClientDataManager::Instance().SaveClientData();
  CoroutineUtil::StopAllCoroutines();
  done(true);
}

void ClearData(const Done& done) {
  DB().Clear();
  Events().Clear();
  SoundManager::Instance().Clear();
  TimerManager::Instance().Clear();
  ClientDataManager::Instance().Clear();
  done(true);
}

// Belongs to UnloadGame alone. A language switch keeps the server session, which is why its chain
// has no step that loads server data.
void ClearServerData(const Done& done) {
  ServerDB::Instance().Uninit();
  done(true);
}

void CompleteHallEntry() {
  AppState::Instance().IsInitComplete = true;
  ReportProgress(LanguageUtil::LoadHall, 1);
  Events().Trigger(EventName::EVENT_GAME_ENTER_HALL);
  GetWindow<StartWin>()->Hide();
}

}  // namespace

// PushInfo uses a slot's index as the notification's id, so counting from 0 reaches them, provided
// GetNextTimeCount covers the whole list of GetNextTimed.
void ClearPushInfo() {
  for (int id = 0; id < DateTimeUtil::GetNextTimeCount(); ++id) NativeUtil::RemoveNotify(id);
}

void GameLoader::ShowLoading() { mCover->SetActive(true); }

std::vector<Exec::Step> GameLoader::StepsOf(LoadGameType type) {
  const Exec::Step loadStartUI = [this](const Done& done) { LoadStartUI(done); };
  const Exec::Step loadServerData = [this](const Done& done) { LoadServerData(done); };
  // Takes the game down and builds it again in one chain, without a login. The managers, tables
  // and word list stay loaded.
  if (type == LoadGameType::SwitchLanguage) {
    return {SavePlayerData, HideUI, ClearData, loadStartUI, LoadLocalData, LoadHallRes, InitData};
  }
  if (mHasSharedData) return {loadStartUI, loadServerData, LoadLocalData, LoadHallRes, InitData};

  // The first login, or a relogin after one that failed before it came this far.
  const Exec::Step noteSharedData = [this](const Done& done) {
    // Set only after the word list has loaded. If the hall or the player data fails later, a
    // relogin does not load the shared data again.
    mHasSharedData = true;
    done(true);
  };
  return {loadStartUI,    loadServerData, LoadLocalData, InitManager, InitConfig,
          InitFilterWord, noteSharedData, LoadHallRes,   InitData};
}

void GameLoader::LoadGame(LoadGameType type) {
  const bool isFirst = type == LoadGameType::Normal;
  if (isFirst) StatisticsTools::TriggerBriscaGameInit(GameInitType::ServerLogin);
  ShowLoading();
  AppState::Instance().IsInitComplete = false;
  mExec = Exec::Create();
  // On failure mExec is kept, because RetryStep works on that same chain; on success it is
  // released before the hall opens.
  mExec->asyncAnd(StepsOf(type), [this, isFirst](bool ok, int) {
    if (!ok) return HandleError();
    mExec = nullptr;
    if (isFirst) StatisticsTools::TriggerBriscaGameInit(GameInitType::EnterGame);
    EnterHall();
  });
}

void GameLoader::UnloadGame(std::function<void()> then) {
  AppState::Instance().IsInitComplete = false;
  mExec = Exec::Create();
  // The result is not looked at, so `then` runs however the chain ends.
  mExec->asyncAnd({SavePlayerData, HideUI, ClearData, ClearServerData}, [then](bool, int) { then(); });
}

void GameLoader::LoadStartUI(const Done& done) {
  // The cover goes only once the start window reports that it is shown, so the screen is never
  // bare between the two.
  GetWindow<StartWin>()->Show([this, done](UIWindow&) {
    mCover->SetActive(false);
    done(true);
  });
}

// A standalone build takes its time from the device and asks no server. Otherwise any code but OK
// leaves `done` uncalled: the chain stands still, without passing through HandleError, until the
// player picks retry or relogin in the tip.
void GameLoader::LoadServerData(const Done& done) {
  ServerDB::Instance().Init();
  if (ClientConfig::IsStandalone) {
    DateTimeUtil::AnchorToDeviceTime();
    return done(true);
  }
  const auto onResult = [this, done](ServerCode code) {
    if (code == ServerCode::OK) {
      StatisticsTools::TriggerBriscaLogin();
      return done(true);
    }
    GetWindow<StartWin>()->ShowTip(LanguageUtil::ConnectFailed, {{this, &GameLoader::RetryStep}, LanguageUtil::Retry},
                                   {&AccountTools::Relogin, LanguageUtil::Relogin});
  };
  ServerDB::Instance().Load({this, onResult});
}

// Needs a held chain. Both tips that lead here appear before the chain has succeeded, when mExec
// is still set.
void GameLoader::RetryStep() {
  mExec->again();
  mExec->next();
}

void GameLoader::HandleError() {
  StartWin* window = GetWindow<StartWin>();
  if (window->IsActive()) window->ShowTip(LanguageUtil::InitFailed, {.action = {this, &GameLoader::RetryStep}});
}

// The relogin flag falls before the event, so its listeners see an ordinary entry. AppState's
// IsInitComplete stays false until the timer set here has run out.
void GameLoader::EnterHall() {
  AppState::Instance().IsInRelogin = false;
  Events().Trigger(EventName::EVENT_GAME_WILL_ENTER_HALL);
  PanelManager::Instance().OpenBaseWin([] { TimerManager::Instance().Register(kHallSettleTime, &CompleteHallEntry); });
  ClearPushInfo();
}

}  // namespace kestrow
