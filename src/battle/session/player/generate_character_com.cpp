/*
 * Loads models by address, then builds or alters a figure from them in the completion. Both a
 * whole figure and a single change go through Wear, which picks the treatment by part type: a
 * material swap, a mask on the head bone, a free-standing drone, or a mesh that stands in for a
 * base mesh. Worn meshes are tracked only by their node names, the base name plus an ending, so a
 * later change finds the old ones by those names.
 */
#include "battle/session/player/generate_character_com.h"

#include <array>
#include <utility>

#include "battle/session/stage_assets.h"
#include "battle/weapons/property_helper.h"
#include "battle/weapons/utils.h"
#include "core/resources/obj_cache.h"
#include "engine/render/mesh_renderer.h"

namespace kestrow {
namespace {

/// The base meshes, by `BodyPartType`.
constexpr std::array<const char*, 6> kBaseMeshes{"role_b_toushi_00", "role_b_peishi_01", "role_b_01_body",
                                                 "role_b_01_hand",   "role_b_01_leg",    "role_b_01_foot"};
constexpr const char* kFaceMesh = "role_b_01_head";
constexpr const char* kHeadBone = "Bip001 Head";
/// The endings of a worn part's mesh, and of the rest of it.
constexpr const char* kWornMesh = "_t";
constexpr const char* kWornRest = "_b";
const Vec3 kMaskPosition{1.16f, 0.025f, 0.f};
const Vec3 kMaskRotation{-90.f, 140.f, -50.f};
const Vec3 kDronePosition{0.4f, 1.6f, 0.f};

/// Keeps the expression that a figure was made with.
struct ReservedMat : Component {
  std::shared_ptr<Material> Mat;
};

/// The face's second material; null for a figure without one.
std::shared_ptr<Material>* ExpressionOf(const Node& figure) {
  // The result points into the renderer's material list, so use it at once and don't keep it
  // across a change to that list.
  const Ref<Node> face = figure.FindDescendant(kFaceMesh);
  const Ref<ModelRenderer> renderer = face ? face->GetComponent<ModelRenderer>() : nullptr;
  return renderer && renderer->materials.size() > 1 ? &renderer->materials[1] : nullptr;
}

void ChangeExpression(const Node& figure, std::shared_ptr<Material> worn) {
  // MakeCharacter adds ReservedMat only after ExpressionOf has found a second material, so the
  // pointer is used here without a test. Adding the component elsewhere must keep to that.
  if (const Ref<ReservedMat> reserved = figure.GetComponent<ReservedMat>()) {
    *ExpressionOf(figure) = worn ? std::move(worn) : reserved->Mat;
  }
}

void RestoreBodyMesh(const Node& figure, const std::string& baseName, bool showBase) {
  for (const char* ending : {kWornMesh, kWornRest}) {
    // Removed at once, because ChangeBodyMesh gives the same names to the new nodes right
    // afterwards.
    if (const Ref<Node> worn = figure.Find(baseName + ending)) worn->DestroyNow();
  }
  if (const Ref<Node> base = figure.Find(baseName)) base->SetActive(showBase);
}

// Splits a part in two under the figure: for clothes, its second child becomes "role_b_01_body_t"
// and the hidden remainder "role_b_01_body_b". The remainder stays on the figure so that
// RestoreBodyMesh can destroy it later. A part with fewer than two children is left off and the
// base mesh stays as it was.
void ChangeBodyMesh(const Ref<Node>& figure, const std::string& baseName, Node& part, int layer) {
  part.SetLayer(layer);
  if (part.ChildCount() < 2) return;
  RestoreBodyMesh(*figure, baseName, false);
  const Ref<Node> mesh = part.Child(1);
  mesh->SetParent(figure, Keep::LocalPose);
  mesh->SetLayer(layer);
  mesh->SetName(baseName + kWornMesh);
  Utils::SortPartBones(figure);
  part.SetActive(false);
  part.SetParent(figure, Keep::LocalPose);
  part.SetName(baseName + kWornRest);
}

void ChangeMask(const Node& figure, const Ref<Node>& mask) {
  const Ref<Node> head = figure.Child(0)->FindDescendant(kHeadBone);
  // The first child of the head bone is taken to be the old mask. It goes even when no new mask
  // follows, which is how a mask is taken off.
  if (head->ChildCount() > 0) head->Child(0)->DestroyNow();
  if (!mask) return;
  mask->SetParent(head);
  mask->SetLocalPose(kMaskPosition, FromEuler(kMaskRotation), kOne);
}

void PlaceDrone(Node& drone, int layer) {
  drone.SetLayer(layer);
  if (drone.ChildCount() < 2) return;
  drone.SetName("drone");
  drone.SetPosition(kDronePosition);
}

/// The part at `address` has been loaded. With none, the base part comes back.
Ref<Node> Wear(const Ref<Node>& figure, const std::string& address, BodyPartType type, int layer) {
  if (type == BodyPartType::Emoji) {
    ChangeExpression(*figure, address.empty() ? nullptr : ObjCache::GetObj<Material>(address));
    return nullptr;
  }
  const Ref<Node> part = address.empty() ? nullptr : InstantiateLoaded(address);
  if (type == BodyPartType::FaceMask) {
    ChangeMask(*figure, part);
    return nullptr;
  }
  if (type == BodyPartType::UAV) {
    if (part) PlaceDrone(*part, layer);
  } else if (part) {
    // Only the first six types get this far, since the mask, the expression and the drone are
    // handled above; kBaseMeshes has no entry for those.
    ChangeBodyMesh(figure, kBaseMeshes.at(static_cast<size_t>(type)), *part, layer);
  } else {
    // Without armor the base armor mesh stays hidden, while every other base mesh is shown again.
    RestoreBodyMesh(*figure, kBaseMeshes.at(static_cast<size_t>(type)), type != BodyPartType::BodyArmor);
  }
  return part;
}

/// Lets a clip switch its node off, or destroy it, when it has played.
struct AimEvent : Component {
  void OnMessage(const Message& message) override {
    if (message.name == "OnEnd") GetNode()->SetActive(false);
    if (message.name == "OnEndDes") GetNode()->Destroy();
  }
};
KESTROW_COMPONENT(AimEvent);

std::vector<std::string> WithoutEmpty(std::vector<std::string> addresses) {
  std::erase(addresses, "");
  return addresses;
}

}  // namespace

void GenerateCharacterCom::MakeCharacter(const PlayerModel& model, int layer, Made done) {
  // By `BodyPartType`. The figure is made only when all of it is there, so it is never seen half dressed.
  const std::vector<std::string> parts{model.Helmet, model.Armor, model.Clothes,  model.Glove,
                                       model.Pants,  model.Shoes, model.FaceMask, model.Emoji};
  // Only the list to load drops the blanks. The full list is kept for the completion, where a
  // part's index is its type.
  std::vector<std::string> addresses = WithoutEmpty(parts);
  addresses.emplace_back(ModelTemplate);
  LoadForBattle(std::move(addresses), [parts, layer, done] {
    const Ref<Node> figure = done ? InstantiateLoaded(ModelTemplate) : nullptr;
    if (!figure) return done(nullptr);
    figure->SetLayer(layer);
    // Must come before the parts are worn, because the Emoji part overwrites this very material
    // and the original would be lost.
    if (const auto* expression = ExpressionOf(*figure)) figure->AddComponent<ReservedMat>()->Mat = *expression;
    for (size_t type = 0; type < parts.size(); ++type)
      Wear(figure, parts[type], static_cast<BodyPartType>(type), layer);
    done(figure);
  });
}

void GenerateCharacterCom::ChangeBody(Ref<Node> target, const std::string& address, BodyPartType type, int layer,
                                      Made done) {
  // An empty address leaves nothing to load, so the base part is back and `done` has run before
  // this returns.
  LoadForBattle(WithoutEmpty({address}), {target, [=] { done(Wear(target, address, type, layer)); }});
}

void GenerateCharacterCom::LoadWeaponMesh(std::vector<std::string> addresses, int layer,
                                          Delegate<void(const std::vector<Ref<Node>>&)> done) {
  LoadForBattle(WithoutEmpty(addresses), [addresses, layer, done] {
    if (!done) return;
    std::vector<Ref<Node>> models;
    // Goes over the unfiltered list, so the results line up with the request: a blank second
    // address of three gives three entries with the second null.
    for (const std::string& address : addresses) {
      const Ref<Node>& model = models.emplace_back(address.empty() ? nullptr : InstantiateLoaded(address));
      if (model) model->SetLayerInTree(layer);
    }
    done(models);
  });
}

}  // namespace kestrow
