// The renderer's pictures, drawn in a real graphics context.

#include <functional>

#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/effects/decal.h"
#include "engine/render/gl/mesh_batcher.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_lighting.h"
#include "host/desktop_window.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

/// A slab hovers over white ground, with the sun straight above.
constexpr const char* kYard = R"(<node>
    <SceneLighting sunDirection="0 1 0.01" shadowCenter="0 1 0" shadowSize="10 6 10"/>
    <node name="eye" position="0 2 -12" tag="MainCamera"><Camera layers="Default" stack="overlay"/>
      <node name="overlay"><Camera renderType="Overlay" layers="Gun"/></node>
    </node>
    <node name="ground" position="0 -0.5 0" scale="30 1 30"><MeshRenderer mesh="Cube"/></node>
    <node name="slab" position="-2 3 0" scale="2 0.5 4"><MeshRenderer mesh="Cube"/></node></node>)";

class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    UseContent({{"yard.xml", kYard}});
    mYard = Assets::Load<Template>("yard")->Instantiate();
  }

  void Draw(int frames = 1) {
    for (int i = 0; i < frames; ++i) mRenderer.DrawFrame(kSize.x, kSize.y);
    mPicture = mRenderer.ReadPixels();
  }

  Color32 Seen(Vec3 point) const {
    const Vec2i pixel(Vec2(Camera::Main()->WorldToViewportPoint(point)) * Vec2(kSize));
    return mPicture->At(pixel.x, kSize.y - 1 - pixel.y);
  }

  /// On the last picture, the ground at that point is clearly darker than open ground that no shadow reaches.
  bool IsShaded(Vec3 point) const { return Seen(point).r + 40 < Seen({0, 0, -5}).r; }

  /// One mesh part of `count` cubes, the corners of cube i (from 0) moved to `place(corner, i)`.
  static Mesh::Part CubesInOnePart(int count, const std::function<Vec3(Vec3, int)>& place) {
    Mesh::Part part;
    const Mesh::Part& cube = Mesh::Cube()->Parts()[0];
    for (int i = 0; i < count; ++i) {
      for (const uint32_t index : cube.indices)
        part.indices.push_back(index + static_cast<uint32_t>(part.vertices.size()));
      for (MeshVertex vertex : cube.vertices) {
        vertex.position = place(vertex.position, i);
        part.vertices.push_back(vertex);
      }
    }
    return part;
  }

  Ref<Node> AddCube(Vec3 position, const Color& color) {
    const Ref<Node> node = Node::Create("cube");
    node->SetPosition(position);
    const Ref<MeshRenderer> cube = node->AddComponent<MeshRenderer>();
    cube->mesh = Mesh::Cube();
    cube->SetMaterial(std::make_shared<Material>());
    cube->OwnMaterial().shading = Shading::Flat;
    cube->OwnMaterial().color = color;
    return node;
  }

  const Vec2i kSize{160, 300};
  DesktopWindow mWindow{DesktopWindow::Mode::Offscreen, kSize};
  Renderer mRenderer;
  Ref<Node> mYard;
  std::shared_ptr<Texture> mPicture;
};

TEST_F(DrawingTest, AShadowFollowsWhatHadStoodStillAndGoesWithIt) {
  const Vec3 left(-2, 0, 0), right(2, 0, 0);
  Draw(30);
  EXPECT_TRUE(IsShaded(left) && !IsShaded(right));

  mYard->Find("slab")->SetPosition({2, 3, 0});
  Draw();
  EXPECT_TRUE(!IsShaded(left) && IsShaded(right));

  mYard->Find("slab")->SetActive(false);
  Draw();
  EXPECT_TRUE(!IsShaded(left) && !IsShaded(right));
}

TEST_F(DrawingTest, WhereNothingHasStoodStillYetAMovingShadowLeavesNoTrace) {
  const Vec3 left(-2, 0, 0), right(2, 0, 0);
  // In the first frames nothing counts as still, so the whole map is drawn anew each frame.
  Draw();
  EXPECT_TRUE(IsShaded(left) && !IsShaded(right));

  mYard->Find("slab")->SetPosition({2, 3, 0});
  Draw();
  EXPECT_TRUE(!IsShaded(left) && IsShaded(right));
}

