#include "driver/tour/window_tour.h"

#include <set>

#include "battle/enemies/enemy.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/player_battle_skill_proxy.h"
#include "battle/progression/player_try_weapon_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "core/config/app_const.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/items/item_rules.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"
#include "driver/driver.h"
#include "driver/scenarios.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "ui/account/privacy_dialogs.h"
#include "ui/battle/guide/each_taking_win.h"
#include "ui/battle/guide/guide_win.h"
#include "ui/battle/hud/battle_mode_view.h"
#include "ui/battle/hud/battle_win.h"
#include "ui/battle/popups/level_up_win.h"
#include "ui/battle/popups/message_continue_battle_win.h"
#include "ui/battle/skills/skill_pool_wins.h"
#include "ui/battle/skills/skill_select_new_win.h"
#include "ui/battle/trial/try_weapon_wins.h"
#include "ui/common/windows/message_close_win.h"
#include "ui/daily/chapter_reward_show_win.h"
#include "ui/hall/chapter/unlock_chapter_message_win.h"
#include "ui/hall/equip_detail/equip_chip_detail_win.h"
#include "ui/hall/equip_detail/equip_compare_win.h"
#include "ui/hall/equip_detail/equip_detail_win.h"
#include "ui/hall/equip_detail/equip_skin_detail_win.h"
#include "ui/hall/equip_detail/free_level_up_win.h"
#include "ui/hall/hall_win.h"
#include "ui/hall/rewards/common_reward_new_win.h"
#include "ui/hall/rewards/common_reward_win.h"
#include "ui/hall/workbench/decompose_warnings.h"
#include "ui/hall/workbench/decompose_windows.h"
#include "ui/hall/workbench/equip_compose_win.h"
#include "ui/shop/task_win.h"

namespace kestrow {
namespace {

constexpr int kChapter = 1002;
constexpr float kSettleTime = 0.7f;

constexpr int kRifle = 1000301, kSpareRifle = 1000002, kUnseenRifle = 1000403, kSidearm = 2000202, kDrone = 3000401,
              kHelmet = 4000101;
constexpr int kArmor = 5000202, kAccessory = 6000501, kChip = 30000301, kSkin = 22000301, kMaterial = 60100;
constexpr int kFireRounds = 58, kShockRounds = 60, kFrostGrenade = 46, kAttack = 1, kSecondWind = 32;

/// The game's own tables put no weapon on trial.
constexpr char kTrialChest[] = R"({"Dic": {"1": {"id": 1, "level": 1002, "chestType": 4, "itemID": 1000501}}})";

/// A rich player's things; three of a kind can be composed.
const std::vector<BaseItem>& Belongings() {
  static const std::vector<BaseItem> items{{AppConst::GoldId, 48210},
                                           {AppConst::DiamondId, 1260},
                                           {kRifle, 1},
                                           {kSpareRifle, 3},
                                           {kSidearm, 1},
                                           {kDrone, 1},
                                           {kHelmet, 1},
                                           {kArmor, 1},
                                           {kAccessory, 1},
                                           {kChip, 1},
                                           {kSkin, 1},
                                           {kMaterial, 24}};
  return items;
}

int64_t UidOf(int equipId) {
  for (const auto& [uid, piece] : DB().PlayerEquipProxy->GetAllHaveEquipDic()) {
    if (piece->EquipId() == equipId) return uid;
  }
  throw DriveError(fmt::format("the player has no {}", equipId));
}

class Tour {
 public:
  Tour(Driver& driver, const std::function<void(const std::string&)>& look) : mDriver(driver), mLook(look) {}

  void Start();
  void Hall();
  void Account();
  void Gear();
  void Workbench();
  void Messages();
  void Skills();
  void Fight();
  void BattleWindows();
  void Results();

  std::vector<std::string> Missed() const {
    std::vector<std::string> missed;
    for (const auto& [type, window] : PanelManager::Instance().Windows()) {
      if (!mSeen.contains(type->viewName)) missed.emplace_back(type->controllerName);
    }
    return missed;
  }

