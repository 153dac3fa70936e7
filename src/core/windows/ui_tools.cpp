/*
 * Gives windows and game code shared helpers for messages, icons and visibility. Keys and error
 * codes are turned into text and end at the `CommonDialogs` object behind the seam, so no dialog
 * window is named here. Icons go through one shared queue: `FillIcon` withdraws the image's older
 * request, shows the empty picture and adds the new path, and the queue fills the images in turn.
 */
#include "core/windows/ui_tools.h"

#include <deque>

#include "base/seam.h"
#include "core/language/language_util.h"
#include "core/log.h"
#include "core/windows/panel_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace kestrow {
namespace {

/// Loads icons one at a time, in the order of their requests. An image waits for its latest request only.
class IconQueue : public SingleManger<IconQueue> {
 public:
  void Withdraw(const Ref<Image>& image) {
    // The request removed may be the one whose load is running. `mIsLoading` then stays true, and
    // the end of that load calls `Serve`, which goes on with whatever is in front by then.
    std::erase_if(mWaiting, [&](const Request& request) { return request.image == image; });
  }

  void Add(std::string path, Ref<Image> image) {
    mWaiting.push_back({std::move(path), image});
    if (!mIsLoading) Serve();
  }

 private:
  struct Request {
    std::string path;
    Ref<Image> image;
  };

  void Serve() {
    mIsLoading = false;
    while (!mWaiting.empty()) {
      // A request whose image is gone is dropped without loading anything.
      if (const Request& first = mWaiting.front(); first.image) {
        // The request for a path that names nothing would be a first one for ever.
        if (const Operation load = Assets::Request(first.path); !load.IsDone() && Assets::Exists(first.path)) {
          mIsLoading = true;
          // The request stays in front while it loads. When `Serve` runs again it finds the load
          // done, fills the image and only then removes the request.
          return load.Then({this, &IconQueue::Serve});
        }
        Fill(first);
      }
      mWaiting.pop_front();
    }
  }

  static void Fill(const Request& request) {
    const auto picture = Assets::Load<Sprite>(request.path);
    request.image->SetPicture(picture);
    if (!picture) Log::Error("{}: the icon {} was not found", request.image->GetNode()->Path(), request.path);
  }

  std::deque<Request> mWaiting;
  bool mIsLoading = false;
};

CommonDialogs& Dialogs() { return Seam<CommonDialogs>::Get(); }

}  // namespace

void UITools::ShowToastByKey(std::string_view key) { ShowToastByString(LanguageUtil::GetLanguage(key)); }

void UITools::ShowToastByString(const std::string& text) { Dialogs().ShowToast(text); }

// The code "107" is looked up as the key "SC_107".
void UITools::ShowToastByErrorCode(std::string_view errorCode) { ShowToastByKey(fmt::format("SC_{}", errorCode)); }

void UITools::ShowToastByErrorCodeEx101(std::string_view errorCode) {
  if (errorCode != "101") ShowToastByErrorCode(errorCode);
}

void UITools::ShowRewards(const std::vector<BaseItem>& rewards, Action get) { Dialogs().ShowRewards(rewards, get); }

void UITools::ShowMsgCloseTwoBtn(std::string_view key, Action confirm, Action close, Label confirmStr, Label closeStr) {
  ShowMsgCloseTwoBtnWithStr(LanguageUtil::GetLanguage(key), confirm, close, std::move(confirmStr), std::move(closeStr));
}

void UITools::ShowMsgCloseTwoBtnWithStr(std::string text, Action confirm, Action close, Label confirmStr,
                                        Label closeStr) {
  Dialogs().Ask({std::move(text), confirm, close, std::move(confirmStr), std::move(closeStr)});
}

void UITools::FillIcon(std::string_view path, Ref<Image> image, bool isSameDontRefresh) {
  if (!image) return;
  IconQueue& queue = IconQueue::Instance();
  queue.Withdraw(image);
  // Compares the part after the last slash: "icon/r3" gives "r3". Without a slash, `rfind` returns
  // `npos`, and adding 1 wraps to 0, so the whole path is compared.
  if (isSameDontRefresh && !path.empty() && image->PictureName() == path.substr(path.rfind('/') + 1)) return;
  image->SetPicture(EmptyIcon);
  if (!path.empty()) queue.Add(std::string(path), image);
}

void UITools::FillQualityImage(Ref<Image> image, int quality) { FillIcon(fmt::format("icon/r{}", quality), image); }

void UITools::SetImageGray(Ref<Image> image, bool isGray) { image->SetGray(isGray); }

void UITools::Show(Ref<Node> node, bool show) {
  // Showing also activates an inactive node, while hiding leaves it active at scale zero.
  if (show) node->SetActive(true);
  node->SetLocalScale(show ? kOne : kZero);
}

Vec2 UITools::WorldPointToUIPoint(Vec3 worldPoint) {
  return PanelManager::Instance().FirstLayer()->InverseTransformPoint(worldPoint);
}

}  // namespace kestrow
