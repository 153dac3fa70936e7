/*
 * Builds a figure from separate model parts, then swaps and removes them while counting children
 * and reading renderers. Making and changing a part both take effect with a delay, so each is
 * followed by a short wait before the figure is looked at.
 */
#include "battle/session/player/generate_character_com.h"
#include "battle/weapons/property_helper.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "support/game/driven_test.h"

namespace kestrow {
namespace {

using CharacterTest = DrivenTest;

TEST_F(CharacterTest, WornPartsMoveWithTheFigureAndComeOffAgain) {
  Launch();
  PlayerModel model;
  model.Clothes = "r:Models/Parts/armor_a_body";
  model.Emoji = "r:Models/Parts/face_a";
  Ref<Node> figure;
  GenerateCharacterCom::MakeCharacter(model, 0, [&](Ref<Node> made) { figure = made; });
  Drive().Wait(0.2f);
  ASSERT_TRUE(figure);
  const auto change = [&](const char* address, BodyPartType type) {
    GenerateCharacterCom::ChangeBody(figure, address, type, 0, {});
    Drive().Wait(0.2f);
  };
  // Counted with clothes and a face on; a swap that left the old part behind would raise it.
  const int children = figure->ChildCount();
  change("r:Models/Parts/armor_b_body", BodyPartType::Clothes);
  EXPECT_EQ(figure->ChildCount(), children);
  EXPECT_FALSE(figure->Find("role_b_01_body")->IsActive());
  EXPECT_FALSE(figure->Find("role_b_peishi_01")->IsActive());
  // A bone outside the figure's own skeleton would leave the clothes standing while the figure
  // moves.
  for (const Ref<Node>& bone : figure->Find("role_b_01_body_t")->GetComponent<SkinnedRenderer>()->bones) {
    EXPECT_TRUE(bone->IsBelow(figure->Child(0)));
  }

  const Ref<Node> head = figure->Child(0)->FindDescendant("Bip001 Head");
  for (const char* mask : {"r:Models/Pickups/gold", "r:Models/Pickups/diamond", ""}) {
    change(mask, BodyPartType::FaceMask);
    EXPECT_EQ(head->ChildCount(), *mask ? 1 : 0) << mask;
  }

  const auto& face = figure->Find("role_b_01_head")->GetComponent<SkinnedRenderer>()->materials;
  // Holding the old material keeps it alive, so a new one cannot turn up at the same address and
  // pass for it.
  const std::shared_ptr<Material> worn = face.at(1);
  change("", BodyPartType::Emoji);
  change("", BodyPartType::Clothes);
  EXPECT_TRUE(face.at(1) && face.at(1) != worn);
  EXPECT_TRUE(figure->Find("role_b_01_body")->IsActive());
  EXPECT_EQ(figure->ChildCount(), children - 2);
}

}  // namespace
}  // namespace kestrow
