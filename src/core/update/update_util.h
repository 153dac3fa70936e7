#pragma once

#include <optional>
#include <string>

namespace kestrow {

class Json;

/// A newer build that the player is offered.
struct UpdateParam {
  std::string NewVersion;
  /// Of the package, in hexadecimal.
  std::string MD5;
  /// The package, or a store's page.
  std::string Url;
  bool IsForce = false;
};

/// What the update document means, and where the package is kept.
struct UpdateUtil {
  /// Nothing when the app is new enough, and for a document that lacks one of its seven texts.
  static std::optional<UpdateParam> Judge(const Json& document, std::string_view appVersion);
  /// Compares as many numbers as the shorter has: "1.0" equals "1.0.1", and the empty version equals every other.
  static bool IsLeftLessEqualThanRight(std::string_view left, std::string_view right);

  static std::string GetDocumentUrl();
  static std::string GetApkPath();
  /// Holds the version of the package, once all of that has arrived.
  static std::string GetVerPath();
};

}  // namespace kestrow
