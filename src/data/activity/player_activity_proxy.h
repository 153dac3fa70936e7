#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/random.h"
#include "core/analytics/statistics_tools.h"
#include "data/data_interface.h"
#include "data/items/base_item.h"

namespace kestrow {

enum class ActivityStatus { None, Doing, Complete, GetReward };

/// One reward row of an activity, as far as the player has come with it.
struct ActivityItem {
  int id = 0;
  int curValue = 0;
  int maxValue = 0;
  ActivityStatus Status = ActivityStatus::Doing;
};

/// The two event modes: which run today, the points (the day's sum, today's and the best single settlement), the
/// rows that points unlock and the player claims, the rows and rewards picked for the day, and the day's plays. The
/// weekday is that of the game clock read as UTC; the days of the resets are local. All of it lives in the key/value
/// store. The festival runs only while a notice starts it.
class PlayerActivityProxy : public DataInterface {
 public:
  /// The activity the player last picked, with its battle chapter. It outlives battles and relogins, not a restart.
  struct Choice {
    int activityId = 0;
    int chapterId = 0;
  };
  static Choice& Chosen();

  void Init() override;
  void Uninit() override;

  std::vector<ActivityItem> GetDatas(ActivityType type);
  /// The day's rows, in the order of `GetDatas`.
  std::vector<ActivityItem> GetCurStepActivity(ActivityType type);
  std::vector<BaseItem> GetTodayRewards(ActivityType type, int id) const;

  /// The points of one settlement; a doubling calls it a second time.
  void AddPoint(ActivityType type, int point);
  /// Marks a row claimed. The caller has granted its rewards.
  void GetReward(int id);

  int GetPoint(ActivityType type) const;
  int GetBestPoint(ActivityType type) const;
  /// Resets a value of an earlier day first.
  int GetTodayPoint(ActivityType type);

  /// Battles started today: the festival's, and the Zombie mode's.
  int FreeTimes();
  void ClickSetTimes();
  int CorpseFreeTimes();
  void ClickSetCorpseTimes();

  /// The activities running now, in table order.
  std::vector<int> GetRunningActives() const;
  bool IsStartActive() const { return !GetRunningActives().empty(); }
  /// The hall's activity button shows.
  bool IconShow() const;
  void PushRunningActivity(ActivityType type, int noticeId);
  void ClearRuningActivity() { mRuningActivitys.clear(); }

  ActivityType GetCurrentActive() const;
  int NumActive() { return GetTodayPoint(GetCurrentActive()); }
  /// Takes today's points of the chosen activity as they stand before the next settlement.
  int CheckNoChange();
  int LastNum = 0;

  /// The UTC weekday of the game clock, Monday 1 to Sunday 7.
  static int TodayWeekDay();
  static ActivityType TypeOfRow(int rowId) { return static_cast<ActivityType>(rowId / 1000); }

 private:
  enum KeyIndex { Point, Record, BestPoint, TodayPoint, TodayTime, RefreshDataTime, TodayRewards, TodayIds };
  using Keys = std::array<std::string, 8>;

  const Keys& KeysOf(ActivityType type) const;
  void ReadData(ActivityType type);
  void WriteData(ActivityType type);
  void CheckStatus(ActivityType type);
  void RefreshActivityIds(ActivityType type);
  void RefreshTodayRewards(ActivityType type);
  void OnZeroRefresh();
  int CountPlays(std::string_view countKey, std::string_view timeKey);

  std::map<ActivityType, std::vector<ActivityItem>> mActivityDatas;
  std::map<ActivityType, int> mActivityPoints;
  std::map<ActivityType, Keys> mActivityKeys;
  /// The notice that started each running festival.
  std::map<ActivityType, int> mRuningActivitys;
  /// The day's draws have a stream of their own, so that they leave the battle's alone.
  Random mRandom;
};

}  // namespace kestrow
