/*
 * Draws the workbench's two compose areas. The equipment area only displays the ids it is given.
 * The material area works out from the stock how many results can be made, and both the buttons
 * and a newly shown material go through Choose, which keeps the number, the texts, the buttons and
 * the compose proxy in agreement.
 */
#include "ui/hall/workbench/compose_areas.h"

#include "base/text/format.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "data/equipment/player_equip_compose_proxy.h"
#include "data/game_db.h"
#include "data/items/player_stuff_proxy.h"
#include "engine/anim/clip_player.h"

namespace kestrow {
namespace {

constexpr int kUnitsPerResult = PlayerEquipComposeProxy::MaterialCanComposeNum;

int Stock(int stuffId) { return DB().PlayerStuffProxy->GetCount(stuffId); }

}  // namespace

KESTROW_COMPONENT(EquipComposeShowItemView);
KESTROW_COMPONENT(EquipComposeView);
KESTROW_COMPONENT(MaterialComposeView);

void EquipComposeView::ShowComposeView(const std::vector<int>& inputIds, int targetId) {
  const auto slots = mInputs->GetComponentsInChildren<EquipComposeShowItemView>();
  // Slots past the last input get id 0 instead of being skipped, so none keeps an earlier picture.
  for (size_t i = 0; i < slots.size(); ++i) slots[i]->Picture.Show(i < inputIds.size() ? inputIds[i] : 0);
  ComposeTargetItem.Show(targetId);
  GetComponent<ClipPlayer>()->Play(targetId != 0 ? "mix_01" : "mix_02");
}

void MaterialComposeView::OnCreate() {
  MixTipText->SetText(Format(LanguageUtil::GetLanguage("CombinationTips_06"), kUnitsPerResult));
  // The steps may overshoot, since Choose clamps what it is asked for.
  SubBtn->OnClick.Add(this, [this] { Choose(curComposeNum - 1); });
  PlusBtn->OnClick.Add(this, [this] { Choose(curComposeNum + 1); });
  MaxBtn->OnClick.Add(this, [this] { Choose(GetCanComposeMaxNum()); });
}

void MaterialComposeView::ShowComposeView(int composeItemId) {
  mCurComposeId = composeItemId;
  mTragetId = composeItemId == 0 ? 0 : PlayerEquipComposeProxy::GetCurTargetComposeMaterialId(composeItemId);
  ComposeBaseItem.Show(mCurComposeId);
  ComposeTargetItem.Show(mTragetId);
  BaseNumText.SetActive(composeItemId != 0);
  TargetNumText.SetActive(composeItemId != 0);
  // Needs both ids set, because Choose reads the stock of each.
  Choose(GetCanComposeMaxNum());
}

// Integer division drops an incomplete set: if a result took 3 units, a stock of 8 would allow 2.
int MaterialComposeView::GetCanComposeMaxNum() const { return Stock(mCurComposeId) / kUnitsPerResult; }

void MaterialComposeView::Choose(int count) {
  // Read anew on each call, as the stock may have changed. When it allows none, the number is 0
  // and all three buttons are disabled.
  const int most = GetCanComposeMaxNum();
  curComposeNum = std::clamp(count, 0, most);
  CurNumText->SetText(ToText(curComposeNum));
  BaseNumText->SetText(
      Format(LanguageUtil::GetLanguage("CombinationTips_07"), Stock(mCurComposeId), curComposeNum * kUnitsPerResult));
  TargetNumText->SetText(Format(LanguageUtil::GetLanguage("CombinationTips_08"), Stock(mTragetId), curComposeNum));
  SubBtn->SetInteractable(curComposeNum > 0);
  PlusBtn->SetInteractable(curComposeNum < most);
  MaxBtn->SetInteractable(curComposeNum < most);
  // The proxy gets the number before the event, so a listener that reads it there finds the new
  // one.
  DB().PlayerEquipComposeProxy->SetNumToCurMaterialComposeIdAndCnt(curComposeNum);
  Events().Trigger(EventName::EVENT_CLICK_MATERIAL_COMPOSE_ITEM);
}

}  // namespace kestrow
