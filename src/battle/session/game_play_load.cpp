// The steps that load a stage.

#include "battle/enemies/spawning/enemy_manager.h"
#include "battle/enemies/spawning/enemy_step_counter.h"
#include "battle/enemies/spawning/enemy_step_timer.h"
#include "battle/enemies/spawning/spawn_point_manager.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/entry/game_init_param.h"
#include "battle/session/entry/game_play_serializer.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/health_bar_single_manager.h"
#include "battle/session/layers.h"
#include "battle/session/player/generate_character_com.h"
#include "battle/session/player/player.h"
#include "battle/session/player/player_controller.h"
#include "battle/session/player/stats/battle_stats.h"
#include "battle/session/stage/airdrop_manager.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "battle/session/stage/cover/shlter.h"
#include "battle/session/stage/nav_mesh_builder_com.h"
#include "battle/session/stage/road/main_vehicle.h"
#include "battle/session/stage/road/plate_manger.h"
#include "battle/session/stage/scene_config.h"
#include "battle/session/stage/scene_points.h"
#include "battle/session/stage_assets.h"
#include "battle/weapons/property_helper.h"
#include "core/analytics/statistics_tools.h"
#include "core/log.h"
#include "core/resources/dynamic_scene_loader.h"
#include "core/resources/obj_cache.h"
#include "core/resources/scene_loader.h"
#include "core/time/exec.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/skill_rows.h"
#include "data/tables/stage_rows.h"
#include "engine/assets/template.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

constexpr const char* kCameraTemplate = "r:template/camera";
// Scenes of this type go through DynamicSceneLoader, which can report a failed load; the rest use
// SceneLoader.
constexpr int kBundledScene = 1;
// The row type that can become the soldier's cover, provided that its marker also carries a
// ShelterPoint.
constexpr int kPlayerCoverObject = 2;
// Seconds between two looks at the navigation mesh.
constexpr float kNavMeshPoll = 0.1f;
/// How far behind his cover the soldier enters a stage on foot.
constexpr float kRunUp = 5.f;

// The whole tree changes layer, so that child colliders count as the soldier's side too. A
// template that already has its Shlter keeps it.
void MakePlayerCover(Node& cover) {
  cover.SetLayerInTree(BattleLayers::Player);
  cover.GetOrAddComponent<Shlter>();
}

/// Hides `old` and puts a copy of a loaded template in its place.
Ref<Node> ReplaceWithCover(Node& old, const std::string& address) {
  // The copy is made before `old` is touched: when the template yields nothing, `old` stays
  // visible and the caller gets null.
  const Ref<Node> cover = InstantiateLoaded(address, old.Parent());
  if (!cover) return nullptr;
  cover->SetPosition(old.Position());
  cover->SetRotation(old.Rotation());
  // The old cover is hidden, not destroyed, and remains under the same parent.
  old.SetActive(false);
  MakePlayerCover(*cover);
  return cover;
}

}  // namespace

// Prepares the stage's services and then runs the load steps one after another. The parameter and
// the failure callback are stored first because FailLoad reads both. A step that fails calls
// FailLoad instead of its `done`, so neither the later steps nor `onLoaded` run.
void GamePlay::Init(std::shared_ptr<GameInitParam> param, Action onLoaded, Action onFailed) {
  InitParam = std::move(param);
  mOnLoadFailed = std::move(onFailed);
  // A resumed battle asks for the scene it was saved in; a new one passes nullopt.
  const auto savedScene = InitParam->Serializer ? std::optional(InitParam->Serializer->Data.SceneId) : std::nullopt;
  if (!SceneGenerator.Init(InitParam->ChapterId, InitParam->StepId)) return FailLoad("chapter or stage row");
  if (!SceneGenerator.Generate(savedScene)) return FailLoad("scene row");

  StatisticsTools::TriggerEnterStep(CurChapterId(), CurStep());
  // The services take their mode from SceneGenerator, so they are set up after it has succeeded.
  EnemyManager->Init();
  EnemyStepTimer->Init(PlayMode());
  EnemyStepCounter->Init(PlayMode());
  GamePlayTimer.Init(PlayMode());
  AirdropManager->Init(PlayMode());

  std::vector<SimpleExec::Step> steps;
  for (const auto step :
       {&GamePlay::ClearScene, &GamePlay::LoadScene, &GamePlay::LoadSenceConfig, &GamePlay::CreateDydamicObjects,
        &GamePlay::CreateCamera, &GamePlay::CreateNavMesh, &GamePlay::CreatePlayer, &GamePlay::CreateVehicleShelter,
        &GamePlay::CreateAI, &GamePlay::PostLoad}) {
    steps.emplace_back(Delegate<void(Action)>(this, step));
  }
  SimpleExec::Run(std::move(steps), {}, std::move(onLoaded));
}

