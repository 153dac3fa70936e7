/*
 * Plays battles by tap, by game event and by direct HUD call, then checks what the battle screen
 * shows. Each test enters a stage first and acts on that running battle. Sees, Seen and TextOf
 * find visible widgets only, while Screen leads to hidden ones and ActiveChildren tells which
 * parts of a group are on. Much of the HUD changes over time, so the waits between an action and
 * its check belong to what is tested: shortening one can read a widget in mid-change.
 */
#include "battle/enemies/enemy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "battle/weapons/guns/near_weapon_com.h"
#include "battle/weapons/weapon_property.h"
#include "core/language/language_util.h"
#include "core/sound/sound_manager.h"
#include "data/items/item_type.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/scene/device/application.h"
#include "engine/scene/time.h"
#include "engine/ui/layout/ui_rect.h"
#include "ui/battle/gauges/battle_boss_hp_view.h"
#include "ui/battle/gauges/battle_enemy_hp_view.h"
#include "ui/battle/gauges/battle_player_info_view.h"
#include "ui/battle/hud/battle_mode_view.h"
#include "ui/battle/hud/battle_win.h"
#include "ui/battle/hud_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Entering this stage brings up a boss warning and the boss bar without further help from the
// test.
constexpr int kBossStage = 1001008;

class HudTest : public HudFixture {
 protected:
  // Root node of the battle window. Searching down from it also reaches inactive widgets, which
  // Seen cannot return.
  static Ref<Node> Screen() { return GetWindow<BattleWin>()->Behavior()->GetNode(); }
  // Overwrites the mode of the stage already running, so one battle can go through several modes
  // without loading another stage.
  static void SetMode(GamePlayMode mode) { Stage().SceneGenerator.PlayMode = mode; }

  // Looks at direct children only and keeps their order, so ElementsAre on the result also checks
  // the order in which the parts are stacked.
  static std::vector<std::string> ActiveChildren(const Ref<Node>& parent) {
    std::vector<std::string> names;
    for (const Ref<Node>& child : parent->Children()) {
      if (child->IsActive()) names.push_back(child->Name());
    }
    return names;
  }

  /// An enemy of the room, grazed by a burn, and the health bar that the hit brought up over it.
  struct HurtEnemy {
    Ref<Enemy> enemy;
    Ref<BattleEnemyHPView> bar;
  };
  // Shooting is allowed only around the hit and switched off again before the bar is looked up, so
  // the enemies hold still for the rest of the test.
  static HurtEnemy GrazeAnEnemy() {
    Stage().SetAICanShoot(true);
    const Ref<Enemy> enemy = AnEnemy();
    enemy->TakeDamage(EBehurtType::burn, 1);
    Stage().SetAICanShoot(false);
    // Takes the first visible bar. It belongs to this enemy only while no other enemy has been
    // hurt, so call this before anything else does damage.
    return {enemy, Seen("EnemyBlood")->GetComponent<BattleEnemyHPView>()};
  }
};

TEST_F(HudTest, TheWeaponButtonsChangeReloadAndCountRounds) {
  Enter(kRoomStage);
  EXPECT_EQ(TextOf("SelectGun1/select/num"), fmt::format("x{}", Soldier().GetWeaponData()->CartridgeCapacity()));
  Drive().Tap("SelectGun2");
  // Weapon indices count from 0 and the buttons from 1: index 1 is SelectGun2.
  Await([] { return Soldier().GetCurrentWeaponIndex() == 1; }, 3);
  EXPECT_TRUE(Sees("SelectGun2/select") && Sees("SelectGun1/unselect"));

  Drive().Wait(1);
  // Takes rounds out of the weapon, so that a tap on the button of the weapon already in hand
  // starts a reload.
  Soldier().SetHarfCapacity(1);
  Drive().Tap("SelectGun2");
  Await([] { return Sees("Reload"); }, 1);
  Drive().Wait(0.3f);
  const Ref<Image> ring = Seen("Reload/fill")->GetComponent<Image>();
  Stage().Pause();
  // Read after the pause, so both readings fall into paused time. The check for more than 0
  // matters too: a ring that had never started would also stand still.
  const float filled = ring->FillAmount();
  Drive().Wait(1);
  EXPECT_GT(filled, 0);
  EXPECT_EQ(ring->FillAmount(), filled);
  Stage().Continue();
  Await([] { return !Sees("Reload"); }, 10);

  // Ties the first slot to weapon 2. The count sent for 2 must then reach that slot as x77, and
  // the later count for 3 must not overwrite it.
  Hud().ChangeWeapon(Soldier().GetWeaponData(), 0, 2);
  Hud().UpdateCapacity(77, 2);
  Hud().UpdateCapacity(5, 3);
  EXPECT_EQ(TextOf("SelectGun1/unselect/num"), "x77");

  Hold();
  Await([] { return !Sees("SelectGun1"); }, 1);
  EXPECT_TRUE(Sees("Boom"));
}

