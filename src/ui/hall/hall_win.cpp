#include "ui/hall/hall_win.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/seam.h"
#include "battle/idle/session/mini_game.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/session/game.h"
#include "core/app_state.h"
#include "core/battle_status.h"
#include "core/config/app_const.h"
#include "core/sound/sound_manager.h"
#include "core/windows/panel_manager.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/save/player_kv_proxy.h"
#include "data/save/player_save_client_data_proxy.h"
#include "data/talents/player_talent_proxy.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets.h"
#include "platform/shop/player_supply_proxy.h"
#include "ui/battle/popups/message_continue_battle_win.h"
#include "ui/common/fly_effect.h"
#include "ui/hall/chapter/hall_chapter_view.h"
#include "ui/hall/pop_ups/player_begin_proxy.h"
#include "ui/hall/top_bar/top_player_info_win.h"
#include "ui/shop/air_drop/supply_fly_box.h"

namespace kestrow {
namespace {

using Tab = HallChildViewType;

/// A tutorial step that asks for a tab, and is done once that tab is shown.
struct TabStep {
  Tab tab;
  GuideType type;
  int step;
};

// clang-format off
constexpr TabStep kTabSteps[] = {
    {Tab::Shop, GuideType::OpenChest, 1},
    {Tab::Chapter, GuideType::Equip, 14},
    {Tab::Talent, GuideType::Perks, 1},
    {Tab::Task, GuideType::FangZhi, 1},
    {Tab::Shop, GuideType::Chip, 1},
    {Tab::Equip, GuideType::Equip, 1}, {Tab::Equip, GuideType::Equip, 2}, {Tab::Equip, GuideType::Equip, 6},
    {Tab::Equip, GuideType::Equip, 10},
    {Tab::Equip, GuideType::Skin, 1}, {Tab::Equip, GuideType::Skin, 5}, {Tab::Equip, GuideType::Skin, 10},
    {Tab::Equip, GuideType::Compose, 1}, {Tab::Equip, GuideType::Compose, 6},
    {Tab::Equip, GuideType::Chip, 3},
    {Tab::Equip, GuideType::Material, 1},
};
// clang-format on

/// A tab that stays locked until the player has reached the tutorial that opens it.
struct TabLock {
  Tab tab;
  GuideType opensWith;
};

constexpr TabLock kTabLocks[] = {
    {Tab::Shop, GuideType::OpenChest},  // its first lesson is a chest, taught once chapter 1002 is passed
    {Tab::Talent, GuideType::FangZhi},  // the next thing to spend on, so it comes with idle income after chapter 1003
    {Tab::Task, GuideType::FangZhi},    // the idle battle's own tab, so it opens with idle income
};

/// How many starting weapons the compose tutorial merges.
constexpr int kComposeGuidePieces = 3;

/// Makes sure that the compose tutorial has something to work on.
void CheckEquipGuideEquipment() {
  PlayerEquipProxy& equipment = *DB().PlayerEquipProxy;
  for (const int id : AppConst::FirstDropEquipIds) {
    if (!equipment.IsBagHaveEquip(id)) equipment.PushEquip(id, 1);
  }
  for (int owned = equipment.CountEquips(AppConst::InitMainWeaponId); owned < kComposeGuidePieces; ++owned) {
    equipment.PushEquip(AppConst::InitMainWeaponId, 1);
  }
}

bool TryCompleteGuide(Tab tab) {
  return std::ranges::any_of(kTabSteps, [tab](const TabStep& row) {
    return row.tab == tab && DB().PlayerGuideProxy->TryCompleteGuideStep(row.type, row.step);
  });
}

}  // namespace

/// Names the tab of the toggle that it stands on, and keeps that toggle locked until the player has reached the
/// tutorial that opens the tab (`kTabLocks`). A tab that the hall has no view for stays locked.
class HallLockView : public View {
 public:
  void Describe(Fields& f) override { f("tab", mTab); }

  Tab TabOf() const { return mTab; }
  Toggle& TabToggle() const { return *mToggle; }
  /// The hall tells, once it has made its tab views.
  void SetHasView(bool hasView) {
    mHasView = hasView;
    CheckLock();
  }

 private:
  void OnEnable() override {
    CheckLock();
    Events().Register(EventName::EVENT_GAME_LEVEL_UP, {this, &HallLockView::CheckLock});
  }
  void OnDisable() override { Events().Unregister(EventName::EVENT_GAME_LEVEL_UP, {this, &HallLockView::CheckLock}); }

  bool IsUnlocked() const {
    if (!mHasView) return false;
    const auto lock = std::ranges::find(kTabLocks, mTab, &TabLock::tab);
    return lock == std::end(kTabLocks) || DB().PlayerGuideProxy->isUnlockGuideType(lock->opensWith);
  }

  void CheckLock() {
    const bool isUnlocked = IsUnlocked();
    mLock.SetActive(!isUnlocked);
    mUnlock.SetActive(isUnlocked);
    mToggle->SetInteractable(isUnlocked);
  }

