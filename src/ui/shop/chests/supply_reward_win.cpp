/*
 * Stages chest openings from a queue, one chest at a time. Starting a chest moves its rewards into
 * the window's state before the show, which then loads the model and keeps taps locked until it is
 * ready. Each tap deals one card and holds the reveal flag until the open event clears it; a tap
 * past the last reward brings the merged list. The rewards are granted already, so closing only
 * plays their flights and lets the held-back counters go. Hiding runs the caller's callback, and
 * the end of the close animation starts the next chest.
 */
#include "ui/shop/chests/supply_reward_win.h"

#include "base/seam.h"
#include "base/text/text.h"
#include "core/analytics/statistics_tools.h"
#include "core/language/language_util.h"
#include "core/resources/obj_cache.h"
#include "core/sound/sound_manager.h"
#include "core/time/timer_manager.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/item_type.h"
#include "data/items/player_base_proxy.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/device/application.h"
#include "engine/scene/layers.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/widgets.h"
#include "platform/ads/video_type.h"
#include "ui/common/fly_effect.h"
#include "ui/common/items/loop_item_base_view.h"
#include "ui/hall/hall_win.h"
#include "ui/hall/rewards/reward_cards.h"
#include "ui/shop/chests/supply_box_event.h"

namespace kestrow {
namespace {

constexpr float kOnceMoreDelay = 0.2f;
constexpr float kEquipSoundDelay = 1;

// Where the chest stands beside the camera that draws it.
constexpr Vec3 kBoxPosition(0, -4.5f, 150);
constexpr Vec3 kBoxEuler(0, -150, 0);
constexpr float kNearestClip = 0.03f;
constexpr std::string_view kBoxLayer = "UiModel";
constexpr std::string_view kFallState = "baoxiang_down";

// The fraction is dropped before the parse, so that 12.7 is read as "12".
uint64_t ToDiamonds(const Decimal& count) { return Parse<uint64_t>(count.Truncate().ToString()); }

}  // namespace

/// A reward in the chest's result list; a skin's fragment shows how many of the skin's fragments the player holds,
/// those just granted included.
class ShopSupplyRewardItemView : public LoopItemBaseView {
 public:
  using LoopItemBaseView::UpdateData;
  void UpdateData(const BaseItem* item) override {
    LoopItemBaseView::UpdateData(item);
    const bool isFragment = item && LogicUtil::GetTypeById(item->id) == ItemType::EquipFragment;
    mProgress.SetActive(isFragment);
    if (!isFragment) return;
    // A skin that the equip proxy finds gives both numbers; otherwise the count stays 0 against
    // the number in the skin's table row. With 12 of 50 the slider stands at 0.24 and the text
    // reads "12/50".
    int count = 0, most = 0;
    if (const EquipItemPtr skin = DB().PlayerEquipProxy->GetEquipByFragmentId(item->id)) {
      count = skin->FramgneCount();
      most = skin->FragmentMaxCount();
    } else if (const EquipmentData* row = Tables().CfgEquipment.Find(LogicUtil::GetEquipIdByFragmentId(item->id))) {
      most = row->fragmentCount;
    }
    // Also covers an id that neither source knows, and keeps a zero out of the division below.
    if (most <= 0) return;
    mProgressSlider->SetValue(static_cast<float>(count) / static_cast<float>(most));
    mProgressText->SetText(std::to_string(count) + "/" + std::to_string(most));
  }

