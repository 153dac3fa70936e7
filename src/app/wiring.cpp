/*
 * Holds the small classes that play the roles lower folders call, and joins them up. Connect makes
 * a player, gives it to the role's Seam and notes how to disconnect it, and DisconnectSeams works
 * through those notes. The classes defined here keep no state: they look up the window, manager or
 * proxy at each call, so they can be connected before those exist. ConnectSeams therefore has to
 * run before anything calls a role, and StartGame does it first.
 */
#include "app/wiring.h"

#include <utility>
#include <vector>

#include "app/entry.h"
#include "base/seam.h"
#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "battle/progression/chest_drop_bags.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/run_screens.h"
#include "battle/session/game.h"
#include "core/analytics/statistics.h"
#include "core/battle_status.h"
#include "core/config/client_config.h"
#include "core/language/language_util.h"
#include "core/update/update_platform.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/guide/feature_unlock_popup.h"
#include "data/hall_jump.h"
#include "data/items/reward_display.h"
#include "data/save/client_local_data_manager.h"
#include "data/save/device_identity.h"
#include "data/save/recorded_sound_settings.h"
#include "data/server/server_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/text_rows.h"
#include "engine/ui/text.h"
#include "platform/account/account_holder.h"
#include "platform/ads/ad_tools.h"
#include "platform/ads/player_video_proxy.h"
#include "platform/native/native_bridge.h"
#include "platform/native_util.h"
#include "ui/account/login_dialog.h"
#include "ui/activity/event_settlement_win.h"
#include "ui/battle/guide/each_taking_win.h"
#include "ui/battle/jump_stage/jump_stage_reward_win.h"
#include "ui/battle/jump_stage/jump_stage_skill_win.h"
#include "ui/battle/popups/settlement_win.h"
#include "ui/common/fly_effect.h"
#include "ui/common/windows/message_close_win.h"
#include "ui/common/windows/sloading_win.h"
#include "ui/common/windows/toast_win.h"
#include "ui/hall/hall_win.h"
#include "ui/hall/pop_ups/fang_zhi_guide_win.h"
#include "ui/hall/rewards/common_reward_new_win.h"
#include "ui/hall/rewards/common_reward_win.h"
#include "ui/idle/income/offline_fang_zhi_win.h"
#include "ui/shop/tasks/task_win.h"

namespace kestrow {
namespace {

// StoreLanguage changes only the settings record in memory. In a language switch it is
// SavePlayerData, the first step of the reload, that writes the record out, provided the player
// data is initialised.
class StoredLanguages : public LanguageSource {
  int StoredLanguage() const override { return ClientLocalDataManager::Instance().LocalData.Language; }
  void StoreLanguage(int language) override { ClientLocalDataManager::Instance().LocalData.Language = language; }
  // Needs the start scene to have loaded, since Main::Instance() is null before that.
  void ReloadGame() override { Main::Instance()->Reload(); }

