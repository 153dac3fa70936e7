/*
 * Computes digests and checksums and spells bytes as text. MD5 and SHA-1 share `Digest`, which
 * sizes the buffer from the algorithm and lets OpenSSL fill it; an OpenSSL failure becomes a
 * `std::runtime_error`. The CRC is worked out here, bit by bit.
 */
#include "base/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace kestrow {
namespace {

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
  std::string digest(static_cast<size_t>(EVP_MD_size(algorithm)), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr)) {
    throw std::runtime_error("The digest is not available");
  }
  return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }
std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }

std::string HmacSha1(std::string_view key, std::string_view bytes) {
  std::string digest(static_cast<size_t>(EVP_MD_size(EVP_sha1())), '\0');
  // An empty view may hold a null pointer; this gives OpenSSL a real address with length 0.
  const char* keyBytes = key.empty() ? "" : key.data();
  if (!HMAC(EVP_sha1(), keyBytes, static_cast<int>(key.size()), In(bytes), bytes.size(), Out(digest), nullptr)) {
    throw std::runtime_error("The digest is not available");
  }
  return digest;
}

// Works from the lowest bit up, with the polynomial mirrored to match. Starting from all ones
// makes leading zero bytes count, and the final inversion gives 0 for empty input.
uint32_t Crc32(std::string_view bytes) {
  constexpr uint32_t kPolynomial = 0xEDB88320;
  uint32_t crc = ~0u;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
  }
  return ~crc;
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  // Without the cast, bytes from 0x80 up could be formatted as negative numbers.
  for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, plus the terminating zero that `EVP_EncodeBlock`
  // writes: 4 bytes need 9, and the resize leaves 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(static_cast<size_t>(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()))));
  return text;
}

}  // namespace kestrow
