/*
 * Drives composing through PlayerEquipComposeProxy and checks what it does to the equipment, base
 * and stuff proxies. A test first fills the selection with AddEquipUidToComposeList and then calls
 * DoOnceCompose, or first collects proposals with GetCanAutoComposeList and then calls
 * DoAutoCompose. The fixture connects an OpenPopup as the RewardDisplay, which keeps the shown
 * items and the closing callback. So a test can look at the state between the compose and the
 * closing, and decide when the callback runs.
 */
#include "base/seam.h"
#include "data/equipment/player_equip_compose_proxy.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/items/player_base_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "data/items/reward_display.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using enum ComposeItemType;

constexpr int kRifle = 1000001, kRiflePlus = 1000601, kHelmet = 4000001;

/// A pop-up that stays open until the test closes it.
struct OpenPopup : Tracked, RewardDisplay {
  // Lands at once, so that no flight delays what follows it.
  void Fly(const BaseItem&, const Vec3&, Action onLanded) override { onLanded(); }
  void Reveal(std::vector<BaseItem> items, Action onClosed) override {
    shown = std::move(items);
    close = std::move(onClosed);
  }

  std::vector<BaseItem> shown;
  // Set by Reveal, so a test may call it only after a compose that showed something.
  Action close;
};

class ComposeTest : public PlayerDataTest {
 protected:
  ComposeTest() { Seam<RewardDisplay>::Connect(&mPopup); }

  static PlayerEquipComposeProxy& Compose() { return *DB().PlayerEquipComposeProxy; }
  static PlayerEquipProxy& Equips() { return *DB().PlayerEquipProxy; }
  static int Held(int id) { return DB().PlayerStuffProxy->GetCount(id); }

  // Uid 1 is the rifle that a new player already wears. It stands in the middle of the three
  // inputs, so the result must take over the worn slot even when the first input is a spare.
  static void ComposeTheWornRifle() {
    for (const int64_t uid : {GrantPiece(kRifle), int64_t{1}, GrantPiece(kRifle)}) {
      Compose().AddEquipUidToComposeList(uid, LargeItem);
    }
    Compose().DoOnceCompose(LargeItem, {});
  }

  OpenPopup mPopup;
};

TEST_F(ComposeTest, TheResultReplacesAWornInputAndItsRefundPaysForTheFirstLevel) {
  ComposeTheWornRifle();
  const EquipItemPtr worn = Equips().GetCurrentEquipByType(EquipType::MainWeapon);
  EXPECT_EQ(worn->EquipId(), kRiflePlus);
  EXPECT_EQ(Equips().CountEquips(kRifle), 0);
  EXPECT_EQ(mPopup.shown, (std::vector<BaseItem>{{kRiflePlus, 1}}));
  EXPECT_FALSE(worn->ComputeCanStrengthen());

  // The 1500 gold and 6 of 60100 count only from here on: the worn piece can't be strengthened
  // before the callback runs and can right after it.
  mPopup.close();
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), 1500);
  EXPECT_EQ(Held(60100), 6);
  EXPECT_TRUE(worn->ComputeCanStrengthen());
}

TEST_F(ComposeTest, ASaveWhileThePopupIsOpenPaysTheRefundOnce) {
  ComposeTheWornRifle();
  ClientDataManager::Instance().SaveClientData();
  mPopup.close();
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), 1500);
  // The login after the save must find the same 1500 again: 0 would mean that the refund was lost,
  // 3000 that it was paid twice.
  LogIn();
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), 1500);
  EXPECT_EQ(Held(60100), 6);
}

TEST_F(ComposeTest, TheSaveThatTheResultSetsOffHoldsTheWholeCompose) {
  Grant(kHelmet, 1);
  RunSeconds(61);
  ComposeTheWornRifle();
  // Neither SaveClientData nor the pop-up's callback is called here, so both the new piece and the
  // gold must already be in what is stored 0.1 seconds after the compose.
  RunSeconds(0.1f);
  LogIn();
  EXPECT_EQ(std::pair(Equips().CountEquips(kRifle), Equips().CountEquips(kRiflePlus)), std::pair(0, 1));
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), 1500);
}

