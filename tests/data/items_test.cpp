/*
 * Checks item ids and their texts, and then what happens to items that are granted and spent
 * through the base and stuff proxies. The ItemIds tests need no player and call LogicUtil and
 * BaseItem directly; the ItemsTest ones work on a new player, who has no gold and 25 energy. Time
 * is moved by hand for energy and midnight, and RestartProxies makes the proxies read the record
 * again. Some tests replace a table with a short one, so that levels and rewards can be worked out
 * by hand.
 */
#include "base/seam.h"
#include "core/events/event_manager.h"
#include "core/util/date_time_util.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/equipment/player_free_level_up_proxy.h"
#include "data/items/chest_opener.h"
#include "data/items/player_base_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "data/logic_util.h"
#include "data/save/player_kv_proxy.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using namespace LogicUtil;

constexpr int kGold = 1001, kDiamond = 1002, kExp = 1003, kEnergy = 1004, kBlueprint = 60101;

class ItemsTest : public PlayerDataTest {
 protected:
  static PlayerBaseProxy& Base() { return *DB().PlayerBaseProxy; }
  // Moving the clock alone runs no game code, so a little over a second is played afterwards for
  // the proxies to notice the new time.
  void PassSeconds(double seconds) {
    mEngine->SkipRealTime(seconds);
    RunSeconds(1.1f);
  }
};

TEST(ItemIds, KindsChangeAtTheEdgesOfTheirRanges) {
  using enum ItemType;
  // The ids sit on both sides of a boundary: 59999 is nothing and 60000 a StrengthenStuff, and the
  // single id 80000 is a gap between two kinds.
  const std::pair<int, ItemType> cases[] = {{1006, None},
                                            {1014, None},
                                            {1015, TalentStuff},
                                            {1017, TalentStuff},
                                            {2009, SupplyBox},
                                            {2010, None},
                                            {59999, None},
                                            {60000, StrengthenStuff},
                                            {80000, None},
                                            {999999, None},
                                            {80001, TransformLock},
                                            {79999, TransformStuff},
                                            {1000000, Equip},
                                            {49999999, Equip},
                                            {50000000, EquipFragment},
                                            {60000000, ChipBox}};
  for (const auto& [id, kind] : cases) EXPECT_EQ(GetTypeById(id), kind) << id;
}

TEST(ItemIds, RewardsHaveOneOrderWhateverTheyArriveIn) {
  const std::vector<int> order = {2000601, 1000501, 2000501, 1002, 1001, 1003, 70001, 60201, 60101, 1004, 1016, 1015};
  std::vector<BaseItem> items;
  for (const int id : order) items.push_back({id, 1});
  const std::vector<BaseItem> sorted = items;
  // Rotating and reversing mixes the items further on each turn, the same way in each run, so a
  // failure can be repeated.
  for (size_t turn = 0; turn < items.size(); ++turn) {
    std::ranges::rotate(items, items.begin() + 5);
    std::ranges::reverse(items.begin(), items.begin() + 7);
    EXPECT_EQ(GetSortList(items), sorted);
  }
  // Equal ids are added up at the place of the first one: 10 + 7 = 17.
  EXPECT_EQ(CombineBaseItems({{1001, 10}, {1002, 5}, {1001, 7}}), (std::vector<BaseItem>{{1001, 17}, {1002, 5}}));
}

TEST(ItemIds, TextsReadBackAndBadOnesThrow) {
  EXPECT_EQ(BaseItem::Parse("1001,250").ToString(), "1001,250");
  EXPECT_THROW(BaseItem::Parse("1001"), std::invalid_argument);
  // An unreadable count in JSON becomes 0, whereas a text with a part lacking throws.
  EXPECT_EQ(BaseItem::FromJson(Json::Parse(R"({"id":1003,"value":"many"})")), (BaseItem{1003, 0}));
  EXPECT_EQ(StringToList<int>("1||2"), (std::vector{1, 2}));
  EXPECT_EQ(ListToString(StringToList<int>("0")), "0");
  // The entries come back in the order of the text, not sorted by id.
  EXPECT_EQ(DictionaryToString(StringToDictionary<int, int>("70001,12|60101,5")), "70001,12|60101,5");
  // A key that comes twice is an error, not a replacement.
  EXPECT_THROW((StringToDictionary<int, int>("1,2|1,3")), std::invalid_argument);

  EXPECT_EQ(ConvertBase32Cid(10000), "9YG");
  EXPECT_EQ(ConvertBase32Cid(32), "XZ");
  EXPECT_EQ(ConvertCid("9yg"), 10000u);
  EXPECT_THROW(ConvertCid("9-g"), std::invalid_argument);
  EXPECT_EQ(StrLength("a?玩家"), 7);
}

