/*
 * Plays the battle tutorial by touch and checks that the guide overlay, the current step and the
 * held fight stay in agreement. A test enters a stage, then makes a step current or shows the
 * overlay directly, and acts through taps and events. The overlay appears some time after
 * ShowGuide, because its layout has to load, so tests wait before they look or tap. A step that
 * holds the fight must also give it back, which is why several tests end on IsAICanAttack.
 */
#include "battle/enemies/enemy.h"
#include "battle/weapons/weapon_property.h"
#include "core/analytics/statistics.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/item_type.h"
#include "data/items/player_base_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/text_rows.h"
#include "driver/scenarios.h"
#include "ui/battle/guide/each_taking_win.h"
#include "ui/battle/guide/guide_win.h"
#include "ui/battle/hud_fixture.h"
#include "ui/common/items/loop_item_base_view.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BattleTutorialTest : public HudFixture {
 protected:
  static PlayerGuideProxy& Guide() { return *DB().PlayerGuideProxy; }
  static GuideWin& Overlay() { return *GetWindow<GuideWin>(); }

  // IsJumpGuide is cleared along with the step, so that the guide is not jumped over while the
  // step is current.
  static void MakeCurrent(GuideType type, int step) {
    PlayerRecord().IsJumpGuide = false;
    Guide().SetCurrent(type, step);
  }

  // The entry is rewritten after the stage is entered, so the lesson about the first enemy grenade
  // is still to come.
  void EnterWithoutHavingSeenAGrenade() {
    Enter(kRoomStage);
    DB().PlayerKVProxy->Set(KVKey::IsFirstThrowBoom, "");
  }

  // Reads the rewards from the cells on screen, not from the data behind them. An id listed twice
  // gives two items, which callers add up, and a cell without a BaseItem fails in value().
  static std::vector<BaseItem> ShownRewards() {
    std::vector<BaseItem> items;
    for (const auto& cell : Seen("RewardScrollRect")->GetComponentsInChildren<LoopItemBaseView>()) {
      items.push_back(cell->GetData<BaseItem>().value());
    }
    return items;
  }

  // Each kind of item is kept by a different proxy. The real amounts of gold and diamonds are
  // read, since the displayed ones can lag behind while icons are still flying.
  static Decimal Owned(int id) {
    switch (LogicUtil::GetTypeById(id)) {
      case ItemType::Gold: return DB().PlayerBaseProxy->RealGold();
      case ItemType::Diamond: return DB().PlayerBaseProxy->RealDiamond();
      case ItemType::Energy: return DB().PlayerBaseProxy->Energy();
      case ItemType::Equip: return DB().PlayerEquipProxy->CountEquips(id);
      default: return DB().PlayerStuffProxy->GetCount(id);
    }
  }
};

TEST_F(BattleTutorialTest, TheTrainingShowsEveryLessonAndPaysExactlyWhatItLists) {
  Launch();
  PlayUntil([] { return Game::Stage() && Stage().IsBegin; });
  std::map<int, Decimal> expected;
  // These amounts are the baseline to which the listed rewards are added. An id that is not
  // entered here starts at zero through operator[], so whatever is owned beforehand has to be
  // noted now.
  for (const int id : {AppConst::GoldId, AppConst::DiamondId, AppConst::EnergyId}) expected[id] = Owned(id);
  for (const int id : AppConst::DefaultEquips) expected[id] = Owned(id);

  std::vector<int> lessons;
  PlayUntil(
      [&] {
        // The condition also records the lessons, as it is evaluated again and again. A step is
        // added when it differs from the last one, so a lesson that stays up for many frames
        // counts once.
        EXPECT_FALSE(Sees("PauseButton"));
        const int step = Guide().CurGuideStepNew();
        if (Overlay().IsActive() && (lessons.empty() || lessons.back() != step)) lessons.push_back(step);
        return Drive().IsShown("SettlementWin");
      },
      600);
  EXPECT_THAT(lessons, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));

  Drive().Wait(0.8f);
  EXPECT_EQ(TextOf("ChapterTitelText"), "Mission complete");
  EXPECT_FALSE(Sees("ChapterText"));
  // The settlement's rewards have to be read before the level-up window comes, because
  // ShownRewards looks up the same node name for both.
  for (const BaseItem& item : ShownRewards()) expected[item.id] += item.value;
  Run("until LevelUpWin\nwait 0.3");
  for (const BaseItem& item : ShownRewards()) expected[item.id] += item.value;
  EXPECT_EQ(DB().PlayerBaseProxy->Level(), 2);
  for (const auto& [id, amount] : expected) EXPECT_EQ(Owned(id).ToString(), amount.ToString()) << id;
  // The loop above checks the ids that were expected; this one goes the other way and catches a
  // piece of equipment that was handed over without being listed.
  for (const auto& [uid, piece] : DB().PlayerEquipProxy->GetAllHaveEquipDic()) {
    EXPECT_TRUE(expected.contains(piece->EquipId())) << piece->EquipId() << " was not listed";
  }
  Run("tap GetButton\nwait 2\ntap CloseButton\nuntil HallWin");
}

