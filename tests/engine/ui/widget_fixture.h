/*
 * Lets a test build a canvas from markup, find widgets by name, read their edges and touch them.
 * Build comes first, since the other helpers look widgets up below mRoot, and it runs one frame so
 * that the widgets are ready.
 */
#pragma once

#include "engine/assets/tree_loader.h"
#include "engine/scene/device/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "support/engine/engine_test.h"

namespace kestrow {

/// A canvas on a 640 × 1200 screen, and a finger.
class WidgetTest : public EngineTest {
 protected:
  void Build(const std::string& xml) {
    mRoot = LoadTree({"test", ".xml", "<node><Canvas/>" + xml + "</node>"})->Instantiate();
    RunFrames();
  }

  template <class T = UiRect>
  T& Get(std::string_view name) {
    return *mRoot->FindDescendant(name)->GetComponent<T>();
  }

  /// Left, bottom, right and top, in whole pixels.
  std::array<int, 4> Edges(std::string_view name) {
    const Rect box = Get(name).ScreenBounds();
    const glm::ivec4 edges = glm::round(Vec4(box.min, box.max));
    return {edges.x, edges.y, edges.z, edges.w};
  }

  void Drag(Vec2 from, Vec2 to) {
    Input::Press(from);
    RunFrames();
    for (int step = 1; step <= 20; ++step) {
      // The finger reaches the end at step 5 and rests there for the other 15 frames, so a
      // scrolling list isn't released in full swing.
      Input::Move(Lerp(from, to, static_cast<float>(step) / 5));
      RunFrames();
    }
    Input::Release();
    RunFrames();
  }
  void Tap(Vec2 point) { Drag(point, point); }
  void Tap(std::string_view name) { Tap(Get(name).ScreenBounds().Center()); }

  Ref<Node> mRoot;
};

}  // namespace kestrow