/// The answer comes a frame later, when whoever started the battle has finished doing so.
void GamePlay::FailLoad(const std::string& missing) {
  // The id is chapter times 1000 plus step: step 12 of chapter 3 is logged as 3012.
  Log::Error("Stage {} cannot be loaded: it has no {}", MakeStageId(InitParam->ChapterId, InitParam->StepId), missing);
  After(NextFrame(), mOnLoadFailed);
}

// Between stages the soldier of the last one still exists; he is hidden here and shown again by
// CreatePlayer. Clearing the bars also cancels a pending walk to the stage's end and makes the
// manager ready to start the next one.
void GamePlay::ClearScene(Action done) {
  if (const Player* soldier = Game::Soldier()) soldier->GetNode()->SetActive(false);
  const auto clearBars = [done] {
    HealthBarSingleManager::Ensure().Clear();
    done();
  };
  Hud().ShowForStage(InitParam->StepId, {this, clearBars});
}

void GamePlay::LoadScene(Action done) {
  const std::string& name = SceneGenerator.SceneName;
  const Action fail{this, [this, name] { FailLoad("scene " + name); }};
  // SceneLoader::LoadLevel is given no failure callback, so a missing scene has to be caught
  // before either loader is called.
  if (!Scenes::Exists(name)) return fail();
  if (SceneGenerator.SceneType == kBundledScene) return DynamicSceneLoader::LoadScene(name, done, fail);
  SceneLoader::LoadLevel(name, done);
}

// Loads the layout that belongs to the generated scene and builds it into the scene. This step
// comes before the one that looks for PrefabLoader markers.
void GamePlay::LoadSenceConfig(Action done) {
  const std::string address = SceneConfig::AddressOf(SceneGenerator.SceneId);
  const auto build = [=, this] {
    const auto layout = ObjCache::GetObj<Template>(address);
    if (!layout) return FailLoad("layout " + address);
    // The flag uses the same test that picks the finish radius and, once the stage is cleared, the
    // slot machine over the finish point.
    SceneConfig::Build(*layout->Root(), SceneGenerator.RandomSkillCount > 0);
    done();
  };
  LoadForBattle({address}, {this, build});
}

// Works in two passes: it first collects the markers and their addresses, then places the copies
// when all the templates have been requested together. Rows are kept by pointer across the load,
// so the scene object table has to stay in place until `place` has run.
void GamePlay::CreateDydamicObjects(Action done) {
  std::vector<std::pair<Ref<Node>, const SceneObjectData*>> places;
  std::vector<std::string> addresses;
  for (const Ref<PrefabLoader>& loader : Scenes::FindAllOfType<PrefabLoader>()) {
    const SceneObjectData* row = GameConfigManager::Instance().CfgSceneObject[loader->TypeId];
    // A marker whose type has no row, or whose row names no template, stays empty without failing
    // the load.
    if (!row || row->res.empty()) continue;
    places.emplace_back(loader->GetNode(), row);
    addresses.push_back(row->res);
  }
  const auto place = [this, places, done] {
    for (const auto& [marker, row] : places) {
      const Ref<Node> copy = InstantiateLoaded(row->res, marker);
      if (!copy) continue;
      // The copy is a child of its marker, so a neutral local pose leaves position, rotation and
      // scale to the marker.
      copy->SetLocalPose(kZero, kNoRotation, kOne);
      if (row->type != kPlayerCoverObject || !marker->GetComponent<ShelterPoint>()) continue;
      MakePlayerCover(*copy);
      // Remembered with its address for ReloadPlayerShelter. When several markers qualify, the
      // last one found is kept.
      mPlayerShelter = copy;
      mPlayerShelterAddress = row->res;
    }
    // Called after the loop, so that the placed objects exist by the time the services load.
    LoadServices();
    done();
  };
  LoadForBattle(std::move(addresses), {this, place});
}