 private:
  Widget<Node> mProgress{this, "Progress"};
  Widget<Slider> mProgressSlider{this, "mProgressSlider"};
  Widget<Text> mProgressText{this, "mProgressText"};
};

struct SupplyRewardBhvr : UIBehavior {
  Widget<Text> TitleText{this, "TitleText"};
  Widget<Button> BoxButton{this, "BoxButton"};
  Widget<Image> BoxImage{this, "BoxButton/BoxImage"};
  /// What `Ui3DCamera` sees of the chest.
  Widget<Image> BoxView{this, "BoxView"};
  Widget<Camera> Ui3DCamera{this, "Ui3DCamera"};
  Widget<Node> CountPill{this, "CountPill"};
  Widget<Text> SupplyItemNumText{this, "CountPill/SupplyItemNumText"};
  Widget<Text> TouchText{this, "TouchText"};
  Widget<Node> RewardPosTransform{this, "RewardPosTransform"};
  Widget<SupplyShowBigItem> ShowPropItem{this, "ShowPropItem"};
  Widget<SupplyShowBigWeapon> ShowEquipItem{this, "ShowEquipItem"};
  Widget<Node> ResultView{this, "ResultView"};
  Widget<LoopList> Scroll{this, "ResultView/Scroll"};
  Widget<Button> CloseButton{this, "ResultView/CloseButton"};
  Widget<Button> WatchOnceButton{this, "ResultView/WatchOnceButton"};

  template <class Card>
  Ref<Card> Deal(const Widget<Card>& model) const {
    return DealCard(model, RewardPosTransform);
  }

