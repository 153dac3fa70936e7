#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct CommentBhvr;
struct FeedBackBhvr;

/// Asks whether the player likes the game, and leads to the store's review on iOS or else to `FeedBackWin`.
class CommentWin : public Window<CommentBhvr> {
 public:
  std::string UIPath() const override { return "Builds/fankui/pingjia"; }

 private:
  void OnSetBehavior() override;
  void OnClickCommentButton();
  void OnClickBadButton();
};

/// Sends a rating and a text to the server. It does not wait for the reply, and a failure passes in silence.
class FeedBackWin : public Window<FeedBackBhvr> {
 public:
  std::string UIPath() const override { return "Builds/fankui/pingjia 1"; }

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void Rate(size_t stars);
  void OnClickSendComment();

  size_t mStars = 0;
};

}  // namespace kestrow
