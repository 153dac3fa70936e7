#pragma once

#include <any>
#include <vector>

#include "base/delegate.h"
#include "core/windows/ui_window.h"

namespace kestrow {

struct MiniGameChangeBhvr;
struct SpringFestivalBhvr;
struct ActivitySettlementBhvr;
enum class ActivityType;

/// The choice of the events: those that run now first, then the weekday events that rest today, shown closed.
class MiniGameChangeWin : public Window<MiniGameChangeBhvr> {
 public:
  std::string UIPath() const override { return "Builds/chunjieevent/selectevent"; }

  /// Enters the event of that `CfgActivityBase` row.
  void Enter(int activityId);

 private:
  void OnSetBehavior() override;
  void OnShow() override;
};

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

/// The end of an event battle: the points counted up and credited, a video that doubles them once in the festival,
/// and the run's skills. Closing it returns to the hall.
class ActivitySettlementWin : public Window<ActivitySettlementBhvr> {
 public:
  std::string UIPath() const override { return "Builds/jiesuan/eventjiesuan"; }

  /// `onShown` tears the battle down once the window shows; with it, the window returns to the hall when it closes.
  void ShowByPoint(int point, Action onShown = {});

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  void OnClickDouble();
  void OnClickClose();

  int mPoint = 0;
  ActivityType mActivityType{};
  bool mIsDoubled = false;
  /// Shown by the end of a battle, which it leaves for the hall.
  bool mIsEndOfRun = false;
};

}  // namespace kestrow
