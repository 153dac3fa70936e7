/*
 * Cells of the bag's lists: a redraw takes the row's piece and shows its picture and marks, and a
 * tap goes out as an event for the bag view to act on. The marks are read from the piece itself,
 * where `EquipBagView::OnGetItemData` writes them as it hands the row over. The skin cell runs the
 * plain cell's update first, because its own marks depend on the piece and the new tag set there.
 * It also holds back the first tap on a new skin until the reveal has ended.
 */
#include "ui/hall/equip_tab/equip_bag_item_view.h"

#include "base/seam.h"
#include "base/text/format.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/items/reward_display.h"
#include "ui/hall/equip_detail/equip_property_views.h"
#include "ui/hall/equip_tab/equip_bag_view.h"

namespace kestrow {
namespace {

/// The cell of a skin, owned or not, with its fragments and its bonus. The first tap on a new one reveals it.
class EquipBagSkinItemView : public EquipBagItemView {
  void UpdateData(int index) override {
    EquipBagItemView::UpdateData(index);
    if (!Piece()) return;
    EquipItem& skin = *Piece();
    mChosenRoot.SetActive(skin.IsLock());
    // The range comes before the value, so that the value is measured against this skin and not
    // the one the cell showed before. With 3 fragments of 10 the slider stands at 3 in 0 to 10,
    // and the text reads "3/10".
    mSlider->SetRange(0, static_cast<float>(skin.FragmentMaxCount()));
    mSlider->SetValue(static_cast<float>(skin.FramgneCount()));
    mSliderText->SetText(Format("{0}/{1}", skin.FramgneCount(), skin.FragmentMaxCount()));
    mBonusText->SetText(FirstBonusText(skin));
    mNoFullRoot1.SetActive(!skin.IsFullFragment() || mNewTag.IsActive());
    mNoFullRoot2.SetActive(!FitsWornWeapon(skin));
    // This has to be asked before the next line removes the mark. The dot thus lasts until the
    // cell is next updated, and a skin that still has its new tag uses up the mark without showing
    // a dot.
    mRedTag.SetActive(!mNewTag.IsActive() && DB().PlayerEquipProxy->IsNewFragment(skin.uid()));
    DB().PlayerEquipProxy->RemoveNewFragment(skin.uid());
  }

  Ref<Node> FlyingLook() const override { return mPicture.IconNode(); }

  void OnClick() override {
    mRedTag.SetActive(false);
    const EquipItemPtr skin = Piece();
    if (!DB().PlayerEquipProxy->IsNewEquip(skin->uid())) return EquipBagItemView::OnClick();
    DB().PlayerEquipProxy->RemoveNewEquip(skin->uid());
    Seam<RewardDisplay>::Get().Reveal({{skin->EquipId(), 1}}, Action(this, [this, skin] {
                                        // The cell may have been given another row during the
                                        // reveal, so the tap goes on only if it still shows the
                                        // same skin.
                                        if (IsLive() && Piece() == skin) EquipBagItemView::OnClick();
                                      }));
  }

  Widget<Slider> mSlider{this, "Fragments"};
  Widget<Text> mSliderText{this, "FragmentsText"};
  Widget<Text> mBonusText{this, "BonusText"};
  Widget<Node> mRedTag{this, "RedDot"};
  Widget<Node> mChosenRoot{this, "ChosenRoot"};
  Widget<Node> mNoFullRoot1{this, "IncompleteRoot"};
  Widget<Node> mNoFullRoot2{this, "OtherWeaponRoot"};
};

}  // namespace

KESTROW_COMPONENT(EquipBagItemView);
KESTROW_COMPONENT(EquipBagSkinItemView);

// `OnClick` is virtual, so this one registration also reaches the override of the skin cell.
void EquipBagItemView::OnCreate() { mButton->OnClick.Add(this, &EquipBagItemView::OnClick); }

void EquipBagItemView::UpdateData(int) {
  mPiece = std::dynamic_pointer_cast<EquipItem>(GetData<BagCell>().value_or(nullptr));
  mPicture.Show(mPiece ? mPiece->EquipId() : 0);
  mButton->SetInteractable(mPiece != nullptr);
  mButton->SetFlat(!mPiece);
  mEmptyBg.SetActive(!mPiece);
  mNewTag.SetActive(mPiece && mPiece->IsNew());
  mSelectFrame.SetActive(mPiece && mPiece->IsSelect());
  mHigherTag.SetActive(mPiece && mPiece->IsHigher());
  mDontBatchTag.SetActive(mPiece && !mPiece->IsBatchDecompose());
  mLevelText->SetText(mPiece ? LevelLabel(*mPiece) : "");
}

void EquipBagItemView::OnClick() { mPartEventManger->Trigger(EventName::EVENT_EQUIP_BAG_SELECT_ITEM, Index(), this); }

}  // namespace kestrow
