#pragma once

#include "base/delegate.h"
#include "core/windows/view_name.h"
#include "engine/ui/view.h"

namespace kestrow {

/// Base of window views and of the sub-views inside them.
class UIComponent : public View {
 public:
  virtual void Initialize() { mIsInit = true; }
  bool IsInit() const { return mIsInit; }

 protected:
  /// When the node is destroyed, these two run in this order.
  virtual void RemoveAllListen() {}
  virtual void OnTeardown() {}

  void OnDestroy() override {
    RemoveAllListen();
    OnTeardown();
  }

 private:
  bool mIsInit = false;
};

/// What a view wants of the top player bar while it is the topmost one that wants it.
struct TopPlayerWinConfig {
  bool IsActiveTopPlayer = false;
  /// The bar's buttons respond.
  bool IsActiveRoleInfo = false;
  kestrow::ViewName ViewName{};
  kestrow::ViewLayer ViewLayer{};
};

/// The component at the root of a window's layout; a subclass names the widgets.
///
/// Fields: `viewLayer`, `topBar`, `roleInfo`, `closeAnimation`. An `Animator` on the root plays the states "Open" and
/// "Close", whose last frames must send `OnOpenAniComplete` and `OnCloseAniComplete`. A `CanvasGroup` on the root is
/// the input switch: while "Open" plays the view holds the touches that land on it without answering them, and while
/// "Close" plays they go on to what lies behind.
class UIBehavior : public UIComponent {
 public:
  void Describe(Fields& f) override;
  void Initialize() override;
  void OnMessage(const Message& message) override;

  /// False, with nothing played, when the view has no animation.
  bool PlayAnimation(std::string_view state);
  enum class Touches { Answer, AreHeld, PassOn };
  void SetTouches(Touches touches);

  /// Given by the window manager when it makes the view.
  kestrow::ViewName ViewName{};
  kestrow::ViewLayer ViewLayer = kestrow::ViewLayer::Popup;
  bool IsHaveCloseAnimation = true;
  kestrow::TopPlayerWinConfig TopPlayerWinConfig;
  Action OpenAction;
  Action CloseAction;
};

}  // namespace kestrow