  Tab mTab = Tab::None;
  bool mHasView = false;
  Widget<Node> mLock{this, "Lock"};
  Widget<Node> mUnlock{this, "Unlock"};
  Widget<Toggle> mToggle{this, ""};
};

struct HallBhvr : UIBehavior {
  Widget<Node> ChildViewRoot{this, "ChildViewRoot"};
  Widget<Node> ToggleGroup{this, "ToggleGroup"};
  Widget<Toggle> EquipToggle{this, "EquipToggle"};
  Widget<Node> TalentRedPoint{this, "PerksToggle/TalentRedPoint"};
  Widget<SupplyFlyBox> FlyBox{this, "SupplyFlyBox"};
};

KESTROW_COMPONENT(HallLockView);
KESTROW_COMPONENT(HallBhvr);
KESTROW_WINDOW(HallWin, Hall);

EventTable HallWin::ListenEvents() {
  return {{EventName::EVENT_GO_TO_HALL_FROM_GAME, {this, &HallWin::OnBackFromGame}},
          {EventName::EVENT_GAME_ENTER_HALL, {this, &HallWin::OnEnterHall}},
          {EventName::EVENT_CHECK_TRAIN_OR_GUIDE, {this, &HallWin::CheckTrainOrGuide}},
          {EventName::EVENT_TALENTREDPOINT_CHANGE, {this, &HallWin::UpdateTalentRedTag}}};
}

void HallWin::OnSetBehavior() {
  mUIRes()->FlyBox->Initialize();
  // Found once: a tutorial lifts the toggle that it points at out of the row for a while.
  mTabs.clear();
  for (const Ref<HallLockView>& lock :
       mUIRes()->ToggleGroup->GetComponentsInChildren<HallLockView>(Search::InactiveToo)) {
    mTabs[lock->TabOf()] = lock;
  }
  mChildViews.clear();
  for (const Ref<Node>& child : mUIRes()->ChildViewRoot->Children()) {
    const Ref<HallChildView> view = child->GetComponent<HallChildView>();
    const Tab tab = view->Type();
    view->Initialize();
    mChildViews[tab] = view;
    ToggleOf(tab).OnValueChanged.Add(this, [this, tab](bool isOn) {
      if (isOn) SwitchChildView(tab, true);
    });
  }
  for (const auto& [tab, lock] : mTabs) lock->SetHasView(static_cast<bool>(GetChildView(tab)));
}

void HallWin::OnShow() {
  Window::OnShow();
  mIsHallReady = false;
  Events().Trigger(EventName::EVENT_SHOW_UICAMERA_LIGHT, true);
  if (DB().PlayerSupplyProxy->IsDropAvailable()) mUIRes()->FlyBox->Show();
  SwitchChildView(Tab::Chapter, false);
  DB().PlayerTalentProxy->CheckHallRedPoint();
}

void HallWin::Hide() {
  OnlyHide();
  GetWindow<TopPlayerInfoWin>()->Hide();
}

void HallWin::SetCovered(bool isCovered) const {
  if (!Behavior()) return;
  if (const Ref<CanvasGroup> group = Behavior()->GetComponent<CanvasGroup>()) {
    group->SetAlpha(isCovered ? 0 : 1);
    group->SetBlocksRaycasts(!isCovered);
  }
}

void HallWin::OnHide() {
  Window::OnHide();
  Events().Trigger(EventName::EVENT_SHOW_UICAMERA_LIGHT, false);
  mUIRes()->FlyBox->Hide();
  if (const Ref<HallChildView> shown = GetChildView(std::exchange(mCurChildViewType, Tab::None))) shown->Hide();
  MiniGame::ExitGame();
}

Ref<HallChildView> HallWin::GetChildView(Tab type) const {
  const auto found = mChildViews.find(type);
  return found == mChildViews.end() ? nullptr : found->second;
}

Toggle& HallWin::ToggleOf(Tab tab) const {
  const auto found = mTabs.find(tab);
  if (found == mTabs.end())
    throw std::invalid_argument("the hall has no toggle for the tab " + std::string(EnumName(tab)));
  return found->second->TabToggle();
}

Ref<HallChapterView> HallWin::ChapterView() const { return GetChildView(Tab::Chapter).As<HallChapterView>(); }

void HallWin::JumpChildView(Tab type) {
  if (GetChildView(type)) SwitchChildView(type, true);
}

void HallWin::ShowShopPage(ShopType type) {
  SwitchChildView(Tab::Shop, false);
  Events().Trigger(EventName::EVENT_JUMP_TO_SHOP_BY_TYPE, type);
}

void HallWin::ShowChapter(int chapterId) {
  SwitchChildView(Tab::Chapter, false);
  if (chapterId > 0) Events().Trigger(EventName::EVENT_JUMP_TO_CHAPTER, chapterId);
}

void HallWin::SwitchChildView(Tab type, bool isByClickToggle) {
  if (type == mCurChildViewType || !IsActive()) return;
  ToggleOf(type).SetOnSilently(true);
  const bool isActiveGuideComplete = TryCompleteGuide(type);
  if (const Ref<HallChildView> shown = GetChildView(std::exchange(mCurChildViewType, type))) shown->Hide();
  GetChildView(type)->Show(isActiveGuideComplete, isByClickToggle);
  mUIRes()->FlyBox->SetUIShowHide(type == Tab::Equip || type == Tab::Chapter);
  DB().PlayerSaveClientDataProxy->TriggerSave();
}

void HallWin::OnEnterHall() {
  InitHallView();
  CheckTrainOrGuide();
  if (!Seam<BattleStatus>::Get().IsInBattle()) StartIdleBattle();
}

void HallWin::OnBackFromGame() {
  InitHallView();
  StartIdleBattle();
}

void HallWin::StartIdleBattle() {
  if (IsActive() && DB().PlayerGuideProxy->isUnlockGuideType(GuideType::FangZhi)) MiniGame::LoadGame({});
}

void HallWin::InitHallView() {
  FlyEffect::Positions().HallEquipTogglePosition = mUIRes()->EquipToggle->GetComponent<UiRect>()->WorldCenter();
  SoundManager::Instance().PlayHallBGM();
}

void HallWin::ChapterViewReadyFinish(int chapterId) {
  const Ref<HallChapterView> chapters = ChapterView();
  if (chapters && chapters->CheckGuideByIndex(chapterId) && AppState::Instance().IsInitComplete) CheckTrainOrGuide();
}

void HallWin::CheckTrainOrGuide() {
  if (!DB().PlayerChapterProxy->IsCompleteTrainStage()) return Game::HasLoadFailed() ? ReadyCompleteHall() : DoTrain();
  if (CheckGuide()) return ReadyCompleteHall();
  Game::RestoreGame([this](bool isCanRestore, int chapterId, int stepId, const Game::RestoreAnswer& restore) {
    if (!isCanRestore) return ReadyCompleteHall();
    const Action resume = [restore] { restore(true); };
    const Action giveUp = [this, restore] {
      restore(false);
      ReadyCompleteHall();
    };
    GetWindow<MessageContinueBattleWin>()->ShowWindow(chapterId, stepId, resume, giveUp);
  });
}

void HallWin::DoTrain() {
  Hide();
  Game::LoadGameByChapterStep(AppConst::TrainChapterId, 1, false);
  Events().Trigger(EventName::EVENT_BATTLE_BEGIN, AppConst::TrainChapterId);
}

bool HallWin::CheckGuide() {
  if (!IsActive()) return false;
  // As the queue waits for a lesson, a lesson waits for a window of the queue, or it would stand over it.
  if (const Ref<PlayerBeginProxy> queue = DB().PlayerBeginProxy; queue && queue->IsShowingQueuedWindow()) {
    queue->WhenShownWindowCloses({this, [this] { CheckGuide(); }});
    return false;
  }
  PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
  guide.UnLockGuide();
  for (const TabStep& row : kTabSteps) {
    // A tap on the tab that is shown does nothing, so a step that forced one would never end.
    if (row.tab == mCurChildViewType) continue;
    GuideOptions options;
    if (row.type == GuideType::Compose && row.step == 1) options.beginGuide = CheckEquipGuideEquipment;
    if (guide.TryActiveGuideStep(row.type, row.step, {ToggleOf(row.tab).GetNode()}, options)) return true;
  }
  if (mCurChildViewType == Tab::Chapter &&
      (ChapterView()->TryActiveActivityGuide() || ChapterView()->TryActiveBattleGuide())) {
    return true;
  }
  // Its steps start apart from the others and do not hold up the hall's readiness.
  CheckTaskGuide();
  return false;
}

void HallWin::CheckTaskGuide() {
  const Ref<HallChapterView> chapters = ChapterView();
  if (!chapters) return;
  const Ref<Node> button = chapters->GetTaskButton();
  PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
  GuideOptions reveal;
  reveal.beginGuide = [button] {
    // Present and invisible until the announcement has flown to it.
    button->SetActive(true);
    if (const Ref<CanvasGroup> group = button->GetComponent<CanvasGroup>()) group->SetAlpha(0);
  };
  guide.TryActiveGuideStep(GuideType::NewTask, 1, {button, button}, reveal);
  GuideOptions point;
  point.handRotation = GuideHandRotation::TopToBottom;
  point.beginGuide = [] { DB().PlayerKVProxy->SetFlag(PlayerKVProxy::KVKey::IsShowUnlockTask); };
  guide.TryActiveGuideStep(GuideType::NewTask, 2, {button}, point);
}

void HallWin::ReadyCompleteHall() {
  if (mIsHallReady || mCurChildViewType != Tab::Chapter) return;
  Events().Trigger(EventName::EVENT_GAME_HALL_READY);
  // Raised again by a later call unless the pop-up queue has begun its run.
  mIsHallReady = DB().PlayerBeginProxy && DB().PlayerBeginProxy->IsBeginActive();
  mUIRes()->After(EndOfFrame(), [] { Events().Trigger(EventName::EVENT_CREATE_3D_ROLE); });
}

void HallWin::UpdateTalentRedTag(int state) { mUIRes()->TalentRedPoint.SetActive(state == 1); }

}  // namespace kestrow
