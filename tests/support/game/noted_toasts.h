#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "core/windows/ui_tools.h"

namespace kestrow {

/// Stands in for the common dialogs and keeps the toasts' texts, in the order shown; rewards and questions go
/// unanswered.
struct NotedToasts : Tracked, CommonDialogs {
  void ShowToast(const std::string& text) override { toasts.push_back(text); }
  void ShowRewards(const std::vector<BaseItem>&, Action) override {}
  void Ask(Question) override {}

  std::vector<std::string> toasts;
};

}  // namespace kestrow
