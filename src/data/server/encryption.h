#pragma once

#include <string>

namespace kestrow {

class Json;

/// The signature of a request to the game server.
struct Encryption {
  /// HMAC-SHA1, in 40 hexadecimal digits, of the canonical text of these three.
  static std::string Sign(std::string_view privateKey, std::string_view action, const Json& data,
                          std::string_view timestamp);

  /// The canonical text: members as "name=value" in the order of their names, items in the order of their texts, all
  /// joined by "&", with no brackets, quotes or escapes. The order is that of UTF-16 code units.
  static std::string GenParamStr(const Json& token);
};

}  // namespace kestrow