TEST_F(DrawingTest, BesideGroundThatScrollsByOnlyWhatStandsStillIsKeptAndEveryShadowIsWhereItsCasterIsNow) {
  const Ref<Node> ground = mYard->Find("ground"), slab = mYard->Find("slab");
  const auto scroll = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      for (const Ref<Node>& node : {ground, slab}) node->SetPosition(node->Position() + Vec3(0, 0, 0.1f));
      Draw();
      // Beside it, and where it was some frames ago, the ground is lit.
      const float z = slab->Position().z;
      ASSERT_TRUE(IsShaded({-2, 0, z}) && !IsShaded({2, 0, z}) && !IsShaded({-2, 0, z - 2.6f})) << "frame " << frame;
    }
  };
  // Everything slides along as a road does, so nothing is kept.
  scroll(20);
  // A sign that has never moved is kept once it has stood for a while; the road's shadows go on moving past it.
  AddCube({1, 3, -3}, kWhite);
  scroll(25);
  EXPECT_TRUE(IsShaded({1, 0, -3}));
  slab->SetPosition(slab->Position() + Vec3(0, 0, -3));
  Draw();
  EXPECT_TRUE(IsShaded({-2, 0, slab->Position().z}) && !IsShaded({-2, 0, slab->Position().z + 3}));
  EXPECT_TRUE(IsShaded({1, 0, -3}));
}

TEST_F(DrawingTest, AMovingCasterOutOfSightStillShadowsWhatIsInSightAndOnlyThat) {
  // A low sun from the right throws the slab's shadow far to the left, onto ground ahead of the eye.
  mYard->GetComponent<SceneLighting>()->lighting.sunDirection = {1, 1, 0.01f};
  const Ref<Node> slab = mYard->Find("slab");
  slab->SetPosition({6.5f, 5, 0});
  slab->SetLocalScale({1, 0.5f, 4});
  const Vec3 shadow(1.5f, 0, 0), beside(-2, 0, 0);
  for (const float x : {6.0f, 7.0f})
    ASSERT_GT(Camera::Main()->WorldToViewportPoint({x, 5, -2}).x, 1.0f) << "the slab is out of sight";
  Draw();
  EXPECT_TRUE(IsShaded(shadow) && !IsShaded(beside));

  // Once its shadow falls where the eye sees nothing, and then back, the picture is as if it had never left.
  slab->SetPosition({30, 5, 0});
  Draw();
  EXPECT_TRUE(!IsShaded(shadow) && !IsShaded(beside));
  slab->SetPosition({6.5f, 5, 0});
  Draw();
  EXPECT_TRUE(IsShaded(shadow) && !IsShaded(beside));
}

TEST_F(DrawingTest, BesideWhatStandsStillThingsThatMoveApartLeaveNoShadowWhereTheyWere) {
  const Ref<Node> left = mYard->Find("slab");
  const Ref<Node> right = AddCube({2, 3, 0}, kWhite);
  right->SetLocalScale({2, 0.5f, 4});
  AddCube({0, 3, -4}, kWhite);
  // Once all three have stood for a while, two of them move off in opposite ways, with the third still kept.
  Draw(25);
  for (int frame = 0; frame < 12; ++frame) {
    left->SetPosition(left->Position() + Vec3(0, 0, 0.2f));
    right->SetPosition(right->Position() - Vec3(0, 0, 0.2f));
    Draw();
    const float leftZ = left->Position().z, rightZ = right->Position().z;
    ASSERT_TRUE(IsShaded({-2, 0, leftZ}) && IsShaded({2, 0, rightZ}) && IsShaded({0, 0, -4})) << "frame " << frame;
    if (frame >= 10) {
      ASSERT_FALSE(IsShaded({-2, 0, leftZ - 2.2f})) << "frame " << frame;
      ASSERT_FALSE(IsShaded({2, 0, rightZ + 2.2f})) << "frame " << frame;
    }
  }
}

