#pragma once

#include <any>
#include <vector>

#include "core/windows/ui_window.h"

namespace kestrow {

struct NoticeBhvr;

/// The notice board: one page a notice on a strip that slides, with marks to page by and arrows. A text notice shows
/// its title and text, a picture notice its picture; either may carry a button that leads to a place in the hall.
class NoticeWin : public Window<NoticeBhvr> {
 public:
  std::string UIPath() const override { return "Builds/notice/notice"; }

  /// The hall's pop-up queue opens the board this way: it counts as the day's pop-up.
  void NoticeShow(const std::vector<std::any>& params = {});
  void ShowPage(int index);

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  /// Marks the current page, and slides the strip to it.
  void UpdateIndexChange(bool isAtOnce);

  int mIndex = 0;
  int mLastIndex = 0;
};

}  // namespace kestrow
