#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The short form of the player id that the player sees and can type back, and the length of a name.
namespace kestrow::LogicUtil {

inline constexpr std::string_view BaseChars = "0123456789ABCDEFGHIJKLMNOPQRSTUV";

/// The base-32 digits, most significant first.
std::string LongToBase(uint64_t value);
/// Throws `std::invalid_argument` for a character that is no digit or a value that does not fit.
uint64_t BaseToLong(std::string_view digits);

/// Upper-cases, and swaps the easily confused I, 1, O and 0 for W, X, Y and Z.
std::string ConvertEasyIdentify(std::string_view text);
std::string ConvertOrigin32Base(std::string_view text);

std::string ConvertBase32Cid(uint64_t playerId);
uint64_t ConvertCid(std::string_view shown);

/// The width of a name: ASCII counts 1; "?" and every other UTF-16 unit count 2.
int StrLength(std::string_view text);

}  // namespace kestrow::LogicUtil