TEST_F(BattleTutorialTest, AForcedStepLiftsItsTargetsAndPutsThemBack) {
  Enter(kRoomStage);
  const Ref<Node> low = Seen("Weapon1GuideRoot"), high = Seen("PauseButton"), hud = low->Parent();
  const std::vector<Ref<Node>> order = hud->Children();
  const Vec3 place = low->Position();
  int backgroundTaps = 0;
  GuideOptions options;
  options.clickBgAction = [&] { ++backgroundTaps; };
  // The homes are remembered before the overlay lifts the nodes, since afterwards their parent and
  // place are no longer the original ones. The empty entry matches the null target passed to
  // ShowGuide.
  const std::vector homes{GuideTarget::Remember(low), GuideTarget::Remember(high), GuideTarget{}};

  Overlay().ShowGuide(GuideType::Train, 7, {low, high, nullptr}, options);
  // The tap lands beside the targets, so it has to reach the overlay's background action.
  Run("until GuideWin\nwait 0.3\ntap 320 300");
  EXPECT_EQ(backgroundTaps, 1);
  // A forced step leaves its lifted target within reach and blocks the rest of the HUD, here the
  // Boom button.
  EXPECT_TRUE(Drive().FindTouchable("SelectGun1") && !Drive().FindTouchable("Boom"));
  EXPECT_LT(Distance(Seen("HandBox")->Position(), place), 0.001f);
  EXPECT_LT(Seen("HandBox")->Up().y, 0) << "low on the screen, the hand comes from above";
  Overlay().RestoreTarget(homes);
  // Comparing the whole child list also catches a node that returned to the right parent but at
  // the wrong place among its siblings.
  EXPECT_EQ(hud->Children(), order);
  EXPECT_LT(Distance(low->Position(), place), 0.001f);

  // An unforced step shows its tip without lifting anything: the target keeps its parent and other
  // buttons can still be tapped. With the target high on the screen, the hand points the other
  // way.
  options.isForce = false;
  Overlay().ShowGuide(GuideType::Train, 1, {high}, options);
  Drive().Wait(0.3f);
  EXPECT_TRUE(Sees("AimTip") && !Sees("TalkRoot") && Drive().FindTouchable("Boom"));
  EXPECT_EQ(high->Parent(), hud);
  EXPECT_GT(Seen("HandBox")->Up().y, 0);
}

TEST_F(BattleTutorialTest, AStepIsReportedWithItsChineseTextOnlyWhenItHasOne) {
  Enter(kRoomStage);
  // No step has a report text yet, and a key without a row reads as itself.
  Json texts = Json::Object();
  // The existing rows are copied first, because the table is read anew from this object and the
  // other texts must still resolve.
  for (const auto& [key, row] : Tables().CfgLanguage.Dic) texts.Set(key, ToJson(row));
  // Step 2 gets a row without Chinese text and step 7 one with it, so the two differ in what
  // decides about the report.
  texts.Set("GuideTypeTrain2", ToJson(LanguageData{.id = "GuideTypeTrain2", .English = "Fire"}));
  texts.Set("GuideTypeTrain7", ToJson(LanguageData{.id = "GuideTypeTrain7", .Chinese = "换枪", .English = "Swap"}));
  Tables().CfgLanguage.Read(texts);
  Statistics::Instance(VrelGStatistics::kKey).Init();
  // Collects the payloads from the log of native calls each time it runs. Earlier reports stay in
  // the result, so the single entry expected at the end also shows that step 2 added none.
  const auto reports = [&] {
    std::vector<std::string> sent;
    for (const auto& call : mPhone.Calls("LogEvent")) {
      if (call.at(1) == NativeValue("brisca_game_guide")) sent.push_back(std::get<std::string>(call.at(2)));
    }
    return sent;
  };

  Overlay().ShowGuide(GuideType::Train, 2, {}, {});
  Drive().Wait(0.5f);
  // Without this check the empty list below could simply mean that the step had not been shown
  // yet.
  ASSERT_TRUE(Sees("ClickTip")) << "the step is set up";
  EXPECT_THAT(reports(), IsEmpty());
  Overlay().ShowGuide(GuideType::Train, 7, {}, {});
  Drive().Wait(0.5f);
  EXPECT_THAT(reports(), ElementsAre(R"({"guidedesc":"换枪","guideid":107})"));
}