TEST_F(DrawingTest, CopiesOfOneMeshAreEachDrawnAndShadowedWhereTheyStand) {
  // Scenery in chunks and a figure of two joints, each twice: the second copy takes the first's mesh, or one of its
  // own made alike, which must look the same.
  const auto sceneryMesh = [] {
    return std::make_shared<const Mesh>(std::vector{CubesInOnePart(200, [](Vec3 corner, int i) {
      return corner * 0.3f + Vec3(static_cast<float>(i % 8), 0, static_cast<float>(i / 8)) * 0.4f;
    })});
  };
  const auto figureMesh = [] {
    Mesh::Part body(Mesh::Cube()->Parts()[0]);
    const size_t half = body.vertices.size();
    for (const uint32_t index : Mesh::Cube()->Parts()[0].indices)
      body.indices.push_back(index + static_cast<uint32_t>(half));
    for (size_t i = 0; i < half; ++i) {
      MeshVertex vertex = body.vertices[i];
      vertex.position.y += 1.2f;
      vertex.joint = 1;
      body.vertices.push_back(vertex);
    }
    return std::make_shared<const Mesh>(std::vector{std::move(body)}, std::vector<Mat4>(2, Mat4(1.0f)));
  };
  const std::shared_ptr<const Mesh> scenery = sceneryMesh(), figure = figureMesh();
  ASSERT_GT(scenery->Chunks().size(), 2u);
  Draw();
  const std::shared_ptr<Texture> without = mPicture;

  std::vector<Ref<Node>> bones;
  Ref<MeshRenderer> row;
  Ref<SkinnedRenderer> skinned;
  for (const float x : {-2.5f, 2.0f}) {
    row = AddCube({x - 0.5f, 0.2f, -6}, Color::Hex(0x336699))->GetComponent<MeshRenderer>();
    row->mesh = scenery;
    skinned = Node::Create("figure")->AddComponent<SkinnedRenderer>();
    skinned->mesh = figure;
    skinned->SetMaterial(std::make_shared<Material>());
    for (const Vec3& at : {Vec3(x, 2, -2), Vec3(x + 0.3f, 2.2f, -1.5f)}) {
      bones.push_back(Node::Create("bone"));
      bones.back()->SetPosition(at);
      skinned->bones.push_back(bones.back());
    }
  }
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "after the figures move" : "at first");
    for (size_t i = 0; moved && i < bones.size(); ++i) bones[i]->SetEuler({0, 20.0f * static_cast<float>(i + 1), 10});
    row->mesh = scenery;
    skinned->mesh = figure;
    Draw();
    const std::shared_ptr<Texture> shared = mPicture;
    EXPECT_FALSE(std::ranges::equal(shared->Pixels(), without->Pixels()));
    row->mesh = sceneryMesh();
    skinned->mesh = figureMesh();
    Draw();
    EXPECT_TRUE(std::ranges::equal(mPicture->Pixels(), shared->Pixels()));
    Renderer afresh;
    afresh.DrawFrame(kSize.x, kSize.y);
    EXPECT_TRUE(std::ranges::equal(afresh.ReadPixels()->Pixels(), shared->Pixels()));
  }
}

TEST_F(DrawingTest, PartsOfAFigureThatShareASpotInTheMeshEachCastAShadowWhereTheirJointTakesThem) {
  // Two cubes on the same spot in the mesh, one for each joint, and the joints far apart.
  mYard->Find("slab")->SetActive(false);
  Mesh::Part body(Mesh::Cube()->Parts()[0]);
  const size_t half = body.vertices.size();
  for (size_t i = 0; i < half; ++i) {
    body.vertices.push_back(body.vertices[i]);
    body.vertices.back().joint = 1;
  }
  for (const uint32_t index : Mesh::Cube()->Parts()[0].indices)
    body.indices.push_back(index + static_cast<uint32_t>(half));
  const Ref<SkinnedRenderer> figure = Node::Create("figure")->AddComponent<SkinnedRenderer>();
  figure->mesh = std::make_shared<const Mesh>(std::vector{std::move(body)}, std::vector<Mat4>(2, Mat4(1.0f)));
  figure->SetMaterial(std::make_shared<Material>());
  for (const Vec3& at : {Vec3(-2, 3, 0), Vec3(2, 3, 0)}) {
    figure->bones.push_back(Node::Create("bone"));
    figure->bones.back()->SetPosition(at);
  }
  for (const int frames : {1, 30}) {
    Draw(frames);
    EXPECT_TRUE(IsShaded({-2, 0, 0}) && IsShaded({2, 0, 0}) && !IsShaded({0, 0, 0})) << "after " << frames << " frames";
  }
}

