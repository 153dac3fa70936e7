/*
 * Splits an address at its first colon into kind and path; mValid stays false when there is no
 * colon, no known kind or no bundle ending.
 */
#include "core/resources/res_uri.h"

#include "base/text/text.h"

namespace kestrow {

void ResURI::SetURI(std::string_view uri) {
  *this = {};
  mURI = uri;
  const size_t colon = uri.find(':');
  if (colon == std::string_view::npos) return;
  const std::string_view head = uri.substr(0, colon);
  std::string rest(uri.substr(colon + 1));

  if (head.find_first_of("bB") != std::string_view::npos) {
    rest = ToLower(rest);
    // The last ending counts: "b:Role/Role.bundle/Helmet" gives mPath "role/role.bundle" and mName
    // "helmet", while mURI keeps the text as written.
    const size_t extension = rest.rfind(BundleExtension);
    if (extension == std::string::npos) return;
    const size_t pathEnd = extension + BundleExtension.size();
    mPath = rest.substr(0, pathEnd);
    if (pathEnd + 1 < rest.size()) mName = rest.substr(pathEnd + 1);
    mType = ResType::AssetBundleRes;
    mValid = true;
  } else if (head.find_first_of("rR") != std::string_view::npos) {
    mPath = std::move(rest);
    mValid = true;
  }
}

}  // namespace kestrow