TEST_F(BattleTutorialTest, TheOverlayNeverOutstaysItsStepNorLosesTheNext) {
  Enter(kRoomStage);
  Overlay().ShowGuide(GuideType::Train, 2, {}, {});
  ASSERT_FALSE(Overlay().IsActive()) << "its layout is still loading";
  // The step is taken back while its layout is still loading, so the pending load must not bring
  // the overlay up afterwards.
  Overlay().RestoreTarget({});
  Drive().Wait(0.3f);
  EXPECT_TRUE(!Overlay().IsActive() && Drive().FindTouchable("Boom"));

  Overlay().ShowGuide(GuideType::Train, 2, {}, {});
  // Showing the next step from a hide listener places it in the middle of the old step's hiding,
  // whose remaining work must not close it. The function is kept in a variable because Unregister
  // is given the same one.
  const EventFunc showNext = [] { Overlay().ShowGuide(GuideType::Train, 7, {}, {}); };
  Events().Register(EventName::EVENT_GAME_UI_HIDE, showNext);
  Drive().Wait(0.1f);
  Overlay().RestoreTarget({});
  Events().Unregister(EventName::EVENT_GAME_UI_HIDE, showNext);
  // Long enough for a delayed close left over from the old step to show itself.
  Drive().Wait(3);
  EXPECT_EQ(TextOf("TalkText"), LanguageUtil::GetLanguage("GuideTalkTrain7")) << "a step without a target stays";
  EXPECT_TRUE(Sees("ClickTip"));
}

TEST_F(BattleTutorialTest, AStepWhoseTargetCannotBeTappedIsCompleted) {
  Enter(kRoomStage);
  MakeCurrent(GuideType::Perks, 1);
  const Ref<Node> target = Seen("PauseButton");
  // An inactive target cannot be tapped. The step is accepted at first, but must then run endGuide
  // and move on from 1 to 2 without leaving the overlay up.
  target->SetActive(false);
  bool isUndone = false;
  GuideOptions options;
  options.endGuide = [&] { isUndone = true; };
  ASSERT_TRUE(Guide().TryActiveGuideStep(GuideType::Perks, 1, {target}, options));
  Drive().Wait(1.5f);
  EXPECT_TRUE(isUndone && Guide().IsCurrentStep(GuideType::Perks, 2));
  EXPECT_FALSE(Overlay().IsActive());
}

// A full magazine could not be reloaded, and the lesson would never end.
TEST_F(BattleTutorialTest, TheReloadLessonCanBeDoneEvenIfItBeginsDuringAReload) {
  Enter(kRoomStage);
  Soldier().SetHarfCapacity(0);
  Drive().Tap("SelectGun1");
  // The lesson must not begin until the reload is visibly running, as this overlap is what the
  // test is about.
  Await([] { return Sees("Reload"); }, 1);
  MakeCurrent(GuideType::Train, 6);
  Stage().SceneGenerator.PlayMode = GamePlayMode::RoomLimitTime;
  Events().Trigger(EventName::EVENT_ENEMY_GOTO_NEXT_STEP, 2, 3);
  // Five seconds let the running reload finish while the overlay is up. The tap after it still has
  // to count and lead from step 6 to step 7.
  Run("until GuideWin\nwait 5\ntap SelectGun1\nwait 0.1");
  EXPECT_FALSE(Overlay().IsActive());
  EXPECT_EQ(Guide().CurGuideStepNew(), 7);
  EXPECT_TRUE(Stage().IsAICanAttack());
}

TEST_F(BattleTutorialTest, TheFirstEnemyGrenadeHoldsTheFightUntilItIsThrownBack) {
  EnterWithoutHavingSeenAGrenade();
  EventCounter thrownBack(EventName::EVENT_BOOM_RE_THROW);
  AnEnemy()->PersonThrow({0, 1.5f, 0}, 3, 1);
  // The path shows that the grenade's marker has been lifted into the overlay's target box.
  Await([] { return Sees("TargetBox/BoomClick"); }, 10);
  // Nobody taps for five seconds, and the soldier must still be protected at the end of them.
  Drive().Wait(5);
  EXPECT_TRUE(Soldier().GuideNoHert);
  Drive().Tap("BoomClick");
  Await([&] { return thrownBack.count == 1; }, 3);
  EXPECT_TRUE(Stage().IsAICanAttack() && !Soldier().GuideNoHert && !Overlay().IsActive());

  const Ref<Node> grenade = Node::Create("grenade");
  int taps = 0;
  // The marker is asked for twice for the same grenade, yet one tap may run the callback just
  // once.
  for (int call = 0; call < 2; ++call) Hud().ShowClickBoom(*grenade, [&] { ++taps; });
  Drive().Tap("BoomClick");
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(Overlay().IsActive()) << "it is explained once";
}

