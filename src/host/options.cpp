/*
 * Turns the command line into an `Options` and works out the save folder for when none was named.
 * `ParseOptions` registers the shared options, lets the caller add its own, then parses; the
 * option callbacks write into the caller's `options` during that parse. An empty result lets the
 * program go on, and a value is its exit status.
 */
#include "host/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "base/text/text.h"
#include "core/config/client_config.h"

namespace kestrow {
namespace {

constexpr int kBadOptionStatus = 2;
constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;

Vec2i ParseSize(const std::string& text) {
  // Without an 'x', or where a side does not parse, the size gets a 0 and fails the range check
  // below, so one message covers both; "640x1200" gives 640 and 1200.
  const size_t cross = text.find('x');
  const Vec2i size = cross == text.npos
                         ? Vec2i(0)
                         : Vec2i(ParseOr<int>(text.substr(0, cross), 0), ParseOr<int>(text.substr(cross + 1), 0));
  if (std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) {
    throw CLI::ValidationError("--size",
                               fmt::format("expected WxH, each side from {} to {}", kSmallestSide, kLargestSide));
  }
  return size;
}

}  // namespace

std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& description, Options& options,
                                const std::function<void(CLI::App&)>& addMore) {
  using enum LanguageUtil::LanguageType;
  const std::map<std::string, LanguageUtil::LanguageType> languages{
      {"zh", Chinese}, {"zh-tw", TraditionalChinese}, {"en", English}};

  CLI::App app(description);
  app.set_version_flag("--version", "Kestrow " + ClientConfig::ShowVersion);
  app.add_option_function<std::string>(
         "--lang", [&](const std::string& name) { options.language = languages.at(name); },
         "Language; it is remembered for later starts")
      ->check(CLI::IsMember(languages));
  app.add_option("--data-dir", options.dataFolder, "Folder of the save files")->type_name("DIR");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "Size of the window")
      ->type_name("WxH");
  if (addMore) addMore(app);

  // `Success`, which `--help` and `--version` throw, derives from `ParseError`, so its handler
  // must come first. The `ValidationError` of `ParseSize` ends in the second handler.
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "kestrow: {} (see --help)\n", error.what());
    return kBadOptionStatus;
  }
  return std::nullopt;
}

std::string DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over, as it would make the folder depend on where the game is
  // started.
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/kestrow";
  const char* home = std::getenv("HOME");
  if (!home || !home[0]) throw std::runtime_error("there is no home folder for the saves; name one with --data-dir");
  return std::string(home) + "/.local/share/kestrow";
}

}  // namespace kestrow
