#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/math.h"
#include "core/language/language_util.h"

namespace CLI {
class App;
}

namespace kestrow {

/// The command-line options that the game and its tools share.
struct Options {
  std::optional<LanguageUtil::LanguageType> language;
  std::string dataFolder;
  std::optional<Vec2i> size;
};

/// Reads the command line; `addMore` may add a tool's own options. Answers the exit status when the program is to end
/// at once: after `--help` or `--version`, or after one line about a bad option.
std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& description, Options& options,
                                const std::function<void(CLI::App&)>& addMore = {});

/// `$XDG_DATA_HOME/kestrow`, or `~/.local/share/kestrow`. Throws when neither variable is set.
std::string DefaultDataFolder();

}  // namespace kestrow
