/*
 * Runs the two windows that ask for the player's opinion. `CommentWin` passes the player on to the
 * store's review or to `FeedBackWin`, and closes either way. `FeedBackWin` keeps the chosen rating
 * in `mStars`, which `Rate` sets together with the star images, and sends it with the typed text.
 */
#include "ui/account/feedback_wins.h"

#include "core/config/client_config.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/save/player_kv_proxy.h"
#include "data/server/server_db.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "platform/native_util.h"

namespace kestrow {
namespace {

constexpr int kStarCount = 5;
constexpr size_t kPresetStars = 3;

}  // namespace

struct CommentBhvr : UIBehavior {
  Widget<Button> LikeToComment{this, "LikeToComment"};
  Widget<Button> DontLikeToComment{this, "DontLikeToComment"};
  Widget<Button> CloseButton{this, "CloseButton"};
};

struct FeedBackBhvr : UIBehavior {
  Widget<InputField> CommentText{this, "CommentText"};
  Widget<Button> SendButton{this, "SendButton"};
  Widgets<Button> Stars{this, "Star", kStarCount};
  Widgets<Node> StarImgs{this, "StarImg", kStarCount};
};

KESTROW_COMPONENT(CommentBhvr);
KESTROW_COMPONENT(FeedBackBhvr);
KESTROW_WINDOW(CommentWin, Comment);
KESTROW_WINDOW(FeedBackWin, FeedBack);

void CommentWin::OnSetBehavior() {
  CommentBhvr& view = *mUIRes();
  view.LikeToComment->OnClick.Add(this, &CommentWin::OnClickCommentButton);
  view.DontLikeToComment->OnClick.Add(this, &CommentWin::OnClickBadButton);
  view.CloseButton->OnClick.Add(this, &CommentWin::Hide);
}

void CommentWin::OnClickCommentButton() {
  PlatformDef::GetPlatform() == Platform::iOS ? NativeUtil::ShowStoreReview() : GetWindow<FeedBackWin>()->Show();
  Hide();
}

void CommentWin::OnClickBadButton() {
  GetWindow<FeedBackWin>()->Show();
  Hide();
}

void FeedBackWin::OnSetBehavior() {
  FeedBackBhvr& view = *mUIRes();
  view.SendButton->OnClick.Add(this, &FeedBackWin::OnClickSendComment);
  // `i` is captured by value, so each button keeps its own number; button 0 gives one star.
  for (size_t i = 0; i < view.Stars.size(); ++i) view.Stars[i]->OnClick.Add([this, i] { Rate(i + 1); });
}

void FeedBackWin::OnShow() {
  Window::OnShow();
  // Every opening starts again at three stars, so a rating exists even if no star is pressed.
  Rate(kPresetStars);
}

void FeedBackWin::Rate(size_t stars) {
  mStars = stars;
  const Widgets<Node>& filled = mUIRes()->StarImgs;
  for (size_t i = 0; i < filled.size(); ++i) filled[i].SetActive(i < stars);
}

void FeedBackWin::OnClickSendComment() {
  // Captures nothing of the window, which is already hidden when the reply arrives. Only code 200
  // brings the thanks.
  const auto thank = [](const Json& reply) {
    if (reply["code"].ToText() == "200") UITools::ShowToastByKey("FeedBackComment");
  };
  ServerDB::Instance().SendFeedback(std::to_string(mStars), mUIRes()->CommentText->GetText(), thank, {});
  // Set on sending, whatever the server answers.
  DB().PlayerKVProxy->SetFlag(KVKey::IsHaveCommentFinish);
  Hide();
}

}  // namespace kestrow
