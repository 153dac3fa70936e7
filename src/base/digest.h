#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Digests of bytes. They come as raw bytes, for `ToHex` or `ToBase64` to spell.

namespace kestrow {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view bytes);
/// The checksum of zip and PNG.
uint32_t Crc32(std::string_view bytes);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);

}  // namespace kestrow
