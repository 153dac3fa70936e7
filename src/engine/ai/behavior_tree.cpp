/*
 * Runs behaviour trees by direct calls: Start goes down to the children, and results come back up
 * through Finish and the parent's OnChildFinished, often before Start has returned. Conditions
 * watch the blackboard and change this course from outside, by stopping their own child or by
 * asking the composite above to go back to them. Stopping is only a request; the node that holds
 * the work reports its end through Finish. Root starts the next run from a timer, so one run does
 * not nest inside another.
 */
#include "engine/ai/behavior_tree.h"

#include <algorithm>

#include "engine/io/console.h"

namespace kestrow::bt {

void Node::Start() {
  mState = State::Active;
  OnStart();
}

void Node::Stop() {
  if (mState != State::Active) return;
  // Set before OnStop, which may finish the whole branch within the call: parents then see that
  // they are no longer active and end instead of going on.
  mState = State::StopRequested;
  OnStop();
}

void Node::OnCompositeFinished() { ReleaseChildren(); }

// Passes itself on instead of the child it was given, since a composite recognises only its direct
// children.
void Node::Preempt(Node&) { PreemptSiblings(); }

void Node::Finish(bool success) {
  mState = State::Inactive;
  if (mParent) mParent->OnChildFinished(success);
}

void Node::Adopt(NodePtr child) {
  child->mParent = this;
  mChildren.push_back(std::move(child));
}

void Node::Attach(Root& root) {
  OnAttached(root);
  for (const NodePtr& child : mChildren) child->Attach(root);
}

void Node::ReleaseChildren() {
  for (const NodePtr& child : mChildren) child->OnCompositeFinished();
}

Root::Root(NodePtr child, AiClock& clock) : mClock(clock), mBoard(clock), mRestart(clock, [this] { Child().Start(); }) {
  Adopt(std::move(child));
  Attach(*this);
}

void Root::OnStart() {
  // Restarted by one of its own actions, the child is still winding down; its end schedules the new run.
  if (Child().CurrentState() != State::Inactive) return;
  mRestart.Cancel();
  Child().Start();
}

void Root::OnStop() {
  mRestart.Cancel();
  Child().Stop();
}

void Root::OnChildFinished(bool success) {
  ReleaseChildren();
  if (IsActive()) {
    // A delay of 0 means the next clock update. Starting the child here would recurse without end
    // if it finishes at once each time.
    mRestart.Set(0);
  } else {
    Finish(success);
  }
}

namespace {

/// A selector or a sequence: the two differ only in the result of a child that ends them.
class Composite final : public Node {
 public:
  Composite(std::vector<NodePtr> children, bool endsOn) : mEndsOn(endsOn) {
    for (NodePtr& child : children) Adopt(std::move(child));
  }

 private:
  void OnStart() override { Run(0); }
  void OnStop() override { Child(mCurrent).Stop(); }
  void OnCompositeFinished() override {}

  // In a selector, where mEndsOn is true, a first child that fails leads to Run(1), and a second
  // that succeeds ends the node with success. A stop outranks the child's result, and a resume
  // point discards it.
  void OnChildFinished(bool success) override {
    const std::optional<size_t> resumeAt = std::exchange(mResumeAt, std::nullopt);
    if (!IsActive()) return End(false);
    if (resumeAt) return Run(*resumeAt);
    if (success == mEndsOn) return End(success);
    Run(mCurrent + 1);
  }

  void Preempt(Node& child) override {
    if (!IsActive() || !Child(mCurrent).IsActive()) return;
    for (size_t i = 0; i < mCurrent; ++i) {
      if (&Child(i) != &child) continue;
      // Set before Stop, because the stopped child may report within that call and OnChildFinished
      // reads it. With child 2 running and child 0 asking, 2 is stopped and 0 runs next.
      mResumeAt = i;
      return Child(mCurrent).Stop();
    }
  }

  void Run(size_t index) {
    if (index >= ChildCount()) return End(!mEndsOn);
    mCurrent = index;
    Child(index).Start();
  }

  void End(bool success) {
    ReleaseChildren();
    Finish(success);
  }

  const bool mEndsOn;
  size_t mCurrent = 0;
  std::optional<size_t> mResumeAt;
};

class ActionNode final : public Node {
 public:
  explicit ActionNode(std::function<void()> action) : mAction(std::move(action)) {}

 private:
  void OnStart() override {
    Contain(mAction);  // An exception must not leave the tree hanging in this node.
    // This holds even if the action stopped the tree: a composite above is then no longer active
    // and turns the success into a failure.
    Finish(true);
  }

