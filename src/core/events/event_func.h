#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

#include "core/events/event.h"
#include "core/events/event_args.h"

namespace kestrow {

/// An event handler. Its signature says how the event's arguments are unpacked; it may take fewer than were sent, and
/// an optional parameter may find nothing to read.
///
///     {this, &Hud::OnLevelUp}           equal to every handler of that object and method; silent once `this` is dead
///     {this, [this](int level) {...}}   equal to its own copies only; silent once `this` is dead
///     [](int level) {...}               equal to its own copies only
class EventFunc {
 public:
  template <class Object, class Class, class Result, class... Parameters>
  EventFunc(Object* object, Result (Class::*method)(Parameters...)) {
    BindMethod<Parameters...>(object, method);
  }

  template <class Object, class Class, class Result, class... Parameters>
  EventFunc(Object* object, Result (Class::*method)(Parameters...) const) {
    BindMethod<Parameters...>(object, method);
  }

  template <class Callable>
  requires(!std::is_member_pointer_v<Callable>) EventFunc(Tracked* owner, Callable callable)
      : EventFunc(std::move(callable)) {
    mState->owner = Ref<Tracked>(owner);
  }

  template <class Callable>
  requires requires(Callable callable) { std::function(callable); }
  EventFunc(Callable callable) {
    using Signature = decltype(std::function(callable));
    BindCallable(std::move(callable), static_cast<Signature*>(nullptr));
  }

  bool IsAlive() const { return !mState->owner || static_cast<bool>(*mState->owner); }

  void operator()(const EventArgs& args) const {
    if (IsAlive()) mState->call(args);
  }

  /// How the handler reads each of its parameters; empty for one that takes `EventArgs` as they are.
  struct Reads {
    std::string_view type;
    bool isOptional = false;
  };
  std::span<const Reads> Parameters() const { return mState->parameters; }
  bool TakesAll() const { return mState->takesAll; }

  friend bool operator==(const EventFunc& a, const EventFunc& b) {
    return a.mState == b.mState ||
           (a.mState->method && a.mState->method == b.mState->method && a.mState->owner == b.mState->owner);
  }

 private:
  struct State {
    std::function<void(const EventArgs&)> call;
    std::optional<Ref<Tracked>> owner;
    std::optional<std::array<char, 2 * sizeof(void*)>> method;
    std::span<const Reads> parameters;
    bool takesAll = false;
  };

  template <class... Parameters>
  static constexpr std::array<Reads, sizeof...(Parameters)> kReads = {Reads{
      event_detail::ReadName<Parameters>(), event_detail::kIsA<std::remove_cvref_t<Parameters>, std::optional>}...};

  template <class... Parameters, class Object, class Method>
  void BindMethod(Object* object, Method method) {
    static_assert(std::is_base_of_v<Tracked, Object>, "the object of an event handler must be Tracked");
    Bind<Parameters...>([object, method](auto&&... args) { (object->*method)(std::forward<decltype(args)>(args)...); });
    mState->owner = Ref<Tracked>(object);
    static_assert(sizeof(Method) <= sizeof(*mState->method));
    std::memcpy(mState->method.emplace().data(), &method, sizeof(Method));
  }

  template <class Callable, class Result, class... Parameters>
  void BindCallable(Callable callable, std::function<Result(Parameters...)>*) {
    Bind<Parameters...>(std::move(callable));
  }

  template <class... Parameters, class Callable>
  void Bind(Callable callable) {
    mState->parameters = kReads<Parameters...>;
    mState->takesAll = (std::is_same_v<std::remove_cvref_t<Parameters>, EventArgs> || ...);
    mState->call = [callable = std::move(callable)](const EventArgs& args) mutable {
      [&]<size_t... Index>(std::index_sequence<Index...>) { callable(args.Get<Parameters>(Index)...); }
      (std::index_sequence_for<Parameters...>());
    };
  }

  std::shared_ptr<State> mState = std::make_shared<State>();
};

}  // namespace kestrow