TEST_F(DrawingTest, TinyTrianglesCastTheSameShadowGatheredAsInCallsOfTheirOwn) {
  // A cloud of specks around the size of a texel of the shadow map, from a tenth of one to a few, as one large part
  // that is drawn in chunks as it is in the mesh, or as small parts that are gathered.
  mYard->Find("slab")->SetActive(false);
  std::vector<MeshVertex> specks;
  uint32_t seed = 7;
  const auto random = [&](float low, float high) {
    seed = seed * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 900; ++i) {
    const Vec3 at(random(-1.5f, 1.5f), random(2.5f, 3.5f), random(-1.5f, 1.5f));
    const float size = random(0.0005f, 0.02f);
    const Vec3 a = at + Vec3(random(-1, 1), random(-1, 1), random(-1, 1)) * size;
    const Vec3 b = at + Vec3(random(-1, 1), random(-1, 1), random(-1, 1)) * size;
    for (const Vec3& corner : {at, a, b, at, b, a}) specks.push_back({.position = corner, .normal = {0, 1, 0}});
  }
  const auto meshOf = [&](size_t parts) {
    std::vector<Mesh::Part> split(parts);
    for (size_t i = 0; i < specks.size(); ++i) {
      Mesh::Part& part = split[i * parts / specks.size()];
      part.indices.push_back(static_cast<uint32_t>(part.vertices.size()));
      part.vertices.push_back(specks[i]);
    }
    return std::make_shared<const Mesh>(std::move(split));
  };
  const std::shared_ptr<const Mesh> whole = meshOf(1), gathered = meshOf(4);
  ASSERT_GT(whole->Chunks().size(), 1u);
  ASSERT_EQ(gathered->Chunks().size(), 4u);
  Draw();
  const std::shared_ptr<Texture> without = mPicture;
  const Ref<MeshRenderer> cloud = AddCube({0, 0, 0}, kWhite)->GetComponent<MeshRenderer>();
  cloud->mesh = whole;
  Draw();
  const std::shared_ptr<Texture> inCalls = mPicture;
  EXPECT_FALSE(std::ranges::equal(inCalls->Pixels(), without->Pixels()));
  cloud->mesh = gathered;
  Draw();
  EXPECT_TRUE(std::ranges::equal(mPicture->Pixels(), inCalls->Pixels()));
}

TEST_F(DrawingTest, AThingInAShadowIsDarkenedWhetherTheCasterMovesOrStandsStillAndOneBesideItIsNot) {
  // Lit boxes under the slab and beside it, looked at from above.
  const Vec3 under(-2, 0.5f, 0), beside(2, 0.5f, 0);
  for (const Vec3& at : {under, beside})
    AddCube(at, kWhite)->GetComponent<MeshRenderer>()->OwnMaterial().shading = Shading::Lit;
  const auto topOf = [&](Vec3 at) { return Seen(at + Vec3(0, 0.5f, 0.2f)).r; };
  for (const int frames : {1, 30}) {
    Draw(frames);
    EXPECT_LT(topOf(under) + 40, topOf(beside)) << "after " << frames << " frames";
  }
}

TEST_F(DrawingTest, NearThingsHideFarOnesButNothingHidesAnOverlayWithAnySmoothing) {
  const Vec3 near(0, 2, -8), far(0, 2, 0);
  AddCube(near, Color::Hex(0xff0000));
  const Ref<Node> gun = AddCube(far, Color::Hex(0x0000ff));
  for (const Smoothing smoothing : {Smoothing::Off, Smoothing::Filter, Smoothing::Multisample}) {
    mRenderer.SetSmoothing(smoothing);
    gun->SetLayer(Layers::kDefault);
    Draw();
    EXPECT_EQ(Seen(far), (Color32{255, 0, 0, 255}));
    gun->SetLayer(Layers::Index("Gun"));
    Draw();
    EXPECT_EQ(Seen(far), (Color32{0, 0, 255, 255}));
  }
}