  // Null means either that the key has no row or that the table has no column for the language.
  // Otherwise the pointer leads into the table's own row, so it must not be kept beyond the
  // table's life.
  const std::string* FindText(std::string_view key, LanguageUtil::LanguageType type) const override {
    using enum LanguageUtil::LanguageType;
    const LanguageData* row = Tables().CfgLanguage.Find(std::string(key));
    if (!row) return nullptr;
    if (type == Chinese) return &row->Chinese;
    if (type == English) return &row->English;
    return type == TraditionalChinese ? &row->Chinese2 : nullptr;
  }
};

class LayoutTranslator : public Translator {
  std::string Translate(std::string_view key) const override { return LanguageUtil::GetLayoutText(key); }
};

// ConnectSeams makes one object for each of the two roles. That works because the class holds
// nothing the two would have to share.
class NativeDevice : public DeviceIdentity, public AppVersionSource {
  std::string GetDeviceId() override { return NativeUtil::GetDeviceId(); }
  std::string AppVersion() override { return NativeUtil::GetVersion(); }
};

class NativeInstaller : public UpdatePlatform {
  int64_t GetAvailableDiskSpace() override { return NativeUtil::GetAvailableDiskSpace(); }
  void OpenBrowser(const std::string& url) override { NativeUtil::OpenBrowser(url); }
  void InstallApk(const std::string& path) override { NativeUtil::InstallApk(path); }
};

// The account is read afresh at each call, so a change of account needs no new connection. With no
// account held, OpenId is empty.
class HeldAccount : public ServerAccount {
  std::optional<std::string> OpenId() const override {
    const std::optional<AccountItem>& account = AccountHolder::CurAccount();
    return account ? std::optional(account->OpenId) : std::nullopt;
  }
  void InitBinded(bool isBinded) override { AccountTools::InitBinded(isBinded); }
  void SetAdUserId(const std::string& userId) override { AdTools::SetUserId(userId); }
};

class NativeAnalytics : public AnalyticsPlatform {
  void CreateProxy() override { NativeBridge::Instance().Construct(NativeClass::Statistics); }
  std::string DescribePlacement(EVideoType type) const override { return EVideoTypeUtil::ToDescription(type); }
  // The native method receives the arguments by position, so the order key, event name, json is
  // part of the contract with the other side.
  void CallProxy(std::string_view method, std::string key, std::string eventName, std::string json) override {
    NativeBridge::Instance().Call(NativeClass::Statistics, method, {key, eventName, json});
  }
};

class SmallLoadingCurtain : public VideoCurtain {
  // `shown` runs from the window's own callback, so the caller can wait until the screen is
  // covered. It is captured by value because this call may return before that.
  void ShowBlock(Action shown) override {
    GetWindow<SloadingWin>()->Show([shown](UIWindow&) { shown(); });
  }
  void HideBlock() override { GetWindow<SloadingWin>()->Hide(); }
};

class DialogWindows : public CommonDialogs {
  void ShowToast(const std::string& text) override { GetWindow<ToastWin>()->ShowText(text); }
  void ShowRewards(const std::vector<BaseItem>& rewards, Action get) override {
    GetWindow<CommonRewardWin>()->ShowByReward(rewards, get);
  }
  // The window takes both actions before both labels, so keep the order here when changing
  // Question.
  void Ask(Question question) override {
    GetWindow<MessageCloseTwoBtnWin>()->ShowByContent(question.content, question.confirm, question.close,
                                                      question.confirmLabel, question.closeLabel);
  }
};

// Fly sends one item from a point and calls back through the effect's `release`; Reveal shows a
// whole list in a window and calls back through that.
class RewardWindows : public RewardDisplay {
  void Fly(const BaseItem& item, const Vec3& from, Action onLanded) override {
    FlyEffect::Fly(item.id, {.count = item.value, .from = from, .release = std::move(onLanded)});
  }
  void Reveal(std::vector<BaseItem> items, Action onClosed) override {
    GetWindow<CommonRewardNewWin>()->ShowByReward(std::move(items), std::move(onClosed));
  }
};

// The battle proxy may be null, which counts as not being in battle. IsBetweenStages relies on
// this: it asks IsInBattle first and so never reaches through a null proxy.
class RunningBattle : public BattleStatus {
  bool IsInBattle() const override { return DB().PlayerBattleProxy && DB().PlayerBattleProxy->IsInBattle(); }
  bool IsStagePaused() const override { return Game::IsPaused(); }
  bool IsBetweenStages() const override {
    return IsInBattle() && DB().PlayerBattleProxy->CheckIsClearStageAndNotStartNextStage();
  }
};

// Plays both the jumps to parts of the hall and the battle's way back to it, as two separate
// objects. Most jumps go through HallWin, which picks the child view or shop page.
class HallWindows : public HallNavigation, public BattleHome {
  void JumpChapter() override { GetWindow<HallWin>()->JumpChildView(HallChildViewType::Chapter); }
  void JumpEquip() override { GetWindow<HallWin>()->JumpChildView(HallChildViewType::Equip); }
  // This opens the Task view inside the hall, whereas JumpTask opens TaskWin, a window of its own.
  void JumpFangZhi() override { GetWindow<HallWin>()->JumpChildView(HallChildViewType::Task); }
  void JumpFreeDiamond() override { GetWindow<HallWin>()->ShowShopPage(ShopType::FreeDimaond); }
  void JumpTask() override { GetWindow<TaskWin>()->ShowByType(TaskType::None); }
  void JumpShopSupply() override { GetWindow<HallWin>()->ShowShopPage(ShopType::Supply); }
  void JumpMail() override { PanelManager::Instance().GetWindow(ViewName::Mail)->Show(); }
  void JumpChunJie() override {
    // The window is looked up by name and may be absent, and then the jump does nothing.
    if (UIWindow* choice = PanelManager::Instance().GetWindow(ViewName::MiniGameChange)) choice->Show();
  }

