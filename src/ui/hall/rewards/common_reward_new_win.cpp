/*
 * Steps through a list of rewards, dealing one card at a time from two templates. Each card raises
 * an event once it has come in, and that event brings up the Get button. A click either clears the
 * card and schedules the next one, or hides the window after the last. The stored close action
 * runs when the closing animation is complete, or earlier when a new request brings its own
 * action.
 */
#include "ui/hall/rewards/common_reward_new_win.h"

#include "core/sound/sound_manager.h"
#include "core/windows/panel_manager.h"
#include "data/logic_util.h"
#include "ui/common/items/item_picture.h"
#include "ui/hall/hall_win.h"
#include "ui/hall/rewards/reward_cards.h"

namespace kestrow {
namespace {

// Counted from the moment the gear card is dealt, in real seconds.
constexpr float kQualityLineDelay = 1;
constexpr float kNextCardDelay = 0.1f;

/// By base quality.
constexpr Color kQualityColors[] = {Color::Hex(0xb5cbf7), Color::Hex(0x00ff06), Color::Hex(0x00fff6),
                                    Color::Hex(0xff00f0), Color::Hex(0xffcc00), Color::Hex(0xff0000)};

}  // namespace

struct CommonRewardNewBhvr : UIBehavior {
  Widget<Button> GetButton{this, "GetButton"};
  Widget<Node> RewardPosTransform{this, "RewardPosTransform"};
  Widget<SupplyShowBigItem> ShowPropItem{this, "ShowPropItem"};
  Widget<SupplyShowBigWeapon> ShowEquipItem{this, "ShowEquipItem"};
  Widget<Text> QualityText{this, "QualityText"};

  /// A new card, copied from one of the two templates.
  template <class Card>
  Ref<Card> Deal(const Widget<Card>& model) const {
    return DealCard(model, RewardPosTransform);
  }
};

KESTROW_COMPONENT(CommonRewardNewBhvr);
KESTROW_WINDOW(CommonRewardNewWin, CommonRewardNew);

void CommonRewardNewWin::ShowByReward(std::vector<BaseItem> items, Action closeAction) {
  if (items.empty()) return closeAction();
  // A request that arrives during the closing animation ends that closing first, so that it cannot
  // finish on top of the new reveal.
  if (mIsClosing) ForceHide();
  // A request without an action leaves the pending one in place, to run when the window closes.
  if (closeAction) {
    // A pending action may itself ask for a reveal, and leave an action of its own.
    while (mCloseAction) std::exchange(mCloseAction, {})();
    mCloseAction = std::move(closeAction);
  }
  // Set after the pending actions have run, because a nested ShowByReward writes the same members.
  mItems = std::move(items);
  mIndex = 0;
  Show([this](UIWindow&) {
    // Clears cards and routines left from a reveal that was still on show when this one was asked
    // for.
    RemoveItem();
    ShowByIndex();
  });
}

EventTable CommonRewardNewWin::ListenEvents() {
  return {{EventName::EVENT_SUPPLY_BOX_OPEN, [this] { mUIRes()->GetButton.SetActive(true); }}};
}

void CommonRewardNewWin::OnSetBehavior() {
  mUIRes()->GetButton->OnClick.Add(this, &CommonRewardNewWin::OnClickGetButton);
}

void CommonRewardNewWin::ShowByIndex() {
  const BaseItem& item = mItems.at(mIndex);
  const CommonRewardNewBhvr& view = *mUIRes();
  if (LogicUtil::GetTypeById(item.id) == ItemType::Equip && LogicUtil::IsEquipEquip(item.id)) {
    const Ref<SupplyShowBigWeapon> card = view.Deal(view.ShowEquipItem);
    card->ShowItem(item.id);
    // The delay belongs to the card, so ClearItem cancels it and no quality line appears for a
    // card that is leaving. The id is captured by value because mItems may be replaced meanwhile.
    card->After(RealSeconds(kQualityLineDelay), [this, id = item.id] { ShowQualityText(id); });
  } else {
    view.Deal(view.ShowPropItem)->ShowItem(item);
    SoundManager::Instance().Play(SoundName::SupplyBoxShowItem);
  }
}

void CommonRewardNewWin::ShowQualityText(int equipId) {
  const EquipQuality quality = LogicUtil::GetEquipQuality(equipId);
  const Widget<Text>& line = mUIRes()->QualityText;
  line->SetText(QualityName(quality));
  // The table has six colours, so the base quality must lie between 0 and 5.
  line->SetColor(kQualityColors[static_cast<size_t>(LogicUtil::GetCurEquipQuality(quality))]);
  line.SetActive(true);
  SoundManager::Instance().Play(SoundName::SupplyBoxShowEquip);
}

void CommonRewardNewWin::RemoveItem() {
  mUIRes()->StopAllRoutines();
  mUIRes()->QualityText.SetActive(false);
  mUIRes()->GetButton.SetActive(false);
  for (const auto& card : mUIRes()->RewardPosTransform->GetComponentsInChildren<RewardCard>()) card->ClearItem();
}

void CommonRewardNewWin::OnClickGetButton() {
  // With three items, index 2 is the last: 2 + 1 >= 3 hides the window.
  if (mIndex + 1 >= mItems.size()) return Hide();
  // Must come before the delay is scheduled, because it stops all routines of the view and would
  // cancel the next card.
  RemoveItem();
  ++mIndex;
  // On the interface's clock: a reveal can stand over a paused battle, and the next card must still come.
  mUIRes()->After(RealSeconds(kNextCardDelay), {this, &CommonRewardNewWin::ShowByIndex});
}

void CommonRewardNewWin::OnCloseAniComplete() {
  // The view goes first, so that the action can open the pop-up again.
  Window::OnCloseAniComplete();
  // Lowered before the action runs, so a ShowByReward made from it is not taken for one that
  // interrupts a closing.
  mIsClosing = false;
  GetWindow<HallWin>()->CheckGuide();
  std::exchange(mCloseAction, {})();
}

}  // namespace kestrow
