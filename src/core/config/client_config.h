#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrow {

/// The editions of the app, one for each distribution channel.
enum class ChannelType {
  Dev,
  TesmoAndroid,
  TesmoiOS,
  TesmoTapTap,
  TesmoOverseaGP,
  TesmoBriscaAndroid,
  TesmoBriscaiOS,
  TesmoCatappult,
  PalmekXiaomiAndroid,
};

enum class Platform { iOS, Android, Other };

/// The table of server entries, and the addresses of the one that `ClientConfig::ServerType` selects.
struct ServerDef {
  enum class ServerType { LocalDev, Trunk, QA, HKQA, Dis };

  struct ServerItem {
    ServerType Type;
    std::string Name;
    std::string ServerURL;
    std::string ConfigURLRoot;
  };

  /// The selected entry. Writable, so that a test can point it at a server of its own.
  static ServerItem& CurServerItem();
  static const std::string& ServerURL() { return CurServerItem().ServerURL; }
  static const std::string& ConfigURLRoot() { return CurServerItem().ConfigURLRoot; }
  /// The label on the start window; empty for the entries that players see.
  static std::string ServerName();
};

/// The table of editions. The game reads `Name` and `BundleId`; the other columns are for packaging.
struct ChannelDef {
  enum class ABIType { ABI32, ABI64 };

  struct ChannelItem {
    std::string_view Name;
    std::string_view BundleId;
    std::string_view MicroChannel;
    std::vector<std::string_view> MicroSDKs;
    ChannelDef::ABIType ABIType = ChannelDef::ABIType::ABI32;
    bool AndroidV2SigningEnable = false;
    std::string_view AppName = "Kestrow";
    std::string_view DirName = Name;
    bool InitRouletteEnable = true;
    int AndroidTargetSdkVersion = 0;
    int AndroidMinSdkVersion = 0;
  };

  static const ChannelItem& CurChannelItem();
};

/// The constants chosen when the app is built. Only tests change them, and only before the game starts.
struct ClientConfig {
  static inline std::string ShowVersion = "1.0.2";
  static inline ServerDef::ServerType ServerType = ServerDef::ServerType::Dis;
  static inline ChannelType Channel = ChannelType::PalmekXiaomiAndroid;
  static inline kestrow::Platform Platform = kestrow::Platform::Android;
  static inline bool IsEnableTestTool = false;
  static inline bool IsRelease = false;
  /// Bundles come from the store's asset pack and not from the packaged folder.
  static inline bool IsAndroidAAB = false;
  /// The game runs with no server: nothing logs in and every request is refused locally.
  static inline bool IsStandalone = true;
  /// Signs every request; the server holds the same 32 hexadecimal digits. Set by the CMake option KESTROW_SIGNING_KEY.
  static std::string SigningKey;
  /// The code that the gift-code window accepts.
  static inline std::string GiftCode = "907382";

  static void PrintLog();
};

/// Tells the version of the installed app, which only the native side knows.
class AppVersionSource {
 public:
  virtual ~AppVersionSource() = default;
  virtual std::string AppVersion() = 0;
};

struct PlatformDef {
  static Platform GetPlatform() { return ClientConfig::Platform; }
  static std::string_view GetPlatformName();
  /// The installed app's version, such as "1.0.2".
  static std::string GetAppVersion();
  /// "android-1.0.2".
  static std::string GetPlatformVersion();
  /// Version and channel as one number: 1.0.2 on channel 8 is 01 00 002 2 08. Throws when the version does not begin
  /// with three numbers.
  static std::uint64_t GetVersionPlatformChannel();
};

}  // namespace kestrow
