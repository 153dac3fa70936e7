#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct DecomposeWarningBhvr;

/// Asks before every batch decompose, and on a yes goes on with `DecomposeBatchWin1::mIsNewEquip`.
class MessageWithToggleWin : public Window<DecomposeWarningBhvr> {
 public:
  std::string UIPath() const override { return "Builds/message/Messagechaijie"; }
  /// `warningLevel` chooses the words.
  void ShowByData(int warningLevel);

 private:
  void OnSetBehavior() override;
};

/// Asks again when a piece that the player has not looked at is among them, and on a yes has them decomposed.
class MessageWithNewEquipWin : public Window<DecomposeWarningBhvr> {
 public:
  std::string UIPath() const override { return "Builds/message/Messagechaijie 1"; }

 private:
  void OnSetBehavior() override;
};

}  // namespace kestrow
