/*
 * Routes loot to the battle screen. Gold and diamond events feed the two counters, while OnFlyOver
 * sorts each arriving pickup by type into a notice, a sound and perhaps a card. Notices are clones
 * of one template, held in a queue with the oldest in front. Each frame the panel first drops
 * notices from the front and then gives the rest their slots, and each notice slides and fades by
 * its own clock.
 */
#include "ui/battle/hud/panels/pickup_panel.h"

#include "battle/session/player/drop_collection.h"
#include "core/language/language_util.h"
#include "core/sound/sound_manager.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/items/item_type.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr size_t kMostNotices = 5;
constexpr float kNoticeSpacing = 52;
constexpr float kSlideDistance = 200;
constexpr float kSlideRate = 10;
constexpr float kFadeStart = 1;
constexpr float kLifeTime = 2;

// An empty result means that the pickup is silent; OnFlyOver tests for it before it plays
// anything.
std::string_view SoundOf(ItemType type) {
  switch (type) {
    case ItemType::Equip: return SoundName::PickupEquipment;
    case ItemType::StrengthenStuff:
    case ItemType::TransformStuff:
    case ItemType::TransformLock: return SoundName::PickupMaterial;
    default: return {};
  }
}

}  // namespace

/// One pickup's notice: it slides in from the left, keeps to its place in the stack, fades and is gone.
class UIGettedInfo : public View {
 public:
  void Init(const EItemInfo& pickup) {
    UITools::FillIcon(pickup.ui, mIcon);
    const std::string name = LanguageUtil::GetLanguage(pickup.name);
    mText->SetText(pickup.item.value > 1 ? fmt::format("{} x{}", name, pickup.item.value.ToString()) : name);
    mRect->SetAnchoredPosition({-kSlideDistance, 0});
  }

  /// `slot` counts upwards from the newest.
  void Update(size_t slot) {
    const Vec2 place{0, kNoticeSpacing * static_cast<float>(slot)};
    // Each frame covers a share of the distance that is left, so the slide slows as it nears its
    // place. A frame of 0.02 s covers a fifth: x goes from -200 to -160, then to -128.
    mRect->SetAnchoredPosition(Lerp(mRect->AnchoredPosition(), place, Time::Delta() * kSlideRate));
    // The bounds are given in reverse so that the alpha falls with age: 1 at one second, 0.5 at
    // 1.5 and 0 at two, when the notice is due to go.
    mGroup->SetAlpha(InverseLerp(kLifeTime, kFadeStart, mLiveTime));
    mLiveTime += Time::Delta();
  }

  bool IsOver() const { return mLiveTime > kLifeTime; }

 private:
  Widget<UiRect> mRect{this, ""};
  Widget<CanvasGroup> mGroup{this, ""};
  Widget<Image> mIcon{this, "icon"};
  Widget<Text> mText{this, "text"};
  float mLiveTime = 0;
};

KESTROW_COMPONENT(UIGettedInfo);
KESTROW_COMPONENT(PickupPanel);

EventTable PickupPanel::Handlers() {
  return {{EventName::EVENT_MISSION_GOLD, {this, &PickupPanel::OnFlyGold}},
          {EventName::EVENT_MISSION_DIAMOND, {this, &PickupPanel::OnFlyDiamond}}};
}

void PickupPanel::InitCounters(int gold, int diamonds) {
  GoldView->Init(gold, true);
  DiamondView->Init(diamonds, true);
}

void PickupPanel::OnFlyGold(int gold) { GoldView->Add(gold, 1); }
void PickupPanel::OnFlyDiamond(int diamonds) { DiamondView->Add(diamonds, diamonds); }

void PickupPanel::OnFlyOver(const EItemInfo& pickup) {
  const ItemType type = LogicUtil::GetTypeById(pickup.item.id);
  // Gold ends here, as its counter moves by an event of its own.
  if (type == ItemType::Gold) return;
  ShowNotice(pickup);
  if (const std::string_view sound = SoundOf(type); !sound.empty()) SoundManager::Instance().Play(sound);
  if (type == ItemType::Equip && DB().PlayerEquipProxy->IsDontHaveEquipId(pickup.item.id)) ShowCard(pickup);
}

void PickupPanel::ShowNotice(const EItemInfo& pickup) {
  const Ref<Node> notice = GettedInfo->Clone(GettedInfoRoot);
  notice->SetActive(true);
  mQueue.push_back(notice->GetComponent<UIGettedInfo>());
  mQueue.back()->Init(pickup);
}

void PickupPanel::OnFrame() {
  // All notices age together, so the front one is the first to run out. With seven queued, the two
  // oldest go at once, however young they are.
  while (!mQueue.empty() && (mQueue.size() > kMostNotices || mQueue.front()->IsOver())) {
    mQueue.front()->GetNode()->DestroyNow();
    mQueue.pop_front();
  }
  // The newest sits in slot 0. Of three notices the oldest gets slot 2 and moves up to 104.
  for (size_t i = 0; i < mQueue.size(); ++i) mQueue[i]->Update(mQueue.size() - 1 - i);
}

void PickupPanel::ShowCard(const EItemInfo& pickup) {
  const int id = pickup.item.id;
  SoundManager::Instance().Play(SoundName::NewEquipment);
  // Restarting the clip gives a second new piece its full showing while the first card is still
  // up.
  Replay(Equipment);
  UITools::FillQualityImage(EquipmentBg, LogicUtil::GetEquipQuality(id));
  EquipmentName->SetText(LanguageUtil::GetLanguage(LogicUtil::GetItemNameKey(id)));
  EquipmentIcon->UpdateIcon(pickup.ui, LogicUtil::IsUseEquipLargeView(LogicUtil::GetEquipType(id)));
}

}  // namespace kestrow
