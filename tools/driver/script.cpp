/*
 * Reads a script line by line and carries each command out on the driver before the next line is
 * read. `RunLine` splits a line into a `Call`, finds its name in `kCommands` and runs that row's
 * function, which takes its arguments from the `Call`. Bad arguments throw from there, and
 * `RunScript` adds the line to the message. The same table feeds the help text, so a new row is
 * enough to add a command.
 */
#include "driver/script.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "base/text/text.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "driver/scenarios.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace kestrow {
namespace {

// One command's arguments in two forms: `words` split at blanks, and `rest` with its inner blanks
// kept, for names, texts and files that contain them.
struct Call {
  Driver& driver;
  std::ostream& output;
  std::vector<std::string> words;
  /// All that follows the command's name.
  std::string rest;

  // Commands needn't count their words first, since a missing one throws here.
  const std::string& Word(size_t index) const {
    if (index >= words.size()) throw DriveError("an argument is missing");
    return words[index];
  }
  float Number(size_t index) const {
    const std::optional<float> number = TryParse<float>(Word(index));
    if (!number || *number < 0) throw DriveError("\"" + Word(index) + "\" is not a number from 0 up");
    return *number;
  }
  Vec2 Point() const { return {Number(0), Number(1)}; }
};

void Tap(const Call& call) {
  // Two words of which the first is a number make a point. "tap 320 600" touches a pixel, "tap
  // Close Button" looks for a widget of that whole name, and "tap 3 Button" fails in `Number`.
  const bool isPoint = call.words.size() == 2 && TryParse<float>(call.words[0]);
  isPoint ? call.driver.Tap(call.Point()) : call.driver.Tap(call.rest);
}

/// The texts of the visible widgets of that name, or at the end of that path, frontmost first.
void PrintTexts(const Call& call) {
  std::vector<Json> texts;
  for (const Ref<Node>& widget : UiSystem::FindVisible(call.Word(0))) {
    // Widgets without a text component are left out, so the list can be shorter than the matches,
    // or empty.
    if (const Ref<Text> text = widget->GetComponent<Text>()) texts.emplace_back(text->GetText());
  }
  // `endl` flushes, so a program that reads the output through a pipe gets the answer before the
  // next command runs.
  call.output << Json::Object({{"texts", Json::Array(std::move(texts))}}).Dump() << std::endl;
}

void Autoplay(const Call& call) {
  const std::string& goal = call.Word(0);
  Autoplayer player(call.driver);
  if (goal == "battle") return player.PlayToBattle();
  if (goal == "hall") return player.PlayToHall();
  if (goal == "chapter") return player.PassChapter(static_cast<int>(call.Number(1)));
  throw DriveError("\"" + goal + "\" is no goal");
}

// `run` is a plain function pointer, so the lambdas in the table can't capture; all they need has
// to come through the `Call`.
struct Command {
  std::string_view name;
  std::string_view arguments;
  void (*run)(const Call&);
};

constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](const Call& call) { call.driver.Wait(call.Number(0)); }},
    {"until", "WINDOW [SECONDS]",
     [](const Call& call) {
       call.driver.Until(call.Word(0), call.words.size() > 1 ? call.Number(1) : Driver::kDefaultPatience);
     }},
    {"tap", "NAME | X Y", Tap},
    {"press", "X Y", [](const Call& call) { call.driver.Press(call.Point()); }},
    {"move", "X Y", [](const Call& call) { call.driver.Move(call.Point()); }},
    {"release", "", [](const Call& call) { call.driver.Release(); }},
    {"type", "TEXT", [](const Call& call) { call.driver.Type(call.rest); }},
    {"back", "", [](const Call& call) { call.driver.Back(); }},
    {"away", "SECONDS", [](const Call& call) { call.driver.Away(call.Number(0)); }},
    {"signin", "", [](const Call& call) { call.driver.SignIn(); }},
    {"autoplay", "battle | hall | chapter ID", Autoplay},
    {"stage", "CHAPTER STEP",
     [](const Call& call) {
       // The numbers are parsed as floats, and the casts cut off any fraction.
       EnterStage(call.driver, static_cast<int>(call.Number(0)), static_cast<int>(call.Number(1)));
     }},
    {"play", "SECONDS", [](const Call& call) { Autoplayer(call.driver).PlayFor(call.Number(0)); }},
    {"monkey", "COUNT", [](const Call& call) { RunMonkey(call.driver, static_cast<int>(call.Number(0))); }},
    {"shot", "FILE.png", [](const Call& call) { call.driver.Shot(call.rest); }},
    {"state", "", [](const Call& call) { call.output << call.driver.State().Dump() << std::endl; }},
    {"text", "WIDGET", PrintTexts},
};

void RunLine(Driver& driver, const std::string& line, std::ostream& output) {
  std::istringstream stream(line);
  std::string name;
  // Reading with `>>` skips leading blanks, so an indented "#" also starts a comment, and "#tap"
  // needs no blank after it.
  if (!(stream >> name) || name.starts_with('#')) return;
  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw DriveError("no such command");

  // Only blanks can stand before the name, so `find` hits the name itself and not a later repeat.
  // For "type  two  words" the rest is "two  words", while the words become "two" and "words".
  Call call{driver, output, {}, std::string(Trim(line.substr(line.find(name) + name.size())))};
  for (std::string word; stream >> word;) call.words.push_back(word);
  command->run(call);
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
  int number = 1;
  for (std::string line; std::getline(script, line); ++number) {
    try {
      RunLine(driver, line, output);
    } catch (const std::exception& error) {
      // Any standard exception ends up here, not only `DriveError`, and leaves as a `DriveError`.
      // The commands before this line have already taken effect.
      throw DriveError(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
  }
}

std::string ScriptHelp() {
  std::string help = "Commands, one a line:\n";
  for (const Command& command : kCommands) help += fmt::format("  {} {}\n", command.name, command.arguments);
  return help;
}

}  // namespace kestrow
