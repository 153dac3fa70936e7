#include "core/update/update_panels.h"

#include "core/language/language_util.h"
#include "core/update/downloader.h"
#include "core/update/update_controller.h"

namespace kestrow {
namespace {

void AnswerWith(View& panel, Button& button, Action answer) {
  button.OnClick.Clear();
  button.OnClick.Add(&panel, [&panel, answer] {
    panel.GetNode()->SetActive(false);
    answer();
  });
}

/// Null for a state that the panel says nothing about.
const char* TextOf(UpdateState state) {
  switch (state) {
    case UpdateState::DownloadingFile: return "下载中...|Downloading...|下載中...";
    case UpdateState::DownloadedFileSuccess: return "下载完成|Download complete|下載完成";
    case UpdateState::DownloadedFileFail: return "下载失败|The download failed|下載失敗";
    case UpdateState::VerifingFileMd5:
      return "正在验证文件，马上安装...|Checking the file...|正在驗證檔案，馬上安裝...";
    case UpdateState::VerifyFileMd5Error: return "验证文件失败|The file is damaged|驗證檔案失敗";
    default: return nullptr;
  }
}

float DownloadedShare() {
  const auto [transferred, total] = DownloadKit::Downloader::Instance().GetProgress();
  return total > 0 ? Clamp01(static_cast<float>(transferred) / static_cast<float>(total)) : 0;
}

}  // namespace

KESTROW_COMPONENT(UpdateConfirm);
KESTROW_COMPONENT(UpdateError);
KESTROW_COMPONENT(UpdateProgress);

void UpdateConfirm::Show(bool isForce, Action onYes, Action onNo) {
  mNoLabel->SetText(LanguageUtil::GetStartWinLanguage(isForce ? "退出|Quit|退出" : "暂不更新|Not now|暫不更新"));
  AnswerWith(*this, *mButtonYes, std::move(onYes));
  AnswerWith(*this, *mButtonNo, std::move(onNo));
  GetNode()->SetActive(true);
}

void UpdateError::Show(Action onYes) {
  AnswerWith(*this, *mButton, std::move(onYes));
  GetNode()->SetActive(true);
}

void UpdateProgress::Show() {
  OnFrame();
  GetNode()->SetActive(true);
}

void UpdateProgress::OnFrame() {
  const UpdateState state = UpdateController::Instance().State();
  const char* text = TextOf(state);
  if (!text) return;
  mText->SetText(LanguageUtil::GetStartWinLanguage(text));
  mProgressBar->SetValue(state == UpdateState::DownloadingFile ? DownloadedShare() : 1);
}

}  // namespace kestrow
