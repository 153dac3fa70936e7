#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/enum_names.h"
#include "base/math.h"
#include "engine/scene/node.h"

namespace kestrow {

class Fields;

/// From each original of a clone to its copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

// The text forms of fields. Each throws `std::invalid_argument` for a bad text. A type of your own becomes a field type
// through an overload of `ParseField` beside it.
void ParseField(std::string_view text, bool& value);
void ParseField(std::string_view text, int& value);
void ParseField(std::string_view text, float& value);
void ParseField(std::string_view text, std::string& value);
/// Numbers separated by blanks or commas; a single one stands for all.
void ParseField(std::string_view text, Vec2& value);
void ParseField(std::string_view text, Vec3& value);
void ParseField(std::string_view text, Vec4& value);
/// Euler angles.
void ParseField(std::string_view text, Quat& value);
/// "#rrggbb", "#rrggbbaa", or three or four numbers.
void ParseField(std::string_view text, Color& value);
void ParseField(std::string_view text, LayerMask& value);

/// The items of a list: separated by ";" if the text has one (or the items are not `scalar`), else by blanks or commas.
std::vector<std::string_view> SplitFieldList(std::string_view text, bool scalar);

/// The node that a reference field names: ".", or a path that starts with ".." or with the name of the nearest
/// descendant of `origin` or of one of its ancestors. Throws when there is none.
Ref<Node> ResolveNode(Ref<Node> origin, std::string_view path);

[[noreturn]] void ThrowBadField(std::string_view text, std::string_view expected);

/// The authored fields of one object, as its `Describe(Fields&)` lists them:
///
///   void Describe(Fields& f) override { f("speed", mSpeed); f("target", mTarget); }
///
/// A field is any type with a `ParseField`; an enumeration with `KESTROW_ENUM_NAMES`; a `Ref` to a node or component; a
/// `std::shared_ptr` to an asset (its path; include engine/assets/assets.h); a struct with a `Describe` of its own (a
/// child element of the field's name); or a vector of these (for structs, one child element each).
class Fields {
 public:
  struct Type {
    void (*parse)(void* value, std::string_view text, Ref<Node> origin);
    void (*copy)(void* to, void* from, const CloneMap& copies);
    /// Null unless the field is a struct or a list of structs; a list grows by one item.
    Fields (*open)(void* value);
    /// Can be parsed only when the whole tree stands.
    bool isReference;
  };

  struct Field {
    std::string_view name;
    void* value;
    const Type* type;

    /// Null when the field is of another type.
    template <class T>
    T* As() const {
      return type == &kType<T> ? static_cast<T*>(value) : nullptr;
    }
  };

  template <class T>
  static Fields Of(T& object) {
    Fields fields;
    object.Describe(fields);
    return fields;
  }

  /// `name` must outlive the list, as a literal does.
  template <class T>
  void operator()(std::string_view name, T& value) {
    mFields.push_back({name, &value, &kType<T>});
  }

  const Field* Find(std::string_view name) const;

  /// `source` must describe the same class.
  void CopyFrom(const Fields& source, const CloneMap& copies) const;

 private:
  template <class T>
  static constexpr bool kIsStruct = requires(T& value, Fields& fields) {
    value.Describe(fields);
  };
  template <class T>
  static constexpr bool kIsRef = requires(T& value) {
    value.GetHandle(), value.Get();
  };
  template <class T>
  static constexpr bool kIsList = requires(T& value) {
    value.emplace_back();
  };

  template <class T>
  static void Parse(T& value, std::string_view text, const Ref<Node>& origin) {
    if constexpr (requires { ParseField(text, value); }) {
      ParseField(text, value);
    } else if constexpr (NamedEnum<T>) {
      const auto named = EnumFromName<T>(text);
      if (!named) ThrowBadField(text, "one of the enumeration's names");
      value = *named;
    } else if constexpr (std::is_same_v<T, Ref<Node>>) {
      value = ResolveNode(origin, text);
    } else if constexpr (kIsRef<T>) {
      value = ResolveNode(origin, text)->template GetComponent<std::remove_pointer_t<decltype(value.Get())>>();
      if (!value) ThrowBadField(text, "a node with the field's component");
    } else if constexpr (kIsList<T>) {
      using Item = typename T::value_type;
      value.clear();
      for (const std::string_view item : SplitFieldList(
               text, !requires(Item v) { v.x; })) {
        Parse(value.emplace_back(), item, origin);
      }
    } else {
      static_assert(kIsStruct<T>, "this type can't be a field: see the comment on Fields");
      ThrowBadField(text, "a child element");
    }
  }

  template <class T>
  static void Copy(T& to, T& from, const CloneMap& copies) {
    if constexpr (kIsRef<T>) {
      const auto copy = copies.find(dynamic_cast<const Tracked*>(from.Get()));
      to = copy == copies.end() ? from : T(dynamic_cast<decltype(from.Get())>(copy->second));
    } else if constexpr (kIsList<T>) {
      to.resize(from.size());
      for (size_t i = 0; i < from.size(); ++i) Copy(to[i], from[i], copies);
    } else if constexpr (kIsStruct<T>) {
      if constexpr (std::is_copy_assignable_v<T>) to = from;
      Of(to).CopyFrom(Of(from), copies);
    } else {
      to = from;
    }
  }

  template <class T>
  static constexpr Type MakeType() {
    Type type{
        [](void* value, std::string_view text, Ref<Node> origin) { Parse(*static_cast<T*>(value), text, origin); },
        [](void* to, void* from, const CloneMap& copies) {
          Copy(*static_cast<T*>(to), *static_cast<T*>(from), copies);
        },
        nullptr, kIsRef<T>};
    if constexpr (kIsStruct<T>) {
      type.open = [](void* value) { return Of(*static_cast<T*>(value)); };
    } else if constexpr (kIsList<T>) {
      type.isReference = kIsRef<typename T::value_type>;
      if constexpr (kIsStruct<typename T::value_type>) {
        type.open = [](void* value) { return Of(static_cast<T*>(value)->emplace_back()); };
      }
    }
    return type;
  }

  template <class T>
  static inline const Type kType = MakeType<T>();

  std::vector<Field> mFields;
};

}  // namespace kestrow
