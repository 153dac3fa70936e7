#pragma once

#include "engine/anim/animator.h"
#include "engine/ui/widgets.h"
#include "ui/common/items/item_picture.h"

namespace kestrow {

struct ChapterData;

/// How full the progress bar of a chapter of `stageCount` stages is at `step`. The bar has a knot for every fifth
/// stage, and reaching one fills it at once.
float ChapterProgressShare(int step, int stageCount);

/// A chapter's name, picture, lock and progress. It celebrates a chapter that has just been unlocked, behind the touch
/// blocker, and tells the hall when it is ready.
class ChapterItemViewNew : public View {
 public:
  void ShowByChapterId(int chapterId);

 private:
  void OnMessage(const Message& message) override;
  void OnDisable() override { LowerBlocker(); }

  void ShowProgress(const ChapterData& chapter);
  void ShowChests(const ChapterData& chapter, bool isUnlocked);
  void PlayUnlock();
  void OnUnlockAni();
  void LowerBlocker();
  void ReportReady();

  Widget<Animator> mAnimator{this, ""};
  Widget<Text> mTitle{this, "Title"};
  Widget<Image> mPicture{this, "Picture"};
  Widget<Image> mLockedPicture{this, "LockedPicture"};
  Widget<Node> mLockTag{this, "LockTag"};
  Widget<Image> mProgressBack{this, "ProgressBack"};
  Widget<Image> mProgressFill{this, "ProgressFill"};
  Widget<Text> mRecordText{this, "RecordText"};
  Widget<Node> mChestPanel{this, "TsChestPanel"};
  Widget<Node> mChestMarker{this, "ChestMarker"};

  int mChapterId = 0;
  bool mIsBlocking = false;
};

/// One piece of equipment that a chapter can drop. A tap opens its preview.
class ChapterDropItemView : public View {
 public:
  void ShowItem(int equipId);

 private:
  Widget<Button> ItemButton{this, ""};
  ItemPicture mPicture{this};
};

}  // namespace kestrow