void GamePlay::LoadServices() {
  ShelterManager->Load();
  SpawnPointManager->LoadNormal();
  PlateManger->Load();
  AirdropManager->Load();
  // This prepares the list of enemies; spawning starts in CreateAI, once the soldier is in place.
  MaxEnemyCount = EnemyManager->GenerateEnemyList(SceneGenerator.EnemyLibId, SceneGenerator.EnemyFixedTime);
  EnemyManager->LoadChapterEnemy(CurChapterId());
  Log::Info("创建游戏逻辑");
}

void GamePlay::CreateCamera(Action done) {
  // A camera left from an earlier stage is used again.
  if (CameraManager::Instance()) return done();
  const auto place = [this, done] {
    const Ref<Node> rig = InstantiateLoaded(kCameraTemplate);
    if (!rig) return FailLoad("camera");
    GameLevel->CreateActor<CameraManager>(nullptr, false, rig);
    done();
  };
  LoadForBattle({kCameraTemplate}, {this, place});
}

// Waits by calling itself every tenth of a second until the builder is ready, so a mesh finished
// after 0.25 seconds is noticed at about 0.3. A scene without a builder goes straight on.
void GamePlay::CreateNavMesh(Action done) {
  const Ref<NavMeshBuilderCom> builder = Scenes::FindOfType<NavMeshBuilderCom>();
  if (!builder || builder->IsReady()) return done();
  After(Seconds(kNavMeshPoll), [this, done] { CreateNavMesh(done); });
}

void GamePlay::CreatePlayer(Action done) {
  // A soldier who comes from the previous stage keeps his figure and weapons: he is shown, moved
  // and recalculated, and the building below is skipped.
  if (Player* soldier = Game::Soldier()) {
    soldier->GetNode()->SetActive(true);
    soldier->OnGotoNextStage();
    PlacePlayer(*soldier);
    soldier->RecalcProperty();
    return done();
  }
  Log::Info("创建玩家");
  const BattleStats stats = CalcPropery(InitParam->InputProperty);
  // The first weapon slot is required; without it the load ends here, before a figure is made.
  if (!stats.weapons[0]) return FailLoad("main weapon");
  const CharactorBodyPartIds parts{.HelmetId = stats.player.HelmetId,
                                   .ArmorId = stats.player.BodyArmorId,
                                   .BodySkinId = stats.player.BodySkinId,
                                   .EmojiId = stats.player.EmojiId,
                                   .BottomCloth = stats.player.AccessoryId};
  PlayerModel model;
  PropertyHelper::LoadPalyerModels(parts, model);
  // The figure arrives through a callback, so `stats` and `done` are captured by value to outlive
  // this call.
  GenerateCharacterCom::MakeCharacter(model, BattleLayers::Player,
                                      {this, [=, this](Ref<Node> figure) { EquipPlayer(figure, stats, done); }});
}

// Turns the finished figure into a playing soldier. The rest runs as a chain: Preload, then
// InitWeapons, then `armed`, which ends the step.
void GamePlay::EquipPlayer(Ref<Node> figure, const BattleStats& stats, Action done) {
  if (!figure) return FailLoad("soldier");
  Log::Info("MAKE OVER!");
  // The controller comes first because the soldier is created with it as an argument; its target
  // is set once he exists.
  const Ref<PlayerController> controller = GameLevel->CreateActor<PlayerController>(nullptr, false);
  const Ref<Player> soldier = GameLevel->CreateActor<Player>(controller, false, figure);
  PlacePlayer(*soldier);
  controller->Target = soldier;
  soldier->InitBuffProperty();
  soldier->InitProperty(stats.player);
  soldier->RecalcProperty();
  const auto armed = [=, this] {
    soldier->LoadInitBuff();
    // Saved progress goes on last, so that the setup before it cannot overwrite the restored
    // health.
    if (InitParam->Serializer) RestorePlayer(*soldier);
    done();
  };
  soldier->Preload({this, [=, this] { soldier->InitWeapons(stats.weapons, stats.startWeaponIndex, {this, armed}); }});
}

