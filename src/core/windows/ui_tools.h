#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/math.h"
#include "base/ref.h"

namespace kestrow {

class Image;
class Node;
struct BaseItem;

/// The windows that `UITools` opens for code that may not know them.
class CommonDialogs {
 public:
  struct Question {
    std::string content;
    Action confirm;
    Action close;
    std::optional<std::string> confirmLabel;
    std::optional<std::string> closeLabel;
  };

  virtual ~CommonDialogs() = default;
  virtual void ShowToast(const std::string& text) = 0;
  virtual void ShowRewards(const std::vector<BaseItem>& rewards, Action get) = 0;
  virtual void Ask(Question question) = 0;
};

/// Tools that every window uses.
struct UITools {
  using Label = std::optional<std::string>;

  // A toast shows for a second of game time; a new one replaces it at once.
  static void ShowToastByKey(std::string_view key);
  static void ShowToastByString(const std::string& text);
  static void ShowToastByErrorCode(std::string_view errorCode);
  /// Says nothing for "101", with which a game that has no server refuses every request.
  static void ShowToastByErrorCodeEx101(std::string_view errorCode);

  static void ShowRewards(const std::vector<BaseItem>& rewards, Action get = {});
  static void ShowMsgCloseTwoBtn(std::string_view key, Action confirm, Action close = {}, Label confirmStr = {},
                                 Label closeStr = {});
  static void ShowMsgCloseTwoBtnWithStr(std::string text, Action confirm, Action close = {}, Label confirmStr = {},
                                        Label closeStr = {});

  /// The picture for an empty path, and while an icon loads.
  static constexpr char EmptyIcon[] = "icon/empty";

  /// Queues the picture for `image`, in place of any earlier request for it. With `isSameDontRefresh`, an image that
  /// already shows a picture of that name is left alone.
  static void FillIcon(std::string_view path, Ref<Image> image, bool isSameDontRefresh = true);
  static void FillQualityImage(Ref<Image> image, int quality);
  template <class Quality>
  requires std::is_enum_v<Quality>
  static void FillQualityImage(Ref<Image> image, Quality quality) {
    FillQualityImage(image, static_cast<int>(quality));
  }
  static void SetImageGray(Ref<Image> image, bool isGray);

  /// Shows or hides by scale: a hidden element keeps its place in a layout, and goes on running.
  static void Show(Ref<Node> node, bool show);

  /// In the coordinates of the window layers.
  static Vec2 WorldPointToUIPoint(Vec3 worldPoint);
};

}  // namespace kestrow