TEST_F(DrawingTest, LikeThingsShareACallAndWhatIsOutOfSightIsNotDrawn) {
  // From high enough that every top stands more than a pixel high.
  mYard->Find("eye")->SetPosition({0, 6, -12});
  AddCube({0, 1, 0}, kBlack);
  Draw();
  const RenderStats before = mRenderer.Stats();
  for (int i = 1; i <= 50; ++i) {
    AddCube({0, 1, static_cast<float>(i) * 0.25f}, kBlack);
    AddCube({0, 1, -20 - i}, kBlack);
  }
  Draw();
  EXPECT_EQ(mRenderer.Stats().drawCalls, before.drawCalls);
  // Of each cube ahead, the front and the top.
  EXPECT_EQ(mRenderer.Stats().triangles, before.triangles + 50 * 4);
}

TEST_F(DrawingTest, LargeSceneryHandsOverOnlyTheFacesTurnedToTheEyeAndLooksTheSame) {
  // A row of cubes ahead, first as cubes of their own and then as one mesh too large to count as small.
  constexpr int kCubes = 80;
  std::vector<Ref<Node>> cubes;
  for (int i = 1; i <= kCubes; ++i) cubes.push_back(AddCube({0, 1, i}, Color::Hex(0x336699)));
  Draw();
  const std::shared_ptr<Texture> apart = mPicture;
  const RenderStats before = mRenderer.Stats();
  for (const Ref<Node>& cube : cubes) cube->DestroyNow();

  Mesh::Part row = CubesInOnePart(kCubes, [](Vec3 corner, int i) { return corner + Vec3(0, 1, i + 1); });
  ASSERT_GT(row.vertices.size(), 1500u);
  const Ref<Node> node = AddCube({0, 0, 0}, Color::Hex(0x336699));
  node->GetComponent<MeshRenderer>()->mesh = std::make_shared<const Mesh>(std::vector{std::move(row)});
  Draw(2);
  // Of each cube, the front and the top, as before.
  EXPECT_EQ(mRenderer.Stats().triangles, before.triangles);
  EXPECT_TRUE(std::ranges::equal(mPicture->Pixels(), apart->Pixels()));
}

TEST_F(DrawingTest, LargeSceneryThatReachesOutOfSightHandsOverOnlyWhatIsInSightAndLooksTheSame) {
  // A row of cubes across the view, most of them beyond its sides, first as cubes of their own and then as one mesh
  // whose triangles make a single chunk.
  constexpr int kCubes = 70;
  const auto at = [](int i) { return Vec3(2.0f * static_cast<float>(i - kCubes / 2) + 0.3f, 1, 0); };
  std::vector<Ref<Node>> cubes;
  for (int i = 0; i < kCubes; ++i) cubes.push_back(AddCube(at(i), Color::Hex(0x336699)));
  Draw();
  const std::shared_ptr<Texture> apart = mPicture;
  const RenderStats before = mRenderer.Stats();
  for (const Ref<Node>& cube : cubes) cube->DestroyNow();

  const auto mesh = std::make_shared<const Mesh>(
      std::vector{CubesInOnePart(kCubes, [&](Vec3 corner, int i) { return corner + at(i); })});
  ASSERT_GT(mesh->Parts()[0].vertices.size(), 1500u);
  ASSERT_EQ(mesh->Chunks().size(), 1u);
  const Ref<Node> node = AddCube({0, 0, 0}, Color::Hex(0x336699));
  node->GetComponent<MeshRenderer>()->mesh = mesh;
  Draw(2);
  EXPECT_EQ(mRenderer.Stats().triangles, before.triangles);
  EXPECT_TRUE(std::ranges::equal(mPicture->Pixels(), apart->Pixels()));
}

TEST_F(DrawingTest, ASpriteOutOfSightHandsTheRasteriserNothing) {
  Draw();
  const RenderStats without = mRenderer.Stats();
  const Ref<Node> track = Node::Create("track");
  track->AddComponent<Decal>();
  track->SetPosition({0, 1, 0});
  Draw();
  ASSERT_EQ(mRenderer.Stats().triangles, without.triangles + 2);
  // Beside the view, behind the eye and below the view.
  for (const Vec3& place : {Vec3(30, 1, 0), Vec3(0, 2, -20), Vec3(0, -20, 0)}) {
    SCOPED_TRACE(testing::Message() << "at " << place.x << ' ' << place.y << ' ' << place.z);
    track->SetPosition(place);
    Draw();
    EXPECT_EQ(mRenderer.Stats().triangles, without.triangles);
    EXPECT_EQ(mRenderer.Stats().drawCalls, without.drawCalls);
  }
}

