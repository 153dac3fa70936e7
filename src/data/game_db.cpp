#include "data/game_db.h"

#include <map>

#include "core/time/timeout.h"
#include "data/mail/player_mail_proxy.h"
#include "data/mail/player_notice_proxy.h"

namespace kestrow {
namespace {

#define KESTROW_PROXY_ENTRY(Type) #Type,
constexpr std::string_view kProxyOrder[] = {KESTROW_PROXIES(KESTROW_PROXY_ENTRY)};
#undef KESTROW_PROXY_ENTRY

std::map<std::string_view, GameDB::ProxyFactory>& Factories() {
  static std::map<std::string_view, GameDB::ProxyFactory> factories;
  return factories;
}

}  // namespace

bool GameDB::RegisterProxy(std::string_view name, ProxyFactory factory) {
  return Factories().emplace(name, factory).second;
}

void GameDB::Init(const Delegate<void(bool)>& onReady) {
  Clear();
  for (const std::string_view name : kProxyOrder) {
    if (const auto factory = Factories().find(name); factory != Factories().end()) {
      mProxies.push_back(factory->second(*this));
    }
  }
  for (const auto& proxy : mProxies) proxy->Init();
  FetchFirstMessages(onReady);
}

void GameDB::FetchFirstMessages(const Delegate<void(bool)>& onReady) {
  // Notices, then mails, raced against the countdown: whichever ends first finishes the start, the other is ignored.
  const int attempt = ++mFetchAttempt;
  const auto finish = [this, attempt, onReady] {
    if (attempt != mFetchAttempt) return;
    ++mFetchAttempt;
    mFetchTimeout.Stop();
    IsInitComplete = true;
    onReady(true);
  };
  mFetchTimeout = Timeout::Start(kFirstFetchSeconds, {this, finish});
  const auto fetchMails = [this, attempt, finish] {
    if (attempt != mFetchAttempt) return;
    if (PlayerMailProxy) return PlayerMailProxy->RequestMailData(true, {this, finish});
    finish();
  };
  if (PlayerNoticeProxy) return PlayerNoticeProxy->GetNotice(true, {this, fetchMails});
  fetchMails();
}

void GameDB::Clear() {
  IsInitComplete = false;
  ++mFetchAttempt;
  mFetchTimeout.Stop();
  for (const auto& proxy : mProxies) proxy->Uninit();
  for (auto& proxy : std::exchange(mProxies, {})) Engine::FreeLater(std::move(proxy));
}

void GameDB::OnApplicationContinue() {
  for (const auto& proxy : mProxies) proxy->OnApplicationContinue();
}

void GameDB::Serialize() {
  if (!IsInitComplete) return;
  for (const auto& proxy : mProxies) proxy->BeforeSave();
  for (const auto& proxy : mProxies) proxy->Serialize();
}

}  // namespace kestrow
