/*
 * Passes a jump target on to the one matching call of the hall's navigation. The tests exclude one
 * another, so at most one call is made, and `JumpType::None` matches none and never reaches the
 * seam.
 */
#include "data/hall_jump.h"

#include "base/seam.h"

namespace kestrow {

void LogicUtil::OnJump(JumpType target) {
  if (target == JumpType::Chapter) Seam<HallNavigation>::Get().JumpChapter();
  if (target == JumpType::Equip) Seam<HallNavigation>::Get().JumpEquip();
  if (target == JumpType::FangZhi) Seam<HallNavigation>::Get().JumpFangZhi();
  if (target == JumpType::FreeDiamond) Seam<HallNavigation>::Get().JumpFreeDiamond();
  if (target == JumpType::Task) Seam<HallNavigation>::Get().JumpTask();
  if (target == JumpType::ShopSupply) Seam<HallNavigation>::Get().JumpShopSupply();
  if (target == JumpType::Mail) Seam<HallNavigation>::Get().JumpMail();
  if (target == JumpType::ChunJie) Seam<HallNavigation>::Get().JumpChunJie();
}

}  // namespace kestrow