// A spawn point wins over a cover, and the soldier then becomes its child. With neither, he stays
// where he is.
void GamePlay::PlacePlayer(Player& player) const {
  Node& node = *player.GetNode();
  if (!ShelterManager->PlayerSpawnPointList.empty()) {
    node.SetParent(ShelterManager->PlayerSpawnPointList.front()->GetNode());
    node.SetLocalPosition(kZero);
    node.SetLocalRotation(kNoRotation);
  } else if (!ShelterManager->PlayerShelterList.empty()) {
    const Node& cover = *ShelterManager->PlayerShelterList.front()->GetNode();
    // With the cover at z = 20 and facing along +z, he starts at z = 15 and looks the same way as
    // the cover.
    player.SetPosRot(cover.Position() - cover.Forward() * kRunUp, cover.Rotation());
  }
}

// Needs a serializer in InitParam, which the caller checks. Each saved skill goes into the list of
// chosen skills and also gets its buff applied.
void GamePlay::RestorePlayer(Player& player) const {
  const GamePlaySerializer::SerializerData& saved = InitParam->Serializer->Data;
  for (const int skillId : saved.SkillIdList) {
    GameDB::Instance().PlayerBattleSkillProxy->mSkillSelectIdList.push_back(skillId);
    player.AddSkillBuff(GameConfigManager::Instance().CfgSkill.At(skillId).relateBuffId);
  }
  // Set after the buffs, so that the saved health is what remains; the event then tells listeners
  // to look again.
  player.CurHp = saved.CurHp;
  BuffEventCenter::TriggerEffect(EffectEvent::EVENT_MAX_HP_CHANGED);
}

// On a vehicle stage, swaps the tagged placeholder for the cover that fits the vehicle. It reads
// the soldier without a check, so it has to follow CreatePlayer.
void GamePlay::CreateVehicleShelter(Action done) {
  if (!IsVehicleStage()) return done();
  // Replaces an address that CreateDydamicObjects may have stored, so that a later reload copies
  // the vehicle's cover.
  mPlayerShelterAddress =
      Game::Soldier()->IsBoat() ? "r:template/vehicle_chuan_00_yanti" : "r:template/vehicle_car_00_yanti";
  const auto place = [this, done] {
    const Ref<Node> placeholder = Scenes::FindWithTag("Shilter");
    mPlayerShelter = placeholder ? ReplaceWithCover(*placeholder, mPlayerShelterAddress) : nullptr;
    if (!mPlayerShelter) return FailLoad("vehicle cover");
    ShelterManager->AddRevivePlayerShelter(mPlayerShelter);
    done();
  };
  LoadForBattle({mPlayerShelterAddress}, {this, place});
}

void GamePlay::ReloadPlayerShelter() {
  if (!mPlayerShelter) return;
  // Nothing is loaded here: the copy relies on the template having been loaded when the first
  // cover was placed.
  mPlayerShelter = ReplaceWithCover(*mPlayerShelter, mPlayerShelterAddress);
  ShelterManager->AddRevivePlayerShelter(mPlayerShelter);
}

void GamePlay::CreateAI(Action done) {
  Log::Info("创建AI");
  EnemyManager->StartSpawnEnemy(std::move(done));
}

void GamePlay::PostLoad(Action done) {
  // Taking the serializer out of the parameter makes the restore happen once. RestorePlayer needs
  // it too, which is why it is released in this last step.
  if (const auto file = std::exchange(InitParam->Serializer, nullptr)) {
    GameDB::Instance().PlayerBattleProxy->RestoreDropItemList(file->Data.DropList);
  }
  // Comes after the saved drops have been put back.
  if (!InitParam->IsSkipStage) GamePlaySerializer::Save();
  ShelterManager->PlayMainVehiclePrepare();
  // INIT goes out before START, and `done` follows both, so `onLoaded` runs after the listeners
  // have been told.
  Events().Trigger(EventName::EVENT_MISSION_INIT);
  Events().Trigger(EventName::EVENT_MISSION_START);
  done();
}

}  // namespace kestrow
