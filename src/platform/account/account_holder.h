#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrow {

enum class AccountType { Invalid, Guest, Facebook, Apple, MI, Limit };

/// A signed-in identity. Its ids are credentials: never log them.
struct AccountItem {
  AccountItem(AccountType type, std::string accountId);

  AccountType Type;
  std::string AccountId;
  /// What the server knows the account by: "guest|" and the id, for instance. Empty for an invalid type.
  std::string OpenId;
};

struct AccountUtil {
  static bool IsValid(AccountType type) { return type > AccountType::Invalid && type < AccountType::Limit; }
  static bool IsValidAccountId(std::string_view id) { return id.size() >= 6 && id.find('|') == id.npos; }
};

/// The current account and its file.
struct AccountHolder {
  static constexpr char FileName[] = "account";

  static const std::optional<AccountItem>& CurAccount();

  /// A missing or malformed file gives no account.
  static void Load();
  static void LoginSave(AccountType type, std::string accountId);
  static void LogoutSave();
  /// Adopts `text` when it has the file's form, a type number and an id; anything else changes nothing.
  static void BindSave(std::string_view text);
};

}  // namespace kestrow
