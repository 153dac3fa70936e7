#pragma once

namespace kestrow {

/// Where a notice or a task sends the player.
enum class JumpType { None, Chapter, Equip, FangZhi, FreeDiamond, ShopSupply, ChunJie, Mail, Task };

/// The hall's tabs, as jump targets reach them.
class HallNavigation {
 public:
  virtual ~HallNavigation() = default;

  virtual void JumpChapter() = 0;
  virtual void JumpEquip() = 0;
  /// The Patrol tab, with its income.
  virtual void JumpFangZhi() = 0;
  /// The shop tab, at its free diamonds.
  virtual void JumpFreeDiamond() = 0;
  /// The task window, at the first list that has a reward waiting.
  virtual void JumpTask() = 0;
  /// The shop tab, at its supply chests.
  virtual void JumpShopSupply() = 0;
  virtual void JumpMail() = 0;
  /// The choice of the activities that run now.
  virtual void JumpChunJie() = 0;
};

namespace LogicUtil {

/// Moves the hall to the target. A target that the hall has no place for does nothing.
void OnJump(JumpType target);

}  // namespace LogicUtil
}  // namespace kestrow
