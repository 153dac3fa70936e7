/*
 * Lists the advice of a chosen tab and runs the finger that then points the way. Tab toggles ask
 * the proxy for ids, the list binds its rows to them, and a row's button hands its id back to the
 * proxy before the list window hides. Which advice leads, and whether a touch may end it, is state
 * held in the proxy and polled here.
 */
#include "ui/hall/get_strong/get_strong_win.h"

#include "base/text/format.h"
#include "core/language/language_util.h"
#include "core/log.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/items/player_base_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "engine/scene/device/input.h"
#include "ui/hall/get_strong/player_get_strong_proxy.h"

namespace kestrow {
namespace {

constexpr float kFingerShown = 2, kContinueCleared = 0.5f, kCloseDelay = 0.1f;
constexpr int kMostStars = 5;

PlayerGetStrongProxy& Guide() { return *DB().PlayerGetStrongProxy; }

/// One piece of advice.
class GetStrongItem : public LoopItemView {
 public:
  void UpdateData(int) override {
    const std::optional<int> id = GetData<int>();
    const GetStrongData* row = id ? Tables().CfgGetStrong.Find(*id) : nullptr;
    GetNode()->SetActive(row != nullptr);
    if (!row) return;
    mStrongId = row->id;
    UITools::FillIcon(row->icon, IconImage.Get());
    NameText->SetText(LanguageUtil::GetLanguage(row->name));
    DesText->SetText(LanguageUtil::GetLanguage(row->describe));
    // The cast keeps the fraction: level 3 of 5 fills 0.6 of the slider, where whole-number
    // division would give 0.
    StarSlider->SetValue(static_cast<float>(row->level) / kMostStars);
    const bool isLocked = static_cast<int>(DB().PlayerBaseProxy->Level()) < row->unlock;
    GoButton.SetActive(!isLocked);
    LockText.SetActive(isLocked);
    if (isLocked) LockText->SetText(Format(LanguageUtil::GetLanguage("PerksActiveContidition"), row->unlock));
  }

 private:
  void OnActive() override {
    GoButton->OnClick.Add(this, [this] {
      // Read at the click, not when the handler is added, since `UpdateData` can bind the row to
      // other advice in between.
      const int id = mStrongId, index = Index();
      Guide().ShowGuideByStrongId(id, index);
      GetWindow<GetStrongWin>()->Hide();
    });
  }
  void OnSleep() override { GoButton->OnClick.Clear(); }

  int mStrongId = 0;
  Widget<Image> IconImage{this, "IconImage"};
  Widget<Text> NameText{this, "NameText"};
  Widget<Text> DesText{this, "DesText"};
  Widget<Slider> StarSlider{this, "StarSlider"};
  Widget<Text> LockText{this, "LockText"};
  Widget<Button> GoButton{this, "GoButton"};
};

}  // namespace

struct GetStrongBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> BgCloseButton{this, "BgCloseButton"};
  // In the order of `GetStrongType`, whose values start at 1: the handlers turn index 0 into
  // `GetStrong` and index 5 into `GetLevelUp`.
  Widget<Toggle> Tabs[6] = {{this, "GetStrongToggle"},  {this, "GetEquipToggle"},    {this, "GetGoldToggle"},
                            {this, "GetDiamondToggle"}, {this, "GetMaterialToggle"}, {this, "GetLevelUpToggle"}};
  Widget<LoopList> ItemScroll{this, "ItemScroll"};
};

/// Places the finger, and ends the guidance on the touch that the advice waits for.
struct GetStrongGuideBhvr : UIBehavior {
  Widget<Node> FingerTransform{this, "FingerTransform"};

  void Place(Vec3 position) {
    FingerTransform->SetPosition(position);
    FingerTransform.SetActive(true);
    // A finger placed again after 1.5 s would otherwise vanish at 2 s by the first timer; this way
    // it stays until 3.5 s.
    StopRoutine(mHide);
    mHide = After(Seconds(kFingerShown), [this] { FingerTransform.SetActive(false); });
    // The continue request that led to this view is used up half a second later; until then
    // `OnFrame` ignores touches.
    After(Seconds(kContinueCleared), [] { Guide().ClearGetStrongGuideContinue(); });
    mIsClosing = false;
  }

  void OnFrame() override {
    if (mIsClosing || Guide().GetIgnoreTouchClose()) return;
    const std::optional<Touch>& finger = Input::Finger();
    if (!finger) return;
    const int advice = Guide().CurShowGetStrongId();
    const bool isShop = advice == static_cast<int>(GetStrongItemType::ShopSupplyEquip) ||
                        advice == static_cast<int>(GetStrongItemType::ShopSupplyMaterial);
    // The two supply advices react to the press, the others to the release.
    if (isShop ? finger->phase != TouchPhase::Began : !finger->IsLifted()) return;
    // Blocks a second close while this one waits; `Place` lowers it again. The wait gives the
    // touched control time to ask for continuation, in which case the close keeps the advice.
    mIsClosing = true;
    After(Seconds(kCloseDelay), [] { Guide().CloseGetStrongGuide(); });
  }

 private:
  RoutineHandle mHide;
  bool mIsClosing = false;
};

KESTROW_COMPONENT(GetStrongItem);
KESTROW_COMPONENT(GetStrongBhvr);
KESTROW_COMPONENT(GetStrongGuideBhvr);
KESTROW_WINDOW(GetStrongWin, GetStrong);
KESTROW_WINDOW(GetStrongGuideWin, GetStrongGuide);

void GetStrongWin::OnSetBehavior() {
  GetStrongBhvr& view = *mUIRes();
  view.CloseButton->OnClick.Add(this, [this] { Hide(); });
  view.BgCloseButton->OnClick.Add(this, [this] { Hide(); });
  for (int tab = 0; tab < 6; ++tab) {
    view.Tabs[tab]->OnValueChanged.Add(this, [this, tab](bool isOn) {
      if (isOn) ShowItemByType(static_cast<GetStrongType>(tab + 1));
    });
  }
}

void GetStrongWin::OnShow() {
  Window::OnShow();
  GetStrongBhvr& view = *mUIRes();
  for (int tab = 0; tab < 6; ++tab) view.Tabs[tab]->SetOnSilently(tab == 0);
  ShowItemByType(GetStrongType::GetStrong);
}

void GetStrongWin::ShowItemByType(GetStrongType type) {
  mUIRes()->ItemScroll->ShowRows(Guide().GetStrongIdListByType(type));
}

void GetStrongGuideWin::ShowByFingerPos(Vec3 position) {
  Log::Info("ShowByFingerPos  {} {} {}", position.x, position.y, position.z);
  // Stored before `Show`, because `OnShow` places the finger from it when the UI was not bound
  // yet.
  mPos = position;
  if (IsBindUI()) return mUIRes()->Place(mPos);
  Show();
}

void GetStrongGuideWin::OnShow() {
  Window::OnShow();
  mUIRes()->Place(mPos);
}

}  // namespace kestrow