TEST_F(BattleTutorialTest, TheThrowBackLessonEndsWithItsMarker) {
  EnterWithoutHavingSeenAGrenade();
  const Ref<Node> grenade = Node::Create("grenade");
  Hud().ShowClickBoom(*grenade, {});
  Drive().Until("GuideWin");
  // The marker ends without having been tapped, as when its grenade is gone. One frame later the
  // fight must run again and the protection must be off.
  Hud().EndFollowBoom(*grenade);
  Drive().Step();
  EXPECT_TRUE(Stage().IsAICanAttack() && !Soldier().GuideNoHert);
  EXPECT_FALSE(Overlay().IsActive() || Sees("BoomClick"));
}

TEST_F(BattleTutorialTest, EveryDeathInTheFirstChapterIsATalkAndAFreeRevive) {
  Enter(1001001);
  // The fourth talk is used again for the fifth death, as there is no further one to move on to.
  for (const int talk : {1, 2, 3, 4, 4}) {
    // A revived soldier is invincible for a while, and a strike during that time would not bring
    // him down.
    Await([] { return !Soldier().IsInvincible(); });
    StrikeDown();
    Run("until GuideWin\nwait 0.3");
    EXPECT_EQ(TextOf("TalkText"), LanguageUtil::GetLanguage(fmt::format("GuideTalkChapter1Dead{}", talk)));
    Run("tap 320 300\nwait 0.2");
    EXPECT_TRUE(!Soldier().Dead && Stage().IsAICanAttack() && !Game::IsPaused());
    // Enemy fire is switched off again after the revive, so that the next death comes from
    // StrikeDown.
    Stage().SetAICanShoot(false);
  }
}

TEST_F(BattleTutorialTest, TheSixthStageLendsAWeaponAfterATalkThatCannotBeSkippedAtOnce) {
  StartAsVeteran(mOptions);
  Launch();
  EnterStage(Drive(), AppConst::FirstChapterId, 6);
  MakeCurrent(GuideType::Equip, 16);
  // The tap after one second must be ignored: 1.2 seconds later the step is still 16 and the fight
  // is still held. The same tap is then accepted and leads to the weapon offer.
  Run("until GuideWin\nwait 1\ntap 320 300\nwait 1.2");
  EXPECT_TRUE(Guide().IsCurrentStep(GuideType::Equip, 16) && !Stage().IsAICanAttack());
  Run("tap 320 300\nwait 1.5\ntap TryButton\nwait 3");
  EXPECT_EQ(Soldier().GetWeaponData()->ItemId, AppConst::TrainChapterTryWeaponId);
  EXPECT_TRUE(Stage().IsAICanAttack() && Sees("SelectGun2/select"));
}

TEST_F(BattleTutorialTest, ATapCompletesALineOfThePlotBeforeItMovesOn) {
  StartAsVeteran(mOptions);
  LaunchAndSignIn();
  EventCounter finished(EventName::EVENT_GAME_BEGIN_GUIDE_FINISH);
  // With 999 there is nothing to tell, so the finish event has to come at once, without the
  // window's layout being bound.
  GetWindow<EachTakingWin>()->mTalkGuideShow(999);
  EXPECT_EQ(finished.count, 1);
  EXPECT_FALSE(GetWindow<EachTakingWin>()->IsBindUI());

  GetWindow<EachTakingWin>()->mTalkGuideShow(2);
  for (const auto& [widget, key] :
       {std::pair{"TalkAText", "PlotMarket1"}, {"TalkAText", "PlotMarket2"}, {"TalkBText", "PlotMarket3"}}) {
    // The first tap completes the line that is being written and the second moves on. Six taps
    // thus cover three lines, and the finish event comes after the last of them, raising the count
    // from 1 to 2.
    Drive().Tap("ClickButton");
    EXPECT_EQ(TextOf(widget), LanguageUtil::GetLanguage(key));
    EXPECT_EQ(finished.count, 1);
    Drive().Tap("ClickButton");
  }
  EXPECT_EQ(finished.count, 2);
}

}  // namespace
}  // namespace kestrow
