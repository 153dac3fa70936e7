/*
 * Draws the price of a piece's next level and carries out the attempt to buy it. `Price` holds the
 * cost and finds the shortage, for the drawing in `FillStrengthenCost` and again for the tap in
 * `LevelUp`. A tap ends in a paid level, a video, the window that offers one, or a refusal. Paid
 * and free levels both pass through `Strengthen`, which works by uid and needs no view.
 */
#include "ui/hall/equip_detail/equip_strengthen_view.h"

#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/sound/sound_manager.h"
#include "core/util/string_util.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/equipment/player_free_level_up_proxy.h"
#include "data/game_db.h"
#include "data/items/player_base_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "data/logic_util.h"
#include "platform/ads/player_video_proxy.h"
#include "ui/hall/equip_detail/free_level_up_win.h"
#include "ui/hall/get_strong/player_get_strong_proxy.h"

namespace kestrow {
namespace {

// The video, the offer window and the button statistics all get this one placement.
constexpr EVideoType kPlacement = EVideoType::FreeLevelUpEquip;

/// What a piece's next level costs.
struct Price {
  // Where the rules give no cost, a default one stands in, so the view can be drawn for such a
  // piece too.
  explicit Price(const EquipItem& piece)
      : cost(LogicUtil::GetStrengthenCostGoldAndStuff(piece.StrengthenCount(), piece.EquipQuality())
                 .value_or(LogicUtil::StrengthenCost())),
        stuffId(LogicUtil::SpellStrengthenStuffId(piece.EquipType(), piece.EquipQuality())) {}

  /// What the player lacks; the material, if both.
  std::optional<FreeLevelUpKind> Shortage() const {
    // Material is tested first, so a player who lacks both is told of the material alone, and the
    // free allowance asked for is the one for material.
    if (DB().PlayerStuffProxy->GetCount(stuffId) < cost.stuff) return FreeLevelUpKind::Stuff;
    if (!DB().PlayerBaseProxy->CanCostGold(cost.gold)) return FreeLevelUpKind::Gold;
    return std::nullopt;
  }

