/*
 * Keeps the tutorial step that is due and fills the overlay from it. `ShowGuide` stores the step
 * and opens the window; when the layout is there, `SetUp` passes the step to the view and reports
 * it. `RestoreTarget` drops the step, puts the lifted nodes back and hides the window. All of them
 * share `mStep`: a late `SetUp` that finds it empty hides again, and a step stored while the
 * window closes opens it once more.
 */
#include "ui/battle/guide/guide_win.h"

#include "base/seam.h"
#include "core/analytics/statistics_tools.h"
#include "core/language/language_util.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "ui/battle/guide/guide_bhvr.h"

namespace kestrow {
namespace {

void Report(GuideType type, int step) {
  using enum GuideType;
  using Category = StatisticsTools::GuideType;
  const Category category = type == ThrowBoom      ? Category::Grenade
                            : type == Chapter1Dead ? Category::Revive
                            : type == Skin         ? Category::Skin
                                                   : Category::Main;
  // Each step is reported here, whatever its type; only the types in `kFunnel` are reported a
  // second time below. `Compose` has index 2 there and goes out as 3, while `ThrowBoom` is not in
  // the list and stops at the return.
  StatisticsTools::TriggerGuide(category, static_cast<int>(type), step);

  // Analytics knows these by their place in the list, counted from 1.
  constexpr GuideType kFunnel[] = {Train,    Equip, Compose,  Perks,       FangZhi,
                                   Activity, Chip,  Material, ChipCompose, NewTask};
  const auto place = std::ranges::find(kFunnel, type);
  if (place == std::end(kFunnel)) return;
  // A step without a Chinese text is left out of the funnel.
  const std::string text = LanguageUtil::GetLanguage(fmt::format("GuideType{}{}", EnumName(type), step),
                                                     LanguageUtil::LanguageType::Chinese);
  if (!text.empty()) StatisticsTools::TriggerBriscaGuide(static_cast<int>(place - kFunnel) + 1, step, text);
}

void PutBack(std::vector<GuideTarget> targets) {
  // Those that share a parent find their old places only from the first to the last.
  std::ranges::stable_sort(targets, {}, &GuideTarget::siblingIndex);
  // With children A, B, C, D and B and C lifted, B goes back to 1 and then C to 2, which gives A,
  // B, C, D. The other way round would end in A, B, D, C.
  for (const auto& [node, parent, siblingIndex] : targets) {
    if (!node || !parent) continue;
    node->SetParent(parent);
    node->SetSiblingIndex(siblingIndex);
  }
}

}  // namespace

KESTROW_WINDOW(GuideWin, Guide);

void GuideWin::Init() {
  Window::Init();
  Seam<GuideOverlay>::Connect(this);
}

void GuideWin::ShowGuide(GuideType type, int step, const std::vector<Ref<Node>>& targets, const GuideOptions& options) {
  mStep = Step{type, step, targets, options};
  if (!mIsClosing) Open();
}

void GuideWin::Open() {
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  Show({this, [this](UIWindow&) { SetUp(); }});
}

void GuideWin::OnShow() {
  Window::OnShow();
  Events().Trigger(EventName::EVENT_GUIDE_SHOW);
}

void GuideWin::SetUp() {
  Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
  // The step may have ended while the layout was loading, or by what `EVENT_GUIDE_SHOW` set off.
  if (!mStep) return Hide();
  // `SetUp` can be reached again for the same step. The flag, set in `mStep` itself, keeps it from
  // being shown and reported twice.
  if (!IsActive() || std::exchange(mStep->isSetUp, true)) return;

  // A copy, so that `options` stays valid if one of the calls below replaces or clears `mStep`.
  const Step step = *mStep;
  const GuideOptions& options = step.options;
  const Ref<Node> first = step.targets.empty() ? nullptr : step.targets.front();
  GuideBhvr& view = *mUIRes();
  view.SetForced(options.isForce, step.targets, options.clickBgAction);
  view.ShowHand(options.isHideHand ? nullptr : first, options.handOffset, options.handRotation);
  view.ShowTip(step.type, step.number);
  view.ShowTalk(step.type, step.number);
  Report(step.type, step.number);

  // The wait of the step before must end here, or it could still complete that step while this one
  // shows.
  view.StopAllRoutines();
  if (!options.isForce || step.targets.empty()) return;
  view.StartRoutine(view.AwaitUsable(
      first, [type = step.type, number = step.number] { DB().PlayerGuideProxy->TryCompleteGuideStep(type, number); }));
}

void GuideWin::RestoreTarget(const std::vector<GuideTarget>& targets) {
  mStep.reset();
  if (!IsActive()) return;
  mUIRes()->ReleasePlaces();
  PutBack(targets);
  Hide();
}

void GuideWin::OnCloseAniComplete() {
  // Cleared before the event, so a step found at the end was asked for by a listener during the
  // close. `mIsClosing` makes `ShowGuide` only store it until the base class is done.
  mStep.reset();
  mIsClosing = true;
  Window::OnCloseAniComplete();
  Events().Trigger(EventName::EVENT_GUIDE_HIDE);
  mIsClosing = false;
  if (mStep) Open();
}

}  // namespace kestrow
