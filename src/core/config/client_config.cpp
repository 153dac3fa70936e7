/*
 * Selects the server entry, edition and platform name from fixed tables, and builds the version
 * strings and number of the installed app. Each lookup casts an enum from `ClientConfig` to an
 * index, so a table's rows must stand in the enum's order, and a value past the end throws
 * `std::out_of_range`. The installed version comes from `AppVersionSource`, while `ShowVersion`
 * serves the server label and the log.
 */
#include "core/config/client_config.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <stdexcept>

#include "base/seam.h"
#include "core/log.h"

namespace kestrow {
namespace {

constexpr std::array<std::string_view, 5> kServerTypeNames = {"LocalDev", "Trunk", "QA", "HKQA", "Dis"};

/// Takes the number before the next "." off the front of `rest`.
unsigned TakeVersionPart(std::string_view& rest) {
  const std::string_view part = rest.substr(0, rest.find('.'));
  // Drops the part and its dot, so "1.0.2" leaves "0.2". The last part has no dot, hence the cap.
  rest.remove_prefix(std::min(rest.size(), part.size() + 1));
  unsigned value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  // A missing part is empty and fails to parse, so "1.0" throws. Comparing `end` also refuses
  // trailing characters, as in "2b".
  if (error != std::errc() || end != part.data() + part.size()) {
    throw std::invalid_argument("the app version is not of the form a.b.c");
  }
  return value;
}

}  // namespace

ServerDef::ServerItem& ServerDef::CurServerItem() {
  // Built at the first call and kept for the whole run, so a change made through the returned
  // reference is seen by later callers.
  static std::array<ServerItem, 5> table = {{
      {ServerType::LocalDev, "本机", "http://127.0.0.1:8080/game", ""},
      {ServerType::Trunk, "主干", "http://127.0.0.1:8081/game", "http://127.0.0.1:8081/files"},
      {ServerType::QA, "QA", "", ""},
      {ServerType::HKQA, "香港QA", "", ""},
      {ServerType::Dis, "", "", ""},
  }};
  return table.at(static_cast<size_t>(ClientConfig::ServerType));
}

std::string ServerDef::ServerName() {
  const ServerItem& item = CurServerItem();
  if (item.Type == ServerType::HKQA || item.Type == ServerType::Dis) return {};
  return item.Name.empty() ? ClientConfig::ShowVersion : fmt::format("{}-{}", item.Name, ClientConfig::ShowVersion);
}

// Rows that end early take the defaults of `ChannelItem`: the Dev row gets ABI32, and its
// `DirName` repeats its `Name`.
const ChannelDef::ChannelItem& ChannelDef::CurChannelItem() {
  using enum ABIType;
  using Sdks = std::vector<std::string_view>;
  static const Sdks kHome = {"_SDK_TD_ANDROID", "_SDK_GDT_AD_ANDROID", "_SDK_GDT_ACTION_ANDROID"};
  static const Sdks kHomeIos = {"_SDK_TD_IOS", "_SDK_GDT_AD_IOS", "_SDK_GDT_ACTION_IOS"};
  static const Sdks kAbroad = {"_SDK_IS_ANDROID", "_SDK_AF_ANDROID", "_SDK_TD_ANDROID", "_SDK_FB_ANDROID"};
  static const Sdks kAbroadIos = {"_SDK_APPLE_SIGNIN", "_SDK_APPLE_PUSH", "_SDK_IS_IOS",
                                  "_SDK_AF_IOS",       "_SDK_TD_IOS",     "_SDK_FB_IOS"};
  // clang-format off
  static const std::array<ChannelItem, 9> kTable = {{
      {"Dev", "com.corvane.kestrow", "_CHANNEL_DEV", {}},
      {"TesmoAndroid", "com.corvane.kestrow", "_CHANNEL_TESMO_ANDROID", kHome},
      {"TesmoiOS", "com.corvane.kestrow.ios", "_CHANNEL_TESMO_IOS", kHomeIos},
      {"TesmoTapTap", "com.corvane.kestrow.tap", "_CHANNEL_TESMO_TAPTAP", kHome},
      {"TesmoOverseaGP", "com.corvane.embrath", "_CHANNEL_TESMO_OVERSEA_GP", {"_SDK_FB_ANDROID_OLD"},
       ABI64, true, "Embrath"},
      {"TesmoBriscaAndroid", "com.corvane.tarvold", "_CHANNEL_TESMO_BRISCA_ANDROID", kAbroad, ABI64, true, "Tarvold"},
      {"TesmoBriscaiOS", "com.corvane.tarvold.ios", "_CHANNEL_TESMO_BRISCA_IOS", kAbroadIos, ABI32, false, "Tarvold"},
      {"TesmoCatappult", "com.corvane.tarvold", "_CHANNEL_TESMO_CATAPPULT", kAbroad, ABI64, true, "Tarvold"},
      {"PalmekXiaomiAndroid", "com.corvane.kestrow.mi", "_CHANNEL_PALMEK_XIAOMI", {"_SDK_XIAOMI"}, ABI64, true},
  }};
  // clang-format on
  return kTable.at(static_cast<size_t>(ClientConfig::Channel));
}

std::string ClientConfig::SigningKey = KESTROW_SIGNING_KEY;

void ClientConfig::PrintLog() {
  Log::Info("[ClientConfig] ShowVersion: {}", ShowVersion);
  Log::Info("[ClientConfig] ServerType: {}", kServerTypeNames.at(static_cast<size_t>(ServerType)));
  Log::Info("[ClientConfig] ChannelType: {}", ChannelDef::CurChannelItem().Name);
}

std::string_view PlatformDef::GetPlatformName() {
  constexpr std::array<std::string_view, 3> kNames = {"ios", "android", "dev"};
  return kNames.at(static_cast<size_t>(GetPlatform()));
}

std::string PlatformDef::GetAppVersion() { return Seam<AppVersionSource>::Get().AppVersion(); }

std::string PlatformDef::GetPlatformVersion() { return fmt::format("{}-{}", GetPlatformName(), GetAppVersion()); }

std::uint64_t PlatformDef::GetVersionPlatformChannel() {
  // `rest` is a view into this string, which must therefore outlive the three reads.
  const std::string version = GetAppVersion();
  std::string_view rest = version;
  const unsigned major = TakeVersionPart(rest);
  const unsigned minor = TakeVersionPart(rest);
  const unsigned patch = TakeVersionPart(rest);
  // Version 1.0.2 on channel 8 gives the text 0100002208 and so the number 100002208. The widths
  // are minimums: the digits keep their places only while the minor version and channel stay below
  // 100 and the patch below 1000.
  return std::stoull(
      fmt::format("{:02}{:02}{:03}2{:02}", major, minor, patch, static_cast<int>(ClientConfig::Channel)));
}

}  // namespace kestrow
