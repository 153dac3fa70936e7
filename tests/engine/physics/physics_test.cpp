/*
 * Drives the physics queries, the simulation of bodies and joints, and the link from a collider to
 * the body that moves it, on small scenes built in code. A test places colliders through the
 * fixture, then either casts along +z from near the origin or runs game time and reads positions
 * back. Queries are made straight after a change, with no frame run between, so a collider that is
 * moved, disabled or put on another layer must be seen at once. Bodies move only while time runs,
 * so those tests advance the clock before they look.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

class PhysicsTest : public EngineTest {
 protected:
  // Works for any component type, as the mesh case uses it for a renderer. The position is the
  // world's even under a parent: a limb placed at {1, 3, 0} below a trunk at {0, 3, 0} starts 1
  // away from it.
  template <class Solid>
  static Ref<Solid> Place(Vec3 position, Ref<Node> parent = nullptr) {
    const Ref<Node> node = Node::Create("solid", parent);
    node->SetPosition(position);
    return node->AddComponent<Solid>();
  }

  // The box is 1 thick and centred at y = -0.5, so its top lies at y = 0 and a unit box at rest on
  // it has its centre at 0.5.
  static Ref<Node> Floor() {
    const Ref<BoxCollider> floor = Place<BoxCollider>({0, -0.5f, 0});
    floor->size = {40, 1, 40};
    return floor->GetNode();
  }

  // The direction is 3 long on purpose: the distances expected of a hit are in world units, so the
  // cast must not scale them by the direction's length. The range is 20 and a radius of 0 stands
  // for a plain ray.
  static std::optional<RaycastHit> Shoot(Vec3 from = kZero, float radius = 0, LayerMask layers = LayerMask::All()) {
    return Physics::SphereCast(from, radius, kForward * 3.f, 20, layers);
  }
};

TEST_F(PhysicsTest, CastsMeetEachKindOfSolidAtItsSurface) {
  struct Case {
    const char* name;
    std::function<Ref<Collider>()> make;
    // Both are measured after the node is scaled by 2: the z of the face turned to the origin, and
    // the reach along x from the centre.
    float front, halfWidth;
  };
  const Vec3 at{0, 0, 10};
  const Case cases[] = {
      {"box", [&] { return Place<BoxCollider>(at); }, 9, 1},
      {"sphere", [&] { return Place<SphereCollider>(at); }, 9, 1},
      {"capsule along x",
       [&] {
         const auto capsule = Place<CapsuleCollider>(at);
         // Lying along x, a height of 3 doubled by the scale reaches 3 to either side, while the
         // front stays at 10 - 1 = 9.
         capsule->axis = 0, capsule->height = 3;
         return capsule;
       },
       9, 3},
      {"mesh",
       [&] {
         const auto renderer = Place<MeshRenderer>(at);
         renderer->mesh = Mesh::Cube();
         // The collider is given no mesh here and takes its shape from the renderer on the same
         // node.
         return renderer->GetNode()->AddComponent<MeshCollider>();
       },
       9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<Collider> solid = c.make();
    // Scaling comes after the collider exists, so its shape must follow the node's scale rather
    // than the one it was made with.
    solid->GetNode()->SetLocalScale(Vec3(2));
    for (const float radius : {0.f, 0.25f}) {
      const auto hit = Shoot(kZero, radius);
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->collider, solid);
      // A swept sphere stops when its skin touches, so radius 0.25 travels 8.75 to a front at 9.
      // The point reported stays on the solid's surface, not at the sphere's centre.
      EXPECT_NEAR(hit->distance, c.front - radius, 0.01f);
      EXPECT_NEAR(hit->point.z, c.front, 0.01f);
      EXPECT_NEAR(hit->normal.z, -1, 0.01f);
    }
    // For the box these start at x = 0.9, 1.1 and 1.1 again. The last one hits because a radius of
    // 0.25 reaches in to 0.85.
    EXPECT_TRUE(Shoot({c.halfWidth - 0.1f, 0, 0}));
    EXPECT_FALSE(Shoot({c.halfWidth + 0.1f, 0, 0}));
    EXPECT_TRUE(Shoot({c.halfWidth + 0.1f, 0, 0}, 0.25f));
    EXPECT_FALSE(Shoot(at)) << "from inside";
    // From z = -12 the front at 9 is 21 away, one more than the range.
    EXPECT_FALSE(Shoot({0, 0, -12})) << "out of range";
    // The next solid goes to the same place, so this one must be gone before the next casts.
    solid->GetNode()->DestroyNow();
  }
}

TEST_F(PhysicsTest, QueriesAnswerNearestFirstAndSeeOnlyWhatIsThereNow) {
  const Ref<Node> carrier = Node::Create("carrier");
  const Ref<Collider> far = Place<BoxCollider>({0, 0, 9}, carrier);
  const Ref<Collider> near = Place<SphereCollider>({0, 0, 3});
  const auto all = Physics::RaycastAll(kZero, kForward, 20, LayerMask::All());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, near);
  // Overlaps are ordered by distance from the sphere's centre, not from the origin. From z = 7 the
  // box's face is 1.5 away and the small sphere's 3.5, so the box comes first, and a radius of 3
  // leaves the small sphere out.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 7}, 4), (std::vector{far, near}));
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 7}, 3), std::vector{far});
  // A zero direction has no way to go and must give no hit instead of a failure.
  EXPECT_FALSE(Physics::Raycast(kZero, kZero, 20, LayerMask::All()));

  far->GetNode()->SetLayer(Layers::Index("Enemy"));
  EXPECT_EQ(Shoot(kZero, 0, LayerMask::Of({"Enemy"}))->collider, far);
  near->SetEnabled(false);
  EXPECT_EQ(Shoot()->collider, far);
  // Only the parent is moved; the box below it goes along to x = 5, so the shot from the origin
  // misses and the one from x = 5 hits.
  carrier->SetPosition({5, 0, 0});
  EXPECT_FALSE(Shoot());
  EXPECT_TRUE(Shoot({5, 0, 0}));
  carrier->SetActive(false);
  EXPECT_FALSE(Shoot({5, 0, 0}));

  // One that takes the place of a removed one keeps its own layer.
  const Ref<Collider> first = Place<SphereCollider>({0, 0, 3});
  const Ref<Collider> second = Place<SphereCollider>({0, 0, 6});
  second->GetNode()->SetLayer(Layers::Index("Enemy"));
  EXPECT_EQ(Shoot()->collider, first);
  first->SetEnabled(false);
  EXPECT_EQ(Shoot(kZero, 0, LayerMask::Of({"Enemy"}))->collider, second);
  // The earlier colliders are disabled or below an inactive parent by now, so a hit here could
  // only come from a wrong layer.
  EXPECT_FALSE(Shoot(kZero, 0, LayerMask::Of({"Default"})));

  // So does one that moves to another layer after taking a place in its layer's list.
  const Ref<Collider> a = Place<SphereCollider>({0, 0, 3}), b = Place<SphereCollider>({0, 0, 6}),
                      c = Place<SphereCollider>({0, 0, 9});
  a->SetEnabled(false);
  c->GetNode()->SetLayer(Layers::Index("Enemy"));
  EXPECT_EQ(Shoot(kZero, 0, LayerMask::Of({"Default"}))->collider, b);
  b->SetEnabled(false);
  EXPECT_FALSE(Shoot(kZero, 0, LayerMask::Of({"Default"})));
  // Both remaining spheres are on this layer, and the one at z = 6 hides the one at z = 9 until it
  // is disabled.
  EXPECT_EQ(Shoot(kZero, 0, LayerMask::Of({"Enemy"}))->collider, second);
  second->SetEnabled(false);
  EXPECT_EQ(Shoot(kZero, 0, LayerMask::Of({"Enemy"}))->collider, c);
}

TEST_F(PhysicsTest, BodiesLandOnObstaclesFallThroughTheRestAndStandStillInAPause) {
  const Ref<Node> floor = Floor();
  const Ref<Node> crate = Place<BoxCollider>({0, 3, 0})->GetNode();
  crate->AddComponent<RigidBody>()->mass = 2;
  Time::SetScale(0);
  RunSeconds(1);
  // Compared exactly: with time at scale 0 not even a small step of gravity may be taken.
  EXPECT_EQ(crate->Position().y, 3);

  Time::SetScale(1);
  RunSeconds(4);
  EXPECT_NEAR(crate->Position().y, 0.5f, 0.05f);
  crate->GetComponent<RigidBody>()->AddImpulse({0, 10, 0});
  RunSeconds(0.5f);
  // An impulse of 10 on a mass of 2 gives a speed of 5, and a body thrown up at v rises v² / 2g,
  // hence the 25. By then the crate has lain still, so the push must also rouse it.
  EXPECT_NEAR(crate->Position().y, 0.5f + 25 / (2 * Physics::kGravity), 0.15f) << "an impulse wakes it";

  // A trigger no longer holds bodies up, so the crate resting on it must begin to fall.
  floor->GetComponent<Collider>()->trigger = true;
  RunSeconds(2);
  EXPECT_LT(crate->Position().y, -2);
}

// The body found above a collider is kept, so it must be found again whenever a body comes or goes or a parent changes.
TEST_F(PhysicsTest, ColliderKnowsTheBodyThatMovesItAfterEveryChange) {
  const Ref<Node> cart = Node::Create("cart"), wagon = Node::Create("wagon");
  // The chain is cart, frame, box, and the nearest body going up from the box is the one that
  // counts.
  const Ref<Node> frame = Node::Create("frame", cart);
  const Ref<BoxCollider> box = Place<BoxCollider>(kZero, frame);
  EXPECT_EQ(box->AttachedBody(), nullptr);
  const Ref<RigidBody> cartBody = cart->AddComponent<RigidBody>();
  EXPECT_EQ(box->AttachedBody(), cartBody.Get()) << "a body added above";
  const Ref<RigidBody> frameBody = frame->AddComponent<RigidBody>();
  EXPECT_EQ(box->AttachedBody(), frameBody.Get()) << "a nearer body added";
  frameBody->DestroyNow();
  EXPECT_EQ(box->AttachedBody(), cartBody.Get()) << "the nearer body taken off";
  // The box's own parent stays the same here; only the frame above it moves, to a wagon without a
  // body.
  frame->SetParent(wagon);
  EXPECT_EQ(box->AttachedBody(), nullptr) << "a parent above changed";
  const Ref<RigidBody> wagonBody = wagon->AddComponent<RigidBody>();
  EXPECT_EQ(box->AttachedBody(), wagonBody.Get());
  box->GetNode()->SetParent(cart);
  EXPECT_EQ(box->AttachedBody(), cartBody.Get()) << "its own parent changed";
  // The copy's collider must not go on pointing at the body of the original, which is destroyed
  // below while the copy lives on.
  const Ref<Node> copy = cart->Clone();
  const Ref<BoxCollider> copied = copy->GetComponentInChildren<BoxCollider>();
  EXPECT_EQ(copied->AttachedBody(), copy->GetComponent<RigidBody>().Get()) << "a copy has its own body";
  cart->DestroyNow();
  EXPECT_EQ(copied->AttachedBody(), copy->GetComponent<RigidBody>().Get());
}

TEST_F(PhysicsTest, JointedBodiesStayTogetherAndSurviveLosingOneAnother) {
  Floor();
  const Ref<Node> trunk = Place<BoxCollider>({0, 3, 0})->GetNode();
  trunk->AddComponent<RigidBody>();
  const Ref<Node> limb = Place<CapsuleCollider>({1, 3, 0}, trunk)->GetNode();
  // The push is given to the limb alone, so whatever the trunk moves sideways has come through the
  // joint.
  limb->AddComponent<RigidBody>()->AddImpulse({8, 0, 3});
  limb->AddComponent<CharacterJoint>();
  RunSeconds(3);
  EXPECT_NEAR(Distance(trunk->Position(), limb->Position()), 1, 0.1f);
  EXPECT_GT(trunk->Position().x, 0.5f) << "the limb drags the trunk along";

  // The joint loses its other body while the limb's stays. The limb must go on being simulated and
  // come to rest on the floor.
  trunk->GetComponent<RigidBody>()->DestroyNow();
  RunSeconds(1);
  EXPECT_NEAR(limb->Position().y, 0.5f, 0.2f);
}

}  // namespace
}  // namespace kestrow
