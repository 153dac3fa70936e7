#pragma once

#include <iosfwd>
#include <string_view>

namespace kestrow {

class Driver;

/// Runs a script of one command a line; blank lines and lines that start with "#" are skipped. `state` prints to
/// `output`. Throws `DriveError`, naming the line, at the first command that fails.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

/// The commands, one a line, for `--help`.
std::string ScriptHelp();

}  // namespace kestrow
