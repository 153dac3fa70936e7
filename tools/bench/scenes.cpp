#include "bench/scenes.h"

#include "bench/floor.h"

#include <cmath>

#include "battle/enemies/spawning/enemy_manager.h"
#include "battle/idle/session/mini_game.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "core/config/app_const.h"
#include "core/windows/panel_manager.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "driver/autoplay/gunner.h"
#include "driver/driver.h"
#include "driver/scenarios.h"
#include "engine/scene/time.h"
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
    driver.Press(from);
    for (int frame = 1; frame <= kFlickFrames; ++frame) driver.Move(Lerp(from, to, float(frame) / kFlickFrames));
    driver.Release();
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

/// Fights until the time is up or the stage is won. Fallen enemies are replaced while fewer than `kCrowd` live.
template <int kCrowd = 0>
void Fight(Driver& driver, float seconds) {
  Gunner gunner(driver, {});
  GamePlay& stage = *Game::Stage();
  for (const float end = Time::RealNow() + seconds; Time::RealNow() < end && !stage.IsAllEnemySpawnedAndDead();) {
    for (int living = stage.GetAliveModeAICount(); living < kCrowd; ++living) stage.EnemyManager->Spawn(kRifleman);
    gunner.Play();
  }
  gunner.LiftFinger();
}

template <int kChapter, int kStep>
void EnterFight(Driver& driver) {
  EnterStage(driver, kChapter, kStep);
  driver.Wait(3);
}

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
    {"room", EnterFight<1001, 6>, Fight},
    {"vehicle", EnterFight<1002, 4>, Fight},
    {"boss", EnterFight<1001, 8>, Fight},
    {"boat", EnterFight<1003, 5>, Fight},
    {"boat-boss", EnterFight<1003, 12>, Fight},
    {"rocket-mech", EnterFight<1005, 10>, Fight},
    {"mortar-mech", EnterFight<1008, 10>, Fight},
    {"king-mech", EnterFight<1010, 10>, Fight},
    {"transport", EnterFight<1004, 11>, Fight},
    {"hovercraft", EnterFight<1009, 12>, Fight},
    {"spaceship", EnterFight<1007, 12>, Fight},
    {"zombies", EnterFight<1007, 2>, Fight},
    {"event", EnterFight<1997, 1>, Fight},
    {"crowd-15", EnterCrowd<15>, Fight<15>},
    {"crowd-120", EnterCrowd<120>, Fight<120>},
};

}  // namespace

std::span<const BenchScene> BenchScenes() { return kScenes; }

}  // namespace kestrow
