/*
 * Draws the current tab's candidates as a grid and turns taps into changes of the compose proxy's
 * selection. `ShowBag` chooses one of two scroll lists and fills it; each cell then asks the proxy
 * for its own state, so the selection itself is not stored here. A tap changes the proxy first and
 * raises the event afterwards, and the cell looks different only once a listener has called
 * `Refresh`.
 */
#include "ui/hall/workbench/equip_compose_bag_view.h"

#include "base/text/format.h"
#include "core/language/language_util.h"
#include "core/log.h"
#include "data/game_db.h"
#include "data/items/player_stuff_proxy.h"
#include "engine/ui/controls/button.h"
#include "ui/common/items/item_picture.h"
#include "ui/hall/equip_detail/equip_property_views.h"

namespace kestrow {
namespace {

/// One candidate: a piece or a stack of material.
class EquipComposeItemView : public LoopItemView {
  using State = EquipItemComposeState;

  void OnCreate() override { mButton->OnClick.Add(this, &EquipComposeItemView::OnClickItem); }

  void UpdateData(int) override {
    const PlayerEquipComposeProxy& compose = *DB().PlayerEquipComposeProxy;
    mData = GetData<BagCell>().value();
    mPicture.Show(mData->GetId());
    mEmptyBg.SetActive(mData->IsEmpty());
    mButton->SetFlat(mData->IsEmpty());
    // The cell is recycled, so the id starts from 0; an empty cell would otherwise keep the uid of
    // the piece it showed before and could be drawn as selected.
    mId = 0;
    std::string label;
    bool isWorthComposing = false;
    if (const auto* stack = dynamic_cast<const StuffItem*>(mData.get())) {
      mType = ComposeItemType::Material;
      mId = stack->GetId();
      label = Format(LanguageUtil::GetLanguage("SignRewardCount_01"), stack->Count());
      isWorthComposing = compose.CheckMaterialIsCanShowRedPoint(*stack);
    } else if (const auto* piece = dynamic_cast<const EquipItem*>(mData.get())) {
      mType = PlayerEquipComposeProxy::GetComposeItemTypeByEquipId(piece->EquipId());
      // Pieces go by uid, so two of the same kind can be selected one by one, while a stack of
      // material is known by its id alone.
      mId = piece->uid();
      label = LevelLabel(*piece);
      isWorthComposing = compose.CheckEquipIdCanCompose(piece->EquipId());
    }
    mLabel->SetText(label);
    mRedPoint.SetActive(isWorthComposing);
    mState = compose.GetEquipItemComposeState(mId, mType);
    mSelectFrame.SetActive(mState == State::Select);
    mCanNotSelect.SetActive(mState == State::CanNotSelect);
  }

  void OnClickItem() {
    // The state is the one found at the last draw. A blocked piece still gets its log line below
    // before the tap is dropped.
    if (mState == State::Empty) return;
    const bool isMaterial = mType == ComposeItemType::Material;
    if (!isMaterial) Log::Info("equipData.EquipId is {}", mData->GetId());
    if (mState == State::CanNotSelect) return;
    if (mState == State::Select) {
      DB().PlayerEquipComposeProxy->DelEquipUidFromComposeList(mId, isMaterial);
    } else {
      DB().PlayerEquipComposeProxy->AddEquipUidToComposeList(mId, mType);
    }
    Events().Trigger(EventName::EVENT_CLICK_COMPOSE_ITEM);
  }

  ItemPicture mPicture{this};
  Widget<Button> mButton{this, ""};
  Widget<Node> mEmptyBg{this, "EmptyBg"};
  Widget<Node> mRedPoint{this, "RedDot"};
  Widget<Node> mSelectFrame{this, "SelectFrame"};
  Widget<Node> mCanNotSelect{this, "CanNotSelect"};
  Widget<Text> mLabel{this, "LevelText"};

  BagCell mData;
  /// A piece's uid, or a material's id.
  int64_t mId = 0;
  ComposeItemType mType = ComposeItemType::LargeItem;
  State mState = State::Empty;
};

}  // namespace

KESTROW_COMPONENT(EquipComposeItemView);
KESTROW_COMPONENT(EquipComposeBagView);

void EquipComposeBagView::ShowBag(ComposeItemType tab) {
  const bool isLarge = tab == ComposeItemType::LargeItem;
  mLargeScrollRect.SetActive(isLarge);
  mSmallScrollRect.SetActive(!isLarge);
  // `Refresh` and `FindWorthwhileMaterial` work on this list, so `ShowBag` has to run before
  // either of them.
  mList = isLarge ? mLargeScrollRect : mSmallScrollRect;
  // Cleared before the cells are drawn, since they read their state from the proxy as they appear.
  // The lane count below is that of the list just chosen.
  DB().PlayerEquipComposeProxy->ResetCurComposeIdList();
  mCurViewDatasList = DB().PlayerEquipComposeProxy->GetEquipBagItemArrByEquipType(tab, mList->Lanes());
  mList->ShowRows(mCurViewDatasList);
}

Ref<Node> EquipComposeBagView::FindWorthwhileMaterial() {
  for (int i = 0; i < std::ssize(mCurViewDatasList); ++i) {
    const auto* stack = dynamic_cast<const StuffItem*>(mCurViewDatasList[static_cast<size_t>(i)].get());
    if (!stack || !DB().PlayerEquipComposeProxy->CheckMaterialIsCanShowRedPoint(*stack)) continue;
    // A material may be worth composing and still be passed over, because there is no room for
    // what it would become.
    if (DB().PlayerStuffProxy->IsFull(PlayerEquipComposeProxy::GetCurTargetComposeMaterialId(stack->GetId()))) continue;
    // Scrolls first, so that the cell asked for next is in sight.
    mList->ScrollToCell(i);
    return mList->CellAt(i);
  }
  return nullptr;
}

}  // namespace kestrow
