// The shop's supply section: the video chest and the diamond chest, each in a cell whose buttons fit its state.

#include "base/seam.h"
#include "base/text/format.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/log.h"
#include "core/time/timer_manager.h"
#include "core/util/date_time_util.h"
#include "core/windows/ui_tools.h"
#include "data/chapter_progress.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/item_type.h"
#include "data/logic_util.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "platform/shop/player_chest_proxy.h"

namespace kestrow {
namespace {

constexpr float kGuideDelay = 0.01f;

std::string FreeCount(ChestBoxType kind) {
  const PlayerChestProxy& chests = *DB().PlayerChestProxy;
  return "(" + std::to_string(chests.GetDailySupplyFreeLeftNum(kind)) + "/" +
         std::to_string(chests.GetDailySupplyFreeMaxNum(kind)) + ")";
}

}  // namespace

/// One shop chest, its name and count of rewards, and the button that fits its state: watch, grey, free, or buy with a
/// countdown to the next free one. The cell's background does what its visible button does.
class SupplyItemView : public View {
 public:
  void Describe(Fields& f) override { f("kind", mType); }

  ChestBoxType Kind() const { return mType; }
  Ref<Node> WatchTarget() const { return WatchButton.GetNode(); }
  void ShowByType(ChestBoxType kind) {
    mType = kind;
    RefreshView();
  }

  void RefreshView() {
    StopAllRoutines();
    const int chestId = PlayerChestProxy::GetChestBaseItemId(mType);
    if (chestId > 0) UITools::FillIcon(LogicUtil::GetItemIcon(chestId), BoxImage);
    // The crate is named as its opening names it, so that the two cells are told apart before either is opened.
    const ItemBaseData* chest = Tables().CfgItemBase.Find(chestId);
    ChestName->SetText(chest && !chest->nameKey.empty() ? LanguageUtil::GetLanguage(chest->nameKey) : "");
    if (mType == ChestBoxType::DiamondC) ShowDiamondChest();
    if (mType == ChestBoxType::VideoC) ShowVideoChest();
    const int count = DB().PlayerChestProxy->GetChestNumWithChapter(mType);
    if (count < 2) Log::Error("未获取到补给箱内物品的数量，检查SetChestNum(): {}", static_cast<int>(mType));
    ChestNum->SetText("x" + std::to_string(count));
  }

 private:
  void OnEnable() override {
    WatchButton->OnClick.Add(this,
                             [this] { Open(IsInGuide() ? ShopSupplyStateType::Free : ShopSupplyStateType::Watch); });
    FreeButton->OnClick.Add(this, [this] { Open(ShopSupplyStateType::Free); });
    BuyButton->OnClick.Add(this, [this] { Open(ShopSupplyStateType::Buy); });
    GrayButton->OnClick.Add(this, &SupplyItemView::OnClickGrayButton);
    BgBuyButton->OnClick.Add(this, &SupplyItemView::OnClickBgButton);
  }
  void OnDisable() override {
    for (const auto* button : {&WatchButton, &FreeButton, &BuyButton, &GrayButton, &BgBuyButton}) {
      (*button)->OnClick.Clear();
    }
    StopAllRoutines();
  }

  bool IsInGuide() const { return mType == ChestBoxType::VideoC && DB().PlayerChestProxy->IsInGuide(); }
  /// The tutorial's chest opens whatever the day's count.
  bool CanWatch() const { return IsInGuide() || DB().PlayerChestProxy->CheckCanBuySupplyFree(); }

  void ShowVideoChest() {
    FreeButton.SetActive(false);
    BuyButton.SetActive(false);
    NextFreeTimesText.SetActive(false);
    StopJumping();
    WatchButton.SetActive(CanWatch());
    GrayButton.SetActive(!CanWatch());
    // Read like the shop's other video buttons: the video pays for it, and this many are left today.
    WatchBtnLeftFreeTimesText->SetText(LanguageUtil::GetLanguage("ShopFree") + " " + FreeCount(mType));
  }

  void ShowDiamondChest() {
    GrayButton.SetActive(false);
    WatchButton.SetActive(false);
    const bool isFree = DB().PlayerChestProxy->GetSupplyState(mType) == ShopSupplyStateType::Free;
    FreeButton.SetActive(isFree);
    BuyButton.SetActive(!isFree);
    NextFreeTimesText.SetActive(!isFree);
    isFree ? Jump->Play() : StopJumping();
    // A count alone would not say that the chest costs nothing now.
    FreeBtnLeftFreeTimesText->SetText(LanguageUtil::GetLanguage("ShopFree") + " " + FreeCount(mType));
    if (isFree) return;
    CostText->SetText(Format(LanguageUtil::GetLanguage("SignRewardCount_01"),
                             FormatGrouped(PlayerChestProxy::GetSupplyPrice(mType))));
    CountDown();
  }

