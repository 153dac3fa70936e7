#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/node.h"

namespace kestrow {

class Driver;
class RecyclingList;

/// The autoplayer's finger in the hall: it waits for what it means to touch as a player waits for a window to open,
/// and gives up when a tutorial or a pop-up takes the screen over.
class Hand {
 public:
  /// Thrown when a widget cannot be reached, because something else has the screen.
  struct Interrupted {};

  explicit Hand(Driver& driver) : mDriver(driver) {}

  void Tap(std::string_view name);
  void Tap(const Ref<Node>& widget);
  /// Taps the widget when it can be reached within a moment; false when none shows. Throws `Interrupted` when one
  /// shows but something covers it.
  bool TapIfThere(std::string_view name, float patience = kGlance);
  /// Drags the list until that row is in sight, as far as it takes, and taps it; false for a row that it has not.
  bool TapCell(std::string_view listName, int index);
  /// Closes that window by its close button.
  void Close(std::string_view window);
  /// Throws `Interrupted` when the condition does not hold in a few seconds, or a tutorial begins.
  void Await(const std::function<bool()>& condition);
  /// A visible widget of that name that a finger reaches; empty when there is none.
  Ref<Node> Find(std::string_view name) const;
  /// The frontmost visible widget of that name or path, whether or not a finger reaches it; empty when none shows.
  static Ref<Node> Sees(std::string_view name);
  /// The widget of that name inside the visible one named `within`, when it shows.
  static Ref<Node> Sees(std::string_view within, std::string_view name);
  /// Whether that widget, or a widget of that name inside it, shows.
  static bool Shows(const Ref<Node>& widget, std::string_view part = {});

  /// Drags from that point by that way, in the driver's coordinates, in one steady stroke, and lets what moved come to
  /// rest.
  void Drag(Vec2 from, Vec2 way);

  Driver& driver() { return mDriver; }

 private:
  static constexpr float kGlance = 0.5f;

  /// The middle of that row on the screen, or where it would stand when it is out of sight.
  static std::optional<Vec2> CellPlace(const RecyclingList& list, int index);
  /// Drags a list from that point by that way, in the units of its screen bounds, and lets it come to rest.
  void DragList(Vec2 from, Vec2 way);

  Driver& mDriver;
};

}  // namespace kestrow
