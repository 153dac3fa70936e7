#pragma once

#include <memory>
#include <vector>

#include "base/delegate.h"
#include "base/ref.h"
#include "core/singletons.h"
#include "core/time/timeout.h"
#include "data/data_interface.h"

// clang-format off
/// Every proxy, in the order in which they are made, started, resumed and stopped. A proxy's `Init` may use only those
/// above it. Each has a source file that registers it with `KESTROW_PROXY`; `GameDB` reports a name that none registers.
#define KESTROW_PROXIES(PROXY) \
  PROXY(PlayerKVProxy) \
  PROXY(PlayerBaseProxy) \
  PROXY(PlayerVideoProxy) \
  PROXY(PlayerChapterProxy) \
  PROXY(PlayerSignProxy) \
  PROXY(PlayerEquipProxy) \
  PROXY(PlayerStuffProxy) \
  PROXY(PlayerShopCurrencyProxy) \
  PROXY(PlayerTaskProxy) \
  PROXY(PlayerBattleSkillProxy) \
  PROXY(PlayerBattleProxy) \
  PROXY(PlayerGuideProxy) \
  PROXY(PlayerTuJianProxy) \
  PROXY(PlayerFreeDiamondProxy) \
  PROXY(PlayerSupplyProxy) \
  PROXY(PlayerTryWeaponProxy) \
  PROXY(PlayerFreeLevelUpProxy) \
  PROXY(PlayerLuckDrawProxy) \
  PROXY(PlayerGetStrongProxy) \
  PROXY(PlayerLegendProxy) \
  PROXY(PlayerMailProxy) \
  PROXY(PlayerNoticeProxy) \
  PROXY(PlayerActivityProxy) \
  PROXY(PlayerShopEquipmentProxy) \
  PROXY(PlayerDailyOnlineProxy) \
  PROXY(PlayerJumpStageProxy) \
  PROXY(PlayerSaveClientDataProxy) \
  PROXY(PlayerEquipComposeProxy) \
  PROXY(PlayerMiniProxy) \
  PROXY(PlayerFangZhiProxy) \
  PROXY(PlayerChapterPassRewardProxy) \
  PROXY(PlayerPopAdsProxy) \
  PROXY(PlayerTalentProxy) \
  PROXY(PlayerChestProxy) \
  PROXY(PlayerSkillPoolProxy) \
  PROXY(PlayerSuitIllustratedProxy) \
  PROXY(PlayerVipProxy) \
  PROXY(PlayerBeginProxy)
// clang-format on

/// In the source file of a listed proxy: tells `GameDB`, which knows only its name, how to make it.
#define KESTROW_PROXY(Type)                                                                          \
  static const bool k##Type##IsRegistered = ::kestrow::GameDB::RegisterProxy(#Type, [](GameDB& db) { \
    auto proxy = std::make_unique<Type>();                                                           \
    db.Type = proxy.get();                                                                           \
    return std::unique_ptr<::kestrow::DataInterface>(std::move(proxy));                              \
  })

namespace kestrow {

#define KESTROW_PROXY_ENTRY(Type) class Type;
KESTROW_PROXIES(KESTROW_PROXY_ENTRY)
#undef KESTROW_PROXY_ENTRY

/// The root of all player state. Its proxies exist from `Init` until `Clear`; outside that time they test false.
class GameDB : public SingleManger<GameDB> {
 public:
  using ProxyFactory = std::unique_ptr<DataInterface> (*)(GameDB&);
  static bool RegisterProxy(std::string_view name, ProxyFactory factory);
  /// Takes a registration back and answers its factory, or null if there was none, as if the proxy's source file had
  /// been left out of the build; `RegisterProxy` puts it back.
  static ProxyFactory UnregisterProxy(std::string_view name);

  /// Makes and starts every proxy for the current record, fetches the notices and then the mails, and reports true
  /// once they have answered or 3 s have passed. When the record that was just loaded proves damaged, the proxies
  /// start again on the one that `ClientDataManager` chooses in its place.
  void Init(const Delegate<void(bool)>& onReady);
  /// Stops and drops every proxy.
  void Clear();
  void OnApplicationContinue();
  /// Brings the record up to date with the proxies. Does nothing unless `IsInitComplete`.
  void Serialize();

#define KESTROW_PROXY_ENTRY(Type) Ref<kestrow::Type> Type;
  KESTROW_PROXIES(KESTROW_PROXY_ENTRY)
#undef KESTROW_PROXY_ENTRY

  /// Every proxy has started, so the record may be saved.
  bool IsInitComplete = false;

 private:
  static constexpr float kFirstFetchSeconds = 3;

  void StartProxies();
  void FetchFirstMessages(const Delegate<void(bool)>& onReady);

  std::vector<std::unique_ptr<DataInterface>> mProxies;
  /// Tells the fetch of this start from those of earlier ones.
  int mFetchAttempt = 0;
  Timeout mFetchTimeout;
};

/// Short for `GameDB::Instance()`: `DB().PlayerBaseProxy->Gold()`.
inline GameDB& DB() { return GameDB::Instance(); }

}  // namespace kestrow
