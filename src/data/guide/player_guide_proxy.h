#pragma once

#include <cstdint>
#include <vector>

#include "core/events/event_manager.h"
#include "core/time/timer.h"
#include "data/data_interface.h"
#include "data/guide/guide_overlay.h"
#include "data/items/base_item.h"

namespace kestrow {

/// The tutorial's state: exactly one step of one tutorial is current. A window offers the steps that belong to it
/// when it is ready, and reports when the player has done what one asked; offers of other steps do nothing.
class PlayerGuideProxy : public DataInterface {
 public:
  void Init() override;
  void Uninit() override;

  GuideType CurGuideTypeNew() const;
  int CurGuideStepNew() const;
  void SetCurrent(GuideType type, int step);
  bool IsCurrentStep(GuideType type, int step) const;
  /// The current tutorial has reached its end, or tutorials were skipped.
  bool IsFinish() const;
  /// A step is on the screen.
  bool IsInGuide() const { return mIsInGuide; }
  bool isFangZhiGuide() const { return CurGuideTypeNew() == GuideType::FangZhi; }
  /// The player has come far enough for the feature that this tutorial is about.
  bool isUnlockGuideType(GuideType type) const;

  /// Shows the step if it is current and none is shown.
  bool TryActiveGuideStep(GuideType type, int step, const std::vector<Ref<Node>>& targets,
                          const GuideOptions& options = {});
  /// Moves on if this step is the one shown, then runs `onComplete`.
  bool TryCompleteGuideStep(GuideType type, int step, const Action& onComplete = {});
  /// Moves on if the step is current, without showing anything.
  void JumpGuideStep(GuideType type, int step);

  /// Starts a tutorial at its first step.
  void UnlockGuide(GuideType type);
  /// Starts whichever tutorial the player's chapter calls for. Runs at every entry into the hall.
  void UnLockGuide();
  /// Moves the chain of tutorials on to the one that the player's chapter calls for next.
  void SetGuide();
  void TryUnlockSkinGuide(const std::vector<BaseItem>& rewards);
  /// Starts the material tutorial, once, when a material is worth composing.
  bool TryUnlockMaterial();

 private:
  /// The first step of the task tutorial: an announcement pointing at the task button, which shows it at the end.
  void ShowTaskUnlock(const Ref<Node>& entry, const Ref<Node>& button);
  EventTable Handlers();
  void Resume();
  void CheckChipGuide();
  void TryUnlockGuide(uint32_t level, uint32_t previousLevel);
  void OnComposeSomeEquip();
  void EndShownStep();
  /// The first step of the events' tutorial: the pop-up that announces them, in place of the overlay.
  void ShowUnlockPopup(const Ref<Node>& button);

  static constexpr float kActivityPopupDelay = 0.001f;

  bool mIsInGuide = false;
  Timer mUnlockPopupTimer;
  bool mIsEarlierTutorialPlayer = false;
  std::vector<GuideTarget> mTargets;
  Action mEndGuide;
};

}  // namespace kestrow
