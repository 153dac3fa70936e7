// Loads the packaged content with the game's own loaders, and holds it to the names that the game looks for.

#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/assets/template.h"
#include "engine/assets/xml.h"
#include "engine/assets/xml_shorthands.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

using Names = std::vector<std::string>;
using ContentTest = EngineTest;

// Walks the whole asset list by extension. Most checks are EXPECT, so one run names each broken
// file; a file that fails to parse as XML ends the test, because its root is read next.
TEST_F(ContentTest, EveryFileLoadsWithoutAnError) {
  for (const std::string& path : Assets::List("", ".glb")) EXPECT_TRUE(Assets::Load<Template>(path)) << path;
  for (const std::string& path : Assets::List("", ".png")) EXPECT_TRUE(Assets::Load<Texture>(path)) << path;
  for (const std::string& path : Assets::List("", ".xml")) {
    const auto xml = Assets::Load<XmlAsset>(path);
    ASSERT_TRUE(xml) << path;
    // The root element picks the loader: a controller, a material, or a template if it describes a
    // node. XML with another root is parsed and nothing more, so a new kind of file needs its own
    // branch here.
    if (xml->root.name == "controller") {
      EXPECT_TRUE(Assets::Load<AnimatorController>(path)) << path;
    } else if (xml->root.name == "material") {
      EXPECT_TRUE(Assets::Load<Material>(path)) << path;
    } else if (DescribesNode(xml->root)) {
      EXPECT_TRUE(Assets::Load<Template>(path)) << path;
    }
  }
}

// Pairs groups of models with node names, and requires each model of a group to hold each name of
// its list somewhere below its root. Renaming a node in a model without changing the table fails
// here.
TEST_F(ContentTest, ModelsHaveTheNodesThatTheGameFindsByName) {
  // Lists used by a whole group of models, so a name added here is demanded of each model in that
  // group.
  const Names muzzle{"kaihuo", "paodanchuang", "firePos"};
  const Names mech{"role", "dunpai_01", "die", "firePos", "fp", "tishi"};
  const std::vector<std::pair<Names, Names>> needs{
      {{"Figures/soldier"},
       {"role_b_toushi_00", "role_b_peishi_01", "role_b_01_body", "role_b_01_hand", "role_b_01_leg", "role_b_01_foot",
        "role_b_01_head", "Bone_wuqi_r", "Bone_gun_guadian_01"}},
      {{"Figures/shield"}, {"dunpai"}},
      {{"template/RigidBodySim"}, {"body", "Bip001 Pelvis", "Bone_wuqi_r"}},
      {{"Models/Weapons/rifle_a", "Models/Weapons/enemy_rifle", "Models/Weapons/muzzle"}, muzzle},
      {{"Models/Weapons/launcher_a", "Models/Weapons/launcher_b"}, {"ikr", "arms", "round"}},
      {{"Enemies/drone", "Enemies/dodge_drone", "Enemies/sniper_drone"}, {"jiang", "broken", "firePos"}},
      {{"Enemies/truck", "Enemies/jeep", "Enemies/suv", "Enemies/armored"},
       {"lun", "broken", "seat1", "seat2", "armor1"}},
      {{"Enemies/plane"}, {"jiti", "L", "R", "plane_weapon_L", "plane_weapon_R", "role", "dunpai", "die"}},
      {{"Enemies/mech_gatling", "Enemies/mech_rocket", "Enemies/mech_grenade"}, mech},
      {{"Enemies/mech_king"}, {"l_qiang_01", "r_qiang_01", "l_pao_01", "r_pao_01"}},
  };
  for (const auto& [paths, nodes] : needs) {
    for (const std::string& path : paths) {
      const auto model = Assets::Load<Template>(path);
      // A missing model ends the test, since its root is searched next; a missing node is only
      // recorded, so the remaining names are still checked.
      ASSERT_TRUE(model) << "there is no " << path;
      for (const std::string& node : nodes)
        EXPECT_TRUE(model->Root()->FindDescendant(node)) << path << " lacks " << node;
    }
  }
}

