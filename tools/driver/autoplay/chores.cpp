#include "driver/autoplay/chores.h"

#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "battle/session/game.h"
#include "data/game_db.h"
#include "driver/autoplay/hand.h"
#include "driver/driver.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "platform/shop/player_shop_currency_proxy.h"

namespace kestrow {
namespace {

constexpr float kBossFightPatience = 90;
constexpr float kTurnPatience = 2;
constexpr float kEventLoadPatience = 10;
constexpr const char* kTalentTrees[] = {"Attack", "Defense", "Auxiliary"};

/// Taps the first of those buttons that shows; false when none does.
bool TapFirstShown(Hand& hand, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    if (hand.TapIfThere(name)) return true;
  }
  return false;
}

std::string ChapterTitle() {
  const Ref<Node> title = Hand::Sees("ChapterItemView/Title");
  return title ? title->GetComponent<Text>()->GetText() : "";
}

}  // namespace

bool IsTabOpen(Hand& hand, const char* toggle) {
  const Ref<Node> tab = hand.Find(toggle);
  return tab && !Hand::Shows(tab, "Lock");
}

void OpenTab(Hand& hand, const char* toggle) {
  const Ref<Node> tab = hand.Find(toggle);
  if (tab && Hand::Shows(tab, "SelectTag")) return;
  hand.Tap(toggle);
}

bool OpenStageChest(Hand& hand) {
  OpenTab(hand, "ChatperToggle");
  // A chest still shut glows while it can be opened; an open one glows while it offers a second helping.
  for (const Ref<Node>& chest : UiSystem::FindVisible("ChestMarker")) {
    if (!Hand::Shows(chest, "GoChestEffect") || !hand.driver().TouchPoint(chest)) continue;
    hand.Tap(chest);
    if (!TapFirstShown(hand, {"BtnDouble", "BtnExtra", "BtnSingle"})) hand.Close("ChapterRewardShowWin");
    return true;
  }
  for (const char* side : {"Left", "Right"}) {
    if (!Hand::Sees(fmt::format("{}ButtonRedPoint", side))) continue;
    // The card may not turn, as at the end of what is open of the main line.
    const std::string before = ChapterTitle();
    hand.Tap(fmt::format("{}Button", side));
    return hand.driver().WaitFor([&] { return ChapterTitle() != before; }, kTurnPatience);
  }
  return false;
}

bool CatchAirDrop(Hand& hand) {
  if (!hand.Find("SupplyFlyBox")) return false;
  hand.Tap("SupplyFlyBox");
  return true;
}

bool ClaimTask(Hand& hand) {
  Driver& driver = hand.driver();
  if (!driver.IsShown("TaskWin")) {
    OpenTab(hand, "ChatperToggle");
    if (!Hand::Sees("TaskRedPoint")) return false;
    hand.Tap("TaskButton");
    hand.Await([&] { return driver.IsShown("TaskWin"); });
  }
  for (const char* period : {"Daily", "Week", "Month"}) {
    if (Hand::Sees(fmt::format("{}RedPoint", period))) hand.Tap(fmt::format("{}Toggle", period));
    if (TapFirstShown(hand, {"DailySupplyBoxButton", "getButton"})) return true;
  }
  hand.Close("TaskWin");
  return false;
}

bool TendPatrol(Hand& hand) {
  if (!IsTabOpen(hand, "TaskToggle")) return false;
  OpenTab(hand, "TaskToggle");
  Driver& driver = hand.driver();
  // The grey gift opens the income window too when nothing is pending, and a quick reward may still be due.
  const bool isQuicklyDue = DB().PlayerFangZhiProxy->CanTakeQuickly();
  if (hand.TapIfThere("CanRewardButton") || (isQuicklyDue && hand.TapIfThere("RewardButton"))) {
    // A video brings some hours' income at once, a few times a day.
    if (isQuicklyDue && hand.TapIfThere("QuicklyRewardButton")) {
      hand.Await([&] { return driver.IsShown("QuicklyRewardWin"); });
      hand.Tap("RecieveButton");
    }
    hand.TapIfThere("GetRewardButton");
  }
  hand.TapIfThere("LevelUpButton");
  // One boss a visit: it falls by itself, and its window shows what it paid.
  if (hand.TapIfThere("ChallengeButton")) {
    if (!driver.WaitFor([&] { return driver.IsShown("KissBossShowWin"); }, kBossFightPatience)) {
      throw Hand::Interrupted();
    }
    hand.Tap("OkButton");
    hand.TapIfThere("MakeSureBtn");
    hand.TapIfThere("LevelUpButton");
  }
  return false;
}

bool WatchForEnergy(Hand& hand) {
  const PlayerShopCurrencyProxy& shop = *DB().PlayerShopCurrencyProxy;
  if (!shop.CheckCanBuyEnergy() || !shop.CheckIsShowBuyEnergy()) return false;
  Driver& driver = hand.driver();
  hand.Tap("BuyEnergy");
  hand.Await([&] { return driver.IsShown("BuyEnergyWin"); });
  hand.Tap("WatchVideoButton");
  hand.Close("BuyEnergyWin");
  return true;
}

bool LearnTalent(Hand& hand) {
  if (!IsTabOpen(hand, "PerksToggle")) return false;
  OpenTab(hand, "PerksToggle");
  for (const char* tree : kTalentTrees) {
    hand.Tap(fmt::format("{}Toggle", tree));
    const Ref<Node> points = Hand::Sees(fmt::format("{}Obj/Points", tree));
    if (!points) continue;
    for (const Ref<Node>& talent : points->Children()) {
      if (!Hand::Shows(talent, "ImageUp") || !hand.driver().TouchPoint(talent)) continue;
      hand.Tap(talent);
      hand.Tap("BtnStudy");
      return true;
    }
  }
  return false;
}

bool StartEventBattle(Hand& hand) {
  OpenTab(hand, "ChatperToggle");
  if (!hand.TapIfThere("ActivityButton")) return false;
  Driver& driver = hand.driver();
  if (!hand.TapIfThere("EnterGameButton")) {
    hand.Close("MiniGameChangeWin");
    return false;
  }
  hand.Await([&] { return driver.IsShown("SpringFestivalWin"); });
  if (!hand.TapIfThere("StartChallengeButton")) {
    hand.Close("SpringFestivalWin");
    return false;
  }
  return driver.WaitFor([] { return Game::Stage() != nullptr; }, kEventLoadPatience);
}

}  // namespace kestrow
