#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kestrow {

/// Where bundles come from: the packaged folder "AssetBundles", or the store's asset pack "res".
enum class ABPathType { PackagedFolder, AssetPack };

/// One bundle, shared by every load that needs it. A bundle is a folder of assets.
struct ABRef {
  std::string mURL;
  /// The asset folder that it opened as; empty until then, and when it failed.
  std::string assetBundle;
  bool Finish = false;
  bool Error = false;
  int RefCnt = 0;
};

/// The registry of open bundles.
struct ABContainer {
  /// Adds a reference, and starts opening a bundle that nobody holds; that ends in a later frame. Null for no path.
  static std::shared_ptr<ABRef> GetABRef(const std::string& bundleUrl, ABPathType source);
  /// Forgets every bundle that has no reference left. Assets that were loaded from it stay usable.
  static void NotifyUnload();

  /// The build's source.
  static ABPathType GetABPathType();
  /// The asset path of a file or bundle of that source.
  static std::string AssetPathOf(std::string_view url, ABPathType source);
};

}  // namespace kestrow
