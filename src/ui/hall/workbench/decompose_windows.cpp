/*
 * Breaks equipment down into gold and materials, either a single given piece or a batch. Both
 * windows end in DecomposeAndPay, which filters the pieces, pays for them and removes them. In the
 * batch window mTBI holds all the offered pieces in cell order and mWaitForDecomposeEquips the
 * selected ones. A quality toggle rebuilds both, while a click on a cell changes only the
 * selection. The decompose button goes through one or two confirmation windows, which come back
 * through mIsNewEquip and mDecompose.
 */
#include "ui/hall/workbench/decompose_windows.h"

#include <algorithm>

#include "base/ranges.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/sound/sound_manager.h"
#include "core/time/coroutine_util.h"
#include "core/util/string_util.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/logic_util.h"
#include "engine/ui/widgets.h"
#include "ui/common/fly_effect.h"
#include "ui/common/items/item_picture.h"
#include "ui/hall/workbench/decompose_warnings.h"

namespace kestrow {
namespace {

using Uids = PlayerEquipProxy::Uids;

constexpr float kMaterialFlightDelay = 1;
constexpr float kScrollSpeed = 4000;
/// How many cells stay in sight before the one that the list scrolls to.
constexpr int kScrollLead = 4;

// Only for owned pieces, because the lookup can give null and its result is dereferenced here.
EquipQuality QualityOf(int64_t uid) { return DB().PlayerEquipProxy->GetEquipByUid(uid)->EquipQuality(); }

/// Those that are owned and not worn.
Uids Spare(Uids uids) {
  const PlayerEquipProxy& equips = *DB().PlayerEquipProxy;
  // Works on a copy, so the caller's selection is unchanged.
  std::erase_if(uids, [&](int64_t uid) { return !equips.GetEquipByUid(uid) || equips.IsCurEquip(uid); });
  return uids;
}

void DecomposeAndPay(const Uids& selected) {
  // Filtered at the last moment, because a piece may have been put on or lost since it was
  // selected.
  const Uids uids = Spare(selected);
  SoundManager::Instance().Play(SoundName::DeComposeEquip);
  const Vec3 middle = PanelManager::Instance().FirstLayer()->Position();
  for (const BaseItem& item : DB().PlayerEquipProxy->GetDeComposeRewards(uids)) {
    if (item.id == AppConst::GoldId) {
      FlyEffect::Fly(item.id, item.value, middle);
    } else {
      // The closure copies the item, as the loop will be over when it runs. The target position is
      // read only then, so it is the one current at take-off.
      CoroutineUtil::StartDelayExec(kMaterialFlightDelay, [item, middle] {
        FlyEffect::Fly(item.id, FlyEffect::Positions().HallEquipTogglePosition, {item.value, middle});
      });
    }
    // Credited now and not when the flight ends, so the animation has no part in what the player
    // owns.
    LogicUtil::AddItem(item.id, item.value, StatisticsTools::ResouceChangeReason::Decompose);
  }
  // Comes last, so that the rewards are worked out while the pieces still exist.
  DB().PlayerEquipProxy->BatchDecompose(uids);
}

}  // namespace

struct DeComposeBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> DecomposeButton{this, "DecomposeButton"};
  ItemPicture MaterialImage{this, "Material"};
  Widget<Text> StuffText{this, "Material/CountText"};
  Widget<Text> GoldText{this, "Gold/CountText"};
};

struct DecomposeBatchBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> DecomposeButton{this, "DecomposeButton"};
  /// Its look while nothing is selected.
  Widget<Node> IsDecomposeButton{this, "IsDecomposeButton"};
  Widget<LoopList> BagScrollRect{this, "BagScrollRect"};
  Widget<LoopList> ResultScrollRect{this, "ResultScrollRect"};
  /// By the quality's number.
  std::array<Widget<Toggle>, kEquipQualityCount> QualityToggles{{{this, "WhiteToggle"},
                                                                 {this, "GreenToggle"},
                                                                 {this, "BlueToggle"},
                                                                 {this, "PurpleToggle"},
                                                                 {this, "OrangeToggle"},
                                                                 {this, "DrakRedToggle"},
                                                                 {this, "WhitePlusToggle"},
                                                                 {this, "GreenPlusToggle"},
                                                                 {this, "BluePlusToggle"},
                                                                 {this, "PurplePlusToggle"},
                                                                 {this, "OrangePlusToggle"},
                                                                 {this, "DrakRedPusToggle"}}};
};

