/*
 * Shows the rounds left in a magazine by switching models on and off and moving them. Each change
 * sets mCapacity or mBulletHead, the index of the next round to be used, and then has Arrange lay
 * out the whole stack anew from these two. Models are kept when the capacity shrinks and merely
 * hidden.
 */
#include "battle/weapons/guns/magazine_bullet.h"

#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace kestrow {
namespace {

constexpr int kRoundsInGroup = 6;
constexpr int kMostGroups = 6;
// With fewer group models than this, all rounds are drawn singly.
constexpr int kFewestGroups = 3;
/// After an odd number of shots the groups start half a row lower.
constexpr float kGroupDrop = 0.0044f;

}  // namespace

KESTROW_COMPONENT(MagazineBullet);

void MagazineBullet::Describe(Fields& f) {
  f("leftBullet", mLeftBullet);
  f("rightBullet", mRightBullet);
  f("distance", mDistance);
  f("sixBullet", mSixBullet);
}

void MagazineBullet::OnCreate() {
  // Read before Arrange first moves these two models, as the places of all rounds are worked out
  // from here.
  mLeftPos = mLeftBullet->LocalPosition();
  mRightPos = mRightBullet->LocalPosition();
  mRounds = {mLeftBullet, mRightBullet};
  ChangeColor(kWhite);
}

void MagazineBullet::SetCapacity(int capacity) {
  mCapacity = capacity > 1 ? capacity : 0;
  while (std::ssize(mRounds) < mCapacity) mRounds.push_back(mLeftBullet->Clone(mLeftBullet->Parent()));
  mBulletHead = 0;
  Arrange();
}

void MagazineBullet::ConsumeAmmo() {
  if (mBulletHead >= mCapacity) return;
  ++mBulletHead;
  Arrange();
}

void MagazineBullet::StartReload() { SetReloading(true); }

void MagazineBullet::ReloadAmmo() {
  SetReloading(false);
  mBulletHead = 0;
  Arrange();
}

void MagazineBullet::SetReloading(bool reloading) {
  if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetBool("reload", reloading);
}

void MagazineBullet::ChangeColor(const Color& color) {
  // Hidden rounds and groups are included, since they may be shown later.
  for (const Ref<MeshRenderer>& renderer : GetNode()->GetComponentsInChildren<MeshRenderer>(Search::InactiveToo)) {
    if (const auto material = renderer->SharedMaterial()) material->color = color;
  }
}

void MagazineBullet::Arrange() {
  // A group is three whole rows, so a round that is left alone in its row stays a single model.
  const int odd = mBulletHead % 2;
  const int firstGrouped = mBulletHead + odd;
  const int groupsOwned =
      std::ssize(mSixBullet) < kFewestGroups ? 0 : std::min<int>(std::ssize(mSixBullet), kMostGroups);
  // With 30 rounds and six group models, a full stack shows five groups. After one shot rounds 2
  // to 25 form four groups, while round 1 and rounds 26 to 29 are drawn singly.
  const int groupsShown = Clamp((mCapacity - firstGrouped) / kRoundsInGroup, 0, groupsOwned);
  for (int i = 0; i < std::ssize(mSixBullet); ++i) {
    mSixBullet[i]->SetActive(i < groupsShown);
    mSixBullet[i]->Child(0)->SetLocalPosition({0.f, odd ? -kGroupDrop : 0.f, 0.f});
  }

  // Two rounds share a row, so each shot lifts the stack by half of one. After three shots the
  // rise is 1.5 rows: round 3, in row 1, stands half a row above its column's start and round 4,
  // in row 2, half a row below.
  const float rise = mDistance * 0.5f * static_cast<float>(mBulletHead);
  for (int i = 0; i < std::ssize(mRounds); ++i) {
    const bool isGrouped = i >= firstGrouped && i < firstGrouped + groupsShown * kRoundsInGroup;
    mRounds[i]->SetActive(i >= mBulletHead && i < mCapacity && !isGrouped);
    mRounds[i]->SetLocalPosition((i % 2 == 0 ? mLeftPos : mRightPos) +
                                 kUp * (rise - mDistance * static_cast<float>(i / 2)));
  }
}

}  // namespace kestrow
