#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "base/math.h"
#include "battle/weapons/damage_calculator.h"
#include "battle/weapons/weapon_property.h"

namespace kestrow {

class Animator;
class BeShoot;
class Collider;
class Node;
class ShlterBeShoot;

/// The battle's toolbox.
struct Utils {
  // Blasts.

  /// One fighter that a blast has reached.
  struct CInfo {
    Ref<Human> person;
    Ref<Collider> hittedCollider;
  };
  /// Each fighter once, in the order in which the blast found them.
  using BlastTargets = std::vector<CInfo>;

  /// Hears of the parts that a blast reaches; either may be empty.
  struct PartCallbacks {
    Delegate<void(ShlterBeShoot&, Collider&)> beShlterShoot;
    Delegate<void(BeShoot&, Collider&)> beShoot;
  };

  /// Gathers the enemies within `radius` and pushes loose bodies away. A blast that `isBelong2Player` also sets off
  /// grenades and rockets; one from the enemy's side hurts the soldier inside the call.
  static BlastTargets BoomCollect(Vec3 boomPos, float radius, Ref<Human> owner, bool isBelong2Player,
                                  const PartCallbacks& parts = {});

  /// Hurts the gathered fighters, or with `isPlayer` the soldier once for each of them. `limitedHurt` imposes the
  /// damage to enemy soldiers; -1 leaves it to their hit handler.
  static void CheckHit(bool isPlayer, Vec3 pos, Ref<Human> owner, const BlastTargets& targets, EHurtType hurtType,
                       bool isDrone = false, int limitedHurt = -1);

  // What was hit.

  static BodyType GetBodyType(std::string_view colliderName);
  /// Told by the first letter of the material's name, as in "w_crate".
  static MaterialType GetMaterialType(const Node& other);

  // Geometry and screen.

  static float AngleSigned(Vec3 from, Vec3 to, Vec3 normal);
  /// The angle between two directions, negative when it turns against the world's x axis.
  static float GetDegreeAcross(Vec3 from, Vec3 to);
  /// `direct` turned about the axis `center`.
  static Vec3 GetLikeDirect(Vec3 direct, Vec3 center, float degree);
  /// `num` ways from `from` to points scattered around `to`, then the exact one. None has unit length.
  static std::vector<Vec3> GetMissDirects(Vec3 from, Vec3 to, float degree, int num);
  /// Where a point of the world lies on the interface canvas, counted from its middle.
  static Vec3 World2ScreenPos(Vec3 worldPos);
  /// Depth is not tested, so a point behind the camera can count as inside.
  static bool IsInFOV(Vec3 worldPos);

  // The ground.

  /// The point of the still ground under a node; zero when there is none.
  static Vec3 ProjectionPoint(const Ref<Node>& node);
  /// The same, or none when there is no ground below.
  static std::optional<Vec3> FindGroundUnder(const Ref<Node>& node);
  /// Hands a fallen object to the moving ground under it and flings it back along the road; with `isNoMaskEye` also
  /// out of the middle of the view. False when there is no such ground.
  static bool CheckBindGround(const Ref<Node>& node, bool isNoMaskEye);
  /// The same without the fling.
  static bool CheckBindGroundNoRigid(const Ref<Node>& node);

  // Figures.

  /// A clip's length at the animator's present speed; 0 without such a clip and 0.1 without a controller.
  static float GetAniTime(const Ref<Animator>& animator, std::string_view aniName);
  /// Puts the descendant "role", and all below it, on a layer.
  static void SetRoleBeHitted(const Ref<Node>& target, int layer);
  /// A node's path below its figure's top node; it reaches no higher than the skeleton's root.
  static std::string GetPath(Ref<Node> node);
  /// For each of `targetBones`, the one of `oldBones` with its name; one without a match is left out.
  static std::vector<Ref<Node>> SortBones(const std::vector<Ref<Node>>& oldBones,
                                          const std::vector<Ref<Node>>& targetBones);
  /// Binds the mesh at the path `nameChanged` to the skeleton that the mesh at `name` uses.
  static void ChangePart(const Ref<Node>& figure, std::string_view name, std::string_view nameChanged);
  /// Does that for each child whose name ends in "_t" or "_t2", and the child without that ending.
  static void SortPartBones(const Ref<Node>& figure);

  /// Makes a limp copy of a figure as it stands, with its weapons. `done` is not called when the template is missing
  /// or the figure is gone by the time that it has loaded.
  static void CreateRagdoll(Ref<Node> target, Delegate<void(Ref<Node>)> done, bool isSimple = true);

  // Chance and device.

  /// Both reseed the shared random source first. The whole number is below `max`.
  static int RandomRange(int min, int max);
  static float RandomRange(float min, float max);
  /// Vibrates the device, if the player allows it.
  static void Shake(bool isShort);
};

}  // namespace kestrow