KESTROW_COMPONENT(DeComposeBhvr);
KESTROW_COMPONENT(DecomposeBatchBhvr);
KESTROW_WINDOW(DeComposeWin, DeCompose);
KESTROW_WINDOW(DecomposeBatchWin1, DecomposeBatch);

void DeComposeWin::ShowBySelectId(int64_t uid, Action onDecomposed) {
  // Stored before Show, because OnShow works out the displayed rewards from this uid.
  mSelectUid = uid;
  mCallback = std::move(onDecomposed);
  Show();
}

void DeComposeWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add(this, &DeComposeWin::Hide);
  mUIRes()->DecomposeButton->OnClick.Add([this] {
    DecomposeAndPay({mSelectUid});
    // Called once the piece has been decomposed and paid for, so the caller can redraw from the
    // new state.
    mCallback();
    Hide();
  });
}

void DeComposeWin::OnShow() {
  Window::OnShow();
  // Uses the same filter and reward calculation as DecomposeAndPay, so the amounts shown are those
  // that will be paid.
  for (const BaseItem& item : DB().PlayerEquipProxy->GetDeComposeRewards(Spare({mSelectUid}))) {
    // There is room for gold and one kind of material; whatever is not gold goes to the material
    // slot.
    const bool isGold = item.id == AppConst::GoldId;
    (isGold ? mUIRes()->GoldText : mUIRes()->StuffText)->SetText("x" + StringUtil::FormatNumberToString(item.value));
    if (!isGold) mUIRes()->MaterialImage.Show(item.id);
  }
}

void DecomposeBatchWin1::OnSetBehavior() {
  DecomposeBatchBhvr& view = *mUIRes();
  view.CloseButton->OnClick.Add(this, &DecomposeBatchWin1::Hide);
  view.DecomposeButton->OnClick.Add(this, &DecomposeBatchWin1::OnClickDecompose);
  for (size_t quality = 0; quality < view.QualityToggles.size(); ++quality) {
    // Restores the kept choice silently and before the listener is added, so that it does not set
    // off a refresh for each toggle.
    view.QualityToggles[quality]->SetOnSilently(Contains(mCurShowQualityList, static_cast<EquipQuality>(quality)));
    view.QualityToggles[quality]->OnValueChanged.Add([this](bool) { OnQualityToggle(); });
  }
  // Cleared first, so that a repeated setup does not leave two select handlers, which would undo
  // each other's change.
  mCellEvents.Clear();
  mCellEvents.Register(EventName::EVENT_EQUIP_BAG_SELECT_ITEM, {this, &DecomposeBatchWin1::OnSelectItem});
  view.BagScrollRect->SetSource([this](int index) { return GetItemData(index); }, &mCellEvents);
}

void DecomposeBatchWin1::OnShow() {
  Window::OnShow();
  RefreshView();
}

void DecomposeBatchWin1::OnQualityToggle() {
  const auto& toggles = mUIRes()->QualityToggles;
  // Rebuilt from all toggles in index order, so the last entry is the highest number switched on;
  // RefreshView scrolls to that quality. The refresh also discards changes made by clicking single
  // cells.
  mCurShowQualityList.clear();
  for (size_t quality = 0; quality < toggles.size(); ++quality) {
    if (toggles[quality]->IsOn()) mCurShowQualityList.push_back(static_cast<EquipQuality>(quality));
  }
  RefreshView();
}

