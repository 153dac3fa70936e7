#pragma once

#include <string>

#include "base/delegate.h"
#include "engine/ui/view.h"

namespace kestrow {

/// Loads the idle battle's scene beside the hall's. At most one copy is loaded: a load asked for while one runs takes
/// it over, and a load that finishes after an unload was asked for is unloaded at once.
struct MiniSceneLoader {
  static void LoadLevel(std::string sceneName, Action callback);
  static void UnloadLevel(Action callback);
  /// The scene loaded last; an unload does not clear it.
  static const std::string& LoadedSceneName();
};

/// The idle street: four pieces laid end to end that scroll past while the figure runs on to the next enemy. A move
/// speeds up to its top step each frame, and ends after a fifth of a piece, when the next enemy comes.
class MiniSceneManager : public View {
 public:
  /// The one in the loaded scene; null when none.
  static MiniSceneManager* Instance();

  void StartMove(Action endCB);
  void StopMove();
  /// Stops where it is, without the end action, and lays the pieces out afresh.
  void Refresh();
  /// The street scrolls without the distance counting, so the move does not end.
  void SetVirtualMove(bool isVirtualMove) { _virtualMove = isVirtualMove; }
  bool IsMoving() const { return _move; }
  /// The camera and the light of the strip.
  void SetViewShown(bool isShown);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

  Widget<Node> _plane1{this, "Plane1"};
  Widget<Node> _plane2{this, "Plane2"};
  Widget<Node> _plane3{this, "Plane3"};
  Widget<Node> _plane4{this, "Plane4"};
  Widget<Node> mView{this, "MiniView"};
  bool _move = false;
  float _stepLen = 0;
  float _stepMax = 0.1f;
  Action _endCB;
  float _moveDis = 0;
  float _mideLen = 0;
  float _z = 0;
  bool _virtualMove = false;
};

}  // namespace kestrow
