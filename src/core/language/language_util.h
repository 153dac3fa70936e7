#pragma once

#include <string>
#include <string_view>

#include "base/enum_names.h"

namespace kestrow {

/// Looks up every text that the player reads, in the language of the device's settings.
struct LanguageUtil {
  enum class LanguageType { None, Chinese, English, TraditionalChinese, Total };

  // Texts that are needed before the language table has loaded: Chinese, English and traditional Chinese.
  static constexpr char InitManager[] = "InitManager|InitManager|InitManager";
  static constexpr char InitConfig[] = "InitConfig|InitConfig|InitConfig";
  static constexpr char LoadHall[] = "LoadHall|LoadHall|LoadHall";
  static constexpr char InitFailed[] = "InitFailed|InitFailed|InitFailed";
  static constexpr char ConnectFailed[] =
      "网络错误，请稍后再试|Network error, please try again later|網絡錯誤，請稍後再試";
  static constexpr char Confirm[] = "确认|Confirm|確認";
  static constexpr char Retry[] = "重试|Retry|重試";
  static constexpr char Relogin[] = "返回登录|ReLogin|返回登錄";

  /// Always one of the three languages: any other stored value counts as Chinese.
  static LanguageType CurSystemLanguageType();

  /// A key that has no row, as every key before the table has loaded, is answered unchanged.
  static std::string GetLanguage(std::string_view key) { return GetLanguage(key, CurSystemLanguageType()); }
  static std::string GetLanguage(std::string_view key, LanguageType type);

  /// The current language's piece of a built-in text, or the first piece where that one is missing.
  static std::string GetStartWinLanguage(std::string_view value);

  /// For what layouts name as a key: a built-in text when it holds a "|", else a key of the table.
  static std::string GetLayoutText(std::string_view key);

  /// Stores the language, raises `EVENT_CHANGE_LANGUAGE` and reloads the game.
  static void ChangeLanuage(LanguageType type);
};

KESTROW_ENUM_NAMES(LanguageUtil::LanguageType, Chinese, English, TraditionalChinese)

/// Where the language setting and the language table are kept.
class LanguageSource {
 public:
  virtual ~LanguageSource() = default;

  virtual int StoredLanguage() const = 0;
  virtual void StoreLanguage(int language) = 0;
  /// Null when the key has no row.
  virtual const std::string* FindText(std::string_view key, LanguageUtil::LanguageType type) const = 0;
  /// Rebuilds every window, so that each text is looked up anew.
  virtual void ReloadGame() = 0;
};

}  // namespace kestrow
