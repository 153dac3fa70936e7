/*
 * Turns a field track into a callable that writes sampled values to its target. BindField finds
 * the node, then picks a setter for a node property or searches the node's components for a
 * described field. The lookup is done once at binding, so later writes go straight to the target;
 * whatever can't be found or converted yields an empty writer.
 */
#include "engine/anim/field_writer.h"

#include "base/rounding.h"
#include "engine/scene/fields.h"

namespace kestrow {
namespace {

void Assign(float& field, Vec4 value) { field = value.x; }
void Assign(int& field, Vec4 value) { field = RoundToInt(value.x); }
// A track from 0 to 1 flips the field where its value reaches 0.5.
void Assign(bool& field, Vec4 value) { field = value.x >= 0.5f; }
void Assign(Vec2& field, Vec4 value) { field = value; }
void Assign(Vec3& field, Vec4 value) { field = value; }
void Assign(Vec4& field, Vec4 value) { field = value; }
void Assign(Color& field, Vec4 value) { field = {value.x, value.y, value.z, value.w}; }

template <class T, class... Others>
FieldWriter BindAs(Component* component, const Fields::Field& field) {
  // Tries the types one by one. The writer outlives the field description it was bound from, so
  // `target` has to point into the component itself.
  if (T* target = field.As<T>()) {
    return {component, [component, target](Vec4 value) {
              Assign(*target, value);
              component->OnFieldsChanged();
            }};
  }
  if constexpr (sizeof...(Others) > 0) return BindAs<Others...>(component, field);
  return {};
}

FieldWriter BindComponentField(const Node& node, std::string_view name) {
  const size_t dot = name.find('.');
  for (const Ref<Component>& component : node.GetComponents()) {
    // With "ClipPlayer.automatic", components of other types are skipped; without a dot, the first
    // component that has the field wins.
    if (dot != name.npos && component->GetFactory() != Component::FindType(name.substr(0, dot))) continue;
    const Fields fields = Fields::Of(*component);
    if (const Fields::Field* field = fields.Find(dot == name.npos ? name : name.substr(dot + 1))) {
      return BindAs<float, int, bool, Vec2, Vec3, Vec4, Color>(component.Get(), *field);
    }
  }
  return {};
}

Ref<Node> FindTarget(const Ref<Node>& root, std::string_view path) {
  if (path.empty()) return root;
  if (const Ref<Node> direct = root->Find(path)) return direct;
  const size_t slash = path.find('/');
  // For "Hand/Sword", this looks for Hand at any depth and then for Sword from there. Without a
  // slash, the whole path is the name.
  const Ref<Node> first = root->FindDescendant(path.substr(0, slash));
  return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

}  // namespace

FieldWriter BindField(const Ref<Node>& root, const FieldTrack& track) {
  Node* node = FindTarget(root, track.node).Get();
  if (!node) return {};
  if (track.field == "position") return {node, [node](Vec4 value) { node->SetLocalPosition(value); }};
  if (track.field == "rotation") return {node, [node](Vec4 value) { node->SetLocalEuler(value); }};
  if (track.field == "scale") return {node, [node](Vec4 value) { node->SetLocalScale(value); }};
  if (track.field == "active") return {node, [node](Vec4 value) { node->SetActive(value.x >= 0.5f); }};
  return BindComponentField(*node, track.field);
}

bool MayRunHooks(const FieldTrack& track) {
  // These names must match the transform setters in BindField. "active" and component fields count
  // as able to run hooks.
  return track.field != "position" && track.field != "rotation" && track.field != "scale";
}

}  // namespace kestrow
