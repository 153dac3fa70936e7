#pragma once

#include "core/singletons.h"
#include "core/time/timeout.h"
#include "core/update/update_util.h"

namespace kestrow {

class UpdateConfirm;
class UpdateError;
class UpdateProgress;

enum class UpdateState {
  Null,
  CheckingNewVersion,
  WaitingGotoStore,
  DownloadingFile,
  DownloadedFileSuccess,
  DownloadedFileFail,
  VerifingFileMd5,
  VerifyFileMd5Error,
  Finished,
};

/// The check for a newer build that comes before the start button. A package starts to download while it is still being
/// offered, and reaches the installer only with the digest that the update document names.
class UpdateController : public SingleManger<UpdateController> {
 public:
  struct UIParam {
    Ref<kestrow::UpdateConfirm> UpdateConfirm;
    Ref<kestrow::UpdateError> UpdateError;
    Ref<kestrow::UpdateProgress> UpdateProgress;
  };

  /// `then` runs once, when the start may go on; with no word from the server that is after five seconds. It never runs
  /// when the app quits to install, or because a forced update is declined.
  void Check(UIParam ui, Action then);
  UpdateState State() const { return mState; }

  /// Makes a device that is neither Android nor iOS download packages too.
  bool IsDev = false;

 private:
  void Fetch();
  void OnDocument(const std::optional<Json>& document);
  void Prepare();
  void Offer();
  void OnAgree();
  void Download();
  void Install();
  void SetState(UpdateState state);
  void Finish();

  UpdateState mState = UpdateState::Null;
  UpdateParam mCurParam;
  UIParam mUI;
  Action mThen;
  Timeout mTimeLimit;
  bool mIsAgree = false;
};

}  // namespace kestrow
