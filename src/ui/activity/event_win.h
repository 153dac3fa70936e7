#pragma once

#include <any>
#include <vector>

#include "core/windows/ui_window.h"

namespace kestrow {

struct SpringFestivalBhvr;
enum class ActivityType;

/// An event's own window: the best and today's points, the day's reward rows, and the buttons that start its battle,
/// free or after a video, within the day's plays.
class SpringFestivalWin : public Window<SpringFestivalBhvr> {
 public:
  std::string UIPath() const override { return "Builds/chunjieevent/chunjieevent"; }

  /// For the hall's pop-up queue, after an event battle.
  void ImdShow(const std::vector<std::any>& params = {});
  ActivityType ShownType() const { return mType; }

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnOpenAniComplete() override;

  void GetLoopData();
  void UpdateStage();
  void OnVideoBtnShow();
  void InitGold();
  void OnClickChallenge();
  void OnClickStartChallenge();
  void GetNextExecute();
  void OnClickClose();

  ActivityType mType{};
  /// Today's points as last shown; it survives between shows.
  int Numa = 0;
};

}  // namespace kestrow
