#pragma once

#include <any>
#include <vector>

#include "core/windows/ui_window.h"
#include "data/items/base_item.h"

namespace kestrow {

struct GetRewardBhvr;
struct SkinRewardBhvr;
struct NewVersionCompensationBhvr;

/// A list of rewards that have been granted, closed by its one button.
class GetRewardWin : public Window<GetRewardBhvr> {
 public:
  std::string UIPath() const override { return "Builds/roleinfo/GetReward"; }
  void ShowByData(std::vector<BaseItem> items);

 private:
  void OnSetBehavior() override;
  void OnOpenAniComplete() override;

  std::vector<BaseItem> mRewardListItems;
};

/// One look that the player owns: its name, picture, quality and kind, and whether it is worn.
class SkinRewardWin : public Window<SkinRewardBhvr> {
 public:
  std::string UIPath() const override { return "Builds/commonreward/zhuangshireward"; }
  /// Shows nothing for a piece that the player does not own.
  void ShowByData(int64_t uid);

 private:
  void OnSetBehavior() override;
  void OnShow() override;

  int64_t mUid = 0;
};

enum class NewVersionCompensationType { None, LevelChange, PerksChange };

/// What a player who updates to a new version is given for what changed. Its shape is an entry of the hall's queue.
class NewVersionCompensationWin : public Window<NewVersionCompensationBhvr> {
 public:
  std::string UIPath() const override { return "Builds/gengxinbuchang/UpdateConfirm"; }
  void ShowByBegin(const std::vector<std::any>& params);

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnClickGetButton();

  std::vector<BaseItem> mRewards;
  NewVersionCompensationType mType = NewVersionCompensationType::None;
};

}  // namespace kestrow
