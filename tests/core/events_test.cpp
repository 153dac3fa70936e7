/*
 * Pins down the event manager's contract: who is called, in which order, for how long, and with
 * which arguments. Events named by a plain string have their arguments checked when triggered,
 * while a typed event such as kHit is checked at compile time for senders and at registration for
 * handlers. The last test turns to the log, whose lines it catches through the console's sink.
 */
#include "core/core_test.h"
#include "core/events/event_manager.h"
#include "core/log.h"
#include "engine/io/console.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using EventsTest = CoreTest;

struct Listener : Tracked {
  void Count() { ++calls; }
  int calls = 0;
};

// Registering twice is kept as two entries, and Unregister removes one of them: two calls from the
// first trigger and one from the second make 3. After the listener is destroyed its remaining
// entry is passed over, while the other listener is still called until Clear.
TEST_F(EventsTest, AHandlerIsMatchedByObjectAndMethodAndEndsWithItsObject) {
  auto listener = std::make_unique<Listener>();
  Listener other;
  Events().Register("ping", {listener.get(), &Listener::Count});
  Events().Register("ping", {listener.get(), &Listener::Count});
  Events().Register("ping", {&other, &Listener::Count});
  Events().Trigger("ping");
  Events().Unregister("ping", {listener.get(), &Listener::Count});
  Events().Trigger("ping");
  EXPECT_EQ(listener->calls, 3);

  listener.reset();
  Events().Trigger("ping");
  Events().Clear();
  Events().Trigger("ping");
  EXPECT_EQ(other.calls, 3);
}

// The first handler changes the list in the middle of a trigger. The one it removes is still
// called that time, and the one it adds waits for the next. The second trigger adds another entry
// for joining, which again is too late to be called, so the count is 1.
TEST_F(EventsTest, ATriggerCallsTheHandlersThatWereThereWhenItBegan) {
  Listener leaving, joining;
  Events().Register("ping", [&] {
    Events().Unregister("ping", {&leaving, &Listener::Count});
    Events().Register("ping", {&joining, &Listener::Count});
  });
  Events().Register("ping", {&leaving, &Listener::Count});
  Events().Trigger("ping");
  EXPECT_EQ(std::pair(leaving.calls, joining.calls), std::pair(1, 0));
  Events().Trigger("ping");
  EXPECT_EQ(std::pair(leaving.calls, joining.calls), std::pair(1, 1));
}

TEST_F(EventsTest, AnEventWhoseHandlersHaveAllLeftTakesNewOnes) {
  Listener first, second;
  Events().Register("ping", {&first, &Listener::Count});
  Events().Unregister("ping", {&first, &Listener::Count});
  // Removing a handler that is no longer there does nothing, and neither does triggering an event
  // without handlers.
  Events().Unregister("ping", {&first, &Listener::Count});
  Events().Trigger("ping");
  EXPECT_EQ(Events().HandlerCount(), 0u);

  Events().Register("ping", {&second, &Listener::Count});
  // This handler runs after the second listener's, so that listener is called once before it is
  // removed. The lambda itself is the one handler left at the end.
  Events().Register("ping", [&] { Events().Unregister("ping", {&second, &Listener::Count}); });
  Events().Trigger("ping");
  Events().Trigger("ping");
  EXPECT_EQ(std::pair(first.calls, second.calls), std::pair(0, 1));
  EXPECT_EQ(Events().HandlerCount(), 1u);
}

// The int 1 and the double 0.5 both arrive as float, and an optional that was not sent arrives
// empty, shown as -1. An argument that cannot be converted, or a missing one, throws before the
// next handler runs, so "next" appears only twice.
TEST_F(EventsTest, ArgumentsAreUnpackedByTheSignatureAndAMismatchEndsTheTrigger) {
  std::vector<std::string> seen;
  Events().Register("load", [&](std::string_view text, float share, std::optional<float> seconds) {
    seen.push_back(fmt::format("{} {} {}", text, share, seconds.value_or(-1)));
  });
  Events().Register("load", [&] { seen.emplace_back("next"); });
  Events().Trigger("load", "tables", 1);
  Events().Trigger("load", std::string("hall"), 0.5, 2.0f);
  EXPECT_THROW(Events().Trigger("load", 3, 1), std::invalid_argument);
  EXPECT_ANY_THROW(Events().Trigger("load", "too few"));
  EXPECT_THAT(seen, ElementsAre("tables 1 -1", "next", "hall 0.5 2", "next"));
}