TEST_F(HudTest, AnEmptySlotHasNoButtonUntilItGetsAWeapon) {
  // Cuts the loadout down to one weapon, which leaves the second slot empty.
  Enter(kRoomStage, [](GameInputProperty& loadout) { loadout.WeaponList.resize(1); });
  EXPECT_TRUE(Sees("SelectGun1") && !Sees("SelectGun2"));
  // Slot index 1 is the second button. It comes up unselected because the soldier still holds the
  // first weapon.
  Hud().ChangeWeapon(Soldier().GetWeaponData(), 1, 2);
  EXPECT_TRUE(Sees("SelectGun2/unselect"));
}

TEST_F(HudTest, TheHintToFireWaitsForTheHintToReload) {
  Enter(kRoomStage);
  // The order of requests decides. A fire hint asked for before the reload hint is dropped for
  // good, so hiding the reload hint brings nothing back.
  Hud().ShowOrHideFireNotice(true);
  Hud().ShowOrHideReloadNotice(true);
  EXPECT_TRUE(Sees("NoticeChange") && !Sees("NoticeFire"));
  Hud().ShowOrHideReloadNotice(false);
  EXPECT_FALSE(Sees("NoticeFire")) << "the earlier request is forgotten";

  // The other way round, a fire hint asked for while the reload hint is up is kept, and it appears
  // once that one goes.
  Hud().ShowOrHideReloadNotice(true);
  Hud().ShowOrHideFireNotice(true);
  EXPECT_FALSE(Sees("NoticeFire"));
  Hud().ShowOrHideReloadNotice(false);
  EXPECT_TRUE(Sees("NoticeFire"));
}

TEST_F(HudTest, LowHealthWarnsAndHitMarksPointAtTheShooter) {
  Enter(kRoomStage);
  const Ref<Image> fill = Seen("PlayerHpView/Bar/HpSlider/Fill")->GetComponent<Image>();
  const Color healthy = fill->GetColor();
  // Out of 10 points, 3 still counts as healthy and 2 as low. The last case climbs back to 5 and
  // checks that the warning and the bar's colour are both taken back.
  for (const auto& [hp, isLow] : {std::pair{3, false}, {2, true}, {5, false}}) {
    Hud().UpdateBlood(hp, 10, false);
    Drive().Wait(0.2f);
    EXPECT_EQ(Sees("LowTip"), isLow) << hp;
    EXPECT_EQ(fill->GetColor().g == healthy.g, !isLow) << hp;
  }

  // The marks are reused in turn. The fourth hit, from 180 degrees, uses mark 4 and sits 264 below
  // the centre; the fifth, from 90 degrees, comes round to mark 1 again and moves it 264 to the
  // left.
  for (const float angle : {0.f, 0.f, 0.f, 180.f, 90.f}) {
    Events().Trigger(EventName::EVENT_BE_HITTED, nullptr, AnEnemy(), 1, angle);
  }
  EXPECT_NEAR(Seen("BrHurtSign/4")->LocalPosition().y, -264, 0.1f);
  EXPECT_NEAR(Seen("BrHurtSign/1")->LocalPosition().x, -264, 0.1f);
  Drive().Wait(1.1f);
  EXPECT_THAT(ActiveChildren(Seen("BrHurtSign")), IsEmpty());
}