TEST_F(ItemsTest, StoresIgnoreNegativesAndStopAtTheirLimits) {
  // Only two of the four calls count: 30 comes in, both negative amounts are ignored, and 5.9 is
  // cut to 5, which leaves 25.
  for (const int id : {kGold, kDiamond, kBlueprint}) {
    Grant(id, 30);
    Grant(id, -7);
    CostItem(id, -7, "test");
    CostItem(id, Decimal::Parse("5.9"), "test");
  }
  EXPECT_EQ(Base().Gold(), 25);
  EXPECT_EQ(Base().Diamond(), 25u);
  EXPECT_EQ(DB().PlayerStuffProxy->GetCount(kBlueprint), 25);

  // Gold and diamonds come a second time when they are already full, so going past the largest
  // value would show as a wrapped or failed sum.
  for (const int id : {kGold, kDiamond, kEnergy, kBlueprint, kExp, kGold, kDiamond}) Grant(id, Decimal::Max());
  EXPECT_EQ(Base().Gold(), Decimal::Max());
  EXPECT_EQ(Base().Diamond(), UINT64_MAX);
  EXPECT_EQ(Base().Energy(), 99);
  EXPECT_EQ(DB().PlayerStuffProxy->GetCount(kBlueprint), INT_MAX);
  EXPECT_TRUE(Base().IsAchieveMaxLevel());

  // Spending more than is held empties a store and doesn't take it below zero.
  for (const int id : {kGold, kDiamond, kEnergy, kBlueprint}) CostItem(id, Decimal::Max(), "test");
  EXPECT_EQ(Base().Gold() + Base().Diamond() + Base().Energy(), 0);
  // Even a cost of 0 can't be paid from an empty stack.
  EXPECT_FALSE(DB().PlayerStuffProxy->CanCostStuffs(kBlueprint, 0));

  Grant(1006, 1);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ItemsTest, AStackTakesAWholeGrantUntilItIsFull) {
  // The limit is looked at before a grant, not after: 9998 is below 9999, so all 10 go in and make
  // 10008, and then the last 1 is refused.
  for (const int count : {9998, 10, 1}) Grant(kBlueprint, count);
  EXPECT_EQ(DB().PlayerStuffProxy->GetCount(kBlueprint), 10008);
}

TEST_F(ItemsTest, EveryChestOfAGrantIsOpenedAndOnlyWhereChestsCanBeOpened) {
  struct Opener : ChestOpener {
    void OpenSupplyBox(int chestItemId) override { opened.push_back(chestItemId); }
    std::vector<BaseItem> GrantSupplyBox(int) override { return {}; }
    void ShowSupplyBox(int, const std::vector<BaseItem>&) override {}
    std::vector<int> opened;
  } opener;
  // With no opener connected, these chests are neither opened nor reported as an error.
  Grant(2001, 5);
  Seam<ChestOpener>::Connect(&opener);
  Grant(2009, 5);
  Grant(2004, 0);
  CostItem(2004, 1, "test");
  // The opener is a local object, so the seam must let go of it before the test ends.
  Seam<ChestOpener>::Disconnect();
  EXPECT_EQ(opener.opened, std::vector<int>(5, 2009));
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ItemsTest, GoldThatIsShownLaterCanAlreadyBeSpent) {
  // The last argument holds the gold back from Gold() until ShowFollowUpGold. It can be spent at
  // once, so after paying 40 of the 100, showing it leaves 60.
  AddItem(kGold, 100, "test", false, Vec3(0), true);
  EXPECT_EQ(Base().Gold(), 0);
  EXPECT_TRUE(Base().CanCostGold(100));
  CostItem(kGold, 40, "test");
  EXPECT_EQ(Base().Gold(), 0);
  Base().ShowFollowUpGold(100);
  EXPECT_EQ(Base().Gold(), 60);
}

TEST_F(ItemsTest, EveryLevelPassedPaysItsRewardsBeforeTheLevelUpIsAnnounced) {
  Tables().LoadTable("CfgPlayerLevel", R"({"Dic":{"1":{"id":1,"nextLevelExp":100},
      "2":{"id":2,"nextLevelExp":300,"coins":20,"energy":5},"3":{"id":3,"nextLevelExp":600,"coins":30,"gems":4}}})");
  EXPECT_EQ(ComputeLevelByExp(99).level, 1u);
  // nextLevelExp in the table counts from the very start, while the result counts within the
  // level: 130 is 30 into level 2, which is 300 - 100 = 200 long.
  EXPECT_EQ(ComputeLevelByExp(130).exp, 30);
  EXPECT_EQ(ComputeLevelByExp(100).nextLevelExp, 200);

  std::string seen;
  Events().Register(EventName::EVENT_GAME_LEVEL_UP, [&](uint32_t level, uint32_t previous) {
    seen += Format("{0}>{1} {2}", previous, level, Base().Gold());
  });
  // 350 passes both 100 and 300, so levels 2 and 3 pay 20 + 30 = 50 gold before the one event goes
  // out. Level 3 is the last, so the 5000 that follow are dropped.
  Grant(kExp, 350);
  Grant(kExp, 5000);
  EXPECT_EQ(seen, "1>3 50");
  EXPECT_EQ(Base().Exp(), 350);
  EXPECT_EQ(Base().Energy(), 30);
  EXPECT_EQ(PlayerRecord().CharLevel, 3u);
}

