/*
 * Plays a reveal in stages and then hands control back to its caller. ShowByPos stores the target,
 * the hide action and the type before Show, because OnShow reads the type to choose what is
 * visible. The close button starts OnComplete, which chains the fade, the flight and Hide, and
 * OnHide runs the stored action last.
 */
#include "ui/hall/pop_ups/fang_zhi_guide_win.h"

#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "engine/anim/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets.h"

namespace kestrow {
namespace {

constexpr float kFadeTime = 1, kFlightTime = 1;
constexpr int kActivityFirstStep = 1;

}  // namespace

struct FangZhiGuideBhvr : UIBehavior {
  Widget<CanvasGroup> BgCanvasGroup{this, "BgCanvasGroup"};
  Widget<Node> Icon{this, "TaskIcon"};
  Widget<Node> ActivityIcon{this, "ActivityIcon"};
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Node> FangZhiNameText{this, "FangZhiNameText"};
  Widget<Node> ActivityNameText{this, "ActivityNameText"};
};

KESTROW_COMPONENT(FangZhiGuideBhvr);
KESTROW_WINDOW(FangZhiGuideWin, FangZhiGuide);

void FangZhiGuideWin::ShowByPos(Vec3 position, Action onShown, Action onHidden, GuideType type) {
  mPos = position;
  mHideAction = std::move(onHidden);
  mGuideType = type;
  Show([onShown](UIWindow&) { onShown(); });
}

void FangZhiGuideWin::OnSetBehavior() { mUIRes()->CloseButton->OnClick.Add(this, &FangZhiGuideWin::OnComplete); }

void FangZhiGuideWin::OnShow() {
  Window::OnShow();
  if (DB().PlayerFangZhiProxy) DB().PlayerFangZhiProxy->TouchIsTrue();
  FangZhiGuideBhvr& view = *mUIRes();
  const bool isTask = mGuideType == GuideType::NewTask;
  // NewTask has its own icon. Every other type shares ActivityIcon, but the activity name appears
  // for Activity alone.
  view.Icon.SetActive(isTask);
  view.ActivityIcon.SetActive(!isTask);
  view.FangZhiNameText.SetActive(isTask);
  view.ActivityNameText.SetActive(mGuideType == GuideType::Activity);
  // OnComplete leaves the alpha at 0 and the closing flag raised, so both are reset for the next
  // showing.
  view.BgCanvasGroup->SetAlpha(1);
  mIsClosing = false;
}

void FangZhiGuideWin::OnComplete() {
  // The exchange reads the old flag and raises it in one step, so a second click during the two
  // seconds of fade and flight starts no second chain.
  if (std::exchange(mIsClosing, true)) return;
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Activity, kActivityFirstStep);
  FangZhiGuideBhvr& view = *mUIRes();
  const Ref<Node> icon = (mGuideType == GuideType::NewTask ? view.Icon : view.ActivityIcon).GetNode();
  const Ref<CanvasGroup> backdrop = view.BgCanvasGroup.Get();
  // Copied now, because the flight starts a second later and mPos could have changed by then.
  const Vec3 to = mPos;
  Tween::Value(mUIRes(), backdrop->Alpha(), 0.f, kFadeTime, [backdrop](float alpha) {
    backdrop->SetAlpha(alpha);
  }).OnComplete(Action(mUIRes(), [this, icon, to] {
    Tween::Scale(icon, Vec3(1), kFlightTime);
    Tween::Move(icon, to, kFlightTime).OnComplete(Action(mUIRes(), [this] { Hide(); }));
  }));
}

void FangZhiGuideWin::OnHide() {
  Window::OnHide();
  // Emptied before it runs, so the action can store a new one through ShowByPos and a later hide
  // cannot run it twice.
  if (const Action hidden = std::exchange(mHideAction, {})) hidden();
}

}  // namespace kestrow
