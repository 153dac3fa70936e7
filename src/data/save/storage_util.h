#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The scrambled text files in the app's data folder. No function here throws: a failure is logged and answered.
namespace kestrow::StorageUtil {

/// Replaces the file whole. When it fails, the earlier file is untouched.
bool Save(std::string_view name, std::string_view content);
/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Load(std::string_view name);
/// True also for a file that cannot be read.
bool Exists(std::string_view name);
void Clear(std::string_view name);

/// Keeps the file's present bytes under a new name that starts with `name`, replacing nothing.
bool SetAside(std::string_view name);

/// Scrambles a text, or unscrambles a scrambled one.
std::string Scramble(std::string_view text);

}  // namespace kestrow::StorageUtil
