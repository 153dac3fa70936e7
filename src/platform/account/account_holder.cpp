/*
 * Keeps the current account in one shared slot and mirrors it to a small file as a type number, a
 * '|' and the id. Loading fills the slot from that text, signing in replaces both slot and file,
 * and signing out clears both.
 */
#include "platform/account/account_holder.h"

#include <array>

#include "base/text/text.h"
#include "core/singletons.h"
#include "data/save/storage_util.h"

namespace kestrow {
namespace {

struct HeldAccount : SingleManger<HeldAccount> {
  std::optional<AccountItem> account;
};

std::optional<AccountItem>& Held() { return HeldAccount::Instance().account; }

std::optional<AccountItem> Parse(std::string_view text) {
  const size_t bar = text.find('|');
  if (bar == text.npos) return std::nullopt;
  const auto type = static_cast<AccountType>(ParseOr(text.substr(0, bar), 0));
  const std::string_view rest = text.substr(bar + 1);
  // The id ends at a further '|', so "2|123456|x" gives type 2 and id "123456". An id that is
  // saved must therefore hold no '|' itself.
  const std::string_view id = rest.substr(0, rest.find('|'));
  if (!AccountUtil::IsValid(type) || id.empty()) return std::nullopt;
  return AccountItem(type, std::string(id));
}

}  // namespace

AccountItem::AccountItem(AccountType type, std::string accountId) : Type(type), AccountId(std::move(accountId)) {
  // In the order of `AccountType` from `Guest` on: type 1 takes entry 0, so guest "123456" becomes
  // "guest|123456".
  constexpr std::array<const char*, 4> kPrefixes = {"guest", "fb", "apple", "mi"};
  if (AccountUtil::IsValid(type)) OpenId = fmt::format("{}|{}", kPrefixes[static_cast<size_t>(type) - 1], AccountId);
}

const std::optional<AccountItem>& AccountHolder::CurAccount() { return Held(); }

void AccountHolder::Load() { Held() = Parse(StorageUtil::Load(FileName).value_or("")); }

void AccountHolder::LoginSave(AccountType type, std::string accountId) {
  Held() = AccountItem(type, std::move(accountId));
  // `accountId` has been moved from by now, so the id is read back from the slot.
  StorageUtil::Save(FileName, fmt::format("{}|{}", static_cast<int>(type), Held()->AccountId));
}

void AccountHolder::LogoutSave() {
  Held().reset();
  StorageUtil::Clear(FileName);
}

void AccountHolder::BindSave(std::string_view text) {
  if (const auto account = Parse(text)) LoginSave(account->Type, account->AccountId);
}

}  // namespace kestrow
