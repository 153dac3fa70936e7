#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace kestrow {

class RigidBody;

/// A solid that queries can find while it is enabled and its node active. It follows its node, animated bones
/// included; that costs nothing until a query looks at its layer.
class Collider : public Component {
 public:
  void Describe(Fields& f) override;

  /// The body that moves it: the nearest one on its node or above. Looked up again only after a body came or went, or
  /// the node got a new parent.
  RigidBody* AttachedBody() const;

  /// A convex solid where the node is now. For a mesh, the box around it.
  virtual Shape WorldShape() const = 0;
  /// Appends its surface, roughly, as world triangles that are clockwise seen from outside.
  virtual void AppendTriangles(std::vector<Vec3>& corners) const;

  /// See `Cast` and `ClosestPoint` in shape.h.
  virtual std::optional<ShapeHit> Cast(const Segment& segment, float radius) const;
  virtual bool Overlaps(const Vec3& point, float radius) const;

  /// In the node's space.
  Vec3 center{0.f};
  /// Only queries see a trigger: no body bumps into it.
  bool trigger = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { mBodyEra = 0; }
  void OnLayerChanged() override;

  /// A radius, in the node's space, around `center` that holds the whole solid.
  virtual float Reach() const = 0;

 private:
  friend class ColliderRegistry;
  size_t mSlot = 0;
  /// Its place in the list of its layer.
  size_t mLayerSlot = 0;
  mutable Ref<RigidBody> mBody;
  /// The bodies' era that `mBody` was found in; 0 when it must be found again.
  mutable uint64_t mBodyEra = 0;
};

class BoxCollider : public Collider {
 public:
  void Describe(Fields& f) override;
  Shape WorldShape() const override;

  Vec3 size{1.f};

 protected:
  float Reach() const override;
};

class SphereCollider : public Collider {
 public:
  void Describe(Fields& f) override;
  Shape WorldShape() const override;

  float radius = 0.5f;

 protected:
  float Reach() const override { return radius; }
};

class CapsuleCollider : public Collider {
 public:
  void Describe(Fields& f) override;
  Shape WorldShape() const override;

  float radius = 0.5f;
  /// From tip to tip.
  float height = 1.f;
  /// The node's axis that it lies along: 0, 1 or 2.
  int axis = 1;

 protected:
  float Reach() const override;
};

/// The triangles of the mesh renderer on its node. Queries meet their front faces; bodies meet the box around them.
class MeshCollider : public Collider {
 public:
  Shape WorldShape() const override;
  void AppendTriangles(std::vector<Vec3>& corners) const override;
  std::optional<ShapeHit> Cast(const Segment& segment, float radius) const override;
  bool Overlaps(const Vec3& point, float radius) const override;

 protected:
  void OnEnable() override;
  float Reach() const override;

 private:
  template <class Visit>
  void ForTrianglesNear(const Vec3& from, const Vec3& to, float margin, Visit visit) const;

  std::vector<Vec3> mCorners;
  Vec3 mSize{0.f};
};

}  // namespace kestrow