TEST_F(ComposeTest, OnlyCopiesOfTheFirstPieceJoinTheSelection) {
  using enum EquipItemComposeState;
  const auto state = [](int64_t uid) { return Compose().GetEquipItemComposeState(uid, LargeItem); };
  Grant(kRifle, 3);
  Grant(1001101, 1);
  EXPECT_EQ(Compose().GetDatasByBagViewType(LargeItem).size(), 5u);
  EXPECT_EQ(Compose().GetEquipBagItemArrByEquipType(LargeItem, 5).size(), 20u);
  EXPECT_EQ(Compose().GetEquipBagItemArrByEquipType(LargeItem, 1).size(), 6u);

  // Three copies are needed. Adding uid 3 twice counts once and uid 2 is another piece, so only 3
  // and 4 are in and the compose shows nothing. Uid 5 then fills the selection, after which even
  // the matching uid 1 is refused.
  for (const int64_t uid : {3, 3, 2, 4}) Compose().AddEquipUidToComposeList(uid, LargeItem);
  EXPECT_EQ(std::tuple(state(2), state(3), state(5)), std::tuple(CanNotSelect, Select, CanSelect));
  Compose().DoOnceCompose(LargeItem, {});
  EXPECT_TRUE(mPopup.shown.empty());
  Compose().AddEquipUidToComposeList(5, LargeItem);
  EXPECT_EQ(state(1), CanNotSelect);
}

TEST_F(ComposeTest, ProposalsUseTheWornPieceFirstAndOnlyChosenOnesAreMade) {
  Grant(kHelmet, 6);
  const int64_t worn = GrantPiece(kHelmet);
  Equips().Equip(worn);
  Compose().GetCanAutoComposeList(SmallItem);
  // Six granted helmets and the worn one make seven, enough for two proposals of three with one
  // left over.
  ASSERT_EQ(Compose().CurCanAutoComposeList.size(), 2u);
  EXPECT_EQ(Compose().CurCanAutoComposeList[0].BaseEquipUidList[0], worn);
  // Indexes -1 and 2 lie outside the two proposals and must change nothing; index 1 drops the
  // second. One compose leaves 7 - 3 = 4 helmets, and the repeated DoAutoCompose must not make
  // another.
  for (const int index : {-1, 1, 2}) Compose().ChangeCurCanAutoComposeItemState(index, false);

  Compose().DoAutoCompose({});
  Compose().DoAutoCompose({});
  EXPECT_EQ(Equips().CountEquips(kHelmet), 4);
  EXPECT_EQ(Equips().CountEquips(4000601), 1);
  EXPECT_EQ(Equips().GetCurrentEquipByType(EquipType::Helmet)->EquipId(), 4000601);
}

TEST_F(ComposeTest, ChipsSkipThePlusQualityAndRefundNothing) {
  Grant(31000401, 5);
  Grant(31000501, 5);
  Compose().GetCanAutoComposeList(Chip);
  Compose().DoAutoCompose({});
  // A refund would be paid by this callback, so the gold is checked only after it.
  mPopup.close();
  // The five 31000401 give one 31000501, without a step between, and the five already held aren't
  // used up: 5 + 1 = 6.
  EXPECT_EQ(Equips().CountEquips(31000501), 6);
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), 0);
}

TEST_F(ComposeTest, MaterialsComposeInFivesUnlessTheBetterStackIsFull) {
  const auto compose = [](int results) {
    Compose().AddEquipUidToComposeList(60100, Material);
    Compose().SetNumToCurMaterialComposeIdAndCnt(results);
    Compose().DoOnceCompose(Material, {});
    return std::pair(Held(60100), Held(60101));
  };
  Grant(60100, 17);
  Grant(kRiflePlus, 1);
  EXPECT_FALSE(Compose().CheckIsShowMaterialRedPoint());
  Grant(1000101, 1);
  EXPECT_TRUE(Compose().CheckIsShowMaterialRedPoint());

  // Four results would need 20 of the 17 held, so nothing is made at all, not even three. Two
  // results cost 10 and leave 7.
  EXPECT_EQ(compose(4), std::pair(17, 0));
  EXPECT_EQ(compose(2), std::pair(7, 2));
  Grant(60101, 9997);
  // Seven would pay for one more, but 2 + 9997 already fills the better stack to 9999, so the
  // materials are kept.
  EXPECT_EQ(compose(1), std::pair(7, 9999));
}

}  // namespace
}  // namespace kestrow