  void StopJumping() {
    Jump->Stop();
    BoxImage->GetNode()->SetLocalScale(Vec3(1));
  }

  /// Each second, until the chest is free and the cell redraws.
  void CountDown() {
    const double left = DB().PlayerChestProxy->GetSupplyNextFreeSecond(mType);
    if (left <= 0) return RefreshView();
    NextFreeTimesText->SetText(Format(LanguageUtil::GetLanguage("ChestTimeTips_01"),
                                      DateTimeUtil::SecondToStringNoDay(left, DateTimeUtil::TimeLanguage::Symbol,
                                                                        DateTimeUtil::TimePrecision::Second)));
    After(Seconds(1), {this, &SupplyItemView::CountDown});
  }

  void Open(ShopSupplyStateType state) {
    DB().PlayerChestProxy->OpenBox(mType, state);
    if (mType == ChestBoxType::VideoC) DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::OpenChest, 2);
  }

  void OnClickGrayButton() { UITools::ShowToastByKey("FreeDiamindLimit"); }

  void OnClickBgButton() {
    if (mType != ChestBoxType::VideoC) {
      const bool isFree = DB().PlayerChestProxy->GetSupplyState(mType) == ShopSupplyStateType::Free;
      return Open(isFree ? ShopSupplyStateType::Free : ShopSupplyStateType::Buy);
    }
    if (!CanWatch()) return OnClickGrayButton();
    Open(IsInGuide() ? ShopSupplyStateType::Free : ShopSupplyStateType::Watch);
  }

  ChestBoxType mType = ChestBoxType::VideoC;
  Widget<Image> BoxImage{this, "BoxImage"};
  Widget<ClipPlayer> Jump{this, "BoxImage"};
  Widget<Button> WatchButton{this, "WatchButton"};
  Widget<Text> WatchBtnLeftFreeTimesText{this, "WatchButton/WatchBtnLeftFreeTimesText"};
  Widget<Button> FreeButton{this, "FreeButton"};
  Widget<Text> FreeBtnLeftFreeTimesText{this, "FreeButton/FreeBtnLeftFreeTimesText"};
  Widget<Button> BuyButton{this, "BuyButton"};
  Widget<Text> CostText{this, "BuyButton/CostText"};
  Widget<Button> GrayButton{this, "GrayButton"};
  Widget<Button> BgBuyButton{this, ""};
  Widget<Text> NextFreeTimesText{this, "NextFreeTimesText"};
  Widget<Text> ChestNum{this, "ChestNum"};
  Widget<Text> ChestName{this, "ChestName"};
};

/// The section: the two chests and its title, redrawn whenever a chest may have changed.
class ShopSupplyView : public View {
 private:
  void OnEnable() override {
    Events().Register(EventName::EVENT_REFRESH_SHOP_SUPPLY, {this, &ShopSupplyView::RefreshView});
    RefreshView();
    Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
    // The blocker is lowered also when the tab has changed meanwhile.
    TimerManager::Instance().Register(kGuideDelay, [view = Ref<ShopSupplyView>(this)] {
      Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
      if (view && view->GetNode()->IsActiveInTree()) view->CheckGuide();
    });
  }
  void OnDisable() override {
    Events().Unregister(EventName::EVENT_REFRESH_SHOP_SUPPLY, {this, &ShopSupplyView::RefreshView});
  }

  void RefreshView() {
    SuperSupplyView->ShowByType(ChestBoxType::VideoC);
    LegendSupplyView->ShowByType(ChestBoxType::DiamondC);
    const int chapter = Seam<ChapterProgress>::Get().EasyChapter() % 1000;
    TitleText->SetText(Format(LanguageUtil::GetLanguage("ChapterNumber"), chapter) + " " +
                       LanguageUtil::GetLanguage("ShopTitle_02"));
  }

  void CheckGuide() {
    DB().PlayerGuideProxy->TryActiveGuideStep(GuideType::OpenChest, 2, {SuperSupplyView->WatchTarget()});
  }

  Widget<SupplyItemView> SuperSupplyView{this, "SuperSupplyView"};
  Widget<SupplyItemView> LegendSupplyView{this, "LegendSupplyView"};
  Widget<Text> TitleText{this, "TitleText"};
};

KESTROW_COMPONENT(SupplyItemView);
KESTROW_COMPONENT(ShopSupplyView);

}  // namespace kestrow
