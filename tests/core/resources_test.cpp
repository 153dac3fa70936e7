/*
 * Checks asset addresses, batch loading, cache lifetimes and the two scene loaders against a small
 * set of made-up content. Loads finish over several frames, so the tests start one, run frames,
 * and then read the completion counter and the logged errors. A missing asset or scene is reported
 * through those errors.
 */
#include "core/core_test.h"
#include "core/resources/ab_container.h"
#include "core/resources/dynamic_scene_loader.h"
#include "core/resources/obj_cache.h"
#include "core/resources/res_uri.h"
#include "core/resources/scene_loader.h"
#include "core/time/coroutine_util.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using CacheType = ObjCache::CacheType;

class ResourcesTest : public CoreTest {
 protected:
  ResourcesTest() {
    UseContent({{"Effects/spark.xml", "<node/>"},
                {"Effects/smoke.xml", "<node/>"},
                {"AssetBundles/role/role.bundle/helmet.xml", "<node/>"},
                {"AssetBundles/scenes/scenes/dock.config", "1 = role/role.bundle|x\nnoise\n2=role/role.bundle.old"},
                {"AssetBundles/scenes/scenes/dock.bundle/scene.txt", ""},
                {"Scenes/EmptyScene.xml", "<scene/>"},
                {"Scenes/Dock.xml", R"(<scene><node name="Crane"/></scene>)"}});
    // A restart drops the ticker, so it is started again once the content is in place.
    StartTicker();
  }

  // Each callback made here adds to the same counter, so a total of 1 after several loads also
  // shows that the others did not call back.
  Action Count() {
    return [this] { ++mCompletions; };
  }

  int mCompletions = 0;
};

TEST_F(ResourcesTest, Addresses) {
  const auto parse = [](std::string_view text) {
    const ResURI uri(text);
    return uri.mValid ? uri.mPath + " " + uri.mName : "invalid";
  };
  // An "r:" address keeps its letter case and has no name, hence the trailing space. A "b:"
  // address is put in lower case and split after ".bundle", without which it is invalid, while
  // "rb:" names a bundle alone.
  const std::pair<const char*, const char*> cases[] = {
      {"r:Effects/Spark", "Effects/Spark "}, {"B:Role/Role.bundle/Helmet", "role/role.bundle helmet"},
      {"rb:role.bundle", "role.bundle "},    {"b:role/helmet", "invalid"},
      {"x:Effects/spark", "invalid"},        {"Effects/spark", "invalid"}};
  for (const auto& [text, parts] : cases) EXPECT_EQ(parse(text), parts);
}

TEST_F(ResourcesTest, ABatchEndsLaterTheFirstTimeAndAtOnceAfterwardsEvenWithAMissingAsset) {
  const std::vector<std::string> uris = {"r:Effects/spark", "b:role/role.bundle/helmet", "r:Effects/none"};
  ObjCache::StartLoad(uris, Count());
  EXPECT_EQ(mCompletions, 0);
  RunFrames(5);
  // The second batch completes inside the call, with no frame in between. It does not try the
  // missing asset again either, as the single error below shows.
  ObjCache::StartLoad(uris, Count());
  EXPECT_EQ(mCompletions, 2);
  EXPECT_TRUE(ObjCache::GetObj(uris[0]) && ObjCache::GetObj(uris[1]));
  EXPECT_FALSE(ObjCache::GetObj(uris[2]));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Effects/none")));
  EXPECT_FALSE(ABContainer::GetABRef("role/role.bundle", ABPathType::PackagedFolder)->Finish) << "was not released";
}

// The bad address is dropped, leaving nothing to load. Progress must still reach 1 and the
// callback must still run, or a caller would wait for ever.
TEST_F(ResourcesTest, ABatchWithNoValidAddressReportsFullProgress) {
  std::vector<float> shares;
  ObjCache::StartLoad({"nonsense"}, Count(), [&](float share) { shares.push_back(share); });
  RunFrames(2);
  EXPECT_EQ(mCompletions, 1);
  EXPECT_THAT(shares, ElementsAre(1));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("uri error")));
}

TEST_F(ResourcesTest, TheCacheTypeDecidesHowLongAnAssetStays) {
  // The asset is there while the callback runs, which is what adds 1, and is gone afterwards.
  ObjCache::StartLoad(
      {"r:Effects/spark"}, [&] { mCompletions += !!ObjCache::GetObj("r:Effects/spark"); }, {}, CacheType::NoCache);
  RunFrames(3);
  EXPECT_EQ(mCompletions, 1);
  EXPECT_FALSE(ObjCache::GetObj("r:Effects/spark"));

  ObjCache::StartLoad({"r:Effects/spark", "r:Effects/smoke"}, {}, {}, CacheType::GamePlay);
  // Smoke is asked for under both types, and the longer one wins: freeing GamePlay takes only
  // spark.
  ObjCache::StartLoad({"r:Effects/smoke"}, {}, {}, CacheType::Forever);
  RunFrames(3);
  ObjCache::FreeCache(ObjCache::FreeCacheType::GamePlay);
  EXPECT_FALSE(ObjCache::GetObj("r:Effects/spark"));
  EXPECT_TRUE(ObjCache::GetObj("r:Effects/smoke"));
}

// The second call is refused with an error and its callback is not kept. Stopping all coroutines
// abandons the first switch, so only the third one counts.
TEST_F(ResourcesTest, OnlyOneSceneSwitchRunsAtATimeAndAnAbandonedOneFreesTheLoader) {
  SceneLoader::LoadLevel("Dock", Count());
  SceneLoader::LoadLevel("Dock", Count());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it is loading")));
  CoroutineUtil::StopAllCoroutines();
  SceneLoader::LoadLevel("Dock", Count());
  RunFrames(10);
  EXPECT_EQ(mCompletions, 1);
  EXPECT_TRUE(Scenes::Find("Crane"));
}

TEST_F(ResourcesTest, AnUnknownSceneDoesNotCountAsLoadedButItsCallbackRuns) {
  SceneLoader::LoadLevel("Nowhere", Count());
  RunFrames(10);
  EXPECT_EQ(mCompletions, 1);
  EXPECT_EQ(SceneLoader::LoadedSceneName(), "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(ResourcesTest, ABundleSceneOpensWhatItListsAndKeepsItOpen) {
  DynamicSceneLoader::LoadScene("Dock", Count());
  DynamicSceneLoader::LoadScene("Unlisted", Count());
  RunFrames(15);
  EXPECT_EQ(mCompletions, 1);
  EXPECT_TRUE(Scenes::Find("Crane"));
  // The count is still above zero after loading, so the bundle stays open for the scene. A batch,
  // by contrast, releases its bundle when done.
  EXPECT_EQ(ABContainer::GetABRef("role/role.bundle", ABPathType::PackagedFolder)->RefCnt, 2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unlisted.config")));
}

}  // namespace
}  // namespace kestrow