TEST_F(DrawingTest, WhatIsKeptFromFrameToFrameIsDrawnAsADrawingAfreshWouldBe) {
  // Large scenery in chunks, small things gathered into runs, and a shadow; each change follows frames alike, in which
  // the runs and the posed items are kept.
  const auto rowOf = [](float lift) {
    return std::make_shared<const Mesh>(std::vector{CubesInOnePart(80, [lift](Vec3 corner, int i) {
      const int n = i + 1;
      return corner +
             Vec3(static_cast<float>(n % 3) - 1, lift + static_cast<float>(n % 2), static_cast<float>(n) * 0.3f);
    })});
  };
  const Ref<Node> row = AddCube({0, 0, 0}, Color::Hex(0x336699));
  row->GetComponent<MeshRenderer>()->mesh = rowOf(0);
  std::vector<Ref<Node>> cubes;
  for (int i = 0; i < 6; ++i) cubes.push_back(AddCube({static_cast<float>(i) - 3, 1.5f, -4}, Color::Hex(0x993333)));
  std::vector<Ref<Node>> more;

  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"nothing", [] {}},
      {"the slab moves",
       [&] {
         mYard->Find("slab")->SetPosition({1, 3, 1});
       }},
      {"a cube turns",
       [&] {
         cubes[2]->SetEuler({0, 30, 10});
       }},
      {"the eye moves",
       [&] {
         mYard->Find("eye")->SetPosition({0.3f, 2.2f, -11.5f});
       }},
      {"the scenery's mesh is another", [&] { row->GetComponent<MeshRenderer>()->mesh = rowOf(0.5f); }},
      {"a cube goes", [&] { cubes[4]->DestroyNow(); }},
      // The streams outgrow what they held, and then hold less than before.
      {"a crowd of cubes comes",
       [&] {
         for (int i = 0; i < 60; ++i)
           more.push_back(
               AddCube({static_cast<float>(i % 10) - 5, 0.5f + static_cast<float>(i / 10), 4}, Color::Hex(0x339966)));
       }},
      {"the crowd goes",
       [&] {
         for (const Ref<Node>& cube : more) cube->DestroyNow();
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    Draw(3);
    change();
    Draw();
    Renderer afresh;
    afresh.DrawFrame(kSize.x, kSize.y);
    EXPECT_TRUE(std::ranges::equal(mPicture->Pixels(), afresh.ReadPixels()->Pixels()));
  }
}

TEST_F(DrawingTest, AFrameBegunBeforeTheOneBeforeIsShownShowsItsOwnStepAsADrawingAfreshWould) {
  // Two casters move in every frame beside a sign that comes to be kept. Each frame is begun while the one before is
  // still being finished, which is only then shown, as the game's loop does when it is behind.
  const Ref<Node> slab = mYard->Find("slab");
  const Ref<Node> cube = AddCube({1, 2, -3}, kWhite);
  AddCube({-1, 3, -4}, kWhite);
  const auto place = [&](int frame) {
    slab->SetPosition({-3 + 0.25f * static_cast<float>(frame), 3, 0});
    cube->SetPosition({1, 2, -3 + 0.2f * static_cast<float>(frame)});
  };
  constexpr int kFrames = 30;
  std::vector<std::shared_ptr<Texture>> shown;
  for (int frame = 0; frame < kFrames; ++frame) {
    place(frame);
    mRenderer.PrepareFrame(kSize.x, kSize.y);
    mRenderer.Finish();
    if (frame > 0) shown.push_back(mRenderer.ReadPixels());
    mRenderer.DrawFrame(kSize.x, kSize.y);
  }
  mRenderer.Finish();
  shown.push_back(mRenderer.ReadPixels());

  for (int frame = 0; frame < kFrames; ++frame) {
    place(frame);
    Renderer afresh;
    afresh.DrawFrame(kSize.x, kSize.y);
    ASSERT_TRUE(std::ranges::equal(shown[frame]->Pixels(), afresh.ReadPixels()->Pixels())) << "frame " << frame;
  }
}