TEST_F(HudTest, ARunThatEndsInLowHealthLeavesNoSoundMuffled) {
  Enter(kRoomStage);
  // Read from the sound manager, which the whole game shares. A cutoff left low by the battle
  // screen would go on muffling the windows after it.
  const auto cutoff = [] { return SoundManager::Instance().GetMixerParam("SFXCutoff"); };
  Hud().UpdateBlood(1, 10, false);
  Drive().Wait(1.5f);
  EXPECT_NEAR(cutoff(), 3000, 1);
  Run("tap PauseButton\ntap ExitButton\nuntil SettlementWin\nwait 1.5");
  EXPECT_NEAR(cutoff(), 22000, 1);
}

TEST_F(HudTest, TheMedicHealsOnlyForAWatchedVideoAndSendsTheSoldierOnOnce) {
  Enter(kRoomStage);
  // Sets health to exactly 100 whatever it was, so the sums below come out exactly.
  Soldier().HPChange(AddHpType::None, 100 - Soldier().CurHp);
  int closed = 0;
  Hud().ShowHPView([&] { ++closed; });
  // The close button is held back: 1.8 seconds after the window opens it is still missing.
  Drive().Wait(1.8f);
  EXPECT_FALSE(Sees("HPViewCloseBtn"));
  Drive().Tap("HPViewCloseBtn");
  EXPECT_EQ(closed, 1);
  Drive().Wait(1.1f);

  // On the second visit the failed video must change neither the health nor the counter. Only the
  // video watched to its end heals and runs the callback, taking closed from 1 to 2.
  Hud().ShowHPView([&] { ++closed; });
  // While the video is pending its button is gone, so it can't be asked for twice; after the
  // failure it must be back for the next tap.
  FailVideo("HPViewWatchBtn", [] { EXPECT_FALSE(Sees("HPViewWatchBtn")); });
  EXPECT_EQ(Soldier().CurHp, 100);
  EXPECT_EQ(closed, 1);
  Drive().Tap("HPViewWatchBtn");
  Await([&] { return closed == 2; }, 10);
  EXPECT_EQ(Soldier().CurHp, 100 + Soldier().MaxHp / 2);
  EXPECT_FALSE(Sees("HPView"));
}

TEST_F(HudTest, AnEnemysBarShowsForThreeSecondsAfterAHit) {
  Enter(kRoomStage);
  EXPECT_FALSE(Sees("EnemyBlood"));
  Stage().SetAICanShoot(true);
  const Ref<Enemy> enemy = AnEnemy();
  enemy->TakeDamage(EBehurtType::burn, enemy->MaxHp / 2);
  Stage().SetAICanShoot(false);
  const Ref<BattleEnemyHPView> bar = Seen("EnemyBlood")->GetComponent<BattleEnemyHPView>();
  // The bar has two sliders. The front one drops to the new health at once, while the slow one
  // still stands at 1 and catches up during the wait below.
  EXPECT_NEAR(bar->HpSlider->Value(), 0.5f, 0.02f);
  EXPECT_EQ(bar->SlowHpSlider->Value(), 1);
  Drive().Wait(2.8f);
  EXPECT_EQ(bar->SlowHpSlider->Value(), bar->HpSlider->Value());
  EXPECT_TRUE(bar->IsLive());
  // The two waits add up to 3.2 seconds, so the checks at 2.8 and 3.2 enclose the three seconds
  // the bar stays up.
  Drive().Wait(0.4f);
  EXPECT_FALSE(bar->IsLive());
}

