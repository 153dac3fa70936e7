#include "ui/common/windows/sloading_win.h"

#include "engine/scene/node.h"

namespace kestrow {
namespace {

constexpr float kSpinnerDelay = 2;

}  // namespace

struct SloadingBhvr : UIBehavior {
  Widget<Node> LoadingImgae{this, "LoadingImgae"};
};

KESTROW_COMPONENT(SloadingBhvr);
KESTROW_WINDOW(SloadingWin, Sloading);

void SloadingWin::OnShow() {
  Window::OnShow();
  SloadingBhvr& view = *mUIRes();
  view.LoadingImgae.SetActive(false);
  // The wait belongs to the view, so it ends when the window hides.
  view.After(Seconds(kSpinnerDelay), [&view] { view.LoadingImgae.SetActive(true); });
}

}  // namespace kestrow
