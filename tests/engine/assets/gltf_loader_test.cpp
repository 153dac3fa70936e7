/*
 * Packs a small JSON scene and nine floats into a binary glTF file in memory and loads it as a
 * model and as clips. The first test follows the mirrored x axis through positions, rotation,
 * triangle winding and animation keys. The second swaps one piece of the JSON at a time and
 * expects the loader to throw.
 */
#include "engine/assets/gltf_loader.h"

#include "base/text/text.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

/// One triangle that faces +z on a bone at x = 2, with a copy to draw while it is small, and a clip that moves the bone
/// from (1, 0, 0) to (0, 1, 0).
constexpr char kScene[] = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
  "nodes":[{"name":"bone","translation":[2,0,0],"rotation":[0,0.7071068,0,0.7071068],"children":[1]},
           {"name":"plate","mesh":0,"extras":{"active":false,"tag":"Armour"}}],
  "meshes":[{"primitives":[{"attributes":{"POSITION":0}}],"extras":{"coarser":[{"mesh":1,"pixels":80}]}},
            {"primitives":[{"attributes":{"POSITION":0}}]}],
  "animations":[{"name":"Lift","samplers":[{"input":1,"output":2}],
                 "channels":[{"sampler":0,"target":{"node":0,"path":"translation"}}],
                 "extras":{"loop":true,"events":[{"time":1,"name":"Top","arg":3}]}}],
  "accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3","count":3},
               {"bufferView":0,"byteOffset":8,"componentType":5126,"type":"SCALAR","count":2},
               {"bufferView":0,"byteOffset":12,"componentType":5126,"type":"VEC3","count":2}],
  "bufferViews":[{"buffer":0,"byteLength":36}],"buffers":[{"byteLength":36}]})";

// Wraps the JSON and the numbers as the two chunks of a .glb file. Lengths are computed from the
// given text, so an edited scene is still a well-formed container and fails only for its edit.
AssetFile Pack(std::string json) {
  // The accessors overlap in these 36 bytes: all nine floats are the corners, floats 2 and 3 are
  // the key times 0 and 1, and floats 3 to 8 are the keys (1, 0, 0) and (0, 1, 0).
  const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  const auto word = [](size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
  // Chunks must end on a multiple of four bytes. The unsigned negation gives the gap: a size of 5
  // needs 3 spaces, a size of 8 none.
  json.append(-json.size() % 4, ' ');
  const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof numbers) + std::string("BIN\0", 4) +
                             std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
  // The total length counts the 12 header bytes too: the magic, the version and the length itself.
  return {"Models/sample", ".glb", "glTF" + word(2) + word(chunks.size() + 12) + chunks};
}

using GltfLoaderTest = EngineTest;

TEST_F(GltfLoaderTest, MirrorsNodesMeshesAndClipsIntoLeftHandedSpace) {
  const auto model = LoadGltf(Pack(kScene));
  EXPECT_EQ(model->Name(), "sample");
  const Ref<Node> plate = model->Root()->Find("bone/plate");
  EXPECT_EQ(plate->Position(), Vec3(-2, 0, 0));
  // A quarter turn about y takes +z to +x, which the mirroring makes -x.
  EXPECT_NEAR(plate->Forward().x, -1, 1e-4);
  EXPECT_FALSE(plate->IsActive());
  EXPECT_EQ(plate->Tag(), "Armour");

  const Mesh::Part& part = plate->GetComponent<MeshRenderer>()->mesh->Parts()[0];
  const auto corner = [&](int i) { return part.vertices[part.indices[i]].position; };
  // Mirroring x alone would turn the face to -z, as (-1, 0, 0) x (0, 1, 0) is (0, 0, -1), so the
  // order of the corners has to be reversed as well.
  EXPECT_EQ(Cross(corner(1) - corner(0), corner(2) - corner(0)), kForward);
  const std::span<const Mesh::Level> coarser = plate->GetComponent<MeshRenderer>()->mesh->Coarser();
  ASSERT_EQ(coarser.size(), 1u);
  EXPECT_EQ(coarser[0].pixels, 80);
  EXPECT_EQ(coarser[0].mesh->Parts().size(), 1u);

  const Clip clip = LoadGltfClips(Pack(kScene)).at(0);
  EXPECT_TRUE(clip.loops);
  EXPECT_EQ(clip.length, 1);
  // Half way between the keys is (0.5, 0.5, 0) before x is mirrored.
  EXPECT_EQ(Vec3(clip.bones.at(0).curve.Sample(0.5f)), Vec3(-0.5f, 0.5f, 0));
  EXPECT_EQ(clip.events.at(0).arg, "3");
}

TEST_F(GltfLoaderTest, RefusesBrokenFiles) {
  // In order: more corners than the buffer holds, a view that runs past its end, a node that is
  // its own child, a mesh that doesn't exist, a mesh coarser than itself, a missing coarser mesh,
  // and a buffer kept in another file.
  const std::pair<const char*, const char*> kFaults[] = {{R"("count":3)", R"("count":4)"},
                                                         {R"("buffer":0,)", R"("buffer":0,"byteOffset":8,)"},
                                                         {R"("children":[1])", R"("children":[0])"},
                                                         {R"("mesh":0)", R"("mesh":5)"},
                                                         {R"("mesh":1,)", R"("mesh":0,)"},
                                                         {R"("mesh":1,)", R"("mesh":2,)"},
                                                         {R"("buffers":[{)", R"("buffers":[{"uri":"other.bin",)"}};
  for (const auto& [good, bad] : kFaults) EXPECT_ANY_THROW(LoadGltf(Pack(ReplaceAll(kScene, good, bad)))) << bad;
  EXPECT_ANY_THROW(LoadGltf({"x", ".glb", "glTF"}));
}

}  // namespace
}  // namespace kestrow
