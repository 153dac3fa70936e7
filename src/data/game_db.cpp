#include "data/game_db.h"

#include <map>
#include <stdexcept>
#include <string>

#include "core/log.h"
#include "core/time/timeout.h"
#include "data/mail/player_mail_proxy.h"
#include "data/mail/player_notice_proxy.h"
#include "data/save/client_data_manager.h"

namespace kestrow {
namespace {

#define KESTROW_PROXY_ENTRY(Type) #Type,
constexpr std::string_view kProxyOrder[] = {KESTROW_PROXIES(KESTROW_PROXY_ENTRY)};
#undef KESTROW_PROXY_ENTRY

std::map<std::string_view, GameDB::ProxyFactory>& Factories() {
  static std::map<std::string_view, GameDB::ProxyFactory> factories;
  return factories;
}

// A checked build, as the dev, asan and tsan presets make, stops at a fault of the build that a release only logs.
#ifdef KESTROW_CHECKED
constexpr bool kIsCheckedBuild = true;
#else
constexpr bool kIsCheckedBuild = false;
#endif

/// A listed proxy whose source file registers none is a fault of the build. A checked build stops the start on it; any
/// other goes on without the feature and logs an error, which fails a test or a driven run.
void ReportUnregistered(std::string_view name) {
  const std::string message =
      fmt::format("GameDB: {} is listed in KESTROW_PROXIES, but no source file registers it with KESTROW_PROXY", name);
  if (kIsCheckedBuild) throw std::logic_error(message);
  Log::Error(message);
}

}  // namespace

bool GameDB::RegisterProxy(std::string_view name, ProxyFactory factory) {
  return Factories().emplace(name, factory).second;
}

GameDB::ProxyFactory GameDB::UnregisterProxy(std::string_view name) {
  const auto node = Factories().extract(name);
  return node ? node.mapped() : nullptr;
}

void GameDB::Init(const Delegate<void(bool)>& onReady) {
  StartProxies();
  // Damage that only the proxies see can still send the start back to the earlier record, before anything is played.
  while (ClientDataManager::Instance().ChooseAfterStart()) StartProxies();
  FetchFirstMessages(onReady);
}

void GameDB::StartProxies() {
  Clear();
  for (const std::string_view name : kProxyOrder) {
    const auto factory = Factories().find(name);
    if (factory == Factories().end()) {
      ReportUnregistered(name);
      continue;
    }
    mProxies.push_back(factory->second(*this));
  }
  for (const auto& proxy : mProxies) proxy->Init();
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
