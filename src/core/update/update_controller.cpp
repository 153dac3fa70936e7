#include "core/update/update_controller.h"

#include "base/digest.h"
#include "base/seam.h"
#include "base/text/text.h"
#include "core/config/client_config.h"
#include "core/config/config_loader.h"
#include "core/log.h"
#include "core/time/coroutine_util.h"
#include "core/update/downloader.h"
#include "core/update/update_panels.h"
#include "core/update/update_platform.h"
#include "engine/io/file_system.h"
#include "engine/scene/device/application.h"

namespace kestrow {
namespace {

using enum UpdateState;

constexpr float kTimeLimit = 5;
constexpr float kFetchAgainDelay = 0.5f;
constexpr float kInstallDelay = 0.1f;

bool IsDownloaded(const std::string& version) {
  const FileContent stored = Files().Read(UpdateUtil::GetVerPath());
  return stored && Files().Exists(UpdateUtil::GetApkPath()) && TrimView(stored.bytes) == TrimView(version);
}

}  // namespace

void UpdateController::Check(UIParam ui, Action then) {
  mUI = ui;
  mThen = std::move(then);
  mState = CheckingNewVersion;
  mTimeLimit = Timeout::Start(kTimeLimit, {this, &UpdateController::Finish});
  Fetch();
}

void UpdateController::Fetch() {
  if (mState != CheckingNewVersion || ServerDef::ConfigURLRoot().empty()) return;
  const auto onFail = [this](const std::string& error) {
    Log::Info("load update config error: {}", error);
    OnDocument(std::nullopt);
  };
  // The package's digest comes from this document, so it is worth no more than the way the document came.
  ConfigLoader::LoadConfig(UpdateUtil::GetDocumentUrl(), /*isSecureOnly=*/true, {this, &UpdateController::OnDocument},
                           {this, onFail});
}

void UpdateController::OnDocument(const std::optional<Json>& document) {
  if (mState != CheckingNewVersion) return;
  if (!document) {
    CoroutineUtil::StartDelayExec(kFetchAgainDelay, {this, &UpdateController::Fetch});
    return;
  }
  mTimeLimit.Stop();
  const std::optional<UpdateParam> update = UpdateUtil::Judge(*document, PlatformDef::GetAppVersion());
  if (!update) return Finish();
  mCurParam = *update;
  Prepare();
  Offer();
}

void UpdateController::Prepare() {
  const Platform platform = PlatformDef::GetPlatform();
  const bool isOther = platform == Platform::Other;
  const bool isPackage = isOther ? IsDev : platform == Platform::Android && ToLower(mCurParam.Url).ends_with(".apk");
  if (!isPackage) return SetState(isOther ? Finished : WaitingGotoStore);
  IsDownloaded(mCurParam.NewVersion) ? SetState(DownloadedFileSuccess) : Download();
}

void UpdateController::Offer() {
  const Action decline = mCurParam.IsForce ? Action(&Application::Quit) : Action(this, &UpdateController::Finish);
  mUI.UpdateConfirm->Show(mCurParam.IsForce, {this, &UpdateController::OnAgree}, decline);
}

void UpdateController::OnAgree() {
  if (mState == Finished) return Finish();
  if (mState == WaitingGotoStore) {
    Seam<UpdatePlatform>::Get().OpenBrowser(mCurParam.Url);
    return Offer();
  }
  mIsAgree = true;
  mState == DownloadedFileFail ? Download() : SetState(mState);
  mUI.UpdateProgress->Show();
}

void UpdateController::Download() {
  SetState(DownloadingFile);
  Files().Remove(UpdateUtil::GetVerPath());
  const auto onReport = [this](const DownloadKit::DownloadItem& item) {
    if (!item.IsError()) Files().WriteWhole(UpdateUtil::GetVerPath(), mCurParam.NewVersion);
    SetState(item.IsError() ? DownloadedFileFail : DownloadedFileSuccess);
  };
  DownloadKit::Downloader::Instance().Download(mCurParam.Url, UpdateUtil::GetApkPath(), {this, onReport});
}

void UpdateController::Install() {
  SetState(VerifingFileMd5);
  const FileContent package = Files().Read(UpdateUtil::GetApkPath());
  const std::string local = package ? ToHex(Md5(package.bytes)) : "";
  const std::string remote = ToLower(TrimView(mCurParam.MD5));
  Log::Info("[md5] local: {}, remote: {}", local, remote);
  if (local.empty() || local != remote) return SetState(VerifyFileMd5Error);
  Seam<UpdatePlatform>::Get().InstallApk(UpdateUtil::GetApkPath());
  Application::Quit();
}

void UpdateController::SetState(UpdateState state) {
  mState = state;
  if (!mIsAgree) return;
  if (state == DownloadedFileSuccess) {
    CoroutineUtil::StartDelayExec(kInstallDelay, {this, &UpdateController::Install});
  } else if (state == DownloadedFileFail || state == VerifyFileMd5Error) {
    mUI.UpdateError->Show({this, &UpdateController::Download});
  }
}

void UpdateController::Finish() {
  if (mState == CheckingNewVersion) mState = Finished;
  mUI = {};
  std::exchange(mThen, {})();
}

}  // namespace kestrow
