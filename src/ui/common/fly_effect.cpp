/*
 * Sends pooled icons from a point to a counter and tells the caller when the last one lands. The
 * overloads of Fly narrow an item down to picture, sound and target, then register the flight and
 * start SpawnIcons. A flight counts as alive while it is in the shared list, and whoever takes it
 * out runs its release, which keeps that to one run. ClearFlying empties the lists, which also
 * stops icons still to be spawned.
 */
#include "ui/common/fly_effect.h"

#include <algorithm>
#include <memory>

#include "base/random.h"
#include "core/pools/object_pool_manager.h"
#include "core/resources/resource_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/coroutine_util.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/items/item_type.h"
#include "engine/anim/tween.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"

namespace kestrow {
namespace {

constexpr char kPoolName[] = "FlyEffect";
constexpr char kIconTemplate[] = "Builds/profabs/Fly";
constexpr char kFragmentIcon[] = "icon/suipian";
constexpr int kPoolSize = 200;
constexpr int kMaxIconsPerFlight = 20;
// The last of 20 icons starts after about 19 × 0.02 = 0.38 seconds and lands 0.3 + 0.8 seconds
// later, at about 1.48.
constexpr float kSpawnDelay = 0.02f;
constexpr float kBurstTime = 0.3f;
constexpr float kTravelTime = 0.8f;
constexpr float kArrivalTime = 0.1f;
constexpr float kBurstReach = 1;

// Gives an offset from -1 to 1 for one axis: a random distance, then a coin toss for its sign.
float BurstOffset() {
  const float distance = SharedRandom().Range(0.0f, kBurstReach);
  return SharedRandom().Range(0.0f, 1.0f) > 0.5f ? distance : -distance;
}

}  // namespace

/// One flying icon. It goes back to its pool by itself.
class FlyEffectComponent : public View {
 public:
  void Fly(const std::string& icon, Vec3 from, Vec3 to, Action onLanded) {
    UITools::FillIcon(icon, mImage);
    // A reused icon still has the effect on from its last landing.
    mEffect.SetActive(false);
    GetNode()->SetPosition(from);
    const Vec3 burst{BurstOffset(), BurstOffset(), 0};
    // The second move starts when the first completes. The lambdas copy the target and the landing
    // action, because both outlive this call.
    Tween::Move(GetNode(), from + burst, kBurstTime).Ease(Easing::OutQuart).OnComplete([=, this] {
      Tween::Move(GetNode(), to, kTravelTime).Ease(Easing::InQuart).OnComplete([=, this] { Land(onLanded); });
    });
  }

  // Serves the normal end and ClearFlying alike. The pending delay and the tweens are stopped
  // before the node is released, or they could act on an icon that the pool has already handed out
  // again.
  void Recall() {
    CoroutineUtil::StopCoroutine(std::exchange(mRecall, {}));
    Tween::KillAll(GetNode());
    ObjectPoolManager::Instance().Release(kPoolName, GetNode());
  }

 private:
  void Land(const Action& onLanded) {
    mEffect.SetActive(true);
    // Not a routine of its own: the window that the icon flies in may be hidden before it lands, and the icon must
    // still go back to its pool.
    mRecall = CoroutineUtil::StartDelayExec(Seconds(kArrivalTime), {this, &FlyEffectComponent::Recall});
    // Landing is reported at once, while the icon stays for another 0.1 seconds to show its
    // effect.
    onLanded();
  }

