#pragma once

#include <string>
#include <string_view>

namespace kestrow {

/// The ending of every bundle's name.
inline constexpr std::string_view BundleExtension = ".bundle";

enum class ResType { AssetBundleRes, ResourceRes };

/// A parsed resource address: "r:Effects/spark" for the resource folder, "b:role/role.bundle/helmet" for an asset in a
/// bundle and "b:role/role.bundle" for the bundle alone.
struct ResURI {
  ResURI() = default;
  explicit ResURI(std::string_view uri) { SetURI(uri); }
  void SetURI(std::string_view uri);

  bool mValid = false;
  std::string mURI;
  ResType mType = ResType::ResourceRes;
  /// The resource path as written, or the bundle's path in lower case.
  std::string mPath;
  /// The asset's name within its bundle, in lower case.
  std::string mName;
};

}  // namespace kestrow
