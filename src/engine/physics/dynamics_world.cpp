/*
 * Mirrors the enabled bodies and the colliders on the obstacle layers into a Bullet world and
 * advances it once per physics phase. A step first takes over the moves and velocities set by the
 * game, stops there if every body sleeps, and otherwise updates the obstacles, simulates, and
 * writes poses and velocities back. Each body remembers its node's matrix from the last write, and
 * a difference from it shows that something else moved the node. Bullet holds plain pointers to
 * the objects and joints, so they leave its world before they are freed.
 */
#include "engine/physics/dynamics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <list>
#include <map>

#include "engine/physics/collider_registry.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

/// Obstacles and the bodies on their layers are `kSolid`; other bodies pass through one another.
constexpr int kSolid = 1;
constexpr int kLoose = 2;
constexpr int kMoving = 4;
constexpr float kFriction = 0.9f;
constexpr float kLinearDamping = 0.05f;
constexpr float kAngularDamping = 0.6f;
constexpr float kMinMass = 0.01f;
/// A body that has moved slower than these for `kTimeToSettle` seconds, together with every body joined to it, is put
/// to sleep until something moves it: a fallen figure that lies still costs no more steps.
constexpr float kSettledSpeed = 0.15f;
constexpr float kSettledSpin = 1.f;
constexpr float kTimeToSettle = 0.3f;

btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The engine's quaternion takes w first, Bullet's takes it last.
Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform PoseOf(const Node& node) { return btTransform(ToBullet(node.Rotation()), ToBullet(node.Position())); }

btTransform PoseOf(const Shape& shape) {
  if (const auto* box = std::get_if<BoxShape>(&shape)) {
    return btTransform(ToBullet(box->rotation), ToBullet(box->center));
  }
  const auto& capsule = std::get<CapsuleShape>(shape);
  // Equal ends leave no direction to normalize; taking up instead gives such a capsule no turn at
  // all, because Bullet's capsule stands along y.
  const Vec3 along = capsule.a == capsule.b ? Vec3(0.f, 1.f, 0.f) : glm::normalize(capsule.b - capsule.a);
  return btTransform(shortestArcQuat({0.f, 1.f, 0.f}, ToBullet(along)), ToBullet((capsule.a + capsule.b) / 2.f));
}

std::unique_ptr<btCollisionShape> SolidOf(const Shape& shape) {
  if (const auto* box = std::get_if<BoxShape>(&shape)) return std::make_unique<btBoxShape>(ToBullet(box->halfSize));
  const auto& capsule = std::get<CapsuleShape>(shape);
  // Bullet's height runs between the centres of the two caps: ends 1 apart with a radius of 0.5
  // make a capsule 2 long.
  return std::make_unique<btCapsuleShape>(capsule.radius, glm::distance(capsule.a, capsule.b));
}

/// The colliders that `node`'s body is made of. A trigger counts: it gives the body its bulk all the same.
void CollectShapes(const Node& node, std::vector<Shape>& shapes) {
  for (const auto& collider : node.GetComponents<Collider>()) {
    if (collider->IsEnabled()) shapes.push_back(collider->WorldShape());
  }
  for (const auto& child : node.Children()) {
    // A child with a body of its own is skipped with all that hangs below it, so that its
    // colliders are not counted twice.
    if (child->IsActive() && !child->GetComponent<RigidBody>()) CollectShapes(*child, shapes);
  }
}

int DepthOf(const Node& node) { return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0; }

}  // namespace

struct DynamicsWorld::Simulation {
  struct Body {
    RigidBody* component = nullptr;
    std::vector<std::unique_ptr<btCollisionShape>> solids;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;  ///< Made at the first step, when the node has been put in its place.
    std::unique_ptr<btTypedConstraint> joint;
    Vec3 massCenter{0.f};  ///< From the node's origin, along its axes.
    Mat4 written{1.f};     ///< The node's pose after the last step.
    int depth = 0;

    btTransform CenterPose() const {
      // Bullet places a body by its centre of mass, a node by its origin; this shifts the node's
      // pose by `massCenter` along the node's own axes.
      return PoseOf(*component->GetNode()) * btTransform(btQuaternion::getIdentity(), ToBullet(massCenter));
    }
  };

  struct Obstacle {
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    // A node's matrix has a 1 in its last corner, so all zeros match none and the first look in
    // `MirrorObstacles` always goes on to build the shape.
    Mat4 pose{0.f};
    bool seen = false;
  };

  Simulation() {
    world.setGravity({0.f, -Physics::kGravity, 0.f});
    // Bullet then refreshes the bounds of active objects only, so a moved obstacle has to ask for
    // its own refresh.
    world.setForceUpdateAllAabbs(false);
    // The library keeps this for every world; this is the only one.
    gDeactivationTime = kTimeToSettle;
  }

