#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ai/blackboard.h"

/// Behaviour trees. A node that is started runs as far as it can inside the call and reports to its parent when it has
/// finished. A branch of plain actions therefore runs once a frame; one that ends in `WaitUntilStopped` holds the tree
/// until a change on the blackboard takes it away.
namespace kestrow::bt {

enum class State { Inactive, Active, StopRequested };

class Root;

class Node {
 public:
  virtual ~Node() = default;

  void Start();
  /// Asks an active node to stop its work; it then finishes with failure.
  void Stop();
  State CurrentState() const { return mState; }
  bool IsActive() const { return mState == State::Active; }

 protected:
  virtual void OnStart() = 0;
  virtual void OnStop() {}
  virtual void OnChildFinished(bool success) { Finish(success); }
  /// Called once, when the tree is complete.
  virtual void OnAttached(Root&) {}
  /// The nearest selector or sequence above has finished.
  virtual void OnCompositeFinished();
  /// Passes up to the nearest selector or sequence, which gives up a later child in favour of `child`.
  virtual void Preempt(Node& child);

  void Finish(bool success);
  void Adopt(std::unique_ptr<Node> child);
  void Attach(Root& root);
  void ReleaseChildren();
  void PreemptSiblings() { mParent->Preempt(*this); }
  Node& Child(size_t index = 0) const { return *mChildren[index]; }
  size_t ChildCount() const { return mChildren.size(); }

  State mState = State::Inactive;

 private:
  Node* mParent = nullptr;
  std::vector<std::unique_ptr<Node>> mChildren;
};

using NodePtr = std::unique_ptr<Node>;

/// The top of a tree and the owner of its blackboard. It runs its child again at the clock's next update whenever the
/// child finishes. Stopped between two runs it stays `StopRequested`, and can be started from there.
/// An action may stop or restart its own tree, but not destroy it.
class Root final : public Node {
 public:
  explicit Root(NodePtr child, AiClock& clock = AiClock::Main());

  Blackboard& Board() { return mBoard; }
  AiClock& Clock() const { return mClock; }

 private:
  void OnStart() override;
  void OnStop() override;
  void OnChildFinished(bool success) override;
  void Preempt(Node&) override {}

  AiClock& mClock;
  Blackboard mBoard;
  AiTimer mRestart;
};

enum class Operator { Equal, Greater, Smaller, SmallerOrEqual };

/// Runs its children in order until one succeeds.
NodePtr Selector(std::vector<NodePtr> children);
/// Runs its children in order until one fails.
NodePtr Sequence(std::vector<NodePtr> children);

template <class... Children>
std::vector<NodePtr> List(NodePtr first, Children... rest) {
  std::vector<NodePtr> list;
  list.push_back(std::move(first));
  (list.push_back(std::move(rest)), ...);
  return list;
}
template <class... Children>
NodePtr Selector(NodePtr first, Children... rest) {
  return Selector(List(std::move(first), std::move(rest)...));
}
template <class... Children>
NodePtr Sequence(NodePtr first, Children... rest) {
  return Sequence(List(std::move(first), std::move(rest)...));
}

/// Calls `action` and succeeds.
NodePtr Do(std::function<void()> action);

/// Stays active until it is stopped, then fails.
NodePtr WaitUntilStopped();

/// Runs `child` while the key compares to `value`; an unwritten key or one of another type fails every comparison.
/// It watches the key until its parent finishes: it stops `child` when the comparison no longer holds, and takes over
/// from a later sibling when it comes to hold.
NodePtr When(std::string key, Operator op, Blackboard::Value value, NodePtr child);

/// Calls `action` when it starts and then every `interval` seconds (± 2.5 %) for as long as `child` runs.
NodePtr Every(float interval, std::function<void()> action, NodePtr child);

}  // namespace kestrow::bt
