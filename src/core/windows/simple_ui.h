#pragma once

#include "engine/scene/node.h"
#include "engine/ui/view.h"

namespace kestrow {

/// A popup of the start screen. It stands outside the window registry, in front of every window, and is destroyed when
/// it hides. Derive from `SimpleUI<T>`.
class SimplePopup : public View {
 public:
  /// A popup that is shown already only comes to the front.
  void Show();
  void Hide();

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}

  /// An inactive copy of the layout on the interface's topmost layer; null when there is no such layout or layer.
  static Ref<Node> Load(std::string_view layoutPath);
};

/// A popup that is its own singleton. `T` declares `static constexpr char LayoutPath[]`.
template <class T>
class SimpleUI : public SimplePopup {
 public:
  /// Made from the layout when there is none, and inactive until `Show`. Null when the layout cannot be loaded.
  static Ref<T> Instance() {
    static Ref<T> instance;
    if (!instance) {
      if (const Ref<Node> node = Load(T::LayoutPath)) instance = node->template GetComponent<T>();
    }
    return instance;
  }
};

}  // namespace kestrow