enum class Part { Body, Head };
constexpr Event<Ref<Listener>, int, Part> kHit{"hit"};

// True when the call compiles, which lets the asserts below show that wrong arguments are refused
// without breaking the build.
template <class... Sent>
concept RaisesHit = requires(const Sent&... sent) {
  Events().Trigger(kHit, sent...);
};

static_assert(RaisesHit<Listener*, int, Part> && RaisesHit<Listener, short, Part> &&
              RaisesHit<std::nullptr_t, int, Part>);
static_assert(!RaisesHit<Listener*, int> && !RaisesHit<Listener*, int, Part, int>);
static_assert(!RaisesHit<Listener*, int, int> && !RaisesHit<Listener*, double, Part> && !RaisesHit<int, int, Part>);

TEST_F(EventsTest, AHandlerMustReadWhatItsEventCarries) {
  Listener listener;
  std::vector<std::string> seen;
  const auto note = [&](std::string_view what) { return [&seen, what](const EventArgs&) { seen.emplace_back(what); }; };
  // A handler may read just the leading arguments, and may go past the last only with an optional.
  // Types must fit more strictly than in a trigger by string: an int is not read as float, nor
  // Part as int.
  const std::pair<EventFunc, bool> cases[] = {
      {[](Listener*, int, Part) {}, true},
      {[](Listener&) {}, true},
      {[](const Ref<Listener>&, int) {}, true},
      {[] {}, true},
      {note("all"), true},
      {[](Ref<Listener>, int, Part, std::optional<int>) {}, true},
      {[](Ref<Listener>, int, int) {}, false},
      {[](Ref<Listener>, float) {}, false},
      {[](int) {}, false},
      {[](Ref<Listener>, int, Part, int) {}, false},
  };
  for (const auto& [handler, isRead] : cases) {
    if (isRead) {
      EXPECT_NO_THROW(Events().Register(kHit, handler));
    } else {
      // A handler that does not fit is refused on entry, by Register and by EventTable alike, so
      // no trigger is needed to find the mistake.
      EXPECT_THROW(Events().Register(kHit, handler), std::logic_error);
      EXPECT_THROW(EventTable({{kHit, handler}}), std::logic_error);
    }
  }
  Events().Trigger(kHit, listener, 7, Part::Head);
  EXPECT_THAT(seen, ElementsAre("all"));
  try {
    Events().Register(kHit, [](Ref<Listener>, int, int) {});
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "a handler of hit reads argument 3 as int, and it carries kestrow::{anonymous}::Part");
  }
}

TEST_F(EventsTest, TheLogStampsLocalTimeAndKeepsToItsThreshold) {
  EngineConfig config = DefaultConfig();
  config.zoneOffset = 8 * 3600;
  Restart(config);
  std::vector<std::string> lines;
  Console::SetSink([&](Severity, std::string_view line) { lines.emplace_back(line); });
  // From the most talkative level, through silence, and back.
  for (int level = 0; level < 5; ++level) {
    // The level moves on before each warning: the first two steps hold warnings back, the next
    // three let them through.
    Log::NextLogType();
    Log::Warning("level {}", level);
  }
  // The sink writes to a local vector, so it has to be taken off before the test ends.
  Console::SetSink(nullptr);
  EXPECT_THAT(lines, ElementsAre("[2026-01-31 20:00:00] [Warning] level 2", "[2026-01-31 20:00:00] [Warning] level 3",
                                 "[2026-01-31 20:00:00] [Warning] level 4"));
}

}  // namespace
}  // namespace kestrow
