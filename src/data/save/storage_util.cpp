/*
 * Keeps named texts as scrambled files in the data folder. Save and Load scramble on the way
 * through, while SetAside works on the raw bytes, so a damaged file is kept exactly as it was
 * found.
 */
#include "data/save/storage_util.h"

#include <fmt/format.h>

#include "base/text/text.h"
#include "core/log.h"
#include "engine/io/file_system.h"
#include "engine/scene/device/application.h"

namespace kestrow::StorageUtil {
namespace {

constexpr std::string_view kKey = KESTROW_SAVE_KEY;
// Lower-case ASCII letters change only the low seven bits of a unit, so surrogates stay surrogates
// of the same half and the scrambled text still converts to UTF-8 and back.
static_assert(kKey.size() == 5 && kKey.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == kKey.npos,
              "the save key is five lower-case letters");

std::string PathOf(std::string_view name) { return fmt::format("{}/{}", Application::DataFolder(), name); }

bool Checked(bool isDone, std::string_view verb, std::string_view name) {
  if (!isDone) Log::Info("Could not {} {}", verb, name);
  return isDone;
}

}  // namespace

// XOR undoes itself, so one function serves both ways. The key repeats by UTF-16 unit, not by
// byte: unit 5 meets letter 0 again.
std::string Scramble(std::string_view text) {
  std::u16string units = ToUtf16(text);
  for (size_t i = 0; i < units.size(); ++i) units[i] ^= static_cast<char16_t>(kKey[i % kKey.size()]);
  return ToUtf8(units);
}

bool Save(std::string_view name, std::string_view content) {
  return Checked(Files().WriteWhole(PathOf(name), Scramble(content)), "write", name);
}

std::optional<std::string> Load(std::string_view name) {
  const FileContent file = Files().Read(PathOf(name));
  Checked(file.status != FileContent::Status::Unreadable, "read", name);
  return file ? std::optional(Scramble(file.bytes)) : std::nullopt;
}

bool Exists(std::string_view name) { return Files().Read(PathOf(name)).status != FileContent::Status::Missing; }

void Clear(std::string_view name) { Checked(Files().Remove(PathOf(name)), "remove", name); }

bool SetAside(std::string_view name) {
  const std::string path = PathOf(name);
  const FileContent file = Files().Read(path);
  for (int number = 1;; ++number) {
    const std::string aside = fmt::format("{}.damaged-{}", path, number);
    if (!Files().Exists(aside)) {
      // What cannot be read cannot be copied, but it can still be moved out of the way.
      return Checked(file ? Files().WriteWhole(aside, file.bytes) : Files().Rename(path, aside), "set aside", name);
    }
    // Bytes that an earlier call already kept need no second copy. If ".damaged-1" holds other
    // bytes, number 2 is tried next.
    if (const FileContent earlier = Files().Read(aside); file && earlier && earlier.bytes == file.bytes) return true;
  }
}

}  // namespace kestrow::StorageUtil