// Looks clips up by name in the controller, but gathers events from the states of its first layer
// alone. An event on a clip used only in another layer would not satisfy the table.
TEST_F(ContentTest, ControllersHaveTheClipsAndEventsThatTheGameWaitsFor) {
  struct Need {
    Names controllers;
    Names clips;
    Names events;
  };
  const std::vector<Need> needs{
      {{"Controllers/soldier"},
       {"JumpOut", "beHit", "breath1", "breath2", "breath3", "Rest", "Rest1", "Rest2"},
       {"FireState", "OnStep"}},
      {{"Controllers/hall_soldier"}, {"breath1", "breath2", "breath3", "Rest", "Rest1", "Rest2"}, {"OnStep"}},
      {{"Controllers/enemy", "Controllers/enemy_shield", "Controllers/enemy_gatling", "Controllers/enemy_grenadier"},
       {"PutupWeapon", "PutdownWeapon", "Be25Hurt", "StandThrow", "Rest", "Death"},
       {"OnStep"}},
      {{"Controllers/enemy_drone"}, {"PutupWeapon", "PutdownWeapon", "Be25Hurt"}, {}},
      {{"Controllers/enemy_vehicle", "Controllers/plane"}, {"Death"}, {}},
      {{"Controllers/plane_wing"}, {"Open", "Close"}, {}},
      {{"Controllers/mech_mount"}, {"UpPao", "DownPao", "IdletoAim", "AimtoIdle"}, {}},
      {{"Controllers/transport"}, {"Brake"}, {}},
      {{"weapon/anims/rifle", "weapon/anims/smg", "weapon/anims/mg"}, {"Fire"}, {"OnEject"}},
      {{"weapon/anims/shotgun", "weapon/anims/sniper"}, {"Fire"}, {"OnEject", "AddAmmo"}},
      {{"weapon/anims/launcher"}, {"Fire"}, {}},
  };
  for (const Need& need : needs) {
    for (const std::string& path : need.controllers) {
      const auto controller = Assets::Load<AnimatorController>(path);
      ASSERT_TRUE(controller) << "there is no " << path;
      for (const std::string& clip : need.clips) EXPECT_TRUE(controller->FindClip(clip)) << path << " lacks " << clip;

      Names raised;
      for (const auto& state : controller->layers[0].states) {
        // A state may have no clip, and then it has no events to offer.
        if (!state.clip) continue;
        for (const ClipEvent& event : state.clip->events) raised.push_back(event.name);
      }
      // Extra events are allowed. An empty list of needed events passes for whatever the
      // controller raises, as with the drone, which is checked for clips only.
      EXPECT_THAT(raised, testing::IsSupersetOf(need.events)) << path;
    }
  }
}

// Sets a pose and replaces it with the crouch shortly afterwards. The pose's state must still be
// playing 0.3 seconds after the change and must have given way to Crouch a second later, so an
// action neither gets cut off nor sticks.
TEST_F(ContentTest, TheSoldierFinishesWhatIsAskedOfHimOnlyBriefly) {
  const Ref<Animator> animator = Assets::Load<Template>("Figures/soldier")->Instantiate()->GetComponent<Animator>();
  constexpr int kCrouch = 4;
  // Traced for the first pair: stateD goes to 16 and soon to 4, yet the state reads Throw at 0.3
  // seconds and Crouch at 1.3.
  for (const auto& [pose, state] : {std::pair{16, "Throw"}, {19, "Change"}, {23, "beHit"}}) {
    animator->SetInteger("stateD", pose);
    RunFrames();
    animator->SetInteger("stateD", kCrouch);
    RunSeconds(0.3f);
    EXPECT_EQ(animator->StateName(), state);
    RunSeconds(1);
    EXPECT_EQ(animator->StateName(), "Crouch");
  }

  // Death has to hold for three seconds while stateD is 0, and then yield to a plain crouch
  // request, with no second trigger sent.
  animator->SetInteger("stateD", 0);
  animator->SetTrigger("die");
  RunSeconds(3);
  EXPECT_EQ(animator->StateName(), "Death");
  animator->SetInteger("stateD", kCrouch);
  RunFrames();
  EXPECT_EQ(animator->StateName(), "Crouch");
}

// Puts the hall's controller on the same figure and plays the poses on one animator without
// resetting it. Each row therefore also tests the transition out of the state before it, and
// reordering the rows changes which transitions are covered.
TEST_F(ContentTest, TheHallsSoldierAimsFiresAndThrowsOnHisFeetForThePatrol) {
  const Ref<Animator> animator = Assets::Load<Template>("Figures/soldier")->Instantiate()->GetComponent<Animator>();
  animator->SetController(Assets::Load<AnimatorController>("Controllers/hall_soldier"));
  // Both 1 and 24 lead to Run, so the soldier must get from StandFire back to running before he
  // takes the heavy aim.
  for (const auto& [pose, state] : {std::pair{1, "Run"},
                                    {2, "Aim"},
                                    {30, "StandFire"},
                                    {24, "Run"},
                                    {31, "HeavyAim"},
                                    {29, "HeavyFire"},
                                    {20, "breath1"},
                                    {28, "Rest2"},
                                    {66, "breath2"}}) {
    animator->SetInteger("stateD", pose);
    RunSeconds(0.5f);
    EXPECT_EQ(animator->StateName(), state) << "stateD " << pose;
  }
  // stateU drives layer 1, while stateD stays at 66 from the loop's last row. Toss is read after
  // 0.2 seconds, with no frame run since stateU went back to 0; a second later the layer must be
  // Free by itself.
  animator->SetInteger("stateU", 16);
  RunSeconds(0.2f);
  animator->SetInteger("stateU", 0);
  EXPECT_EQ(animator->StateName(1), "Toss");
  EXPECT_EQ(animator->StateName(), "breath2") << "the throw leaves the body's state alone";
  RunSeconds(1);
  EXPECT_EQ(animator->StateName(1), "Free");
}

}  // namespace
}  // namespace kestrow
