#include "ui/battle/gauges/battle_enemy_hp_view.h"

#include "battle/session/battle_hud.h"
#include "battle/weapons/utils.h"
#include "core/language/language_util.h"
#include "core/time/coroutine_util.h"
#include "engine/anim/clip_player.h"
#include "engine/ui/layout/ui_rect.h"
#include "ui/common/widgets/shake_transform.h"

namespace kestrow {
namespace {

constexpr float kActiveDuration = 3;
constexpr float kFirstFollowDelay = 0.2f;
constexpr float kFollowTime = 1;
constexpr float kAboveFeet = 1.8f;
constexpr float kAboveRotor = 0.8f;
constexpr Vec2 kNameRoom{110, 36};
/// Between a name and the edge of the screen.
constexpr float kNameMargin = 8;
/// The least room between two names that are shown side by side, so that they never read as one.
constexpr float kNameGap = 8;
constexpr Color kInk = Color::Hex(0x0b1020);
constexpr Color kNormalHpColor = Color::Hex(0xee4101);
constexpr Color kEliteHpColor = Color::Hex(0xee01da);
constexpr Color kEliteNameColor = Color::Hex(0x9f0889);

/// A drone's body, "jiang", flies high above its root.
Vec3 PointAbove(const Node& enemy) {
  if (enemy.ChildCount() > 0 && enemy.Child(0)->Name() == "jiang")
    return enemy.Child(0)->Position() + kUp * kAboveRotor;
  return enemy.Position() + kUp * kAboveFeet;
}

/// Whether an older bar shows so near that their names would run into each other.
bool IsCrowded(const Node& bar) {
  const Ref<Node> root = bar.Parent();
  for (int i = 0; root->Child(i).Get() != &bar; ++i) {
    const Ref<Node> other = root->Child(i);
    const Vec3 apart = other->LocalPosition() - bar.LocalPosition();
    if (other->IsActiveInTree() && std::abs(apart.x) < kNameRoom.x && std::abs(apart.y) < kNameRoom.y) return true;
  }
  return false;
}

/// The box of the words themselves, which are centred in a rectangle that may be wider and taller, in the space of
/// the battle screen: the bars and the damage numbers are placed in it alike.
Rect Inked(Text& text, Vec2 centre, float scale) {
  const Vec2 half = Vec2(text.PreferredWidth().value_or(0), text.FontSize()) * scale * 0.5f;
  return {centre - half, centre + half};
}

/// Where the words of a bar's name lie.
Rect NameBox(const Node& bar, Text& name) {
  return Inked(name, Vec2(bar.LocalPosition()) + name.GetComponent<UiRect>()->AnchoredPosition(), 1);
}

/// Whether the name would be written over, or run into, a name that an older bar shows: the older one keeps its
/// place.
bool IsOverName(const Node& bar, Text& name) {
  Rect words = NameBox(bar, name);
  words.min.x -= kNameGap;
  words.max.x += kNameGap;
  const Ref<Node> root = bar.Parent();
  for (int i = 0; root->Child(i).Get() != &bar; ++i) {
    const Ref<Node> other = root->Child(i);
    const Ref<BattleEnemyHPView> view = other->IsActiveInTree() ? other->GetComponent<BattleEnemyHPView>() : nullptr;
    if (view && view->NameText && view->NameText->IsLive() && NameBox(*other, *view->NameText).Overlaps(words))
      return true;
  }
  return false;
}

/// Whether a damage number hangs over the name, so that the two would read as one word.
bool IsUnderNumber(const Node& bar, Text& name) {
  const Ref<Node> numbers = Hud().GetHurtRoot();
  if (!numbers) return false;
  const Rect words = NameBox(bar, name);
  for (const Ref<Node>& number : numbers->Children()) {
    if (!number->IsActiveInTree() || number->ChildCount() == 0) continue;
    const Ref<Node> label = number->Child(0);
    const Ref<Text> digits = label->GetComponent<Text>();
    if (!digits) continue;
    const float scale = number->LocalScale().x * label->LocalScale().x;
    if (Inked(*digits, Vec2(number->LocalPosition()), scale).Overlaps(words)) return true;
  }
  return false;
}

}  // namespace

KESTROW_COMPONENT(BattleEnemyHPView);

void BattleEnemyHPView::Init(const std::string& name, int hp, int, Ref<Node> target, EnemyType type, int) {
  mTarget = target;
  mCurrentBlood = hp;
  isDead = false;
  WriteName(name);
  mHasFollowed = false;
  FillSliders();
  Hide();
  ChangeEnemyType(type);
  if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) group->SetAlpha(1);
  GetNode()->SetLocalScale(kOne);
}