 private:
  void Look(const std::string& sight, float after = kSettleTime) {
    mDriver.Wait(after);
    for (const auto& [type, window] : PanelManager::Instance().Windows()) {
      if (window->IsActive()) mSeen.insert(type->viewName);
    }
    mLook(sight);
  }

  /// Looks, and then closes all but the hall or the battle screen.
  void Visit(const std::string& sight, float after = kSettleTime) {
    Look(sight, after);
    for (const auto& [type, window] : PanelManager::Instance().Windows()) {
      const ViewName name = type->viewName;
      if (name != ViewName::Hall && name != ViewName::TopPlayerInfo && name != ViewName::Battle) window->Hide();
    }
    mDriver.Wait(kSettleTime);
  }

  void Visit(const std::string& sight, ViewName window, float after = kSettleTime) {
    PanelManager::Instance().GetWindow(window)->Show();
    Visit(sight, after);
  }

  Driver& mDriver;
  const std::function<void(const std::string&)>& mLook;
  std::set<ViewName> mSeen;
};

void Tour::Start() {
  mDriver.Until("PrivacyDialog");
  Look("start/consent");
  mDriver.Tap("ButtonYes");
  mDriver.WaitFor([&] { return mDriver.FindTouchable("StartButton") != nullptr; });
  Look("start/title");
  AgeTipDialog::Instance()->Show();
  Look("start/age");
  mDriver.Tap("CloseButton");
  mDriver.Tap("StartButton");
  mDriver.Until("StartWin");
  Look("start/loading", 0);
  EnterHall(mDriver);

  for (const BaseItem& item : Belongings()) LogicUtil::AddItem(item.id, item.value, {});
  for (const int worn : {kSidearm, kDrone, kHelmet, kArmor}) DB().PlayerEquipProxy->Equip(UidOf(worn));
}

void Tour::Hall() {
  Events().Trigger(EventName::EVENT_ABILITY_CHANGE, 11250, 12480);
  Visit("hall/power", 1.6f);
  Visit("hall/chapters");
  Visit("hall/sign-in", ViewName::Sign);
  Visit("hall/online rewards", ViewName::OnlineReward);
  GetWindow<ChapterRewardShowWin>()->SetInfo(1001003, 1001);
  Visit("hall/stage chest");
  GetWindow<ChapterRewardShowWin>()->SetInfo(1002010, 1002);
  Visit("hall/stage chest preview");
  GetWindow<UnlockChapterMessageWin>()->UnLockChapter(kChapter);
  Visit("hall/unlocked", 1.5f);
  GetWindow<HallWin>()->JumpChildView(HallChildViewType::Talent);
  Visit("hall/talents");
  GetWindow<HallWin>()->JumpChildView(HallChildViewType::Chapter);
  GetWindow<TaskWin>()->ShowByType(TaskType::Daily);
  Look("tasks/daily");
  mDriver.Tap("MonthToggle");
  Visit("tasks/monthly");
  Visit("shop/energy", ViewName::BuyEnergy);
}

void Tour::Account() {
  Visit("account/profile", ViewName::RoleInfo);
  Visit("account/name", ViewName::ChangeName);
  Visit("account/code", ViewName::GiftCode);
  Visit("account/rate", ViewName::Comment);
  Visit("account/feedback", ViewName::FeedBack);
}

void Tour::Gear() {
  GetWindow<HallWin>()->JumpChildView(HallChildViewType::Equip);
  Visit("gear/tab");
  GetWindow<EquipDetailWin>()->ShowByData(UidOf(kRifle));
  Visit("gear/piece");
  GetWindow<EquipDetailWin>()->ShowByData(UidOf(kDrone));
  Visit("gear/worn piece");
  GetWindow<EquipCompareWin>()->ShowByData(UidOf(kRifle), UidOf(AppConst::InitMainWeaponId));
  Visit("gear/compare");
  GetWindow<EquipChipDetailWin>()->ShowByData(UidOf(kChip));
  Visit("gear/chip");
  GetWindow<EquipSkinDetailWin>()->ShowByData(UidOf(kSkin));
  Visit("gear/skin");
  GetWindow<FreeLevelUpWin>()->ShowByData(true, 5, {}, EVideoType::FreeLevelUpEquip);
  Visit("gear/free level");
  Visit("gear/bonus lines", ViewName::EquipTransformDetail);
}

void Tour::Workbench() {
  GetWindow<EquipComposeWin>()->ShowByComposeType(ComposeItemType::LargeItem);
  Look("workbench/compose");
  mDriver.Tap("AutoComposeButton");
  Visit("workbench/automatic");
  Visit("workbench/salvage", ViewName::DecomposeBatch);
  GetWindow<DeComposeWin>()->ShowBySelectId(UidOf(kRifle), {});
  Visit("workbench/salvage one");
  GetWindow<MessageWithToggleWin>()->ShowByData(1);
  Visit("workbench/warning");
  Visit("workbench/new piece warning", ViewName::MessageWithNewEquip);
  GetWindow<HallWin>()->JumpChildView(HallChildViewType::Chapter);
}

void Tour::Messages() {
  GetWindow<CommonRewardWin>()->ShowByReward(Belongings());
  Visit("message/rewards");
  GetWindow<CommonRewardNewWin>()->ShowByReward({{kRifle, 1}});
  Visit("message/reward card", 2);
  GetWindow<MessageCloseWin>()->ShowByContent(LanguageUtil::GetLanguage("springText01"), {});
  Visit("message/notice");
  UITools::ShowMsgCloseTwoBtn("springText01", {});
  Visit("message/question");
  GetWindow<MessageContinueBattleWin>()->ShowWindow(kChapter, 7, {}, {});
  Look("message/resume");
  mDriver.Tap("AbortButton");
  mDriver.Wait(kSettleTime);
  UITools::ShowToastByKey("SC_10007");
  Visit("message/toast", 0.4f);
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  Visit("message/waiting", ViewName::Sloading, 2.5f);
  Events().Trigger(EventName::EVENT_LOADING_START);
  Look("message/loading");
  Events().Trigger(EventName::EVENT_LOADING_FINISH);
  mDriver.Wait(2);
}

void Tour::Skills() {
  PanelManager::Instance().GetWindow(ViewName::TotalSkillPool)->Show();
  Look("skills/pool");
  mDriver.Tap("skillItems");
  Visit("skills/about");
  GetWindow<NewLockSkillWin>()->NewLockSkill(kChapter + 1, {});
  Visit("skills/new", 1.5f);
}

void Tour::Fight() {
  EnterStage(mDriver, kChapter, 1);
  Game::Stage()->SetAICanShoot(false);
  for (const int skill : {kFireRounds, kShockRounds, kFrostGrenade, kAttack}) {
    DB().PlayerBattleSkillProxy->SelectSkill(skill, true);
  }
  Visit("battle/cover", 3);

  const Ref<Enemy> enemy = Game::Stage()->GetAliveEnemy().at(0);
  Player& soldier = *Game::Soldier();
  mDriver.Press(mDriver.ScreenSize() * 0.5f);
  mDriver.Wait(1.5f);
  Events().Trigger(EventName::EVENT_BULLET_HIT, enemy->GetNode());
  Events().Trigger(EventName::EVENT_KILL_ENEMY, enemy->GetNode(), -1, EBehurtType::head, EnemyType::Normal);
  Look("battle/aim", 0.15f);
  mDriver.Release();

  Hud().UpdateBlood(soldier.MaxHp / 5, soldier.MaxHp, false);
  mDriver.Wait(1);
  Events().Trigger(EventName::EVENT_BE_HITTED, nullptr, enemy, 0, 40.f);
  Hud().ShowClickBoom(*enemy->GetNode(), {});
  GetWindow<BattleWin>()->ShowSkillTakeEffect(kSecondWind);
  Look("battle/danger", 0.25f);
  Hud().EndFollowBoom(*enemy->GetNode());
  Hud().UpdateBlood(soldier.CurHp, soldier.MaxHp, false);
  mDriver.Wait(2);

  soldier.EnemyDrop(std::vector<BaseItem>{{kHelmet, 1}, {kUnseenRifle, 1}}, enemy->Position(), EnemyType::Normal);
  soldier.StartFly();
  Events().Trigger(EventName::EVENT_MISSION_GOLD, 640);
  mDriver.WaitFor([] { return !UiSystem::FindVisible("Equipment").empty(); });
  Look("battle/loot");
  mDriver.Wait(2);

  const auto event = GetWindow<BattleWin>()->Behavior()->GetNode()->FindDescendant("ModeView");
  event->GetComponent<BattleModeView>()->Show(GamePlayMode::ActivityYear, kChapter);
  Events().Trigger(EventName::EVENT_GAME_PLAY_AIR_DROP_SKILL, kAttack);
  Events().Trigger(EventName::EVENT_GAME_PLAY_COUNT_DOWN_TIME, 3);
  Look("battle/event", 0.4f);
  event->SetActive(false);
}

void Tour::BattleWindows() {
  GetWindow<EachTakingWin>()->mTalkGuideShow(3);
  Visit("battle/plot", 3);
  const Ref<Node> grenade = UiSystem::FindVisible("Boom").at(0);
  const GuideTarget home = GuideTarget::Remember(grenade);
  GetWindow<GuideWin>()->ShowGuide(GuideType::Train, 7, {grenade}, {});
  Look("battle/tutorial");
  GetWindow<GuideWin>()->RestoreTarget({home});

  const Ref<UiRect> slot = UiSystem::FindVisible("SelectGun2").at(0)->GetComponent<UiRect>();
  GetWindow<TryWeaponGuideWin>()->ShowByCallback({}, slot);
  Visit("battle/loaned weapon");
  Tables().LoadTable("CfgChest", kTrialChest);
  DB().PlayerTryWeaponProxy->RandomWeaponId();
  GetWindow<TryFreeWeaponWin>()->ShowOnBattle({}, slot, {});
  Visit("battle/trial weapon");
  GetWindow<BattleWin>()->ShowHPView({});
  Look("battle/medic", 2.2f);
  mDriver.Tap("HPViewCloseBtn");
  Visit("battle/revive", ViewName::BattleRevive, 1.5f);

  mDriver.Tap("PauseButton");
  Look("battle/pause");
  mDriver.Press(mDriver.TouchPoint(UiSystem::FindVisible("SkillScrollRect/Content").at(0)->Child(0)).value());
  Look("battle/skill description");
  mDriver.Release();
  mDriver.Tap("ContinueButton");

  // These send the soldier on when they close.
  Visit("skills/pick", ViewName::SkillSelect, 4);
  Visit("skills/pick one", ViewName::SkillSelectNew, 4);
  GetWindow<GetSkillWin>()->ShowBySkillId(kAttack);
  Visit("skills/double");
}

void Tour::Results() {
  std::vector<BaseItem> loot = Belongings();
  loot.push_back({AppConst::ExpId, Tables().CfgPlayerLevel.At(1).nextLevelExp});
  DB().PlayerBattleProxy->RestoreDropItemList(loot);
  DB().PlayerBattleProxy->QuitBatlle(BattleQuitType::PauseQuit);
  mDriver.Until("LevelUpWin");
  Look("results/level up");
  mDriver.Tap("MulButton");
  mDriver.WaitFor([] { return !UiSystem::FindVisible("MultipleScroll").empty(); });
  Look("results/multiplier");
  Look("results/multiplied", 3);
  Look("results/settlement", 3);
}

}  // namespace

void PrepareWindowTour(DriverOptions& options) { StartAsVeteran(options, MakeStageId(kChapter, 3)); }

std::vector<std::string> TourWindows(Driver& driver, const std::function<void(const std::string&)>& look) {
  Tour tour(driver, look);
  for (const auto leg : {&Tour::Start, &Tour::Hall, &Tour::Account, &Tour::Gear, &Tour::Workbench, &Tour::Messages,
                         &Tour::Skills, &Tour::Fight, &Tour::BattleWindows, &Tour::Results}) {
    (tour.*leg)();
  }
  return tour.Missed();
}

}  // namespace kestrow