  Widget<Image> mImage{this, "Icon"};
  Widget<Node> mEffect{this, "Effect"};
  RoutineHandle mRecall;
};

KESTROW_COMPONENT(FlyEffectComponent);

namespace {

using Flight = FlyEffect::Flight;

struct Airspace : SingleManger<Airspace> {
  FlyEffect::Targets targets;
  /// The flights whose last icon has not landed.
  std::vector<std::shared_ptr<Flight>> flights;
  // The icons still in the air. A landed one leaves this list and returns to the pool by its own
  // delay.
  std::vector<Ref<FlyEffectComponent>> icons;
};

bool IsUnderWay(const std::shared_ptr<Flight>& flight) {
  return std::ranges::count(Airspace::Instance().flights, flight) > 0;
}

void Arrive(const Flight& flight) {
  flight.release();
  flight.callback();
}

// Creates the pool on first use and returns null when the pool gives no node. The scale is set
// anew because a reused node may carry another one.
Ref<FlyEffectComponent> TakeIcon(Ref<Node> parent) {
  ObjectPoolManager& pools = ObjectPoolManager::Instance();
  if (!pools.GetPool(kPoolName)) {
    pools.CreatePool(kPoolName, kPoolSize, ResourceManager::Instance().LoadResource(kIconTemplate)->Root());
  }
  const Ref<Node> node = pools.Get(kPoolName);
  if (!node) return nullptr;
  node->SetParent(parent ? parent : PanelManager::Instance().GuiCamera(), Keep::LocalPose);
  node->SetLocalScale(kOne);
  return node->GetComponent<FlyEffectComponent>();
}

// The parameters are taken by value because the routine outlives its caller's variables across
// each wait.
Routine SpawnIcons(std::shared_ptr<Flight> flight, std::string picture, Vec3 to) {
  // Part units round up, so 2.3 flies three icons and 0.5 flies one. The cap comes before the
  // conversion, so a huge amount never has to fit an int.
  const int count = std::min(flight->count, Decimal(kMaxIconsPerFlight)).Ceiling().ToInt();
  for (int i = 0; i < count && IsUnderWay(flight); ++i) {
    const Ref<FlyEffectComponent> icon = TakeIcon(flight->parent);
    const auto onLanded = [flight, icon, isLast = i == count - 1] {
      std::erase(Airspace::Instance().icons, icon);
      // Icons take equally long, so the last one spawned is the last to land. The erase succeeds
      // only if the flight was not cleared meanwhile, which guards against a second release.
      if (isLast && std::erase(Airspace::Instance().flights, flight) > 0) Arrive(*flight);
    };
    if (icon) {
      Airspace::Instance().icons.push_back(icon);
      icon->Fly(picture, flight->from, to, onLanded);
    } else {
      // An icon that cannot be had counts as landed, so the flight still ends and its held amount
      // is let go.
      onLanded();
    }
    co_await Seconds(kSpawnDelay);
  }
}

bool GoesToTheBag(ItemType kind) {
  using enum ItemType;
  return kind == StrengthenStuff || kind == TransformStuff || kind == TransformLock || kind == EquipFragment;
}

Vec3 CounterOf(ItemType kind) {
  const FlyEffect::Targets& targets = FlyEffect::Positions();
  if (kind == ItemType::Gold) return targets.GoldPosition;
  if (kind == ItemType::Diamond) return targets.DiamondPosition;
  if (kind == ItemType::Exp) return targets.ExpPosition;
  if (kind == ItemType::Energy) return targets.EnergyPosition;
  return GoesToTheBag(kind) ? targets.HallEquipTogglePosition : kZero;
}

// An empty name means that the kind flies without a sound.
std::string_view SoundOf(ItemType kind) {
  if (kind == ItemType::Gold) return SoundName::PickupMoney;
  if (kind == ItemType::Diamond) return SoundName::PickupGem;
  return GoesToTheBag(kind) ? SoundName::PickStuff : "";
}

}  // namespace

FlyEffect::Targets& FlyEffect::Positions() { return Airspace::Instance().targets; }

void FlyEffect::Fly(int itemId, Flight flight) {
  const ItemType kind = LogicUtil::GetTypeById(itemId);
  if (kind == ItemType::Equip) return Arrive(flight);
  // The counter's position is read once here; icons do not follow a counter that moves later.
  Fly(itemId, CounterOf(kind), std::move(flight));
}

void FlyEffect::Fly(int itemId, Vec3 to, Flight flight) {
  const ItemType kind = LogicUtil::GetTypeById(itemId);
  const std::string icon = kind == ItemType::EquipFragment ? kFragmentIcon : LogicUtil::GetItemIcon(itemId);
  // Without a picture nothing can fly, so the flight is settled on the spot, release first and
  // then callback.
  if (icon.empty()) return Arrive(flight);
  Fly(icon, SoundOf(kind), to, std::move(flight));
}

void FlyEffect::Fly(const std::string& icon, std::string_view soundName, Vec3 to, Flight flight) {
  SoundManager& sound = SoundManager::Instance();
  if (!soundName.empty() && sound.CanPlaySoundEffect()) sound.Play(soundName);
  if (flight.count <= 0) return flight.release();
  // The flight must be in the list before the routine starts, because the spawning loop checks for
  // it before its first icon.
  const auto underWay = Airspace::Instance().flights.emplace_back(std::make_shared<Flight>(std::move(flight)));
  CoroutineUtil::StartCoroutine(SpawnIcons(underWay, icon, to));
}

void FlyEffect::ClearFlying() {
  Airspace& airspace = Airspace::Instance();
  // Each list is emptied before it is walked, so a flight begun by a release action is not caught
  // up in this clearing. Callbacks are not run.
  for (const Ref<FlyEffectComponent>& icon : std::exchange(airspace.icons, {})) {
    if (icon) icon->Recall();
  }
  for (const auto& flight : std::exchange(airspace.flights, {})) flight->release();
}

}  // namespace kestrow
