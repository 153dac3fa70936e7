#pragma once

#include <vector>

#include "core/language/language_util.h"
#include "core/windows/ui_window.h"

namespace kestrow {

struct RoleInfoBhvr;

/// The player's profile and settings: name, level and id, the four switches, the account buttons that the channel
/// allows and, where the configuration offers it, the choice of language.
class RoleInfoWin : public Window<RoleInfoBhvr> {
 public:
  std::string UIPath() const override { return "Builds/roleinfo/roleinfo"; }

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  void UpdateCharName();
  void UpdateLevel();
  void UpdateAccountBtns();
  void FillDropdown();
  void OnDropdownChanged(int option);
  void OnBindAccount();

  /// The language of each option of the drop-down.
  std::vector<LanguageUtil::LanguageType> mLanguageTypes;
};

}  // namespace kestrow
