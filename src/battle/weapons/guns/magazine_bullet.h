#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace kestrow {

/// The rounds that are left, as two columns beside the first-person weapon which rise half a row with each shot. The
/// nearest rounds are drawn as groups of six. It knows nothing of the weapon.
class MagazineBullet : public Component {
 public:
  void Describe(Fields& f) override;

  /// Builds a full stack of that many rounds; with fewer than two, none is shown.
  void SetCapacity(int capacity);
  /// Takes the top round away.
  void ConsumeAmmo();
  void StartReload();
  /// Fills the stack again.
  void ReloadAmmo();
  /// Tints the rounds of every magazine of this model.
  void ChangeColor(const Color& color);

 protected:
  void OnCreate() override;

 private:
  void SetReloading(bool reloading);
  void Arrange();

  Ref<Node> mLeftBullet;
  Ref<Node> mRightBullet;
  float mDistance = 0.f;
  std::vector<Ref<Node>> mSixBullet;

  Vec3 mLeftPos{0.f};
  Vec3 mRightPos{0.f};
  /// One model for each round of the largest stack so far, in the order of use.
  std::vector<Ref<Node>> mRounds;
  int mCapacity = 0;
  int mBulletHead = 0;
};

}  // namespace kestrow