  ~Simulation() {
    while (!bodies.empty()) Remove(bodies.begin());
    for (auto& [serial, obstacle] : obstacles) world.removeCollisionObject(&obstacle.object);
  }

  std::list<Body>::iterator Find(const RigidBody* component) {
    return std::ranges::find(bodies, component, &Body::component);
  }

  void Remove(std::list<Body>::iterator gone) {
    for (Body& body : bodies) {
      // The joints of bodies hanging from this one must go as well, since a constraint refers to
      // both its bodies. `Join` makes the holder body A, which is how they are recognized here.
      if (body.joint && (&body == &*gone || &body.joint->getRigidBodyA() == gone->body.get())) {
        world.removeConstraint(body.joint.get());
        body.joint.reset();
      }
    }
    if (gone->body) world.removeRigidBody(gone->body.get());
    bodies.erase(gone);
  }

  void Build(Body& body, LayerMask obstacleLayers) {
    const Node& node = *body.component->GetNode();
    std::vector<Shape> shapes;
    CollectShapes(node, shapes);
    for (const Shape& shape : shapes) {
      // The mean of the colliders' middles, each counting alike whatever its size: middles at 0
      // and 1 on the node's y axis give 0.5. The sum starts from zero because a body is built only
      // once.
      body.massCenter += FromBullet(PoseOf(node).invXform(PoseOf(shape).getOrigin())) / float(shapes.size());
    }
    auto compound = std::make_unique<btCompoundShape>(false);
    for (const Shape& shape : shapes) {
      body.solids.push_back(SolidOf(shape));
      // Child poses count from the centre of mass, so `massCenter` must be complete by now. The
      // compound does not own its children; `solids` keeps them alive.
      compound->addChildShape(body.CenterPose().inverseTimes(PoseOf(shape)), body.solids.back().get());
    }
    body.shape = std::move(compound);
    // The small sphere only lends the body an inertia; the mask of 0 given below keeps it from
    // touching anything.
    if (shapes.empty()) body.shape = std::make_unique<btSphereShape>(0.1f);

    // Bullet takes a mass of 0 for a static body, which would never fall.
    const float mass = std::max(body.component->mass, kMinMass);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.shape.get());
    body.shape->calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = body.CenterPose();
    info.m_friction = kFriction;
    info.m_linearDamping = kLinearDamping;
    info.m_angularDamping = kAngularDamping;
    info.m_linearSleepingThreshold = kSettledSpeed;
    info.m_angularSleepingThreshold = kSettledSpin;
    body.body = std::make_unique<btRigidBody>(info);
    body.written = node.WorldMatrix();
    const bool solid = obstacleLayers.Has(node.Layer());
    // Bullet pairs two objects only if the group of each meets the mask of the other. A loose body
    // has the group 4 | 2 = 6, which meets an obstacle's mask of 4 but not another body's mask of
    // 1, so it hits obstacles and no bodies. The layer is looked at only here, when the body is
    // built.
    world.addRigidBody(body.body.get(), kMoving | (solid ? kSolid : kLoose), shapes.empty() ? 0 : kSolid);
    Join(body);
  }

  void Join(Body& body) {
    const Node& node = *body.component->GetNode();
    const auto joint = node.GetComponent<CharacterJoint>();
    if (!joint || !node.Parent()) return;
    const auto holder = Find(node.Parent()->GetComponentInParent<RigidBody>().Get());
    // The holder needs its Bullet body already, which the parents-first order in `ReadBodies`
    // provides. Without a holder the body stays free.
    if (holder == bodies.end() || !holder->body) return;

    // The cone opens along the x axis of both frames.
    const btQuaternion toAxis = shortestArcQuat({1.f, 0.f, 0.f}, ToBullet(Normalize(joint->axis)));
    // The frame that the limits count from, in world space: at the node's origin, turned as the
    // node would be at its neutral rotation. The holder gets it relative to its own centre of
    // mass, and the body gets the matching frame at `-massCenter`, where its node's origin lies.
    // The two coincide when the limb is at neutral.
    const btTransform neutral(ToBullet(node.Parent()->Rotation() * joint->NeutralRotation()) * toAxis,
                              ToBullet(node.Position()));
    auto cone =
        std::make_unique<btConeTwistConstraint>(*holder->body, *body.body, holder->CenterPose().inverseTimes(neutral),
                                                btTransform(toAxis, ToBullet(-body.massCenter)));
    cone->setLimit(glm::radians(joint->swing), glm::radians(joint->swing), glm::radians(joint->twist));
    // The flag stops the two joined bodies from colliding with each other, as their shapes may
    // well overlap at the joint.
    world.addConstraint(cone.get(), true);
    body.joint = std::move(cone);
  }

  /// Takes over what the game did to the bodies since the last step. False when all of them are asleep.
  bool ReadBodies(LayerMask obstacleLayers) {
    for (Body& body : bodies) body.depth = DepthOf(*body.component->GetNode());
    // Depths are taken anew because nodes may have changed parents. Parents come first so that a
    // holder is built before the bodies that join it, and `WriteBodies` relies on the same order.
    bodies.sort([](const Body& a, const Body& b) { return a.depth < b.depth; });
    bool awake = false;
    for (Body& body : bodies) {
      if (!body.body) Build(body, obstacleLayers);
      // The game moved this node or one above it. A body built just now has recorded the current
      // matrix and does not count as moved.
      if (body.component->GetNode()->WorldMatrix() != body.written) {
        body.body->setCenterOfMassTransform(body.CenterPose());
        body.body->activate();
      }
      // Clearing the flag applies a velocity once; applied at every step, it would undo what
      // gravity and contacts did to it.
      if (std::exchange(body.component->mVelocityWasSet, false)) {
        body.body->setLinearVelocity(ToBullet(body.component->mVelocity));
        body.body->activate();
      }
      awake = awake || body.body->isActive();
    }
    return awake;
  }

  /// Parents come first, so that no body is moved again by one above it.
  void WriteBodies() {
    for (Body& body : bodies) {
      Node& node = *body.component->GetNode();
      // A sleeping body is written as well if its node has moved: a parent written just before
      // carries its children along, and this puts them back where Bullet has them.
      if (body.body->isActive() || node.WorldMatrix() != body.written) {
        const btTransform& pose = body.body->getWorldTransform();
        node.SetRotation(FromBullet(pose.getRotation()));
        // Steps back from the centre of mass to the node's origin: an unturned body at height 3
        // with a `massCenter` of 1 upward puts the node at 2.
        node.SetPosition(FromBullet(pose(ToBullet(-body.massCenter))));
        // Read back from the node rather than converted from Bullet's pose, since the comparisons
        // with it are exact and rounding would look like a move.
        body.written = node.WorldMatrix();
      }
      body.component->mVelocity = FromBullet(body.body->getLinearVelocity());
    }
  }

  void MirrorObstacles(LayerMask obstacleLayers) {
    Service<ColliderRegistry>().ForEachOn(obstacleLayers, [&](const ColliderRegistry::Entry& entry) {
      if (entry.collider->trigger || entry.collider->AttachedBody()) return;
      // The serial is new with each enabling, so a collider that was off and on again gets a fresh
      // obstacle, and the old one is dropped below.
      Obstacle& obstacle = obstacles[entry.serial];
      obstacle.seen = true;
      if (obstacle.pose == entry.node->WorldMatrix()) return;
      obstacle.pose = entry.node->WorldMatrix();
      const Shape shape = entry.collider->WorldShape();
      obstacle.object.setWorldTransform(PoseOf(shape));
      if (obstacle.shape) {
        world.updateSingleAabb(&obstacle.object);
        return;
      }
      obstacle.shape = SolidOf(shape);
      obstacle.object.setCollisionShape(obstacle.shape.get());
      obstacle.object.setFriction(kFriction);
      // Bullet skips the contact work between two inactive objects, so a body asleep on an
      // obstacle costs none.
      obstacle.object.setActivationState(ISLAND_SLEEPING);
      world.addCollisionObject(&obstacle.object, kSolid, kMoving);
    });
    for (auto at = obstacles.begin(); at != obstacles.end();) {
      // Clears the mark for the next step. Entries left unmarked were disabled, left the obstacle
      // layers, became triggers or came to belong to a body.
      if (std::exchange(at->second.seen, false)) {
        ++at;
      } else {
        world.removeCollisionObject(&at->second.object);
        at = obstacles.erase(at);
      }
    }
  }

  /// Room for the contacts of a few ragdolls; more than that come from the heap.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
  }

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Built from pointers to the four members above, so it must stay below them: made after them and
  // destroyed before them.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::list<Body> bodies;
  std::map<uint64_t, Obstacle> obstacles;
};

DynamicsWorld::DynamicsWorld() : mSimulation(std::make_unique<Simulation>()) {
  Engine::Subscribe(Phase::Physics, {this, &DynamicsWorld::Step});
}

DynamicsWorld::~DynamicsWorld() = default;

// Only notes the component; shapes, mass and pose are read by `Build` at the next step.
void DynamicsWorld::Add(RigidBody& body) { mSimulation->bodies.emplace_back().component = &body; }

void DynamicsWorld::Remove(RigidBody& body) {
  if (const auto found = mSimulation->Find(&body); found != mSimulation->bodies.end()) mSimulation->Remove(found);
}

void DynamicsWorld::Step() {
  if (!mSimulation->ReadBodies(obstacleLayers)) return;
  mSimulation->MirrorObstacles(obstacleLayers);
  // With a maximum of 0 substeps Bullet advances exactly once by the given time, without dividing
  // it up or interpolating by a clock of its own.
  mSimulation->world.stepSimulation(Time::kFixedStep, 0);
  mSimulation->WriteBodies();
}

}  // namespace kestrow
