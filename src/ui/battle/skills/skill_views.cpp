/*
 * Puts a skill's name, icon, frame, quality and description into whichever of these widgets a
 * layout has. List cells pass the id of their row to it, and a cell that can be held also opens a
 * description window above its icon. That window places itself when its layout is there, then
 * keeps looking at the icon and goes when the icon does.
 */
#include "ui/battle/skills/skill_views.h"

#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "core/windows/ui_window.h"
#include "data/equipment/equip_rules.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/skill_rows.h"

namespace kestrow {

struct SkillItemDescribeBhvr : UIBehavior {
  SkillFace Face{this};
  Widget<UiRect> SkillDescribe{this, "SkillDescribe"};
};

/// The description that stands above a skill's icon while a finger is on it.
class SkillItemDescribeWin : public Window<SkillItemDescribeBhvr> {
 public:
  void Describe(int skillId, Ref<Node> icon) {
    mSkillId = skillId;
    // Also the sign that the description is still wanted: `Dismiss` clears it, and `Fill` and
    // `WatchIcon` test it.
    mIcon = icon;
    Show({this, [this](UIWindow&) { Fill(); }});
  }

  /// Also while the layout is still loading.
  void Dismiss() {
    // Cleared before hiding, so that a `Fill` that comes later finds no icon and hides the window
    // instead of showing a description nobody holds.
    mIcon = nullptr;
    Hide();
  }

 private:
  // Seconds between two looks at the icon. If it vanishes under the finger, the description
  // outlives it by about this much at most.
  static constexpr float kWatchInterval = 0.5f;
  static constexpr float kGapToIcon = 10;

  std::string UIPath() const override { return "Builds/battleskill/Skillinfo"; }

  void Fill() {
    if (!mIcon) return Hide();
    SkillItemDescribeBhvr& view = *mUIRes();
    view.Face.Show(mSkillId);
    UiRect& panel = *view.SkillDescribe;
    UiRect& icon = *mIcon->GetComponent<UiRect>();
    const Vec2 spot = view.GetNode()->InverseTransformPoint(icon.WorldCenter());
    // How far the panel may move from the middle. In a view 720 wide, a panel of 300 has (720 -
    // 300) / 2 - 10 = 200, so an icon at 290 puts it at 200 and one at -290 at -200.
    const float room = (view.GetComponent<UiRect>()->Size().x - panel.Size().x) / 2 - kGapToIcon;
    // From centre to centre: half of both heights and the gap. An icon 100 high and a panel 160
    // high give 130 + 10 = 140.
    const float rise = (icon.Size().y + panel.Size().y) / 2 + kGapToIcon;
    panel.SetAnchoredPosition({std::max(-room, std::min(spot.x, room)), spot.y + rise});
    // Ends the watch begun for the icon before, so that one watcher runs at a time.
    view.StopAllRoutines();
    view.StartRoutine(WatchIcon());
  }

  /// On real time, because the pause window shows skills too.
  Routine WatchIcon() {
    while (mIcon && mIcon->IsActiveInTree()) co_await RealSeconds(kWatchInterval);
    Dismiss();
  }

  int mSkillId = 0;
  Ref<Node> mIcon;
};

KESTROW_COMPONENT(SkillSelectImage);
KESTROW_COMPONENT(SkillIconItem);
KESTROW_COMPONENT(SkillItemDescribeBhvr);
KESTROW_WINDOW(SkillItemDescribeWin, SkillItemDescribe);

// Each widget is optional, which is why the methods below test it before use.
SkillFace::SkillFace(View* view)
    : IcomImage(view, "IcomImage", Need::Optional),
      BgColorImage(view, "BgColorImage", Need::Optional),
      TitleText(view, "TitleText", Need::Optional),
      QualityText(view, "QualityText", Need::Optional),
      DesText(view, "DesText", Need::Optional) {}

void SkillFace::Show(int skillId) const {
  ShowHeading(skillId);
  if (IcomImage) IcomImage->SetPicture(Tables().CfgSkill.At(skillId).skillIcon);
  if (DesText) DesText->SetText(PlayerBattleSkillProxy::GetSkillDes(skillId));
}

void SkillFace::ShowHeading(int skillId) const {
  const SkillQuality quality = PlayerBattleSkillProxy::GetSkillQuality(skillId);
  if (BgColorImage) UITools::FillQualityImage(BgColorImage, quality);
  if (TitleText) TitleText->SetText(LanguageUtil::GetLanguage(Tables().CfgSkill.At(skillId).skillName));
  if (QualityText) NameQuality(*QualityText, quality);
}

void SkillFace::NameQuality(Text& text, SkillQuality quality) {
  const int order = LogicUtil::GetQualityOrderIdByQuality(static_cast<int>(quality));
  // The key is built from the quality's order id, not from the enum's value; an order of 3 reads
  // "Quality3".
  text.SetText(LanguageUtil::GetLanguage(fmt::format("Quality{}", order)));
  Tint(text, quality);
}

void SkillFace::Tint(Text& text, SkillQuality quality) {
  constexpr Color kInk = Color::Hex(0x0b1020);
  constexpr Color kPale = Color::Hex(0xfaf0ff);
  // The enum's value is the index into the colours, so a new quality needs an entry there.
  text.SetColor(AppConst::SkillColors.at(static_cast<size_t>(quality)));
  text.SetOutlineColor(quality == SkillQuality::Purple ? kPale : kInk);
}

void SkillSelectImage::UpdateData(int) { mFace.Show(GetData<int>().value()); }

void SkillIconItem::OnCreate() {
  mTouchArea->Pressed.Add(this, [this](const Pointer&) {
    // The id is read when the finger comes down, so a cell that has been given another row
    // describes the one it shows now. The frame serves as the icon's place, and the layout must
    // have it.
    GetWindow<SkillItemDescribeWin>()->Describe(GetData<int>().value(), mFace.BgColorImage.GetNode());
  });
  mTouchArea->Released.Add(this, [](const Pointer&) { GetWindow<SkillItemDescribeWin>()->Dismiss(); });
}

}  // namespace kestrow