TEST_F(DrawingTest, TheFogCoversWhatReachesIntoItAndNothingNearer) {
  // The fog starts 18 m ahead of the eye. A long bar reaches from near to 26 m ahead, with its middle before the fog.
  const Color red = Color::Hex(0xff0000);
  AddCube({0, 1, -6}, red);
  AddCube({1.5f, 1, 3}, red)->SetLocalScale({1, 1, 22});
  AddCube({-1.5f, 1, 10}, red)->GetComponent<MeshRenderer>()->OwnMaterial().fogged = false;
  Draw();
  const Color32 clear{255, 0, 0, 255};
  EXPECT_EQ(Seen({0, 1, -6.5f}), clear);
  EXPECT_EQ(Seen({1.5f, 1.5f, -7}), clear);
  EXPECT_EQ(Seen({-1.5f, 1, 9.5f}), clear);
  const Color32 misted = Seen({1.5f, 1.5f, 13.5f});
  EXPECT_LT(misted.r, 255);
  EXPECT_GT(misted.g, 0);
}

TEST_F(DrawingTest, WhatACameraIsLeftOfTheScreenIsDrawnAsTheWholeScreenWouldBeAndNothingElse) {
  const auto drawnWith = [&](Vec3 slab) {
    mYard->Find("slab")->SetPosition(slab);
    Draw(30);
    return mPicture;
  };
  // The slab and its shadow cross the band's edges, where smoothing reads the pixels beyond it.
  const Vec3 here(-2, 3, 0), there(-1, 2, 0);
  const std::shared_ptr<Texture> whole = drawnWith(here), other = drawnWith(there);
  // The band begins just above the lowest row that differs, so that the smoothing of its first row reads one that
  // the last frame left otherwise.
  int lowest = 0;
  while (lowest < kSize.y && std::ranges::equal(whole->Pixels().subspan((kSize.y - 1 - lowest) * kSize.x, kSize.x),
                                                other->Pixels().subspan((kSize.y - 1 - lowest) * kSize.x, kSize.x))) {
    ++lowest;
  }
  const Rect band{{0, lowest + 1}, {kSize.x, lowest + 81}};
  const Rect hidden{band.min + Vec2(40, 20), band.min + Vec2(120, 60)};
  Camera::Main()->shownArea = band;
  Camera::Main()->hiddenAreas = {hidden};
  const std::shared_ptr<Texture> banded = drawnWith(here);

  // Outside the band and in the hidden box the window keeps the last frame's picture.
  std::array<int, 2> wrong{}, changed{};
  for (int y = 0; y < kSize.y; ++y) {
    for (int x = 0; x < kSize.x; ++x) {
      const Vec2 pixel(x, kSize.y - 1 - y);
      const bool inBand = band.Contains(pixel) && !hidden.Contains(pixel);
      wrong[inBand] += banded->At(x, y) != (inBand ? whole : other)->At(x, y);
      changed[inBand] += whole->At(x, y) != other->At(x, y);
    }
  }
  EXPECT_EQ(wrong, (std::array{0, 0}));
  EXPECT_GT(changed[0], 0);
  EXPECT_GT(changed[1], 0);

  Camera::Main()->shownArea = Rect{};
  Draw();
  EXPECT_EQ(mRenderer.Stats().triangles, 0);
}

TEST_F(DrawingTest, PassesAreTimedOnlyWhenAsked) {
  const auto total = [&] {
    double sum = 0;
    for (const double ms : mRenderer.Stats().passMs) sum += ms;
    return sum;
  };
  Draw();
  EXPECT_EQ(total(), 0.0);

  mRenderer.TimePasses(true);
  double shadows = 0, opaque = 0;
  // The clock ticks in steps, so one frame may read nothing.
  for (int frame = 0; frame < 200 && (shadows == 0 || opaque == 0); ++frame) {
    Draw();
    shadows += mRenderer.Stats().passMs[size_t(RenderPass::Shadows)];
    opaque += mRenderer.Stats().passMs[size_t(RenderPass::Opaque)];
  }
  EXPECT_GT(shadows, 0.0);
  EXPECT_GT(opaque, 0.0);
}

