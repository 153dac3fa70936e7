/*
 * Checks the rendering side of the scene: camera mapping and order, materials, particles, trails,
 * the choice of coarser meshes and the grouping of canvas pieces. Scenes come from small XML
 * templates or from nodes made in code. Several tests call a component's Draw on a fresh DrawList
 * and read what it put there, so no picture is needed. Some components remember things between
 * frames, such as a trail's points or the detail a mesh was last drawn in, and those tests depend
 * on the order of their steps.
 */
#include "base/random.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_batch.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/ribbons.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

class RenderTest : public EngineTest {
 protected:
  // The text is served as a content file and loaded like any other template, so attributes are
  // parsed as they are in the game. The asset is asked for without its extension.
  Ref<Node> Build(const std::string& xml) {
    UseContent({{"tree.xml", xml}});
    return Assets::Load<Template>("tree")->Instantiate();
  }
};

TEST_F(RenderTest, ScreenPointsRaysAndTheDrawnPictureAgree) {
  const Ref<Camera> camera =
      Build(R"(<node position="1 2 -3" rotation="10 25 0"><Camera fieldOfView="50"/></node>)")->GetComponent<Camera>();
  const Vec3 point(4, 1, 6);
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    // The third component carries the depth, without which the way back to a world point would not
    // be determined.
    const Vec3 pixel = camera->WorldToScreenPoint(point);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint(pixel), point), 1e-3f);

    const Ray ray = camera->ScreenPointToRay(pixel);
    // Measured from the ray's own origin and not the camera's position, because under an
    // orthographic camera each pixel's ray starts somewhere else.
    EXPECT_LT(Angle(ray.direction, point - ray.origin), 0.1f);

    const Vec4 clip = camera->GetView().worldToClip * Vec4(point, 1);
    // Takes the path of a drawn vertex: dividing by w gives -1 to 1, halving and adding 0.5 gives
    // 0 to 1, and the size turns that into pixels. A clip x of 0 thus lands in the middle of the
    // picture.
    EXPECT_LT(Distance((Vec2(clip) / clip.w * 0.5f + 0.5f) * camera->PixelSize(), Vec2(pixel)), 0.1f);
  }
}

TEST_F(RenderTest, CamerasDrawTargetsFirstThenByOrderEachWithItsLiveOverlays) {
  const Ref<Node> rig = Build(R"(<node>
      <node name="interface"><Camera order="100"/></node>
      <node name="world"><Camera stack="gun off"/></node>
      <node name="gun"><Camera renderType="Overlay"/></node>
      <node name="off" active="false"><Camera renderType="Overlay"/></node>
      <node name="stray"><Camera renderType="Overlay"/></node>
      <node name="portrait"><Camera order="200"/></node></node>)");
  // Its order of 200 would put it last; having a target must bring it to the front.
  rig->Find("portrait")->GetComponent<Camera>()->target = std::make_shared<Texture>(8, 8);
  std::string order;
  for (const Ref<Camera>& camera : Camera::InDrawingOrder()) order += camera->GetNode()->Name() + " ";
  // The gun follows the world that stacks it. The inactive overlay is passed over although it is
  // in the stack, and the stray one is in no stack and so is not drawn.
  EXPECT_EQ(order, "portrait world gun interface ");
}

TEST_F(RenderTest, AnOwnMaterialLeavesTheOtherCopiesAlone) {
  const Ref<MeshRenderer> first = Node::Create("crate")->AddComponent<MeshRenderer>();
  first->SetMaterial(std::make_shared<Material>());
  const Ref<MeshRenderer> second = first->GetNode()->Clone()->GetComponent<MeshRenderer>();
  ASSERT_EQ(first->SharedMaterial(), second->SharedMaterial());
  // Asking for an own material parts this renderer from the one it shared with its original, so
  // the colour reaches only the clone.
  second->OwnMaterial().color = kBlack;
  EXPECT_EQ(first->SharedMaterial()->color, kWhite);
  EXPECT_EQ(second->SharedMaterial()->color, kBlack);
}

