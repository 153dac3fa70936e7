/*
 * Checks how pooled effects and named node pools hand out, take back and destroy their objects.
 * Effects go through Spawn, which always uses the same template node and varies lifetime, cap and
 * parent. The cache has to be switched on first, which the fixture does, since it refuses to spawn
 * otherwise.
 */
#include "core/core_test.h"
#include "core/pools/effect_cache.h"
#include "core/pools/object_pool_manager.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

class SparkCache : public EffectCache<SparkCache, EffectBase> {};

class PoolsTest : public CoreTest {
 protected:
  PoolsTest() {
    PoolCacheManager::SetWorking(true);
    RunFrames();
  }

  Ref<EffectBase> Spawn(float lifeTime, int cap = CacheObjTemplate::kUnlimited, Ref<Node> parent = nullptr) {
    return SparkCache::Instance().Spawn(parent, kZero, Quat(1, 0, 0, 0), lifeTime, {mSpark, cap});
  }

  Ref<Node> mSpark = Node::Create("Spark");
};

// Under a parent scaled by 2 the effect gets a local scale of 0.5, which keeps its size. A second
// at time scale 0 uses up none of its half second of life, and a lifetime of -1 does not run out.
TEST_F(PoolsTest, AnEffectLivesItsGameTimeAndIsThenUsedAgain) {
  const Ref<Node> parent = Node::Create("Big");
  parent->SetLocalScale(Vec3(2));
  const Ref<EffectBase> brief = Spawn(0.5f, CacheObjTemplate::kUnlimited, parent);
  const Ref<EffectBase> lasting = Spawn(-1);
  EXPECT_EQ(brief->GetNode()->LocalScale(), Vec3(0.5f));
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_TRUE(brief->GetNode()->IsActive());
  Time::SetScale(1);
  RunSeconds(1);
  EXPECT_EQ(parent->ChildCount(), 0);
  EXPECT_TRUE(lasting->GetNode()->IsActive());
  EXPECT_EQ(Spawn(1), brief);
}

// With three out and a cap of 3, the fourth and fifth spawns both get the third effect. Its
// callback is dropped once it has been told, so the count stays at 1.
TEST_F(PoolsTest, AFullPoolTakesBackItsNewestAndTellsTheOwnerOnce) {
  Spawn(-1, 3);
  Spawn(-1, 3);
  const Ref<EffectBase> third = Spawn(-1, 3);
  int takenBack = 0;
  third->OnFreeNotiry.Add([&] { ++takenBack; });
  EXPECT_EQ(Spawn(-1, 3), third);
  EXPECT_EQ(Spawn(-1, 3), third);
  EXPECT_EQ(takenBack, 1);
}

TEST_F(PoolsTest, AnEffectThatDiedWithItsParentGivesUpItsPlace) {
  const Ref<Node> wall = Node::Create("Wall");
  Spawn(-1, 1, wall);
  wall->DestroyNow();
  EXPECT_TRUE(Spawn(-1, 1));
}

TEST_F(PoolsTest, SwitchingOffDestroysEveryEffectAndRefusesMore) {
  const Ref<EffectBase> effect = Spawn(-1);
  PoolCacheManager::SetWorking(false);
  EXPECT_FALSE(effect);
  EXPECT_FALSE(Spawn(-1));
}

// Nodes come back last in, first out, and a stranger enlarges the pool: it now holds two.
TEST_F(PoolsTest, ANamedPoolNeverGrowsButTakesAnyNodeBack) {
  ObjectPoolManager& pools = ObjectPoolManager::Instance();
  pools.CreatePool("Bars", 1, mSpark);
  const Ref<Node> own = pools.Get("Bars");
  EXPECT_FALSE(pools.Get("Bars"));
  const Ref<Node> stranger = Node::Create("Stranger");
  pools.Release("Bars", own);
  pools.Release("Bars", stranger);
  EXPECT_FALSE(own->IsActive());
  EXPECT_EQ(pools.Get("Bars"), stranger);
  EXPECT_EQ(pools.Get("Bars"), own);
}

}  // namespace
}  // namespace kestrow
