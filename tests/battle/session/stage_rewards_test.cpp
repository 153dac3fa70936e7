// What a stage gives the soldier besides its loot: airdrops, and health after a boss.

#include "battle/enemies/strike.h"
#include "battle/session/stage/airdrop_manager.h"
#include "battle/session/stage/cover/shlter_be_shoot.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "engine/assets/template.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "support/game/battle_test.h"

namespace kestrow {
namespace {

class StageRewardsTest : public BattleTest {
 protected:
  // The type goes on the parent node and the crate template is hung beneath it, which is why BoxOf
  // searches the children of the point it finds.
  static void Place(const char* crate, AirdropType type) {
    const Ref<Node> marker = Node::Create("crate");
    marker->AddComponent<AirdropPoint>()->Type = type;
    Assets::Load<Template>(crate)->Instantiate(marker);
  }
  static std::vector<Ref<AirdropPoint>> Crates(AirdropType type) {
    std::vector<Ref<AirdropPoint>> crates = Scenes::FindAllOfType<AirdropPoint>();
    std::erase_if(crates, [type](const Ref<AirdropPoint>& crate) { return crate->Type != type; });
    return crates;
  }
  // Takes the first crate of the type. With none in the scene at(0) throws std::out_of_range, so
  // the test fails there instead of going on with a null box.
  static Ref<ShlterBeShoot> BoxOf(AirdropType type) {
    return Crates(type).at(0)->GetNode()->GetComponentInChildren<ShlterBeShoot>();
  }
};

TEST_F(StageRewardsTest, CratesFallByTurnsWhileTheCountdownRuns) {
  Enter(kRoomStage);
  Place("Places/airdrop_exploder", AirdropType::Exploder);
  Place("Places/airdrop_skill", AirdropType::Skill);
  for (const float x : {-2.f, 0.f, 2.f})
    Node::Create("landing")->AddComponent<AirdropDestination>()->GetNode()->SetPosition({x, 0, 15});
  AirdropManager drops;
  drops.Init(GamePlayMode::ActivityYear);
  drops.Load();
  // Read after Load and before the countdown starts, so that the single crate hit below accounts
  // for the whole difference.
  const int skills = drops.GetAvailableSkill();
  EventCounter gifts(EventName::EVENT_GAME_PLAY_AIR_DROP_SKILL);
  Stage().GamePlayTimer.StartTimer();

  Drive().Wait(6);
  EXPECT_FALSE(BoxOf(AirdropType::Exploder)->GetComponent<Collider>()->IsEnabled()) << "not while it falls";
  Drive().Wait(5);
  BoxOf(AirdropType::Skill)->BeHitted({}, 1);
  EXPECT_EQ(gifts.count, 1);
  EXPECT_EQ(drops.GetAvailableSkill(), skills - 1);

  // The waits now add up to 24.5 seconds. The skill crate was hit at 11, and the exploder, which
  // nothing has hit yet, must still be standing.
  Drive().Wait(13.5f);
  EXPECT_EQ(gifts.count, 1) << "a skill crate that lands gives nothing";
  EXPECT_TRUE(Crates(AirdropType::Skill).empty());
  ASSERT_EQ(Crates(AirdropType::Exploder).size(), 1u) << "no second one falls while it stands";
  BoxOf(AirdropType::Exploder)->BeHitted({}, 1);
  Drive().Wait(0.2f);
  // Breaking the last crate must also give back its landing place, or that place would stay taken
  // for later drops.
  EXPECT_TRUE(std::ranges::none_of(drops.DestinationList, [](const auto& place) { return place->Using; }));
}

TEST_F(StageRewardsTest, ASoldierHurtByABossIsOfferedHealthBeforeHeGoesOn) {
  Enter(1001008, Unbeatable);
  // Only a boss that is not the last of his chapter leads to the offer.
  const_cast<ChapterData&>(Tables().CfgChapter.At(1001)).endStage = 1001009;
  Soldier().HPChange(AddHpType::None, -Soldier().MaxHp / 2);
  // Both counters exist before the fight begins, so neither event can pass uncounted.
  EventCounter clears(EventName::EVENT_MISSION_CLEAR), departures(EventName::EVENT_MISSION_GOTO_FINISH_POINT);
  PlayUntil([&] { return clears.count > 0; });
  Await([&] { return Drive().FindTouchable("HPViewCloseBtn") != nullptr; }, 15);
  // The clear has already been announced, but the departure has to wait until the offer is closed.
  EXPECT_EQ(departures.count, 0);
  Drive().Tap("HPViewCloseBtn");
  Drive().Wait(2.5f);
  EXPECT_EQ(departures.count, 1);
}

}  // namespace
}  // namespace kestrow