// Near an edge of the screen the name slides inwards, and the bar stays over the enemy.
TEST_F(HudTest, AnEnemysNameStaysInsideTheScreenAtItsEdges) {
  Enter(kRoomStage);
  const auto [enemy, bar] = GrazeAnEnemy();
  const Camera& camera = *Camera::Main();
  const float width = static_cast<float>(Screen::Size().x);
  for (const float side : {1.f, -1.f}) {
    // The bar is made to follow an empty node instead of the enemy, so the test can put it right
    // at the edge of the screen.
    const Ref<Node> mark = Node::Create("Mark");
    // Projects a point 1.8 above the mark, where the bar hangs. It is worked out anew on each
    // call, since the mark keeps moving.
    const auto screenX = [&] { return camera.WorldToScreenPoint(mark->Position() + kUp * 1.8f).x; };
    mark->SetPosition(enemy->Position());
    // Walks the mark sideways as the camera sees it until it is within 4 pixels of an edge. The
    // cap of 2000 steps, 100 units in all, ends the loop if no edge is reached.
    for (int step = 0; step < 2000 && screenX() > 4 && screenX() < width - 4; ++step)
      mark->SetPosition(mark->Position() + camera.GetNode()->Right() * side * 0.05f);
    bar->Init("Raider", 100, 0, mark, EnemyType::Normal, 1);
    bar->UpdateHp(50, 100);
    Drive().Wait(0.1f);
    const Rect name = bar->NameText->GetComponent<UiRect>()->ScreenBounds();
    // The text's width is in layout units and has to become pixels. With a preferred width of 100
    // in a box 200 units wide that covers 400 pixels, the scale is 2, the text is 200 pixels wide
    // and half of it is 100.
    const float middle = name.Center().x, half = *bar->NameText->PreferredWidth() * name.Size().x /
                                                 bar->NameText->GetComponent<UiRect>()->Size().x * 0.5f;
    EXPECT_GE(middle - half, 0) << side;
    EXPECT_LE(middle + half, width) << side;
    EXPECT_NEAR(bar->HpSlider->GetComponent<UiRect>()->ScreenBounds().Center().x, screenX(), 5) << "shaken by the hit";
    mark->DestroyNow();
  }
}

// A damage number that hangs over an enemy's name would merge with it into one garbled word, so the name steps aside
// until the number has gone.
TEST_F(HudTest, AnEnemysNameStepsAsideWhileADamageNumberHangsOverIt) {
  Enter(kRoomStage);
  const auto [enemy, bar] = GrazeAnEnemy();
  // Hides the number left by the graze itself; otherwise the name could already have stepped aside
  // before the test begins.
  for (const Ref<Node>& number : Hud().GetHurtRoot()->Children()) number->SetActive(false);
  Drive().Wait(0.1f);
  ASSERT_TRUE(bar->NameText->IsLive());

  // Cloned under the same root as the real damage numbers, so that the bar takes it for one of
  // them.
  const Ref<Node> number = Hud().GetHurtNums().at(0)->Clone(Hud().GetHurtRoot().Get());
  number->SetActive(true);
  // The name's place is the bar's position plus the name's own offset within the bar, which lets
  // the cases below be given as distances from the name.
  const Vec3 name =
      bar->GetNode()->LocalPosition() + Vec3(bar->NameText->GetComponent<UiRect>()->AnchoredPosition(), 0);
  // An offset of 60 below is clear of the name, the two small ones are not. With the clear case in
  // the middle, the name has to come back and then step aside again.
  for (const auto& [offset, covered] : {std::pair{Vec2(12, 4), true}, {Vec2(0, -60), false}, {Vec2(-20, 0), true}}) {
    number->SetLocalPosition(name + Vec3(offset, 0));
    bar->UpdateHp(enemy->CurHp, enemy->MaxHp);
    Drive().Wait(0.1f);
    EXPECT_EQ(bar->NameText->IsLive(), !covered) << offset.x << " " << offset.y;
  }
  // Destroying the number, and not just moving it, must also bring the name back.
  number->DestroyNow();
  Drive().Wait(0.1f);
  EXPECT_TRUE(bar->NameText->IsLive());
}

TEST_F(HudTest, TheBossBarWearsDownLayerByLayer) {
  Enter(kBossStage);
  Await([] { return Sees("BossHpView"); }, 10);
  Await([] { return !Sees("BossWarning"); }, 2.1f);
  const Ref<BattleBossHPView> bar = Seen("BossHpView")->GetComponent<BattleBossHPView>();
  EXPECT_EQ(bar->mEnemyType, EnemyType::Boss);

  // 999 points in 3 layers make 333 a layer. At 700 two full layers take 666, so the third holds
  // 34. At 334 one point is left in the second layer, and at 333 the bar shows a full last layer,
  // not an empty second one.
  bar->Init("plane", 999, 0, nullptr, EnemyType::Boss, 3);
  for (const auto& [hp, layer, left] :
       {std::tuple{999, "x3", 333}, {700, "x3", 34}, {334, "x2", 1}, {333, "x1", 333}}) {
    bar->UpdateHp(hp, 999);
    EXPECT_EQ(bar->currentLayerText->GetText(), layer) << hp;
    EXPECT_FLOAT_EQ(bar->HpSlider->Value(), static_cast<float>(left) / 333) << hp;
  }

  // The fifth layer starts over with the colour of Layer1. It lies over the slow fill, and Layer4
  // shows beneath as the next to come.
  bar->Init("plane", 500, 0, nullptr, EnemyType::Boss, 5);
  EXPECT_THAT(ActiveChildren(Seen("Fills")), ElementsAre("Layer4", "SlowFill", "Layer1")) << "the colours wrap round";
  // Two awkward splits: no layers at all, and fewer points than layers, where 2 / 5 is 0 in whole
  // numbers. The bar must still run empty and go away.
  for (const auto& [hp, layers] : {std::pair{10, 0}, {2, 5}}) {
    bar->Init("plane", hp, 0, nullptr, EnemyType::Boss, layers);
    bar->UpdateHp(0, hp);
    Drive().Wait(1.1f);
    EXPECT_FALSE(Sees("BossHpView"));
  }
}