  // The cards are not recorded in a list; they are found by looking under the node that they are
  // dealt to.
  void ClearCards() const {
    for (const auto& card : RewardPosTransform->GetComponentsInChildren<RewardCard>()) card->ClearItem();
  }
};

KESTROW_COMPONENT(ShopSupplyRewardItemView);
KESTROW_COMPONENT(SupplyRewardBhvr);
KESTROW_WINDOW(SupplyRewardWin, SupplyReward);

// Each chest goes through the queue even when nothing is showing, so chests show in the order of
// the calls. `mIsShowing` covers the time up to `OnHide`, and `IsBindUI` the close animation after
// it, at whose end `OnCloseAniComplete` starts the next.
void SupplyRewardWin::ShowByChestIdList(const std::vector<BaseItem>& rewards, ChestBoxType kind, Action onHidden) {
  mWaiting.push_back({rewards, kind, std::move(onHidden)});
  // While the last chest's screen is still going (its close runs what it was opened with), this one waits for it.
  if (!mIsShowing && !IsBindUI()) ShowNext();
}

std::vector<BaseItem> SupplyRewardWin::SetResultList(const std::vector<BaseItem>& drops) {
  return LogicUtil::CombineBaseItems(drops);
}

void SupplyRewardWin::Init() {
  Window::Init();
  Seam<ChestDisplay>::Connect(this);
}

EventTable SupplyRewardWin::ListenEvents() {
  return {{EventName::EVENT_SUPPLY_BOX_OPEN, {this, &SupplyRewardWin::OnBoxOpen}},
          {EventName::EVENT_SUPPLY_BOX_JUMP_DOWN, {this, &SupplyRewardWin::OnBoxDumpDown}}};
}

void SupplyRewardWin::OnSetBehavior() {
  const SupplyRewardBhvr& view = *mUIRes();
  view.BoxButton->OnClick.Add(this, &SupplyRewardWin::OnClickBoxButton);
  view.CloseButton->OnClick.Add(this, &SupplyRewardWin::OnClickCloseButton);
  view.WatchOnceButton->OnClick.Add(this, &SupplyRewardWin::OnClickWatchOnceButton);
  view.Ui3DCamera->GetNode()->SetLayerInTree(Layers::Index(kBoxLayer));
  FitCamera();
}

// Runs when the view is bound and again at every show, so that a screen size changed in between is
// taken up.
void SupplyRewardWin::FitCamera() {
  const SupplyRewardBhvr& view = *mUIRes();
  const Vec2i screen = Screen::Size();
  Camera& camera = *view.Ui3DCamera;
  // This comes to 0.06 times the screen's width over its height, capped at 0.03. A 1080 by 2400
  // screen has a ratio of 0.45 and gives 0.027; from a ratio of 0.5 upward the cap holds.
  camera.nearClip = std::min(kNearestClip, kNearestClip / (0.5f / (static_cast<float>(screen.x) / screen.y)));
  // The picture matches the pixels that show it, so that the chest is as sharp as the widgets round it.
  const Vec2 pixels = view.BoxView->GetComponent<UiRect>()->ScreenBounds().Size();
  // A view that has no area still gets a texture of 1 by 1, not one of size zero.
  const Vec2i size(std::max(1, static_cast<int>(pixels.x)), std::max(1, static_cast<int>(pixels.y)));
  // The texture is made anew only when the size differs, and the view must then be pointed at the
  // new one.
  if (!camera.target || camera.target->Width() != size.x || camera.target->Height() != size.y) {
    camera.target = std::make_shared<Texture>(size.x, size.y);
    view.BoxView->SetTexture(camera.target);
  }
}

// Needs a waiting chest, which both callers make sure of. The whole state is set before `Show`,
// because `OnShow` reads the kind and the lists.
void SupplyRewardWin::ShowNext() {
  Chest next = std::move(mWaiting.front());
  mWaiting.pop_front();
  mIsShowing = true;
  mDropList = std::move(next.rewards);
  mResultList = SetResultList(mDropList);
  mType = next.kind;
  mOnHidden = std::move(next.onHidden);
  mIsOpenBoxOnHide = false;
  Show();
}

void SupplyRewardWin::OnShow() {
  Window::OnShow();
  mCurItemIndex = 0;
  mIsSpeedUp = mIsInOpenBox = false;
  const SupplyRewardBhvr& view = *mUIRes();
  view.ResultView.SetActive(false);
  view.WatchOnceButton.SetActive(false);
  view.BoxButton.SetActive(true);
  view.CountPill.SetActive(true);
  FitCamera();
  const int chestId = PlayerChestProxy::GetChestBaseItemId(mType);
  const ItemBaseData* chest = Tables().CfgItemBase.Find(chestId);
  // A kind without an item row is treated as a chest without a model, and the title keeps the text
  // it had.
  if (chest) {
    if (!chest->nameKey.empty()) view.TitleText->SetText(LanguageUtil::GetLanguage(chest->nameKey));
    UITools::FillIcon(chest->icon, view.BoxImage);
  }
  CreateBoxObject(chest ? chest->itemModel : "");
  RefreshCounter();
  SoundManager::Instance().Play(SoundName::SupplyBoxFall);
}

// With a model on the way, neither the icon nor the camera's picture shows and the button is
// locked. `PlaceBoxObject` brings the picture, and the landing unlocks the button.
void SupplyRewardWin::CreateBoxObject(const std::string& model) {
  DestroyBoxObject();
  const SupplyRewardBhvr& view = *mUIRes();
  // A chest without a model shows its icon, and can be tapped at once.
  const bool hasModel = !model.empty();
  view.BoxView.SetActive(false);
  view.BoxImage.SetActive(!hasModel);
  view.BoxButton->SetInteractable(!hasModel);
  if (!hasModel) return;
  const int showing = ++mShowCount;
  ObjCache::Load(model,
                 {this, [this, showing](const std::shared_ptr<Template>& loaded) { PlaceBoxObject(showing, loaded); }});
}

void SupplyRewardWin::PlaceBoxObject(int showing, const std::shared_ptr<Template>& model) {
  if (showing != mShowCount || !mIsShowing) return;
  const SupplyRewardBhvr& view = *mUIRes();
  // A failed load falls back to the icon and unlocks the button; otherwise the chest could not be
  // tapped at all.
  if (!model) {
    view.BoxImage.SetActive(true);
    view.BoxButton->SetInteractable(true);
    return;
  }
  mBoxObject = model->Instantiate(view.Ui3DCamera->GetNode()->Parent());
  mBoxObject->SetLocalPose(kBoxPosition, FromEuler(kBoxEuler), Vec3(1));
  // `OnSetBehavior` moved only the nodes that were there at the time to this layer, so a model
  // that comes later needs its own call.
  mBoxObject->SetLayerInTree(Layers::Index(kBoxLayer));
  mBoxEvent = mBoxObject->GetComponent<SupplyBoxEvent>();
  if (mBoxEvent) mBoxEvent->HideParticle();
  view.BoxImage.SetActive(false);
  view.BoxView.SetActive(true);
  PlayBox(kFallState);
  // A model that has no fall to land from is ready at once.
  const Ref<Animator> animator = mBoxObject->GetComponent<Animator>();
  if (!animator || !animator->HasState(kFallState)) view.BoxButton->SetInteractable(true);
}

// May be called repeatedly, as closing, hiding and the next show do: the references are cleared,
// so a second call finds nothing to destroy.
void SupplyRewardWin::DestroyBoxObject() {
  if (mBoxObject) mBoxObject->Destroy();
  mBoxObject = nullptr;
  mBoxEvent = nullptr;
}

void SupplyRewardWin::PlayBox(std::string_view state) const {
  if (!mBoxObject) return;
  if (const Ref<Animator> animator = mBoxObject->GetComponent<Animator>()) animator->Play(state);
}

// Unlocks the button that `CreateBoxObject` locked. The event comes from the "OnDrop" message of
// the model's clip, by way of `SupplyBoxEvent`.
void SupplyRewardWin::OnBoxDumpDown() {
  if (mBoxObject) mUIRes()->BoxButton->SetInteractable(true);
}

void SupplyRewardWin::RefreshCounter() {
  const SupplyRewardBhvr& view = *mUIRes();
  // With 10 rewards and 3 of them revealed this reads "7/10".
  view.SupplyItemNumText->SetText(std::to_string(LeftToReveal()) + "/" + std::to_string(mDropList.size()));
  view.TouchText->SetText(LanguageUtil::GetLanguage(mCurItemIndex == 0 ? "ChestRewardsTips01" : "ChestRewardsTips02"));
}

// With two rewards, the first two taps reveal and the third goes to the result. The end is tested
// first, so that last tap works even while the final reveal is still running, and an empty list
// goes to the result at the first tap.
void SupplyRewardWin::OnClickBoxButton() {
  if (mCurItemIndex >= std::ssize(mDropList)) return ShowResult();
  if (!mIsInOpenBox) {
    // Counted up before the reveal, so that `RefreshCounter` below leaves this reward out of what
    // is left.
    const int index = mCurItemIndex++;
    const BaseItem& reward = mDropList[static_cast<size_t>(index)];
    mIsInOpenBox = true;
    if (mBoxEvent) mBoxEvent->HideParticle();
    PlayBox(index == 0 ? "baoxiang_open" : "baoxiang_jump");
    SoundManager::Instance().Play(SoundName::SupplyBoxOpen);
    Reveal(reward);
    return RefreshCounter();
  }
  if (!mIsSpeedUp) SetSpeedUp(true);
}

void SupplyRewardWin::Reveal(const BaseItem& reward) {
  const SupplyRewardBhvr& view = *mUIRes();
  view.ClearCards();
  if (LogicUtil::GetTypeById(reward.id) == ItemType::Equip) {
    view.Deal(view.ShowEquipItem)->ShowItem(reward.id);
    if (mBoxEvent) mBoxEvent->ShowParticle(LogicUtil::GetEquipQuality(reward.id));
    // The gear sound waits one real second after its card, while the other card's sound plays at
    // once.
    mUIRes()->After(RealSeconds(kEquipSoundDelay),
                    [] { SoundManager::Instance().Play(SoundName::SupplyBoxShowEquip); });
  } else {
    view.Deal(view.ShowPropItem)->ShowItem(reward);
    SoundManager::Instance().Play(SoundName::SupplyBoxShowItem);
  }
}

// Ends the reveal, so that the next tap deals a card instead of speeding this one up. The speed
// goes back to normal here, so the next reveal does not begin fast. Outside a reveal the event is
// ignored.
void SupplyRewardWin::OnBoxOpen() {
  if (!mIsInOpenBox) return;
  mIsInOpenBox = false;
  SetSpeedUp(false);
}

void SupplyRewardWin::SetSpeedUp(bool isSpeedUp) {
  mIsSpeedUp = isSpeedUp;
  // The event carries 2 for fast and 1 for normal.
  Events().Trigger(EventName::EVENT_SUPPLY_ANI_SPEEDUP, isSpeedUp ? 2 : 1);
}

void SupplyRewardWin::ShowResult() {
  const SupplyRewardBhvr& view = *mUIRes();
  view.ClearCards();
  view.BoxButton.SetActive(false);
  view.CountPill.SetActive(false);
  view.TouchText->SetText(LanguageUtil::GetLanguage("ChestRewardsTips03"));
  if (mBoxEvent) {
    mBoxEvent->HideParticle();
    mBoxEvent->HideOpenParticle();
  }
  PlayBox("start");
  view.ResultView.SetActive(true);
  view.Scroll->ShowRows(mResultList);
  // The offer to go again needs a video chest with turns left today, and the ad button is reported
  // as shown only when it does show.
  if (mType == ChestBoxType::VideoC && DB().PlayerChestProxy->GetDailySupplyFreeLeftNum(ChestBoxType::VideoC) > 0) {
    StatisticsTools::TriggerAdButtonShow(EVideoType::EquipSuppleBox);
    view.WatchOnceButton.SetActive(true);
  }
  GuideOptions options;
  // The guide's third step points at the close button, and `OnClickCloseButton` completes it.
  DB().PlayerGuideProxy->TryActiveGuideStep(GuideType::OpenChest, 3, {view.CloseButton.GetNode()}, options);
}

void SupplyRewardWin::OnClickCloseButton() {
  const SupplyRewardBhvr& view = *mUIRes();
  view.WatchOnceButton.SetActive(false);
  // A second tap while the window closes would fly the rewards again.
  view.CloseButton->SetInteractable(false);
  PlayerBaseProxy& base = *DB().PlayerBaseProxy;
  for (const BaseItem& reward : mResultList) {
    // Stays empty for kinds other than gold and diamonds. The reward is captured by value, because
    // a flight can outlast `mResultList`, which the next chest replaces. Gold of 120.5 lets go
    // 120.
    Action landed;
    const ItemType kind = LogicUtil::GetTypeById(reward.id);
    if (kind == ItemType::Gold) landed = {&base, [&base, reward] { base.ShowFollowUpGold(reward.value.Floor()); }};
    if (kind == ItemType::Diamond) {
      landed = {&base, [&base, reward] { base.ShowFollowUpDiamond(ToDiamonds(reward.value)); }};
    }
    // What was held back is let go however the flight ends, even when a battle begun at once cuts it short.
    FlyEffect::Fly(reward.id, {.count = reward.value, .release = landed});
  }
  DestroyBoxObject();
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::OpenChest, 3);
  Hide();
}

