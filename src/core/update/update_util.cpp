#include "core/update/update_util.h"

#include "base/json/json.h"
#include "base/text/text.h"
#include "core/config/client_config.h"
#include "core/util/path_util.h"
#include "engine/scene/device/application.h"

namespace kestrow {
namespace {

std::vector<int> ParseVersion(std::string_view version) {
  std::vector<int> parts;
  if (version.empty()) return parts;
  for (const std::string& part : Split(version, '.')) parts.push_back(ParseOr(part, 0));
  return parts;
}

std::string GetLocalFileRootDir() {
  const std::string& data = Application::DataFolder();
  if (PlatformDef::GetPlatform() == Platform::Android) return data;
  return data.substr(0, data.rfind('/')) + (PlatformDef::GetPlatform() == Platform::iOS ? "/Library" : "/Publish") +
         "/LocalRes";
}

}  // namespace

std::optional<UpdateParam> UpdateUtil::Judge(const Json& document, std::string_view appVersion) {
  for (const char* name : {"url", "remoteVersion", "remoteMD5", "forceVersion", "forceDescription", "recommendVersion",
                           "recommendDescription"}) {
    if (!document[name].IsString()) return std::nullopt;
  }
  const auto text = [&document](const char* name) { return document[name].AsString(); };
  const bool isForce = IsLeftLessEqualThanRight(appVersion, text("forceVersion"));
  if (!isForce && !IsLeftLessEqualThanRight(appVersion, text("recommendVersion"))) return std::nullopt;
  return UpdateParam{text("remoteVersion"), text("remoteMD5"), text("url"), isForce};
}

bool UpdateUtil::IsLeftLessEqualThanRight(std::string_view left, std::string_view right) {
  std::vector<int> a = ParseVersion(left);
  std::vector<int> b = ParseVersion(right);
  a.resize(std::min(a.size(), b.size()));
  b.resize(a.size());
  return a <= b;
}

std::string UpdateUtil::GetDocumentUrl() {
  return PathUtil::JoinPath(
      {ServerDef::ConfigURLRoot(), "update", ToLower(ChannelDef::CurChannelItem().Name) + ".json"});
}

std::string UpdateUtil::GetApkPath() { return GetLocalFileRootDir() + "/install/install.apk"; }

std::string UpdateUtil::GetVerPath() { return GetLocalFileRootDir() + "/install/install.txt"; }

}  // namespace kestrow