TEST_F(RenderTest, ParticlesWaitOutAPauseStartAfreshWhenReusedAndLeaveTheGamesChanceAlone) {
  const Ref<Node> node = Build(R"(<node><ParticleSystem duration="0.1" burst="5" life="0.5 0.6" speed="1 2"/></node>)");
  const Ref<ParticleSystem> sparks = node->GetComponent<ParticleSystem>();
  // A copy of the generator's state, made before the particles start. If they drew from the shared
  // one, the two would give different numbers at the end.
  Random untouched = SharedRandom();
  RunSeconds(0.3f);
  Time::SetScale(0);
  RunSeconds(1);
  // At 0.3 s of game time none has reached the shortest life of 0.5 s. The paused second must not
  // count, or all five would be gone.
  EXPECT_EQ(sparks->ParticleCount(), 5u);

  Time::SetScale(1);
  node->SetActive(false);
  // Switching the node off and on must start a new burst. At 0.4 s it is whole; particles kept
  // from the first would be 0.7 s old and dead.
  node->SetActive(true);
  RunSeconds(0.4f);
  EXPECT_EQ(sparks->ParticleCount(), 5u);
  RunSeconds(0.3f);
  // Now 0.7 s after the restart, past the longest life of 0.6 s, and the burst is not repeated.
  EXPECT_EQ(sparks->ParticleCount(), 0u);
  EXPECT_EQ(SharedRandom().Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

TEST_F(RenderTest, AReusedTrailDoesNotReachBackToItsLastFlight) {
  const Ref<Node> node = Build(R"(<node><TrailRenderer time="10"/></node>)");
  // Two flights, 100 apart. The trail lasts 10 s, so the points of the first have not faded by age
  // when the second is drawn, and only the restart can have removed them.
  for (const float start : {0.f, 100.f}) {
    node->SetActive(false);
    node->SetActive(true);
    for (const float flown : {0.f, 1.f, 2.f}) {
      node->SetPosition({start + flown, 0, 5});
      RunFrames();
    }
  }
  DrawList list;
  node->GetComponent<TrailRenderer>()->Draw(list);
  // Without this an empty trail would pass the loop below unnoticed.
  ASSERT_FALSE(list.SpriteVertices().empty());
  // The second flight runs from x = 100 to 102; the limit of 99 leaves room for the trail's width.
  for (const DrawList::SpriteVertex& corner : list.SpriteVertices()) EXPECT_GT(corner.position.x, 99);
}

TEST_F(RenderTest, AFarMeshIsDrawnAndCastsItsShadowCoarserWithoutFlickeringAtTheThreshold) {
  const CameraView view = Build(R"(<node><Camera fieldOfView="60"/></node>)")->GetComponent<Camera>()->GetView();
  const std::span<const Mesh::Part> cube = Mesh::Cube()->Parts();
  // A copy of the cube's parts, so that the coarser level is set on this mesh and not on the cube
  // that others share.
  const auto fine = std::make_shared<Mesh>(std::vector(cube.begin(), cube.end()));
  const std::shared_ptr<const Mesh> coarse = Mesh::Quad();
  fine->SetCoarser({{coarse, 100}});
  const Ref<MeshRenderer> renderer = Node::Create("figure")->AddComponent<MeshRenderer>();
  renderer->mesh = fine;

  // What the camera is shown, and what casts the shadow: 0 for the fine mesh, 1 for the coarse.
  struct Drawn {
    // Stays at -1 when no such item was listed, which would match none of the values expected
    // below.
    int shown = -1;
    int shadow = -1;
    bool operator==(const Drawn&) const = default;
  };
  // The list is new each time but the renderer is the same, so whatever it remembers of its last
  // level carries over from call to call. That memory is what the walk and the sway below put to
  // the test.
  const auto at = [&](float distance) {
    renderer->GetNode()->SetPosition({0, 0, distance});
    DrawList list;
    list.Begin(view, Vec2(640, 1200));
    renderer->Draw(list);
    Drawn drawn;
    for (const DrawList::MeshItem& item : list.Meshes()) {
      (item.shown ? drawn.shown : drawn.shadow) = item.mesh == coarse.get();
      // One item may serve both camera and shadow; a separate item, not shown, is listed when the
      // two differ in detail.
      if (item.shown && item.castsShadow) drawn.shadow = drawn.shown;
    }
    return drawn;
  };
  EXPECT_EQ(at(2), (Drawn{0, 0}));
  EXPECT_EQ(at(400), (Drawn{1, 1}));
  EXPECT_EQ(at(2), (Drawn{0, 0}));

  // Walking away and back, the shadow goes coarse first, and each changes once each way.
  std::vector<std::pair<float, Drawn>> changes;
  Drawn last = at(2);
  const auto walk = [&](float distance) {
    if (const Drawn now = at(distance); now != last) changes.emplace_back(distance, last = now);
  };
  // Steps of 1 percent find each switching distance closely enough for the margin of 10 percent
  // checked below.
  for (float distance = 2; distance < 400; distance *= 1.01f) walk(distance);
  for (float distance = 400; distance > 2; distance /= 1.01f) walk(distance);
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(changes[0].second, (Drawn{0, 1}));
  EXPECT_EQ(changes[1].second, (Drawn{1, 1}));
  // On the way back the camera's mesh turns fine first and the shadow after it, the reverse of the
  // way out.
  EXPECT_EQ(changes[2].second, (Drawn{0, 1}));
  EXPECT_EQ(changes[3].second, (Drawn{0, 0}));
  // The camera's switch to coarse lies more than a tenth farther out than the switch back, and
  // this gap is what prevents flicker.
  EXPECT_GT(changes[1].first, changes[2].first * 1.1f);

  // A figure that sways across the threshold keeps its look.
  const float threshold = (changes[1].first + changes[2].first) / 2;
  // Goes far enough out to be coarse first. With switches at 100 and 110 the middle is 105, and a
  // sway of 4 percent runs from 100.8 to 109.2, inside the gap.
  at(threshold * 1.5f);
  for (int step = 0; step < 20; ++step) EXPECT_EQ(at(threshold * (step % 2 ? 1.04f : 0.96f)).shown, 1) << step;
}

TEST_F(RenderTest, AShadowIsCastCoarserWhereTheMapsTexelsCannotShowTheDetailButNotOnANearMesh) {
  const CameraView view = Build(R"(<node><Camera fieldOfView="60"/></node>)")->GetComponent<Camera>()->GetView();
  const std::span<const Mesh::Part> cube = Mesh::Cube()->Parts();
  const auto fine = std::make_shared<Mesh>(std::vector(cube.begin(), cube.end()));
  const std::shared_ptr<const Mesh> coarse = Mesh::Quad();
  fine->SetCoarser({{coarse, 100}});

  struct Case {
    const char* name;
    float distance;
    bool lit;
    bool shadows;
    Vec3 shadowSize;
    bool coarseShadow;
  };
  // The cube is 1.7 m across: about 190 pixels high at 9.5 m, and 900 at 2 m. A map over a 20 m street gives it some
  // 140 texels, one over a 6 m room 440.
  const Case cases[] = {
      {"no light in the list", 9.5f, false, true, {}, false},
      {"a street's shadow box", 9.5f, true, true, {20, 6, 20}, true},
      {"a room's shadow box", 9.5f, true, true, {6, 3, 6}, false},
      {"a street without shadows", 9.5f, true, false, {20, 6, 20}, false},
      {"a street's shadow box, near the camera", 2, true, true, {20, 6, 20}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new renderer for each case, so no level remembered from another distance has a say.
    const Ref<MeshRenderer> renderer = Node::Create("figure")->AddComponent<MeshRenderer>();
    renderer->mesh = fine;
    renderer->GetNode()->SetPosition({0, 0, c.distance});
    Lighting light;
    light.shadows = c.shadows;
    light.shadowSize = c.shadowSize;
    DrawList list;
    list.Begin(view, Vec2(640, 1200));
    // The list holds only a pointer, so the light must outlive the drawing.
    if (c.lit) list.lighting = &light;
    renderer->Draw(list);
    int shownFine = 0, fineShadows = 0, coarseShadows = 0;
    for (const DrawList::MeshItem& item : list.Meshes()) {
      shownFine += item.shown && item.mesh == fine.get();
      EXPECT_FALSE(item.shown && item.mesh == coarse.get());
      if (item.castsShadow) (item.mesh == coarse.get() ? coarseShadows : fineShadows) += 1;
    }
    // What the camera is shown stays fine whatever the shadow does.
    EXPECT_GT(shownFine, 0);
    // Exactly one of the two meshes may cast: both at once would draw the shadow twice, and
    // neither would lose it.
    EXPECT_EQ(coarseShadows > 0, c.coarseShadow);
    EXPECT_EQ(fineShadows > 0, !c.coarseShadow);
  }
}

TEST(CanvasBatchTest, PiecesShareACallUnlessThatWouldChangeWhatLiesOnTop) {
  const Texture icon(1, 1);
  CanvasBatch batch;
  const auto add = [&](float left, const Texture* texture) {
    const CanvasVertex corners[] = {
        {{left, 0}, {}, {}}, {{left + 10, 0}, {}, {}}, {{left + 10, 10}, {}, {}}, {{left, 10}, {}, {}}};
    batch.AddQuads(corners, {texture, std::nullopt, false});
  };
  // The cells are 20 apart and the squares 10 wide, so pieces of different cells do not overlap.
  // The plain squares can then share one call and the icons a second, with each icon still above
  // its own square.
  for (const float cell : {0.f, 20.f, 40.f}) {
    add(cell, nullptr);
    add(cell, &icon);
  }
  EXPECT_EQ(batch.Groups().size(), 2u);

  // Spans 5 to 15 and so lies over the first cell's icon. Joining the earlier plain group would
  // put it beneath that icon, so it needs a third group.
  add(5, nullptr);
  ASSERT_EQ(batch.Groups().size(), 3u);
  EXPECT_EQ(batch.Groups().back().paint.texture, nullptr);
}

}  // namespace
}  // namespace kestrow
