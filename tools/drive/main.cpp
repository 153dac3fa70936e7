/*
 * Runs a script against the game and turns the outcome into an exit status. `main` fills one
 * `DriverOptions` from defaults and the command line, then passes it to `Drive`, whose exceptions
 * become a message on standard error and status 1. Errors that the driver has logged fail the run
 * even when the script reaches its end.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "base/date.h"
#include "driver/driver.h"
#include "driver/scenarios.h"
#include "driver/script.h"

namespace kestrow {
namespace {

double ParseNow(const std::string& text) {
  const std::optional<DateTime> date = DateTime::TryParse(text);
  // CLI11's own error type, so that parsing can treat a bad time like any other bad argument.
  if (!date) throw CLI::ValidationError("--now", "expected a time such as 2026-01-31T12:00:00");
  return date->UnixSeconds();
}

int Drive(const DriverOptions& options, const std::string& scriptFile) {
  std::ifstream file;
  if (scriptFile != "-") {
    file.open(scriptFile);
    if (!file) throw DriveError("can't read " + scriptFile);
  }
  Driver driver(options);
  RunScript(driver, scriptFile == "-" ? std::cin : file, std::cout);
  // Quits before counting, so that errors logged on the way out count too.
  driver.Quit();
  if (!driver.Errors().empty()) throw DriveError(fmt::format("{} errors were logged", driver.Errors().size()));
  return 0;
}

}  // namespace
}  // namespace kestrow

int main(int argc, char** argv) {
  using namespace kestrow;
  DriverOptions options;
  options.render = true;
  options.log = true;
  std::string script;
  const auto addOptions = [&](CLI::App& app) {
    app.add_option("--seed", options.seed, "Seed of the run");
    app.add_option_function<std::string>(
        "--now", [&](const std::string& text) { options.now = ParseNow(text); }, "Date and time at the start, in UTC");
    // Taken as a double for zones off the full hour: 5.5 becomes 19800 seconds, -5 becomes -18000.
    app.add_option_function<double>(
        "--zone", [&](double hours) { options.zoneOffset = static_cast<int>(hours * 3600); },
        "Hours of the local time east of UTC, such as 8 or -5");
    app.add_option_function<int>(
        "--veteran", [&](int stageId) { StartAsVeteran(options, stageId); },
        "Start as a player who needs no tutorial and has reached this stage, such as 1002001");
    // The `!` makes the flag store false; without it, the true set above stands.
    app.add_flag("!--no-render", options.render, "Draw only the frames that are saved");
    app.add_option("FILE", script, "The script, or - for standard input")->required();
    app.footer(ScriptHelp());
  };
  if (const auto status =
          ParseOptions(argc, argv, "Plays Kestrow by a script, on a virtual clock", options, addOptions)) {
    return *status;
  }
  try {
    return Drive(options, script);
  } catch (const std::exception& error) {
    std::cerr << "kestrow-drive: " << error.what() << '\n';
    return 1;
  }
}
