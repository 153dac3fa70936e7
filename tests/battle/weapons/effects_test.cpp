/*
 * Checks three things the player sees: the ragdoll that replaces a figure, the number that pops up
 * for a hit, and the blur of a turning camera. The tests work on results, namely bone positions,
 * the number's place on the screen and pixels read back from the renderer, and they sample these
 * at chosen moments.
 */
#include "battle/session/battle_hud.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/weapons/effects/hurt_ui_effect.h"
#include "battle/weapons/range_test.h"
#include "battle/weapons/utils.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

using EffectsTest = RangeTest;

TEST_F(EffectsTest, ARagdollStartsAsItsFigureStoodAndFallsInOnePiece) {
  Open();
  const Ref<Node> figure = AddDummy({1, 0, 7})->GetNode();
  const auto headOf = [](const Ref<Node>& body) { return body->FindDescendant("Bip001 Head")->Position(); };
  Ref<Node> ragdoll;
  Utils::CreateRagdoll(figure, [&](Ref<Node> made) {
    ragdoll = made;
    // Compared inside the callback, before physics has had a step in which to move the body.
    EXPECT_LT(Distance(headOf(ragdoll), headOf(figure)), 1e-3f);
  });
  // The callback may run some frames after the call, so the test waits for it before using the
  // ragdoll.
  Await([&] { return static_cast<bool>(ragdoll); });

  const Ref<SkinnedRenderer> skin = ragdoll->GetComponentInChildren<SkinnedRenderer>();
  ASSERT_EQ(skin->mesh, figure->GetComponentInChildren<SkinnedRenderer>()->mesh);
  EXPECT_EQ(ragdoll->FindDescendant("Bone_wuqi_r")->ChildCount(), 1);
  Drive().Wait(3);
  const Bounds lying = skin->WorldBounds();
  EXPECT_LT(lying.Center().y, 0.6f);
  // A centre above zero means that the body has not dropped through the floor, and the limit on
  // its size that no limb has been flung away.
  EXPECT_GT(lying.Center().y, 0);
  EXPECT_LT(Length(lying.Size()), 4);
}

TEST_F(EffectsTest, ADamageNumberJumpsHangsOverThePlaceOfTheHitAndDrops) {
  Open();
  const Ref<Node> victim = Node::Create("victim");
  victim->SetPosition({0, 1, 8});
  const Vec3 place = victim->Position();
  ASSERT_TRUE(HurtUICache::Instance().Spawn(*victim, 42, EBehurtType::body, 1));
  const Ref<Node> number = Hud().GetHurtRoot()->GetComponentInChildren<HurtUIEffect>()->GetNode();
  // Measured from where the victim stood when hit. Moving the victim later must therefore leave
  // the offset nearly unchanged.
  const auto offset = [&] { return number->LocalPosition() - Utils::World2ScreenPos(place); };

  Drive().Wait(0.2f);
  const Vec3 hanging = offset();
  EXPECT_GT(Length(hanging), 50);
  victim->SetPosition({3, 1, 8});
  Drive().Wait(0.3f);
  EXPECT_LT(Distance(offset(), hanging), 3);
  // By now 0.9 seconds have passed and the number has dropped about 30 units; at 1.1 seconds it is
  // switched off.
  Drive().Wait(0.4f);
  EXPECT_NEAR(offset().y, hanging.y - 30, 5);
  Drive().Wait(0.2f);
  EXPECT_FALSE(number->IsActive());
}

TEST_F(EffectsTest, MotionBlurSoftensOnlyAFastTurn) {
  Open();
  // With time stopped nothing in the scene moves, so two pictures can differ only through the
  // camera.
  Time::SetScale(0);
  const auto contrast = [&] {
    Drive().Step();
    Drive().Draw();
    const std::shared_ptr<Texture> picture = Drive().GetRenderer().ReadPixels();
    double sum = 0;
    for (int y = picture->Height() / 4; y < picture->Height() / 2; ++y) {
      // Sums the squared steps in green between horizontal neighbours. A sideways blur flattens
      // those steps and so lowers the sum.
      for (int x = 1; x < picture->Width(); ++x) sum += std::pow(picture->At(x, y).g - picture->At(x - 1, y).g, 2);
    }
    return sum;
  };
  CameraManager::Instance()->SetEnabled(false);
  const Ref<Node> rig = CameraManager::Instance()->GetNode();
  for (const auto& [degrees, blurs] : {std::pair{0.5f, false}, {4.f, true}}) {
    rig->SetRotation(rig->Rotation() * FromEuler({0, degrees, 0}));
    // The first picture is taken in the frame of the turn and the second from the same direction
    // at rest, so the order of the two calls matters.
    const double turning = contrast();
    EXPECT_EQ(turning < contrast() * 0.7, blurs) << degrees;
  }
}

}  // namespace
}  // namespace kestrow
