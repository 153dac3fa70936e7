#pragma once

#include "base/decimal.h"
#include "data/data_interface.h"

namespace kestrow {

/// Diamonds for a reward video, a few times a local day with a cooldown between views; every view pays more than the
/// one before. A clock set back before the last view keeps the day's count and holds the next view back.
class PlayerFreeDiamondProxy : public DataInterface {
 public:
  /// Views beyond this many in a day are counted in memory only.
  static constexpr int StoredViewLimit = 10;

  void Init() override;
  void Uninit() override;
  void OnApplicationContinue() override;

  double LastViewTime() const { return mLastViewTime; }
  int LookViewCount() const { return mLookViewCount; }

  /// Seconds of cooldown left.
  double TimeDown() const;
  /// The clock is behind the last view.
  bool CompareServerTime() const;
  bool IsTrue() const;
  bool RedTimesTiShi() const;
  /// The cooldown left once a view was made today, else 0.
  double IsRewardOrTime() const;

  /// Counts a finished view.
  void LookViewTimes();
  /// The diamonds of the view just counted, with the talent's bonus; their icons fly to the top bar.
  Decimal GetDiamond() const;
  /// The diamonds of a view number, with the talent's bonus; 0 past the table.
  static Decimal DiamondsOfView(int viewNumber);
  /// How many views a day the shop's panel offers.
  static int MaxDailyViews();

 private:
  void LoadState();
  void OnZeroRefresh();

  double mLastViewTime = 0;
  int mLookViewCount = 0;
  int mLimitTime = 0;
};

}  // namespace kestrow