void SupplyRewardWin::OnClickWatchOnceButton() {
  // Tested again at the tap, since the turns left may have changed after the button was shown.
  if (mType != ChestBoxType::VideoC || DB().PlayerChestProxy->GetDailySupplyFreeLeftNum(mType) <= 0) return;
  OnClickCloseButton();
  mIsOpenBoxOnHide = true;
}

void SupplyRewardWin::OnHide() {
  Window::OnHide();
  // The view is still bound at this point, so a chest that the callback below opens goes into the
  // queue until the close animation ends.
  mIsShowing = false;
  DestroyBoxObject();
  Events().Trigger(EventName::EVENT_REFRESH_SHOP_SUPPLY);
  // Taken out of the member before it runs, so that it runs once for its chest and cannot be found
  // there again.
  if (mOnHidden) std::exchange(mOnHidden, {})();
  GetWindow<HallWin>()->CheckGuide();
  // The flag is spent here whatever the kind, so it cannot reopen a box after a later show.
  if (std::exchange(mIsOpenBoxOnHide, false) && mType == ChestBoxType::VideoC) {
    // Touches are blocked for the 0.2 s before the box is opened again, so that nothing else is
    // pressed in between. The timer must lift the block itself, which it does before `OpenBox`.
    Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
    TimerManager::Instance().Register(kOnceMoreDelay, {this, [] {
                                                         Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
                                                         DB().PlayerChestProxy->OpenBox(ChestBoxType::VideoC,
                                                                                        ShopSupplyStateType::Watch);
                                                       }});
  }
}

void SupplyRewardWin::OnCloseAniComplete() {
  // The view goes first, so that the next chest opens the window anew.
  Window::OnCloseAniComplete();
  // Takes the oldest chest that came in during the show or the close, which `ShowByChestIdList`
  // left for this call.
  if (!mWaiting.empty()) ShowNext();
}

}  // namespace kestrow