  LogicUtil::StrengthenCost cost;
  int stuffId;
};

std::string RedIf(bool isShort, const std::string& text) {
  return isShort ? fmt::format("<color=\"#FF0000\">{}</color>", text) : text;
}

void Refuse(std::string_view errorCode) {
  UITools::ShowToastByErrorCode(errorCode);
  SoundManager::Instance().Play(SoundName::ButtonNA);
}

/// Without a price the level is free. A video may answer after the piece has gone, or has reached its cap.
void Strengthen(int64_t uid, const std::optional<Price>& price) {
  PlayerEquipProxy& equips = *DB().PlayerEquipProxy;
  // The piece is looked up afresh and tested before anything is paid, so an early return costs
  // nothing.
  const EquipItemPtr piece = equips.GetEquipByUid(uid);
  if (!piece || piece->IsAtStrengthenCap()) return;
  // The ability must be read before `Strength` changes it, since the event below reports both
  // whole numbers.
  const int before = TruncToInt(equips.GetActorAbility());
  if (price) {
    LogicUtil::CostItem(AppConst::GoldId, price->cost.gold, StatisticsTools::ResouceChangeReason::Strengthen);
    LogicUtil::CostItem(price->stuffId, price->cost.stuff, StatisticsTools::ResouceChangeReason::Strengthen);
  }
  equips.Strength(uid, 1);
  Events().Trigger(EventName::EVENT_ABILITY_CHANGE, before, TruncToInt(equips.GetActorAbility()));
  SoundManager::Instance().Play(SoundName::EquipUpgrade);
}

/// The allowance is spent whatever becomes of the video.
void StrengthenByVideo(int64_t uid, FreeLevelUpKind kind) {
  DB().PlayerFreeLevelUpProxy->UseFreeCount(kind);
  // The callback holds just the uid, so it can run after the window has closed.
  DB().PlayerVideoProxy->ShowVideo(kPlacement, [uid] { Strengthen(uid, std::nullopt); });
}

}  // namespace

KESTROW_COMPONENT(EquipStrengthenView);

void EquipStrengthenView::FillStrengthenCost(const EquipItem& piece) {
  const Price price(piece);
  const bool isAtCap = piece.IsAtStrengthenCap();
  const auto shortage = price.Shortage();
  // A free level counts only against an actual shortage below the cap, and from the allowance of
  // the kind that is short.
  const bool hasFreeLevel = !isAtCap && shortage && DB().PlayerFreeLevelUpProxy->FreeCountCanUse(*shortage);
  const bool isBarred = isAtCap || (shortage && !hasFreeLevel);
  // With the free button switched off in `AppConst`, a piece with a free level keeps the normal
  // button, and `LevelUp` then opens the offer window.
  const bool showsFreeButton = hasFreeLevel && AppConst::VideoFreeUpgradeEquip;
  LevelUpButton.SetActive(!isBarred && !showsFreeButton);
  FreeLevelUpButton.SetActive(showsFreeButton);
  CantStrengthenRoot.SetActive(isBarred);
  CantStrengthenLevelLowerRoot.SetActive(isAtCap);
  CantStrengthenCostGoldRoot.SetActive(!isAtCap);

  mMaterial.Show(price.stuffId);
  UITools::FillIcon(fmt::format("icon/xp{}", static_cast<int>(piece.EquipType())), MaterialIcon);
  MaterialNameText->SetText(LanguageUtil::GetLanguage(LogicUtil::GetItemNameKey(price.stuffId)));
  const auto number = StringUtil::FormatNumberToString;
  // At the cap nothing is marked red, as no further level is for sale.
  const bool lacksStuff = !isAtCap && shortage == FreeLevelUpKind::Stuff;
  const bool lacksGold = !isAtCap && shortage == FreeLevelUpKind::Gold;
  // Needed stands before owned: a cost of 5 with 3 in stock reads 5/3, with the 5 in red.
  StrengthenCostStuffText->SetText(RedIf(lacksStuff, number(price.cost.stuff)) + "/" +
                                   number(DB().PlayerStuffProxy->GetCount(price.stuffId)));
  StrengthenCostGoldText->SetText(RedIf(lacksGold, "x" + number(price.cost.gold)));
  CantStrengthenNumGoldText->SetText(RedIf(lacksGold, number(price.cost.gold)) + "/" +
                                     number(DB().PlayerBaseProxy->Gold()));
  if (showsFreeButton && lacksStuff) StatisticsTools::TriggerAdButtonShow(kPlacement);
}

bool EquipStrengthenView::LevelUp(const EquipItem& piece, bool isByFreeButton) {
  if (piece.IsAtStrengthenCap()) {
    Refuse(ErrorCode::EquipIsMaxStrengthen);
    return false;
  }
  const Price price(piece);
  // The stock is read again here, so the decision does not rest on what the buttons showed when
  // they were drawn.
  const auto shortage = price.Shortage();
  if (!shortage) {
    // The advice to strengthen outlasts the touch on this button.
    DB().PlayerGetStrongProxy->SetGetStrongGuideContinue();
    Strengthen(piece.uid(), price);
    return true;
  }

  const bool lacksGold = shortage == FreeLevelUpKind::Gold;
  if (const int freeLevels = DB().PlayerFreeLevelUpProxy->GetFreeCanUseCount(*shortage); freeLevels > 0) {
    // The uid and the kind are copied, because the player may confirm long after `piece` and
    // `shortage` have gone out of scope.
    const Action watchVideo = [uid = piece.uid(), kind = *shortage] { StrengthenByVideo(uid, kind); };
    if (isByFreeButton) {
      watchVideo();
    } else {
      GetWindow<FreeLevelUpWin>()->ShowByData(lacksGold, freeLevels, watchVideo, kPlacement);
    }
  } else if (lacksGold) {
    // A lack of gold is signalled by an event, while a lack of material shakes this view's own
    // cost area.
    Events().Trigger(EventName::EVENT_SHAKE_GOLD);
    Refuse(ErrorCode::GoldNotEnough);
  } else {
    Refuse(ErrorCode::StrengthenStuffNotEnough);
    StrengthenShake->Begin();
  }
  // A video that was started or offered also ends here, since its level has not been gained yet.
  return false;
}

}  // namespace kestrow