TEST_F(HudTest, WavesShowOnlyInTimedStagesAndTheLastSecondsAreRed) {
  Enter(kRoomStage);
  const auto shown = [] { return ActiveChildren(Seen("EnemyStepView")); };
  // An ordinary room gets the same wave event as the timed one below but must show nothing.
  SetMode(GamePlayMode::RoomNormal);
  Events().Trigger(EventName::EVENT_ENEMY_GOTO_NEXT_STEP, 1, 3);
  EXPECT_THAT(shown(), IsEmpty());

  SetMode(GamePlayMode::RoomLimitTime);
  Events().Trigger(EventName::EVENT_ENEMY_GOTO_NEXT_STEP, 1, 3);
  // The two texts are joined, so wave 1 of 3 reads as 13.
  EXPECT_EQ(TextOf("CurStep") + TextOf("MaxStep"), "13");
  // The colour turns at 10 seconds: at 11 the green part is still full, at 10 it is gone.
  for (const auto& [seconds, green] : {std::pair{11, 1.f}, {10, 0.f}}) {
    Events().Trigger(EventName::EVENT_ENEMY_CUR_STEP_LEFT_SECONDS, seconds);
    EXPECT_EQ(Seen("LeftSeconds")->GetComponent<Text>()->GetColor().g, green);
  }
  // Wave 3 of 3 is the last, so a single sign replaces the numbers, and the bonus wave then
  // replaces that sign in turn.
  Events().Trigger(EventName::EVENT_ENEMY_GOTO_NEXT_STEP, 3, 3);
  EXPECT_THAT(shown(), ElementsAre("LastStep"));
  Events().Trigger(EventName::EVENT_ENEMY_GOTO_BONUS_STEP);
  EXPECT_THAT(shown(), ElementsAre("BonusStep"));
  Events().Trigger(EventName::EVENT_ENEMY_STEP_FINISH);
  EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(HudTest, ASavePointIsAnnouncedOnlyBeyondTheBestStage) {
  Enter(kVehicleStage);
  // The tables hand out constant rows, so the cast is what lets the test turn this stage into a
  // skip point. It has to happen before the event that reads the row.
  const_cast<ChapterStageData&>(Tables().CfgChapterStage.At(kVehicleStage)).skipPoint = 1;
  // TextOf gives an empty string for a hidden widget. The second case therefore also needs the
  // first toast to be gone, not just that no new one appears.
  for (const auto& [best, toast] : {std::pair{kRoomStage, "Checkpoint reached: stage 2"}, {kVehicleStage, ""}}) {
    DB().PlayerChapterProxy->ChangeStageId(best);
    Events().Trigger(EventName::EVENT_READY_MISSION);
    Drive().Wait(0.5f);
    EXPECT_EQ(TextOf("SaveJumpPointInfoView/Text"), toast);
  }
}

TEST_F(HudTest, LootIsAnnouncedAndGoldCountsWhenItLands) {
  Enter(kRoomStage);
  // The counter stays at 0 while the gold is in flight, then shows 12345 shortened to 12.3K.
  Events().Trigger(EventName::EVENT_MISSION_GOLD, 12345);
  Drive().Wait(0.2f);
  EXPECT_EQ(TextOf("GoldView/Text"), "0");
  Await([] { return TextOf("GoldView/Text") == "12.3K"; }, 2.3f);
  Await([] { return !Sees("GoldView"); }, 3.1f);

  constexpr int kMaterial = 60100, kNewRifle = 1000301;
  // Six separate drops of the same item, one more than the five notices that may be on screen
  // together.
  const std::vector<BaseItem> materials(6, {kMaterial, 2}), rifle{{kNewRifle, 1}};
  // Materials drop only once the stage has earned some gold.
  Books().DropEnemyItem(kRoomStage, EnemyType::Normal);
  Soldier().EnemyDrop(materials, AnEnemy()->Position(), EnemyType::Normal);
  Drive().Wait(2);
  Soldier().StartFly();
  size_t mostNotices = 0;
  bool sawCard = false;
  std::set<std::string> lines;
  // Returns false on purpose, so WaitFor keeps calling it for the full four seconds. That way it
  // catches notices that come and go between two checks.
  const auto watch = [&] {
    const auto notices = UiSystem::FindVisible("GettedInfo/text");
    for (const Ref<Node>& notice : notices) lines.insert(notice->GetComponent<Text>()->GetText());
    mostNotices = std::max(mostNotices, notices.size());
    sawCard |= Sees("Equipment");
    return false;
  };
  Drive().WaitFor(watch, 4);
  Soldier().EnemyDrop(rifle, AnEnemy()->Position(), EnemyType::Normal);
  Drive().WaitFor(watch, 4);
  const auto nameOf = [](int id) { return LanguageUtil::GetLanguage(LogicUtil::GetItemNameKey(id)); };
  // The six equal notices fall together into one entry of the set. A single item, like the rifle,
  // is named without a count.
  EXPECT_THAT(lines, testing::UnorderedElementsAre(nameOf(kMaterial) + " x2", nameOf(kNewRifle)));
  EXPECT_EQ(mostNotices, 5);
  EXPECT_TRUE(sawCard);
  EXPECT_FALSE(Sees("GettedInfo") || Sees("Equipment"));
}

TEST_F(HudTest, AKillsTipNamesTheRarestThingAboutIt) {
  Enter(kRoomStage);
  using Tips = std::vector<std::string>;
  // The cases run on one screen, so each tip must also have cleared the one before. A boss killed
  // by a head shot counts as a boss kill, and a suicide ends with no tip at all.
  for (const auto& [hurt, enemy, tips] : {std::tuple{EBehurtType::head, EnemyType::Normal, Tips{"baotouKill"}},
                                          {EBehurtType::burn, EnemyType::GiftBox, {"baotouKill"}},
                                          {EBehurtType::head, EnemyType::Boss, {"bossKill"}},
                                          {EBehurtType::boom, EnemyType::Elite, {"putongKill"}},
                                          {EBehurtType::suicide, EnemyType::Normal, {}}}) {
    Events().Trigger(EventName::EVENT_KILL_ENEMY, AnEnemy()->GetNode(), -1, hurt, enemy);
    EXPECT_EQ(ActiveChildren(Seen("KillTips")), tips);
  }
}

TEST_F(HudTest, ElementSkillsLightTheirBadgesAndABannerTakesItselfAway) {
  Enter(kRoomStage);
  constexpr int kShockRounds = 60, kFireGrenade = 44, kAttack = 1, kSecondLife = 32;
  DB().PlayerBattleSkillProxy->SelectSkill(kShockRounds, true);
  DB().PlayerBattleSkillProxy->SelectSkill(kAttack, true);
  // As in a resumed run, whose picks are not announced.
  DB().PlayerBattleSkillProxy->mSkillSelectIdList.push_back(kFireGrenade);
  // This event makes the screen read the whole list of picks again, which is how the skill pushed
  // in silently gets its badge.
  Events().Trigger(EventName::EVENT_READY_MISSION);
  // Three skills are held, yet each row shows a single badge: kAttack lights none.
  EXPECT_THAT(ActiveChildren(Seen("MainBuffIcon")), ElementsAre("Slot2"));
  EXPECT_THAT(ActiveChildren(Seen("AssistantBuffIcon")), ElementsAre("Slot2"));
  EXPECT_THAT(ActiveChildren(Seen("BombBuffIcon")), ElementsAre("Slot1"));

  GetWindow<BattleWin>()->ShowSkillTakeEffect(kSecondLife);
  Drive().Wait(0.5f);
  EXPECT_EQ(TextOf("SkillDes"), PlayerBattleSkillProxy::GetSkillDes(kSecondLife));
  Drive().Wait(2);
  // No skill has the id -5, so no banner may open. The check below covers the first banner as
  // well, which must have left by itself by now.
  GetWindow<BattleWin>()->ShowSkillTakeEffect(-5);
  EXPECT_FALSE(Screen()->FindDescendant("SkillRoot")->IsActive());
}

TEST_F(HudTest, SlowMotionPassesAndLeavesNothingBehindWhenTheRunEndsInIt) {
  Enter(kRoomStage);
  const auto pitch = [] { return SoundManager::Instance().GetMixerParam("WeapPitch"); };
  // At one second both the game speed and the weapon pitch are lowered, and by two seconds the
  // speed is back to 1.
  Events().Trigger(EventName::EVENT_MISSION_SLOW);
  Drive().Wait(1);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
  EXPECT_EQ(pitch(), 0.5f);
  Drive().Wait(1);
  EXPECT_EQ(Time::Scale(), 1);

  Events().Trigger(EventName::EVENT_MISSION_SLOW);
  // Pauses in the middle of the slow motion. Its end must not set time running again under the
  // pause, so the scale has to stay 0.
  Run("wait 0.6\ntap PauseButton\nwait 1");
  EXPECT_EQ(Time::Scale(), 0);
  // Speed and pitch belong to the whole game, not to the battle. If leaving didn't restore them,
  // the settlement would run slowed or frozen.
  Run("tap ExitButton\nuntil SettlementWin\nwait 0.2");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(pitch(), 1);
}

TEST_F(HudTest, ASplitShotFliesOnToAnotherEnemyAndAReboundWhereItIsSent) {
  Enter(kRoomStage, Unbeatable);
  // A split shot needs a second living enemy to fly to.
  Await([] { return Stage().GetAliveEnemyCount() >= 2; });
  const Ref<NearWeaponCom> weapon = Soldier().Body().GetNearWeaponCom(0);
  Drive().Wait(3);
  Stage().SetAICanShoot(true);
  const Ref<Enemy> first = AnEnemy();
  EventCounter hits(EventName::EVENT_BULLET_HIT);
  Events().Trigger(EventName::EVENT_SPLIT_SHOOT, 1, &Soldier(), first->GetNode(), weapon, first->GetRootPos());
  Await([&] { return hits.count > 0; }, 1);
  // A bullet has hit, yet the first enemy is unhurt, so the split shot went to someone else and
  // not back into the enemy it started from.
  EXPECT_EQ(first->CurHp, first->MaxHp);

  // Starts one unit behind the enemy and flies forward, straight through it. The wait checks the
  // reference first, because the hit may kill the enemy and leave it empty.
  Events().Trigger(EventName::EVENT_REBOUND_SHOOT, nullptr, weapon, first->GetRootPos() - kForward, kForward);
  Await([&] { return !first || first->CurHp < first->MaxHp; }, 1);
}

TEST_F(HudTest, AnEventCountsPointsQueuesSkillsAndEndsAfterItsCountdown) {
  Enter(kRoomStage);
  // The event panel is inactive in an ordinary stage, so the search has to include inactive nodes.
  const auto panel = Screen()->GetComponentInChildren<BattleModeView>(Search::InactiveToo);
  ASSERT_FALSE(panel->IsLive());
  panel->Show(GamePlayMode::ActivityYear, 0);
  Events().Trigger(EventName::EVENT_KILL_ACTIVE_ENEMY, EnemyType::Elite, 50.5f);
  Events().Trigger(EventName::EVENT_KILL_ACTIVE_ENEMY, EnemyType::Boss, 70.f);
  EXPECT_EQ(Books().ActivityPoint, 1050);
  // The books have the full 1050 at once, while the text still reads 1,000 and counts up to it.
  EXPECT_EQ(TextOf("PointView/Text"), "1,000");
  Await([] { return TextOf("PointView/Text") == "1,050"; }, 3);
  Events().Trigger(EventName::EVENT_ENEMY_RUN_AWAY, AnEnemy()->GetNode(), -1, EnemyType::Elite);
  EXPECT_EQ(TextOf("PointView/Text"), "1,030");

  // Both skills arrive together but are shown one after the other, two seconds each, so the checks
  // at one and three seconds fall in the middle of each turn.
  for (const int skill : {1, 4}) Events().Trigger(EventName::EVENT_GAME_PLAY_AIR_DROP_SKILL, skill);
  for (const char* key : {"Skill1", "Skill4"}) {
    Drive().Wait(1);
    EXPECT_EQ(TextOf("SkillName"), LanguageUtil::GetLanguage(key));
    Drive().Wait(1);
  }
  EXPECT_THAT(Books().GetSkillSelectIdList(), ElementsAre(1, 4));

  Events().Trigger(EventName::EVENT_GAME_PLAY_COUNT_DOWN_TIME, 3);
  Drive().Wait(0.3f);
  EXPECT_EQ(TextOf("Countdown321Text"), "3");
  Events().Trigger(EventName::EVENT_GAME_PLAY_COUNT_DOWN_FINISH);
  // The kill comes after the countdown has finished and must add nothing: the score stays at 1030
  // while the end text waits to appear.
  Events().Trigger(EventName::EVENT_KILL_ACTIVE_ENEMY, EnemyType::Normal, 5.f);
  EXPECT_EQ(Books().ActivityPoint, 1030);
  Drive().Wait(2.9f);
  EXPECT_TRUE(Sees("CountdownFinishText"));
  Drive().Until("SettlementWin", 0.5f);
}

TEST_F(HudTest, AnEventsCountdownEndsTheRunOnceAndTakesAnOpenReviveOfferWithIt) {
  Enter(kRoomStage);
  Screen()->GetComponentInChildren<BattleModeView>(Search::InactiveToo)->Show(GamePlayMode::ActivityYear, 0);
  StrikeDown();
  Drive().Until("BattleReviveWin");
  Drive().Wait(1);
  Events().Trigger(EventName::EVENT_GAME_PLAY_COUNT_DOWN_FINISH);
  Drive().Until("SettlementWin", 3.5f);
  EXPECT_FALSE(Drive().IsShown("BattleReviveWin"));
  // Long enough for the revive offer's own count to run out, had it outlived its window.
  Drive().Wait(6);
  EXPECT_TRUE(Drive().IsShown("SettlementWin")) << "the offer's own count must not end the run again";
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(HudTest, AnEventsLastSecondsEndWithTheScreen) {
  Enter(kRoomStage);
  Screen()->GetComponentInChildren<BattleModeView>(Search::InactiveToo)->Show(GamePlayMode::Zombie, 0);
  Events().Trigger(EventName::EVENT_ENEMY_RUN_AWAY, AnEnemy()->GetNode(), -1, EnemyType::Normal);
  // The score may fall below zero: one escaped normal enemy takes it from 0 to -10.
  EXPECT_EQ(Books().ActivityPoint, -10);
  Events().Trigger(EventName::EVENT_GAME_PLAY_COUNT_DOWN_FINISH);
  // Hides the screen before the closing seconds are over. The four seconds after it outlast them,
  // so a countdown still alive would have opened the settlement by then.
  GetWindow<BattleWin>()->Hide();
  Drive().Wait(4);
  EXPECT_FALSE(Drive().IsShown("SettlementWin"));
}

TEST_F(HudTest, TheCompactPanelPadsGrenadesAndFillsItsBarsInTurn) {
  Enter(kRoomStage);
  // Loaded and hung into the battle screen by the test itself, so Init has to be called by hand
  // before the panel is used.
  const auto panel = Assets::Load<Template>("Builds/gameplay/playerinfo")
                         ->Root()
                         ->Clone(Screen())
                         ->GetComponent<BattlePlayerInfoView>();
  panel->Init();
  panel->SetGrenadeNum(0);
  // Each bar holds 100: a progress of 125 fills the first, a quarter of the second and none of the
  // rest.
  panel->SetBulletTimeProgress(125);
  EXPECT_EQ(panel->GrenadeText->GetText(), "00");
  std::vector<float> bars;
  for (const auto& bar : panel->BulletTimeSliderList) bars.push_back(bar->Value());
  EXPECT_THAT(bars, ElementsAre(1, 0.25f, 0, 0));
  Hold();
  EXPECT_EQ(panel->PlayerInfoObj->LocalScale().x, 1.4f);
}

}  // namespace
}  // namespace kestrow