  std::function<void()> mAction;
};

class WaitNode final : public Node {
  void OnStart() override {}
  void OnStop() override { Finish(false); }
};

template <class T>
bool Compare(const Blackboard::Value& stored, Operator op, const Blackboard::Value& wanted) {
  // Both sides must hold exactly T, as nothing is converted: a stored int 3 is not greater than a
  // wanted float 2.
  const T* left = std::get_if<T>(&stored);
  const T* right = std::get_if<T>(&wanted);
  if (!left || !right) return false;
  return op == Operator::Greater ? *left > *right : op == Operator::Smaller ? *left < *right : *left <= *right;
}

class Condition final : public Node, Blackboard::Observer {
 public:
  Condition(std::string key, Operator op, Blackboard::Value value, NodePtr child)
      : mKey(std::move(key)), mOperator(op), mValue(value) {
    Adopt(std::move(child));
  }

 private:
  void OnAttached(Root& root) override { mEntry = &root.Board().Key(mKey); }
  void OnStop() override { Child().Stop(); }

  void OnStart() override {
    // Comes before the test, because a condition that fails now must already be on the list to
    // preempt a later sibling.
    Observe(true);
    if (Holds()) {
      Child().Start();
    } else {
      Finish(false);
    }
  }

  void OnCompositeFinished() override {
    Observe(false);
    ReleaseChildren();
  }

  void OnKeyChanged() override {
    if (IsActive()) {
      if (!Holds()) Stop();
    } else if (Holds()) {
      Observe(false);
      PreemptSiblings();
    }
  }

  bool Holds() const {
    if (mOperator == Operator::Equal) return mEntry->value == mValue;
    return Compare<int>(mEntry->value, mOperator, mValue) || Compare<float>(mEntry->value, mOperator, mValue);
  }

  void Observe(bool observe) {
    // Returns early when nothing changes, so the node is not listed twice and the erase below
    // finds it.
    if (std::exchange(mIsObserving, observe) == observe) return;
    if (observe) {
      mEntry->observers.push_back(this);
    } else {
      // It is on the list once.
      std::vector<Observer*>& observers = mEntry->observers;
      observers.erase(std::ranges::find(observers, static_cast<Observer*>(this)));
    }
  }

  std::string mKey;
  Operator mOperator;
  Blackboard::Value mValue;
  Blackboard::Entry* mEntry = nullptr;
  bool mIsObserving = false;
};

class ServiceNode final : public Node {
 public:
  ServiceNode(float interval, std::function<void()> action, NodePtr child)
      : mInterval(interval), mAction(std::move(action)) {
    Adopt(std::move(child));
  }

 private:
  static constexpr float kVariation = 0.05f;

  void OnAttached(Root& root) override {
    mTimer.emplace(root.Clock(), [this] { Serve(); });
  }
  void OnStop() override { Child().Stop(); }

  void OnStart() override {
    Serve();
    if (IsActive()) {
      Child().Start();
    } else {
      OnChildFinished(false);  // The action stopped the tree before there was a child to stop.
    }
  }

  void OnChildFinished(bool success) override {
    mTimer->Cancel();
    Finish(success);
  }

  void Serve() {
    // Set before the action: if the action stops the tree, OnChildFinished cancels this timer,
    // whereas one set afterwards could outlive the run. An interval of 2 gives 1.95 to 2.05
    // seconds.
    mTimer->Set(mInterval, mInterval * kVariation);
    mAction();
  }

  float mInterval;
  std::function<void()> mAction;
  std::optional<AiTimer> mTimer;
};

}  // namespace

// The flag is the child result that ends the run early; running past the last child gives the
// opposite result.
NodePtr Selector(std::vector<NodePtr> children) { return std::make_unique<Composite>(std::move(children), true); }

NodePtr Sequence(std::vector<NodePtr> children) { return std::make_unique<Composite>(std::move(children), false); }

NodePtr Do(std::function<void()> action) { return std::make_unique<ActionNode>(std::move(action)); }

NodePtr WaitUntilStopped() { return std::make_unique<WaitNode>(); }

NodePtr When(std::string key, Operator op, Blackboard::Value value, NodePtr child) {
  return std::make_unique<Condition>(std::move(key), op, value, std::move(child));
}

NodePtr Every(float interval, std::function<void()> action, NodePtr child) {
  return std::make_unique<ServiceNode>(interval, std::move(action), std::move(child));
}

}  // namespace kestrow::bt