void BattleEnemyHPView::WriteName(const std::string& name) {
  if (NameText) NameText->SetText(LanguageUtil::GetLanguage(name));
}

void BattleEnemyHPView::ChangeEnemyType(EnemyType type) {
  mEnemyType = type;
  MakeEnemyTypeDiff(type);
}

void BattleEnemyHPView::FillSliders() {
  StopFollowing();
  HpSlider->SetValue(1);
  SlowHpSlider->SetValue(1);
}

void BattleEnemyHPView::MakeEnemyTypeDiff(EnemyType type) {
  const bool isElite = type == EnemyType::Elite;
  if (!isElite && type != EnemyType::Normal && type != EnemyType::Vehicle) return;
  NameText->SetOutlineColor(isElite ? kEliteNameColor : kInk);
  HpSlider->Fill()->GetComponent<Image>()->SetColor(isElite ? kEliteHpColor : kNormalHpColor);
}

void BattleEnemyHPView::UpdateHp(int current, int total) {
  Show();
  mActiveTime = kActiveDuration;
  if (const auto shake = GetNode()->Child(0)->GetComponent<ShakeTransformS>()) shake->Begin();
  mCurrentBlood = current;
  HpSlider->SetValue(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0);

  if (mHasFollowed) {
    FollowSlowly();
  } else if (!mWaitPlaySlow) {
    mWaitPlaySlow = CoroutineUtil::StartDelayExec(kFirstFollowDelay, {this, &BattleEnemyHPView::FollowSlowly});
  }
}

void BattleEnemyHPView::FollowSlowly() {
  mHasFollowed = true;
  mSlowHpTween.Kill();
  mSlowHpTween = Tween::Value(this, SlowHpSlider->Value(), HpSlider->Value(), kFollowTime,
                              [this](float value) { SlowHpSlider->SetValue(value); });
}

void BattleEnemyHPView::StopFollowing() {
  mSlowHpTween.Kill();
  CoroutineUtil::StopCoroutine(mWaitPlaySlow);
}

void BattleEnemyHPView::UpdatePos(float deltaTime) {
  if (!mTarget) return;
  GetNode()->SetLocalPosition(Utils::World2ScreenPos(PointAbove(*mTarget)));
  if (mActiveTime <= 0) return;
  KeepNameOnScreen();
  if (NameText) {
    NameText.SetActive(!IsCrowded(*GetNode()) && !IsOverName(*GetNode(), *NameText) &&
                       !IsUnderNumber(*GetNode(), *NameText));
  }
  mActiveTime -= deltaTime;
  if (mActiveTime <= 0) Hide();
}

// The name is wider than the bar: near an edge of the screen it slides inwards, and the bar stays over the enemy.
void BattleEnemyHPView::KeepNameOnScreen() {
  const Ref<UiRect> screen = GetNode()->Parent()->GetComponent<UiRect>();
  if (!NameText || !screen) return;
  const Ref<UiRect> name = NameText->GetComponent<UiRect>();
  const float half = NameText->PreferredWidth().value_or(0) * 0.5f;
  const float room = std::max(screen->Size().x * 0.5f - kNameMargin - half, 0.f);
  const float x = GetNode()->LocalPosition().x;
  name->SetAnchoredPosition({std::clamp(x, -room, room) - x, name->AnchoredPosition().y});
}

void BattleEnemyHPView::PlayDead() {
  const Ref<ClipPlayer> clips = GetComponent<ClipPlayer>();
  if (clips && IsLive()) clips->Play();
}

void BattleEnemyHPView::Exit() {
  mTarget = nullptr;
  StopFollowing();
}

}  // namespace kestrow