  void ShowHall(Action onShown) override {
    GetWindow<HallWin>()->Show([onShown](UIWindow&) { onShown(); });
  }
  void HideHall() override { GetWindow<HallWin>()->Hide(); }
  void ClearFlyingRewards() override { FlyEffect::ClearFlying(); }
};

// Both settlements first call WithdrawSkip, so a new way of ending a run has to do the same before
// it shows its window.
class BattleWindows : public RunWindows {
  void ShowOpeningTalk(int groupId) override { GetWindow<EachTakingWin>()->mTalkGuideShow(groupId); }
  void ShowSkillSelect() override { PanelManager::Instance().GetWindow(ViewName::SkillSelect)->Show(); }
  void ShowJumpStageReward() override { GetWindow<JumpStageRewardWin>()->Show(); }
  void ShowSettlement(Action onShown) override {
    WithdrawSkip();
    GetWindow<SettlementWin>()->Show([onShown](UIWindow&) { onShown(); });
  }
  void ShowActivitySettlement(int points, Action onShown) override {
    WithdrawSkip();
    GetWindow<ActivitySettlementWin>()->ShowByPoint(points, std::move(onShown));
  }

  // A run that ends while its skip still shows what it skipped, or asks for its picks, takes those windows with it:
  // the picks window has no way out of its own, and would stand over the settlement for good.
  static void WithdrawSkip() {
    GetWindow<JumpStageRewardWin>()->Hide();
    GetWindow<JumpStageSkillWin>()->Hide();
  }
};

// Reorders the arguments: the window takes the position first and the guide type last.
class UnlockPopupWindow : public FeatureUnlockPopup {
  void ShowByPos(GuideType type, const Vec3& entry, Action shown, Action hidden) override {
    GetWindow<FangZhiGuideWin>()->ShowByPos(entry, std::move(shown), std::move(hidden), type);
  }
};

class IdleWindows : public OfflineIncomeDisplay {
  void ShowOfflineIncome() override { GetWindow<OfflineFangZhiWin>()->ImdShow(); }
};

/// How to let go of each role that `ConnectSeams` connected.
std::vector<void (*)()>& Connected() {
  // Made on first use, so it is there for the first Connect whatever the order of static
  // initialisation.
  static std::vector<void (*)()> connected;
  return connected;
}

// Player must derive from Role and have a default constructor. Seam<Role>::Disconnect is a
// different function for each role, so a plain pointer to it is enough to remember which one to
// release.
template <class Role, class Player>
void Connect() {
  Seam<Role>::Connect(std::make_unique<Player>());
  Connected().push_back(&Seam<Role>::Disconnect);
}

}  // namespace

// Starts by letting go of earlier connections, so a second call replaces the players instead of
// listing each role twice. A role added here needs nothing in DisconnectSeams, because Connect
// notes it.
void ConnectSeams() {
  DisconnectSeams();
  Connect<LanguageSource, StoredLanguages>();
  Connect<Translator, LayoutTranslator>();
  Connect<SoundSettings, RecordedSoundSettings>();

  Connect<DeviceIdentity, NativeDevice>();
  Connect<AppVersionSource, NativeDevice>();
  Connect<AnalyticsPlatform, NativeAnalytics>();
  Connect<UpdatePlatform, NativeInstaller>();
  Connect<ServerAccount, HeldAccount>();
  Connect<SignInDialogs, AccountLogic>();
  Connect<VideoCurtain, SmallLoadingCurtain>();

  Connect<BattleStatus, RunningBattle>();
  Connect<ChestDropBags, BattleChestDropBags>();
  Connect<RunWindows, BattleWindows>();

  Connect<CommonDialogs, DialogWindows>();
  Connect<RewardDisplay, RewardWindows>();
  Connect<HallNavigation, HallWindows>();
  Connect<BattleHome, HallWindows>();
  Connect<OfflineIncomeDisplay, IdleWindows>();
  Connect<FeatureUnlockPopup, UnlockPopupWindow>();
}

void DisconnectSeams() {
  // The list is emptied before the first role is released, so a second call finds nothing to do.
  // The roles go in the order in which they were connected.
  for (void (*disconnect)() : std::exchange(Connected(), {})) disconnect();
}

}  // namespace kestrow
