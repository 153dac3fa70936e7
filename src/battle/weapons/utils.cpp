/*
 * Holds the helpers that battle code calls for hit surfaces, angles, screen positions, ground
 * lookup, clip lengths and chance. They are static and mostly without memory; the exceptions share
 * one UtilsState service, which keeps the interface's root, its size for the current frame and a
 * seed counter. The ground functions all go through one downward ray and differ in the layer they
 * look for and in what they do with the hit.
 */
#include "battle/weapons/utils.h"

#include "base/random.h"
#include "battle/session/layers.h"
#include "core/log.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/device/application.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/layout/ui_rect.h"
#include "platform/native_util.h"

namespace kestrow {
namespace {

constexpr float kUnknownClipLength = 0.1f;

struct UtilsState {
  Ref<UiRect> uiRoot;
  /// The interface's size as of `sizeFrame`: a crowd asks for it thousands of times a frame, and each time the layout
  /// would be brought up to date again after the least change.
  Vec2 uiSize{0.f};
  int64_t sizeFrame = -1;
  uint64_t randomSeed = 0;
};

// Reads names such as "w_crate": the second character must be an underscore, and the first gives
// the surface. A name without that form yields `unnamed`, while a well-formed one with another
// letter yields unknown.
MaterialType SurfaceByName(const ModelRenderer& renderer, MaterialType unnamed) {
  const std::shared_ptr<Material> material = renderer.SharedMaterial();
  if (!material || material->name.size() < 2 || material->name[1] != '_') return unnamed;
  switch (material->name[0]) {
    case 'w': return MaterialType::wood;
    case 'm': return MaterialType::metal;
    case 's': return MaterialType::stone;
    case 'g': return MaterialType::glass;
    default: return MaterialType::unknown;
  }
}

/// The node's own renderer, else the nearest one around it, so that a bare collider is made of what it stands for.
template <class Renderer>
Ref<Renderer> NearestRenderer(const Node& node) {
  Ref<Renderer> renderer = node.GetComponentInChildren<Renderer>();
  // Each step up searches the whole subtree of that ancestor, so a sibling's renderer can be the
  // one found.
  for (Ref<Node> above = node.Parent(); above && !renderer; above = above->Parent()) {
    renderer = above->GetComponentInChildren<Renderer>();
  }
  return renderer;
}

/// In pixels from the middle of the screen.
Vec2 OffsetOnScreen(const Camera& camera, Vec3 worldPos) {
  return Vec2(camera.WorldToScreenPoint(worldPos)) - Vec2(Screen::Size()) * 0.5f;
}

std::optional<RaycastHit> GroundUnder(const Node& node, float reach, int layer) {
  // The ray starts one unit above the node, so a node that lies on the ground or slightly in it
  // still finds it. The reach counts from there: 50 gets 49 below the node.
  return Physics::Raycast(node.Position() + kUp, -kUp, reach, LayerMask::Only(layer));
}

/// `fling` hears of every object that is bound but a whole wreck, which is tipped over instead.
bool BindToGround(const Ref<Node>& node, float reach, const Action& fling) {
  const auto ground = GroundUnder(*node, reach, BattleLayers::ConveyorBelt);
  if (!ground) return false;
  // Under the ground's root the object moves along with it.
  node->SetParent(ground->collider->GetNode()->Root());
  if (node->Name() != "zhengti") {
    fling();
  } else if (node->ChildCount() > 0) {
    node->Child(0)->SetLocalRotation(node->Child(0)->LocalRotation() * FromEuler({90.f, 0.f, 90.f}));
  }
  // A plate clears away whatever bears this name when it is recycled.
  node->SetName("del");
  return true;
}

Random& Reseeded() {
  constexpr double kTicksPerSecond = 1e7;
  // The clock goes through 64 bits because a double too large for 32 bits may not be converted to
  // them directly. The low 32 bits that remain wrap about every 429 seconds.
  const auto ticks = static_cast<uint32_t>(static_cast<uint64_t>(Time::WallClock() * kTicksPerSecond));
  // The counter makes two calls within the same tick start from different seeds. The configured
  // seed is shifted above the clock's bits.
  SharedRandom().Seed(++Service<UtilsState>().randomSeed + ticks + (Engine::Config().seed << 32));
  return SharedRandom();
}

}  // namespace

BodyType Utils::GetBodyType(std::string_view colliderName) {
  static constexpr std::pair<std::string_view, BodyType> kParts[] = {{"Head", BodyType::Head},
                                                                     {"UpperArm", BodyType::UpArm},
                                                                     {"Forearm", BodyType::Forearm},
                                                                     {"Thigh", BodyType::Thigh},
                                                                     {"Calf", BodyType::Calf}};
  for (const auto& [word, part] : kParts) {
    const size_t place = colliderName.find(word);
    // The word must have something before it: "Bip001 Head" is a head, but a collider named just
    // "Head" counts as Body.
    if (place != colliderName.npos && place > 0) return part;
  }
  return BodyType::Body;
}

MaterialType Utils::GetMaterialType(const Node& other) {
  if (other.Name().starts_with("Bip0")) return MaterialType::person;
  // A plain mesh is preferred to a skinned one. A skinned one counts as a person unless the node's
  // name starts with "dunpai", in which case its material decides.
  if (const auto mesh = NearestRenderer<MeshRenderer>(other)) return SurfaceByName(*mesh, MaterialType::unknown);
  const auto skin = NearestRenderer<SkinnedRenderer>(other);
  if (!skin) return MaterialType::unknown;
  return other.Name().starts_with("dunpai") ? SurfaceByName(*skin, MaterialType::person) : MaterialType::person;
}

float Utils::AngleSigned(Vec3 from, Vec3 to, Vec3 normal) {
  // The two arguments are the sine and cosine of the angle, both scaled by the lengths of the
  // vectors, which thus cancel out. `normal` should have unit length and stand at right angles to
  // both. From x to y about z gives 90.
  return std::atan2(Dot(normal, Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

float Utils::GetDegreeAcross(Vec3 from, Vec3 to) {
  // From (0, 0, 1) to (0, 1, 0) the cross product is (-1, 0, 0), so the result is -90.
  return Cross(from, to).x < 0.f ? -Angle(from, to) : Angle(from, to);
}

Vec3 Utils::GetLikeDirect(Vec3 direct, Vec3 center, float degree) { return AngleAxis(degree, center) * direct; }

std::vector<Vec3> Utils::GetMissDirects(Vec3 from, Vec3 to, float degree, int num) {
  // Half the side of the square around `to`: at distance 10 and 45 degrees, each offset lies
  // between -10 and 10. The square lies in the world's x and y, whatever the direction of the
  // shot.
  const float scatter = Distance(from, to) * static_cast<float>(std::tan(static_cast<double>(degree * kDegToRad)));
  std::vector<Vec3> directs;
  for (int i = 0; i < num; ++i) {
    const float x = SharedRandom().Range(-scatter, scatter);
    const float y = SharedRandom().Range(-scatter, scatter);
    directs.push_back(to + Vec3(x, y, 0.f) - from);
  }
  directs.push_back(to - from);
  return directs;
}

Vec3 Utils::World2ScreenPos(Vec3 worldPos) {
  UtilsState& state = Service<UtilsState>();
  Ref<UiRect>& root = state.uiRoot;
  if (!root) {
    if (const Ref<Node> guiCamera = Scenes::FindWithTag("GuiCamera"))
      root = guiCamera->Parent()->GetComponent<UiRect>();
    // A newly found root must not inherit the size of the old one, so the size is read again
    // below.
    state.sizeFrame = -1;
  }
  const Ref<Camera> camera = Camera::Main();
  // The zero returned here is also the middle of the canvas, so a caller can't tell the two apart.
  if (!camera || !root) return kZero;
  if (std::exchange(state.sizeFrame, Time::Frame()) != Time::Frame()) state.uiSize = root->Size();
  // Rescales pixels to canvas units: on a canvas 1000 wide and a screen 2000 wide, 200 pixels to
  // the right become 100.
  return {state.uiSize * OffsetOnScreen(*camera, worldPos) / Vec2(Screen::Size()), 0.f};
}

bool Utils::IsInFOV(Vec3 worldPos) {
  const Ref<Camera> camera = Camera::Main();
  // The comparison is strict, so a point exactly on the screen's edge is outside. Without a main
  // camera nothing is inside.
  return camera && glm::all(glm::lessThan(glm::abs(OffsetOnScreen(*camera, worldPos)), Vec2(Screen::Size()) * 0.5f));
}

Vec3 Utils::ProjectionPoint(const Ref<Node>& node) {
  if (!node) {
    Log::Error("ProjectionPoint trans is null");
    return kZero;
  }
  const auto ground = GroundUnder(*node, 50.f, BattleLayers::Default);
  return ground ? ground->point : kZero;
}

std::optional<Vec3> Utils::FindGroundUnder(const Ref<Node>& node) {
  const auto ground = node ? GroundUnder(*node, 50.f, BattleLayers::Default) : std::nullopt;
  return ground ? std::optional(ground->point) : std::nullopt;
}

bool Utils::CheckBindGround(const Ref<Node>& node, bool isNoMaskEye) {
  if (!node) {
    Log::Error("CheckBindGround trans is null");
    return false;
  }
  return BindToGround(node, 50.f, [&] {
    // The nearer to the middle, the harder the push; but in the very middle it must not grow without end.
    constexpr float kLeastOffset = 0.5f;
    const float x = node->Position().x;
    const bool blocksView = isNoMaskEye && std::abs(x) < 3.f;
    // At x = 2 the push is 10, and at x = -0.1 it is -40: copysign keeps the object on its own
    // side of the middle.
    const float sideways = blocksView ? 20.f / std::copysign(std::max(std::abs(x), kLeastOffset), x) : 0.f;
    node->GetOrAddComponent<RigidBody>()->SetVelocity({sideways, 0.f, 30.f});
  });
}

bool Utils::CheckBindGroundNoRigid(const Ref<Node>& node) { return node && BindToGround(node, 30.f, {}); }

float Utils::GetAniTime(const Ref<Animator>& animator, std::string_view aniName) {
  if (!animator) Log::Error("have no animator  aniName = {}", aniName);
  if (!animator || !animator->Controller()) return kUnknownClipLength;
  const float length = animator->ClipLength(aniName);
  // A stopped animator would divide by zero, so it gets the plain length. A clip of 2 seconds at
  // speed 2 takes 1.
  return animator->Speed() == 0.f ? length : length / animator->Speed();
}

void Utils::SetRoleBeHitted(const Ref<Node>& target, int layer) {
  if (const Ref<Node> role = target->FindDescendant("role")) role->SetLayerInTree(layer);
}

int Utils::RandomRange(int min, int max) { return Reseeded().Range(min, max); }

float Utils::RandomRange(float min, float max) { return Reseeded().Range(min, max); }

void Utils::Shake(bool isShort) {
  if (SoundManager::Instance().CanPlayShakeEffect()) Vibrator::Vibrate(isShort ? 25 : 50);
}

}  // namespace kestrow
