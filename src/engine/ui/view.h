#pragma once

#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/node.h"

namespace kestrow {

class WidgetSlot;

/// A component that names the widgets it works with:
///
///   struct PauseBhvr : View {
///     Widget<Button> ExitButton{this, "ExitButton"};
///     Widgets<Image> Stars{this, "Star", 5};
///   };
class View : public Component {
 public:
  /// The required widgets that its layout lacks.
  std::vector<std::string> MissingWidgets() const;

 private:
  friend class WidgetSlot;
  std::vector<const WidgetSlot*> mSlots;
};

enum class Need { Required, Optional };

/// The part of a `Widget` that does not depend on its type.
class WidgetSlot {
 public:
  WidgetSlot(const WidgetSlot&) = delete;
  WidgetSlot& operator=(const WidgetSlot&) = delete;

  /// Empty when the layout has no such node.
  Ref<Node> GetNode() const;
  /// Does nothing for an optional widget that is absent.
  void SetActive(bool active) const;
  bool IsActive() const { return GetNode() && GetNode()->IsActive(); }

 protected:
  WidgetSlot(View* view, std::string path, Need need);
  virtual ~WidgetSlot() = default;
  virtual bool IsPresent() const = 0;
  [[noreturn]] void ThrowMissing() const;

 private:
  friend class View;
  /// Finds all of a view's widgets at once, so that each stays bound even if it is moved out of the view later.
  void BindAll() const;

  View* mView;
  std::string mPath;
  Need mNeed;
  mutable bool mIsBound = false;
  mutable Ref<Node> mNode;
};

/// A `Node`, or a component of one, that a view finds by name: the nearest descendant so called, then on along
/// "a/b", each step again the nearest; "" is the view's own node. Using one that is absent throws.
template <class T>
class Widget : public WidgetSlot {
 public:
  Widget(View* view, std::string path, Need need = Need::Required) : WidgetSlot(view, std::move(path), need) {}

  T* Get() const {
    if constexpr (std::is_same_v<T, Node>) {
      return GetNode().Get();
    } else {
      if (!mComponent && GetNode()) mComponent = GetNode()->template GetComponent<T>();
      return mComponent.Get();
    }
  }
  T* operator->() const {
    if (!Get()) ThrowMissing();
    return Get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator Ref<T>() const { return Get(); }

 private:
  bool IsPresent() const override { return Get() != nullptr; }

  mutable Ref<T> mComponent;
};

/// The widgets "Star1" to "StarN", indexed from 0.
template <class T>
class Widgets {
 public:
  Widgets(View* view, const std::string& stem, int count) {
    for (int i = 1; i <= count; ++i) mWidgets.emplace_back(view, stem + std::to_string(i));
  }

  const Widget<T>& operator[](size_t index) const { return mWidgets.at(index); }
  size_t size() const { return mWidgets.size(); }
  auto begin() const { return mWidgets.begin(); }
  auto end() const { return mWidgets.end(); }

 private:
  std::deque<Widget<T>> mWidgets;
};

}  // namespace kestrow
