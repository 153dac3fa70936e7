#include "bench/scenes.h"

#include "bench/floor.h"

#include <cmath>

#include "battle/enemies/spawning/enemy_manager.h"
#include "battle/idle/session/mini_game.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/windows/panel_manager.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "driver/autoplay/gunner.h"
#include "driver/driver.h"
#include "driver/scenarios.h"
#include "engine/scene/time.h"
#include "platform/shop/shop_type.h"
#include "ui/hall/hall_win.h"

namespace kestrow {
namespace {

constexpr size_t kBagSize = 2000;
constexpr int kRifleman = 10001;
constexpr int kPatrolOpens = 1004001;

void Watch(Driver& driver, float seconds) { driver.Wait(seconds); }

void EnterFloor(Driver& driver) {
  // The title's scene has to be there before it can be hidden.
  driver.WaitFor([&] { return driver.IsShown("PrivacyDialog") || driver.FindTouchable("StartButton"); });
  BuildFloor();
  // Long enough for the still scenery's shadows to be kept.
  for (int frame = 0; frame < 30; ++frame) driver.Draw();
}

void EnterFullBag(Driver& driver) {
  EnterHall(driver);
  PlayerEquipProxy& bag = *DB().PlayerEquipProxy;
  while (bag.GetAllHaveEquipDic().size() < kBagSize) {
    for (const auto& [id, row] : Tables().CfgEquipment.Dic) {
      if (row.type <= static_cast<int>(EquipType::Accessory) && bag.GetAllHaveEquipDic().size() < kBagSize) {
        bag.PushEquip(id, 0);
      }
    }
  }
  driver.Tap("EquipToggle");
  driver.Wait(1);
}

void FlickThroughBag(Driver& driver, float seconds) {
  constexpr int kFlickFrames = 12;
  const Vec2 from = driver.ScreenSize() * Vec2(0.5f, 0.85f), to = driver.ScreenSize() * Vec2(0.5f, 0.65f);
  for (const float end = Time::RealNow() + seconds; Time::RealNow() < end;) {
    driver.Drag(from, to - from, kFlickFrames);
    driver.Wait(0.3f);
  }
}

/// The hall on the Patrol tab, with the idle battle behind it; the veteran is moved on to where it opens.
void EnterPatrol(Driver& driver) {
  EnterHall(driver);
  DB().PlayerChapterProxy->ChangeStageId(kPatrolOpens);
  MiniGame::LoadGame({});
  GetWindow<HallWin>()->JumpChildView(HallChildViewType::Task);
  driver.Wait(3);
}

/// From a hall where the wheel and the gold section are open, so that the shop holds every section it can show.
constexpr int kWholeShopStage = 1006001;

void EnterShop(Driver& driver) {
  EnterHall(driver);
  driver.Tap("ShopToggle");
  driver.Wait(1);
}

/// Drags the shop's list a screen's third at a time, down to its end and back up again.
void ScrollShop(Driver& driver, float seconds) {
  constexpr int kDragFrames = 10, kDragsEachWay = 6;
  const Vec2 low = driver.ScreenSize() * Vec2(0.5f, 0.8f), high = driver.ScreenSize() * Vec2(0.5f, 0.45f);
  const float end = Time::RealNow() + seconds;
  for (int drag = 0; Time::RealNow() < end; ++drag) {
    const bool down = drag / kDragsEachWay % 2 == 0;
    const Vec2 from = down ? low : high, to = down ? high : low;
    driver.Drag(from, to - from, kDragFrames);
    driver.Wait(0.4f);
  }
}

void EnterWheel(Driver& driver) {
  EnterHall(driver);
  GetWindow<HallWin>()->ShowShopPage(ShopType::LuckDraw);
  driver.Wait(1);
}

/// Spins whenever a spin is offered, for a video or for diamonds, watches the wheel turn and takes what it gives.
void Spin(Driver& driver, float seconds) {
  for (const float end = Time::RealNow() + seconds; Time::RealNow() < end;) {
    for (const std::string_view button : {"GetButton", "DarwButton", "DarwByBuyDiamondButton"}) {
      // A prize's window may come up over the wheel's button between finding it and the tap.
      if (driver.FindTouchable(button) && driver.TryTap(button)) break;
    }
    driver.Wait(0.25f);
  }
}

/// Fights until the time is up or the stage is won. Fallen enemies are replaced while fewer than `kCrowd` live.
template <int kCrowd = 0>
void Fight(Driver& driver, float seconds) {
  Gunner gunner(driver, {});
  // A stage that is won hands over to the next one of its battle and is freed, so it is held by a checked handle.
  const Ref<GamePlay> stage = Game::Stage();
  for (const float end = Time::RealNow() + seconds;
       Time::RealNow() < end && stage && !stage->IsAllEnemySpawnedAndDead();) {
    for (int living = stage->GetAliveModeAICount(); living < kCrowd; ++living) stage->EnemyManager->Spawn(kRifleman);
    gunner.Play();
  }
  gunner.LiftFinger();
}

template <int kChapter, int kStep>
void EnterFight(Driver& driver) {
  EnterStage(driver, kChapter, kStep);
  driver.Wait(3);
}

/// The stage whose heaviest frame draws the most, as `kestrow-bench --find-busiest` found it, entered fighting so that
/// the measure begins a little before that frame.
void EnterBusiest(Driver& driver) {
  constexpr int kChapter = 1002, kStep = 8;
  constexpr float kHeaviestSecond = 7.5f, kLeadIn = 1.5f;
  EnterStage(driver, kChapter, kStep);
  Fight(driver, kHeaviestSecond - kLeadIn);
}

/// Counts the zombie mode's bonus steps and its other steps as they begin.
struct StepWatch : Tracked {
  void OnBonusStep() { ++bonusSteps; }
  void OnNextStep(int, int) { ++nextSteps; }
  int bonusSteps = 0;
  int nextSteps = 0;
};

/// The zombie mode, fought until its `kBonus`th bonus step has begun: the boxes that it drops come on top of the
/// zombies' bodies, effects and the stage's own figures.
template <int kBonus>
void EnterBonusStep(Driver& driver) {
  constexpr int kChapter = 1997, kStep = 1;
  constexpr float kLongestWait = 300;
  EnterStage(driver, kChapter, kStep);
  StepWatch steps;
  Events().Register(EventName::EVENT_ENEMY_GOTO_BONUS_STEP, {&steps, &StepWatch::OnBonusStep});
  Gunner gunner(driver, {});
  const Ref<GamePlay> stage = Game::Stage();
  for (const float end = Time::RealNow() + kLongestWait; steps.bonusSteps < kBonus;) {
    if (!stage || Time::RealNow() > end) throw DriveError(fmt::format("bonus step {} never began", kBonus));
    gunner.Play();
  }
  gunner.LiftFinger();
  Events().Unregister(EventName::EVENT_ENEMY_GOTO_BONUS_STEP, {&steps, &StepWatch::OnBonusStep});
}

/// Shoots at the dropped boxes until the time is up or the bonus step gives way to the next wave, so that only the
/// bonus step is measured.
void FightOnBonusStep(Driver& driver, float seconds) {
  StepWatch steps;
  Events().Register(EventName::EVENT_ENEMY_GOTO_NEXT_STEP, {&steps, &StepWatch::OnNextStep});
  Gunner gunner(driver, {});
  const Ref<GamePlay> stage = Game::Stage();
  for (const float end = Time::RealNow() + seconds; Time::RealNow() < end && stage && steps.nextSteps == 0;) {
    gunner.Play();
  }
  gunner.LiftFinger();
  Events().Unregister(EventName::EVENT_ENEMY_GOTO_NEXT_STEP, {&steps, &StepWatch::OnNextStep});
}

/// Of the zombie mode's two bonus steps, the second is the heavier to draw: in one run its median frame was 1.35 times
/// the floor's and the first's 1.24, with 31 draw calls against 27 at the heaviest, and about as many triangles (13,238
/// and 13,542).
constexpr int kBusiestBonusStep = 2;

/// On the training range, where the soldier outlives any crowd.
template <int kCrowd>
void EnterCrowd(Driver& driver) {
  EnterStage(driver, AppConst::TrainChapterId, 4);
  Fight<kCrowd>(driver, 5);
}

constexpr BenchScene kScenes[] = {
    {"floor", EnterFloor, Watch},
    {"hall", EnterHall, Watch},
    {"patrol", EnterPatrol, Watch},
    {"bag", EnterFullBag, FlickThroughBag},
    {"shop", EnterShop, ScrollShop, kWholeShopStage},
    {"wheel", EnterWheel, Spin, kWholeShopStage},
    {"room", EnterFight<1001, 6>, Fight},
    {"vehicle", EnterFight<1002, 4>, Fight},
    {"boss", EnterFight<1001, 8>, Fight},
    {"boat", EnterFight<1003, 5>, Fight},
    {"boat-boss", EnterFight<1003, 12>, Fight},
    {"rocket-mech", EnterFight<1005, 10>, Fight},
    {"mortar-mech", EnterFight<1008, 10>, Fight},
    {"king-mech", EnterFight<1010, 10>, Fight},
    {"transport", EnterFight<1004, 11>, Fight},
    {"hovercraft", EnterFight<1009, 12>, Fight, 0, 4},
    {"spaceship", EnterFight<1007, 12>, Fight, 0, 4},
    {"zombies", EnterFight<1007, 2>, Fight},
    {"event", EnterBonusStep<kBusiestBonusStep>, FightOnBonusStep},
    {"busiest", EnterBusiest, Fight},
    {"crowd-15", EnterCrowd<15>, Fight<15>},
    {"crowd-120", EnterCrowd<120>, Fight<120>},
};

}  // namespace

std::span<const BenchScene> BenchScenes() { return kScenes; }

}  // namespace kestrow