void DecomposeBatchWin1::RefreshView() {
  // Both lists start with every offered piece, then the selection loses those whose quality is not
  // switched on. With no toggle on, nothing is selected but all pieces stay listed.
  mWaitForDecomposeEquips = mTBI = DB().PlayerEquipProxy->GetBatchDecomposeUid();
  std::erase_if(mWaitForDecomposeEquips,
                [this](int64_t uid) { return !Contains(mCurShowQualityList, QualityOf(uid)); });
  LoopList& list = *mUIRes()->BagScrollRect;
  // Both lists are ready by now, which matters because GetItemData reads them to supply the cells.
  list.RefillWith(mTBI.size());
  // Finds the first piece of the last quality in the list; if there is none, the list is not
  // scrolled.
  const auto first =
      mCurShowQualityList.empty() ? mTBI.end() : std::ranges::find(mTBI, mCurShowQualityList.back(), QualityOf);
  if (first != mTBI.end()) {
    const auto index = static_cast<int>(first - mTBI.begin());
    // A piece at index 10 scrolls to cell 6. An index below the lead is used as it is, since the
    // subtraction would go below zero.
    list.ScrollToCell(index < kScrollLead ? index : index - kScrollLead, kScrollSpeed);
  }
  UpdateResultView();
}

void DecomposeBatchWin1::UpdateResultView() {
  DecomposeBatchBhvr& view = *mUIRes();
  view.ResultScrollRect->ShowRows(DB().PlayerEquipProxy->GetDeComposeRewards(mWaitForDecomposeEquips));
  // Exactly one of these two shows: the working button with a selection, the idle look without.
  view.DecomposeButton.SetActive(!mWaitForDecomposeEquips.empty());
  view.IsDecomposeButton.SetActive(mWaitForDecomposeEquips.empty());
}

BagCell DecomposeBatchWin1::GetItemData(int index) const {
  const int64_t uid = mTBI.at(static_cast<size_t>(index));
  const EquipItemPtr piece = DB().PlayerEquipProxy->GetEquipByUid(uid);
  // The mark is stored on the piece itself and written whenever its cell is supplied, so it
  // follows the selection. A piece that is gone is passed on as null.
  if (piece) piece->SetSelect(Contains(mWaitForDecomposeEquips, uid));
  return piece;
}

void DecomposeBatchWin1::OnSelectItem(int index) {
  const int64_t uid = mTBI.at(static_cast<size_t>(index));
  // std::erase returns how many it removed: a selected piece is taken out, and 0 means it was not
  // selected and is added.
  if (std::erase(mWaitForDecomposeEquips, uid) == 0) mWaitForDecomposeEquips.push_back(uid);
  // Not RefreshView, which would select by the toggles again and lose this click.
  mUIRes()->BagScrollRect->Refresh();
  UpdateResultView();
}

void DecomposeBatchWin1::OnClickDecompose() {
  EquipQuality warning = EquipQuality::White;
  // Pieces now worn or gone have no say in the warning, and if none remain it stays at White. The
  // selection itself is not filtered here; DecomposeAndPay does that.
  for (const int64_t uid : Spare(mWaitForDecomposeEquips)) {
    warning = std::max(warning, LogicUtil::GetQualityByRightWay(QualityOf(uid), -2));
  }
  GetWindow<MessageWithToggleWin>()->ShowByData(static_cast<int>(warning));
}

void DecomposeBatchWin1::mIsNewEquip() {
  const auto isNew = [](int64_t uid) { return DB().PlayerEquipProxy->IsNewEquip(uid); };
  // none_of is also true for an empty selection, so that case goes on without a second question.
  if (std::ranges::none_of(mWaitForDecomposeEquips, isNew)) return mDecompose();
  GetWindow<MessageWithNewEquipWin>()->Show();
}

void DecomposeBatchWin1::mDecompose() {
  // The exchange empties the selection as it hands it over, so no removed uid stays behind and a
  // repeated call would pass an empty list.
  DecomposeAndPay(std::exchange(mWaitForDecomposeEquips, {}));
  Hide();
}

}  // namespace kestrow