TEST(GatheringTest, ATriangleLeftOutForCoveringNoPixelsCentreWouldHaveDrawnNothing) {
  // The world is laid out in the viewport's pixels, whose centres lie at halves.
  const Vec2i size{64, 48};
  DesktopWindow window{DesktopWindow::Mode::Offscreen, size};
  const CameraView view(Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f),
                        glm::ortho(0.0f, float(size.x), 0.0f, float(size.y), -1.0f, 1.0f));

  // Specks and slivers from a twentieth of a pixel to a few, and triangles with a corner or an edge a hair from a
  // centre, on either side of it.
  Mesh::Part part;
  uint32_t seed = 11;
  const auto random = [&](float low, float high) {
    seed = seed * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  const auto add = [&](Vec2 a, Vec2 b, Vec2 c) {
    for (const Vec2& corner : {a, b, c}) {
      part.indices.push_back(static_cast<uint32_t>(part.vertices.size()));
      part.vertices.push_back({.position = Vec3(corner, 0.0f), .normal = {0, 0, 1}});
    }
  };
  for (int i = 0; i < 250; ++i) {
    const Vec2 at(random(2, float(size.x) - 2), random(2, float(size.y) - 2));
    const float reach = random(0.05f, 2.5f), thin = random(0.02f, 1.0f);
    const Vec2 along = glm::normalize(Vec2(random(-1, 1), random(-1, 1)) + Vec2(0.01f, 0.0f));
    add(at, at + along * reach, at + (along + Vec2(-along.y, along.x) * thin) * reach * random(0.2f, 1.0f));
  }
  for (const float hair : {-0.03f, -0.01f, -0.002f, 0.0f, 0.002f, 0.01f, 0.03f}) {
    for (int i = 0; i < 12; ++i) {
      const Vec2 centre(std::floor(random(3, float(size.x) - 3)) + 0.5f,
                        std::floor(random(3, float(size.y) - 3)) + 0.5f);
      const Vec2 corner = centre + Vec2(hair, hair * 0.5f);
      add(corner, corner + Vec2(0.3f, 0.1f), corner + Vec2(0.1f, 0.4f));
      // An edge passing the centre by a hair: a sliver across it from the left to the right.
      add(centre + Vec2(-0.6f, hair), centre + Vec2(0.6f, hair), centre + Vec2(0.0f, hair - 0.2f));
    }
  }
  const auto mesh = std::make_shared<const Mesh>(std::vector{std::move(part)});
  const Material material;
  const Mat4 pose(1.0f);
  const DrawList::MeshItem item{mesh.get(),
                                &mesh->Chunks().front(),
                                &material,
                                std::span(&pose, 1),
                                {Vec3(0.0f, 0.0f, -0.5f), Vec3(Vec2(size), 0.5f)}};

  // Each triangle adds a little to every pixel whose centre it covers, so one left out wrongly lowers that pixel.
  Device device;
  MeshBatcher batcher(device);
  Program program(kCasterVertexShader, "out vec4 oColor; void main() { oColor = vec4(8.0 / 255.0); }", "#define POSED");
  program.Use();
  program.Set("uWorldToClip", view.worldToClip);
  glViewport(0, 0, size.x, size.y);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  const auto draw = [&](Vec2 pixels) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    device.BeginFrame();
    batcher.Add(item, program, Vec4(0.0f), &view, pixels);
    batcher.Flush();
    std::vector<uint8_t> picture(size_t(size.x * size.y * 4));
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
    return std::pair(picture, device.IndicesDrawn() / 3);
  };
  const auto [every, drawn] = draw(Vec2(0.0f));
  const auto [some, fewer] = draw(Vec2(size));
  ASSERT_EQ(drawn, mesh->Parts()[0].indices.size() / 3);
  EXPECT_LT(fewer, drawn * 3 / 4);
  EXPECT_GT(std::ranges::count_if(every, [](uint8_t value) { return value > 0; }), 500);
  EXPECT_TRUE(std::ranges::equal(some, every));
  glDisable(GL_BLEND);
}

}  // namespace
}  // namespace kestrow
