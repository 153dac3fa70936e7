#include "ui/battle/guide/guide_bhvr.h"

#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/windows/panel_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_system.h"

namespace kestrow {
namespace {

/// Long enough for the soldier to get back into cover, which is when his weapon buttons return.
constexpr float kPatience = 1;
/// Below this share of the design height, counted from the top, the hand comes from above.
constexpr float kHandTurnsOverAt = 0.7f;

bool IsUsable(const Ref<Node>& target) {
  if (!target || !UiSystem::IsVisible(*target)) return false;
  const auto controls = target->GetComponentsInChildren<PointerTarget>();
  return controls.empty() ||
         std::ranges::any_of(controls, [](const auto& control) { return control->IsInteractable(); });
}

}  // namespace

KESTROW_COMPONENT(GuideBhvr);

void GuideTipMap::Describe(Fields& f) {
  f("type", Type);
  f("step", Step);
  f("tip", Tip);
}

void GuideTalkMap::Describe(Fields& f) {
  f("type", Type);
  f("step", Step);
  f("key", LanguageKey);
  f("y", PositionYScale);
}

void GuideBhvr::Describe(Fields& f) {
  UIBehavior::Describe(f);
  f("Tips", TipMaps);
  f("Talks", TalkMaps);
}

void GuideBhvr::SetForced(bool isForced, const std::vector<Ref<Node>>& targets, Action onBackground) {
  CanvasGroup->SetBlocksRaycasts(isForced);
  BgRect.SetActive(isForced);
  BgRect->OnClick.Clear();
  BgRect->OnClick.Add(std::move(onBackground));
  ViewLayer = isForced ? kestrow::ViewLayer::Net : kestrow::ViewLayer::Base;
  PanelManager::Instance().ChangeLayer(GetNode(), ViewLayer);
  if (!isForced) return;
  // A target keeps the place it has on screen when it is lifted, so the layout must first be up to date: a tab shown in
  // this frame has not been laid out yet.
  UiSystem::UpdateLayout();
  for (const Ref<Node>& target : targets) {
    if (!target) continue;
    KeepPlace(target);
    target->SetParent(TargetBox);
  }
}

void GuideBhvr::KeepPlace(const Ref<Node>& target) {
  const Ref<UiRect> rect = target->GetComponent<UiRect>();
  const Ref<Node> parent = target->Parent();
  if (!rect || !rect->FollowsGroup() || !parent || !parent->GetComponent<UiRect>()) return;
  const Ref<Node> place = Node::Create("", parent);
  place->SetSiblingIndex(target->SiblingIndex());
  place->AddComponent<UiRect>()->SetSize(rect->Size());
  mPlaces.push_back(place);
}

void GuideBhvr::ReleasePlaces() {
  for (const Ref<Node>& place : std::exchange(mPlaces, {})) {
    if (place) place->DestroyNow();
  }
}

void GuideBhvr::ShowHand(Ref<Node> target, Vec2 offset, GuideHandRotation rotation) {
  mHandTarget = target ? target->GetComponent<UiRect>() : nullptr;
  mHandOffset = offset;
  HandBox.SetActive(mHandTarget != nullptr);
  ClickTip.SetActive(!mHandTarget);
  if (!mHandTarget) return;

  PlaceHand();
  const float height = static_cast<float>(AppConst::DesignHeight);
  const float y = PanelManager::Instance().FirstLayer()->InverseTransformPoint(HandBox->Position()).y;
  const bool isFromAbove = rotation == GuideHandRotation::Auto ? height * 0.5f - y > height * kHandTurnsOverAt
                                                               : rotation == GuideHandRotation::TopToBottom;
  HandBox->SetLocalEuler({0, 0, isFromAbove ? 180 : 0});
}

void GuideBhvr::PlaceHand() {
  if (!mHandTarget) return;
  const Rect area = mHandTarget->LocalBounds();
  HandBox->SetPosition(mHandTarget->GetNode()->TransformPoint(Vec3((area.min + area.max) * 0.5f + mHandOffset, 0)));
}

void GuideBhvr::ShowTip(GuideType type, int step) {
  for (const GuideTipMap& row : TipMaps) row.Tip->SetActive(row.Type == type && row.Step == step);
}

void GuideBhvr::ShowTalk(GuideType type, int step) {
  // Switched off first, so that the bubble pops up anew.
  TalkRoot.SetActive(false);
  const auto talk =
      std::ranges::find_if(TalkMaps, [&](const auto& row) { return row.Type == type && row.Step == step; });
  if (talk == TalkMaps.end()) return;
  TalkText->SetText(LanguageUtil::GetLanguage(talk->LanguageKey));
  TalkRoot->SetAnchoredPosition({0, -GetComponent<UiRect>()->Size().y * talk->PositionYScale});
  TalkRoot.SetActive(true);
}

Routine GuideBhvr::AwaitUsable(Ref<Node> target, Action giveUp) {
  for (float waited = 0; waited < kPatience; waited += Time::RealDelta()) {
    if (IsUsable(target)) co_return;
    co_await NextFrame();
  }
  giveUp();
}

}  // namespace kestrow
