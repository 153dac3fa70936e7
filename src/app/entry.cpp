/*
 * Takes the app from the start scene to the login, then keeps the game saved while it runs.
 * OnCreate makes the loader and subscribes to the application's events; OnStart opens the chain of
 * callbacks that runs from the panel manager through the update check to LaunchGame, the consent
 * and the start button. AccountTools drives the loader from there, through the callbacks it is
 * given. The handlers for leaving and returning can fire at any point of this, so those that touch
 * player data first ask whether the database is initialised.
 */
#include "app/entry.h"

#include "app/push_info.h"
#include "base/seam.h"
#include "battle/idle/session/mini_game.h"
#include "battle/session/game.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/client_config.h"
#include "core/config/dyn_config.h"
#include "core/sound/sound_manager.h"
#include "core/update/update_panels.h"
#include "core/windows/panel_manager.h"
#include "data/chapter_progress.h"
#include "data/game_db.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/server/server_db.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/device/application.h"
#include "engine/scene/device/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "platform/account/account_holder.h"
#include "platform/native_util.h"
#include "platform/sdk_manager.h"
#include "ui/account/privacy_dialogs.h"

namespace kestrow {
namespace {

/// An absence of this many seconds ends a visit, as analytics counts them.
constexpr double kVisitGap = 300;

Ref<Main> gInstance;

// On the title, before the player data is initialised, this writes nothing, so leaving there
// cannot store an unloaded state.
void SaveIfLoaded() {
  if (!DB().IsInitComplete) return;
  ServerDB::Instance().SaveServerData();
  ClientDataManager::Instance().SaveClientData();
}

// Needs its own check besides the one in SaveIfLoaded, because the exit report reads the gold
// through a proxy of the database.
void SaveAndReportExit() {
  if (!DB().IsInitComplete) return;
  PushInfo();
  SaveIfLoaded();
  StatisticsTools::TriggerSetUserExitInfo(Seam<ChapterProgress>::Get().EasyChapter(), DB().PlayerBaseProxy->Gold());
}

}  // namespace

KESTROW_COMPONENT(Main);

Ref<Main> Main::Instance() { return gInstance; }

void Main::Describe(Fields& f) {
  f("canvas", mUICanvas);
  f("initPanel", mInitPanel);
  f("waitSign", mWaitSign);
  f("ageTip", mAgeTip);
  f("startButton", mStartButton);
  f("updateConfirm", mUpdatePanels.UpdateConfirm);
  f("updateError", mUpdatePanels.UpdateError);
  f("updateProgress", mUpdatePanels.UpdateProgress);
  f("listener", mUIAudioListener);
}

void Main::OnCreate() {
  gInstance = this;
  mLoader.emplace(mInitPanel);
  Application::FocusChanged().Add(this, &Main::OnAppFocus);
  Application::PauseChanged().Add(this, &Main::OnAppPause);
  Application::Quitting().Add(this, &Main::OnAppQuit);
}

void Main::OnStart() {
  Scenes::KeepAcrossLoads(GetNode());
  Scenes::KeepAcrossLoads(mUICanvas);
  ClientConfig::PrintLog();
  NativeUtil::Init();
  SoundManager::Instance().UIAudioListener = mUIAudioListener;
  DynConfig::Load([] { ATTManager::RequestATT(DynConfigData::IsEnableATTReq(), &SdkManager::OnATTReqFinish); });
  mAgeTip->OnClick.Add([] { AgeTipDialog::Instance()->Show(); });
  // The result is ignored: the update check starts whatever the panel manager reports, and only
  // its callback goes on to LaunchGame.
  PanelManager::Instance().Init([this](bool) {
    UpdateController::Instance().Check(mUpdatePanels, {this, &Main::LaunchGame});
  });
}

void Main::LaunchGame() {
  Game::Init();
  MiniGame::Init();
  AccountHolder::Load();
  // The account code decides when to load or unload; these callbacks are its way to the loader,
  // which OnCreate has already made.
  AccountTools::Init({
      .showLoading = [this] { mLoader->ShowLoading(); },
      .loadGame = [this](LoadGameType type) { mLoader->LoadGame(type); },
      .unloadGame = [this](std::function<void()> then) { mLoader->UnloadGame(std::move(then)); },
  });

  mWaitSign->SetActive(false);
  if (PrivacyDialog::IsAgree()) return ShowStartButton();
  const auto agree = [this] {
    PrivacyDialog::SaveAgree();
    ShowStartButton();
  };
  // Declining quits the app, so the start button is reached only with consent, stored earlier or
  // given now.
  PrivacyDialog::Instance()->Show({this, agree}, &Application::Quit);
}

void Main::ShowStartButton() {
  MIManager::UserAgree();
  mStartButton->GetNode()->SetActive(true);
  mStartButton->OnClick.Add(this, &Main::OnStartPressed);
}

void Main::OnStartPressed() {
  // Dropping the listener before the login starts keeps a second press from starting another.
  mStartButton->OnClick.Clear();
  mStartButton->GetNode()->SetActive(false);
  mWaitSign->SetActive(true);
  AccountTools::Login();
}

void Main::Reload() { mLoader->LoadGame(LoadGameType::SwitchLanguage); }

void Main::OnFrame() {
  if (!Input::BackPressed()) return;
  SaveIfLoaded();
  NativeUtil::Escape();
}

// Focus and pause events both come here, so one absence may be noted twice. Each departure
// overwrites the time, and the first return takes it and leaves it empty, so a second return event
// counts nothing. Left at 1000, a return at 1299 continues the visit, while one at 1300 begins a
// new one.
void Main::NotePresence(bool isPresent) {
  const double now = Time::WallClock();
  const std::optional<double> leftAt = std::exchange(mLeftAt, isPresent ? std::nullopt : std::optional(now));
  const bool isNewVisit = isPresent && leftAt && now - *leftAt >= kVisitGap;
  if (isNewVisit && ServerDB::Instance().HasServerData()) StatisticsTools::TriggerBriscaLogin();
}

// Losing focus only saves; the notifications and the exit report wait for a pause or a quit.
void Main::OnAppFocus(bool hasFocus) {
  NotePresence(hasFocus);
  if (!hasFocus) return SaveIfLoaded();
  if (DB().IsInitComplete) DB().OnApplicationContinue();
}

void Main::OnAppPause(bool isPaused) {
  NotePresence(!isPaused);
  if (isPaused) return SaveAndReportExit();
  if (!DB().IsInitComplete) return;
  ClearPushInfo();
  DB().OnApplicationContinue();
}

void Main::OnAppQuit() {
  SaveAndReportExit();
  if (ServerDB::Instance().HasServerData()) StatisticsTools::TriggerBriscaLogout();
}

}  // namespace kestrow