TEST_F(ItemsTest, ALevelOutlivesDamageToItsExperienceWhichBecomesTheLeastThatTheLevelNeeds) {
  Tables().LoadTable("CfgPlayerLevel", R"({"Dic":{"1":{"id":1,"nextLevelExp":100},
      "2":{"id":2,"nextLevelExp":300},"3":{"id":3,"nextLevelExp":600}}})");
  struct Case {
    uint32_t level;
    const char* experience;
    uint32_t levelAfter;
    int experienceAfter;
  };
  const Case cases[] = {
      {3, "x", 3, 300},                    // unreadable
      {3, "150", 3, 300},                  // lower than the level needs
      {2, "400", 3, 400},                  // more than it needs: the experience decides, as ever
      {1, "x", 1, 0},     {9, "x", 1, 0},  // a level that the table lacks is no level
  };
  // The least that a level needs is the nextLevelExp of the row before: 300 for level 3 and 0 for
  // level 1. The value that was settled on must also be written back to the record.
  for (const auto& [level, experience, levelAfter, experienceAfter] : cases) {
    SCOPED_TRACE(experience);
    PlayerRecord().CharLevel = level;
    PlayerRecord().CharExpStr = experience;
    RestartProxies();
    EXPECT_EQ(Base().Level(), levelAfter);
    EXPECT_EQ(Base().Exp(), experienceAfter);
    EXPECT_EQ(PlayerRecord().CharExpStr, std::to_string(experienceAfter));
  }
}

TEST_F(ItemsTest, EnergyComesBackWhilePlayingAndWhileAway) {
  CostItem(kEnergy, 15, "test");
  EXPECT_EQ(Base().GetFullEnergyTime(), 15 * 1200);
  // One energy takes 1200 seconds, so ten seconds before that there is still none.
  PassSeconds(1190);
  EXPECT_EQ(Base().Energy(), 10);
  PassSeconds(10);
  EXPECT_EQ(Base().Energy(), 11);

  // The next energy was due 3000 seconds ago. Those due 3000, 1800 and 600 seconds ago make three,
  // 11 + 3 = 14, and the one after them is 600 seconds away.
  DB().PlayerKVProxy->Set(KVKey::NextRecoverEnergyTime, FormatRoundTrip(DateTimeUtil::GetTimeNow() - 3000));
  RestartProxies();
  EXPECT_EQ(Base().Energy(), 14);
  EXPECT_NEAR(Base().EnergyTimeDelta(), 600, 0.01);

  // A million seconds would bring more than 800 energy, but it stops coming back at 25, and then
  // no next time is stored.
  mEngine->SkipRealTime(1e6);
  RestartProxies();
  EXPECT_EQ(Base().Energy(), 25);
  EXPECT_EQ(DB().PlayerKVProxy->GetDouble(KVKey::NextRecoverEnergyTime), 0);
}

TEST_F(ItemsTest, MidnightIsAnnouncedAndRenewsTheFreeLevelUps) {
  int midnights = 0;
  Events().Register(EventName::EVENT_ZERO_REFRESH, [&] { ++midnights; });
  PlayerFreeLevelUpProxy& free = *DB().PlayerFreeLevelUpProxy;
  for (int i = 0; i < 5; ++i) free.UseFreeCount(FreeLevelUpKind::Stuff);
  // After eleven hours midnight hasn't come yet, so the used-up count stays at zero. Gold has a
  // count of its own and keeps its five.
  PassSeconds(11 * 3600);
  EXPECT_EQ(midnights, 0);
  EXPECT_FALSE(free.FreeCountCanUse(FreeLevelUpKind::Stuff));
  EXPECT_EQ(free.GetFreeCanUseCount(FreeLevelUpKind::Gold), 5);

  PassSeconds(3600);
  EXPECT_EQ(midnights, 1);
  // One use out of a renewed five leaves 4.
  free.UseFreeCount(FreeLevelUpKind::Stuff);
  EXPECT_EQ(free.GetFreeCanUseCount(FreeLevelUpKind::Stuff), 4);
  PassSeconds(24 * 3600);
  EXPECT_EQ(midnights, 2);
}

TEST_F(ItemsTest, AMissingRowIsLoggedAndABrokenTableStopsTheLoad) {
  // Asking whether an id exists is silent, and so is the icon of id 0. Only the icon of another
  // unknown id logs an error.
  EXPECT_FALSE(IsValidId(1000098));
  EXPECT_EQ(GetItemIcon(0), "");
  EXPECT_TRUE(TakeErrors().empty());
  EXPECT_EQ(GetItemIcon(5), "");
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"这个 key: 5 没有找到 CfgItemBase"});

  // The level table has a list where a number belongs. The 100 frames give the load time to
  // finish, and its callback must still not have run.
  UseContent(
      {{"Config/CfgLanguage.json", R"({"Dic":{}})"}, {"Config/CfgPlayerLevel.json", R"({"Dic":{"1":{"id":[]}}})"}});
  bool isReported = false;
  Tables().Init([&](bool) { isReported = true; });
  RunFrames(100);
  EXPECT_FALSE(isReported);
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_TRUE(errors[0].ends_with("CfgPlayerLevel"));
}

}  // namespace
}  // namespace kestrow
