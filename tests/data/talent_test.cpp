/*
 * Checks the talent proxy against the real talent tables: what may be unlocked, when the red point
 * shows and how bonuses change an amount. The tests grant items, unlock rows by id and then ask
 * the proxy or listen for its event.
 */
#include "core/events/event_manager.h"
#include "data/tables/talent_rows.h"
#include "data/talents/player_talent_proxy.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

class TalentTest : public PlayerDataTest {
 protected:
  static PlayerTalentProxy& Talents() { return *DB().PlayerTalentProxy; }
  static const TalentData* Row(int id) { return Tables().CfgTalent[id]; }
};

TEST_F(TalentTest, APrerequisiteStaysMetWhenItIsLevelledFurtherAndAfterARestart) {
  Grant(AppConst::GoldId, 100000);
  Grant(1015, 100);
  const TalentData* fourth = Row(10401);
  EXPECT_FALSE(Talents().CheckCanUp(fourth));
  Talents().UnLockAttAndDefTalent(Row(10301));
  EXPECT_TRUE(Talents().CheckCanUp(fourth));
  Talents().UnLockAttAndDefTalent(Row(10302));
  // Serializing must come before the restart, as the new proxies know only what the record holds.
  DB().Serialize();
  RestartProxies();
  EXPECT_EQ(PlayerRecord().AttackTalentDataStr, "2,10302");
  EXPECT_TRUE(Talents().CheckCanUp(fourth));
  EXPECT_FALSE(Talents().CheckTalentUnLock(E_TalentType::Attack, 10303));
  EXPECT_FALSE(Talents().CheckTalentUnLock(E_TalentType::Invalid, 10301));

  EXPECT_FALSE(Talents().CheckCanUp(Row(10601)));
  mChapters.reached = 1002;
  EXPECT_TRUE(Talents().CheckCanUp(Row(10601)));
}

TEST_F(TalentTest, TheRedPointFollowsWhatCanBePaidFor) {
  // Neither 0 nor 1, so the first check proves that the event came.
  int isShown = -1;
  Events().Register(EventName::EVENT_TALENTREDPOINT_CHANGE, [&](int shown) { isShown = shown; });
  Grant(AppConst::GoldId, Row(20101)->goldCost);
  EXPECT_EQ(isShown, 0);
  Grant(1016, 5);
  EXPECT_EQ(isShown, 1);
  Talents().UnLockAttAndDefTalent(Row(20105));
  Talents().CheckHallRedPoint();
  EXPECT_EQ(isShown, 0);
}

TEST_F(TalentTest, BonusesScaleOrAddInTheAmountsOwnType) {
  using enum E_TalentAuxiliarySkillType;
  // These give 10 percent on diamonds and 2 more chest ads. An int 7 stays 7, as 7.7 is cut; gold
  // has no bonus unlocked.
  for (const int id : {30401, 30502}) Talents().UnLockAuxTalent(Row(id));
  const auto with = [](E_TalentAuxiliarySkillType kind, auto amount) {
    Talents().GetAuxAttribute(kind, amount);
    return amount;
  };
  EXPECT_EQ(with(ShopDiamondAddPct, Decimal(200)), 220);
  EXPECT_EQ(with(ShopDiamondAddPct, 7), 7);
  EXPECT_EQ(with(ShopChestAdCountAddAbs, 5), 7);
  EXPECT_EQ(with(GoldAddPct, 5.0f), 5);
}

}  // namespace
}  // namespace kestrow
