#include "ui/battle/jump_stage/jump_stage_skill_win.h"

#include <algorithm>

#include "base/text/format.h"
#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/log.h"
#include "core/sound/sound_manager.h"
#include "data/game_db.h"
#include "engine/ui/widgets.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/ads/player_video_proxy.h"

namespace kestrow {

namespace {

constexpr int kCellCount = 6;
constexpr int kFullRound = 6;
constexpr int kOffersPerPick = 3;

PlayerBattleSkillProxy& Skills() { return *DB().PlayerBattleSkillProxy; }

std::string PromiseKey(SkillQuality quality) {
  switch (quality) {
    case SkillQuality::Blue: return "ChoseSkill_05";
    case SkillQuality::Purple: return "ChoseSkill_06";
    default: return "ChoseSkill_07";
  }
}

}  // namespace

struct JumpStageSkillBhvr : UIBehavior {
  Widget<Button> ChangeSkillButton{this, "ChangeSkillButton"};
  Widget<Text> TitleText{this, "TitleText"};
  Widget<Text> QualityText{this, "QualityText"};
  Widgets<JumpStageSkillSelectItem> SkillItemList{this, "SkillItem", kCellCount};
};

KESTROW_COMPONENT(JumpStageSkillSelectItem);
KESTROW_COMPONENT(JumpStageSkillBhvr);
KESTROW_WINDOW(JumpStageSkillWin, JumpStageSkill);

// One cell.

void JumpStageSkillSelectItem::OnCreate() {
  IconSelectButton->OnClick.Add(this, [this] { OnPressed(); });
}

void JumpStageSkillSelectItem::OnDisable() { SelectAni->Stop(); }

void JumpStageSkillSelectItem::OnMessage(const Message& message) {
  if (message.name == "OnSelectAniComplete") OnSelectAniComplete();
}

void JumpStageSkillSelectItem::UpdateData(int index, int skillId, bool isRecommend) {
  mIndex = index;
  mId = skillId;
  mIsRecommend = isRecommend;
  SkillCanvasGroup->SetAlpha(skillId == 0 ? 0 : 1);
  SkillCanvasGroup->SetBlocksRaycasts(skillId != 0);
  if (skillId == 0) return;
  RecommendCanvasGroup->SetAlpha(isRecommend ? 1 : 0);
  SetSelect(false);
  mFace.Show(skillId);
}

void JumpStageSkillSelectItem::SetSelect(bool isSelect) {
  mIsSelect = isSelect;
  SelectImageObj.SetActive(isSelect);
}

void JumpStageSkillSelectItem::PlaySelected() { SelectAni->Play("SkillSelected"); }

// The window.

int JumpStageSkillWin::OffersOfRound(int round, int owed) {
  const int rounds = (owed + 1) / 2;
  if (round != 1 && round >= rounds && owed % 2 == 1) return kOffersPerPick;
  return kFullRound;
}

void JumpStageSkillWin::OnSetBehavior() {
  JumpStageSkillBhvr& view = *mUIRes();
  view.ChangeSkillButton->OnClick.Add(this, &JumpStageSkillWin::OnClickRefresh);
  for (const auto& widget : view.SkillItemList) {
    JumpStageSkillSelectItem& cell = *widget;
    cell.OnPressed = {this, [this, &cell] { OnClickCell(cell); }};
    cell.OnSelectAniComplete = {this, &JumpStageSkillWin::CheckRound};
  }
}

void JumpStageSkillWin::OnShow() {
  UIWindow::OnShow();
  mIsVideoRequested = false;
  mCurRound = 1;
  mCanSelectMaxNum = PlayerBattleSkillProxy::GetCanSelectNumByJumpStage();
  mMaxRound = (mCanSelectMaxNum + 1) / 2;
  ShowOnceSkillView(false);
}

void JumpStageSkillWin::ShowOnceSkillView(bool isHighQuality) {
  JumpStageSkillBhvr& view = *mUIRes();
  const int offers = OffersOfRound(mCurRound, mCanSelectMaxNum);
  std::vector<int> ids = Skills().GetJumpStageSkillIdListByNum(isHighQuality, offers);
  std::erase(ids, 0);
  ids.resize(std::min<size_t>(ids.size(), kCellCount));
  mCurRoundSelectNum = 0;
  mCanSelectSkill = true;
  mCurRoundSelectSkillList.fill(0);
  // A round asks for no more picks than it can offer.
  mCurRoundCanSelectMaxNum = std::min(offers / kOffersPerPick, static_cast<int>(ids.size()));
  for (int i = 0; i < kCellCount; ++i) {
    const int id = i < std::ssize(ids) ? ids[static_cast<size_t>(i)] : 0;
    view.SkillItemList[i]->UpdateData(i + 1, id, false);
  }
  RefreshTitle();
  if (isHighQuality) {
    view.ChangeSkillButton.SetActive(false);
    view.QualityText.SetActive(false);
  } else {
    SetupRefresh();
  }
  if (mCurRoundCanSelectMaxNum == 0) {
    Log::Warning("JumpStageSkillWin: round {} has nothing to offer", mCurRound);
    FinishRound();
    CheckRound();
  }
}

void JumpStageSkillWin::RefreshTitle() {
  JumpStageSkillBhvr& view = *mUIRes();
  const int left = mCurRoundCanSelectMaxNum - mCurRoundSelectNum;
  view.TitleText.SetActive(left > 0);
  view.TitleText->SetText(Format(LanguageUtil::GetLanguage("skipLevelText02"), left));
}

void JumpStageSkillWin::SetupRefresh() {
  JumpStageSkillBhvr& view = *mUIRes();
  StatisticsTools::TriggerAdButtonShow(EVideoType::JumpStageSelectSkillRefresh);
  const SkillQuality promised = Skills().GetCanGetHighQualityByChange();
  view.ChangeSkillButton.SetActive(true);
  view.QualityText.SetActive(promised != SkillQuality::None);
  if (promised != SkillQuality::None) view.QualityText->SetText(LanguageUtil::GetLanguage(PromiseKey(promised)));
  const Ref<UIBehavior> shown = Behavior();
  DB().PlayerPopAdsProxy->CheckPopAdsCount(EPopAdsType::JumpBattleRefreshSkill,
                                           {shown.Get(), [this] { OnClickRefresh(); }});
}

void JumpStageSkillWin::OnClickRefresh() {
  if (!mCanSelectSkill || !mUIRes()->ChangeSkillButton.IsActive() || std::exchange(mIsVideoRequested, true)) return;
  const Ref<UIBehavior> shown = Behavior();
  const int round = mCurRound;
  const Action release{shown.Get(), [this] { mIsVideoRequested = false; }};
  // A video that answers after its round has ended changes nothing.
  const Action refresh{shown.Get(), [this, round] {
                         if (round == mCurRound && mCanSelectSkill && mCurRoundSelectNum == 0) ShowOnceSkillView(true);
                       }};
  DB().PlayerVideoProxy->ShowVideo(EVideoType::JumpStageSelectSkillRefresh, refresh, {}, release);
}

void JumpStageSkillWin::OnClickCell(JumpStageSkillSelectItem& cell) {
  if (!mCanSelectSkill || cell.Id() == 0) return;
  if (cell.IsSelect()) {
    cell.SetSelect(false);
    UnSelectOneSkill(cell.Id());
  } else if (!CheckSelectSkillIsFull()) {
    cell.SetSelect(true);
    SelectOneSkill(cell.Id());
  } else {
    return;
  }
  SoundManager::Instance().Play(SoundName::Button);
  cell.PlaySelected();
  if (CheckSelectSkillIsFull()) FinishRound();
}

void JumpStageSkillWin::SelectOneSkill(int skillId) {
  const auto free = std::ranges::find(mCurRoundSelectSkillList, 0);
  if (free == mCurRoundSelectSkillList.end()) return;
  *free = skillId;
  ++mCurRoundSelectNum;
  RefreshTitle();
}

void JumpStageSkillWin::UnSelectOneSkill(int skillId) {
  const auto taken = std::ranges::find(mCurRoundSelectSkillList, skillId);
  if (taken == mCurRoundSelectSkillList.end()) return;
  *taken = 0;
  --mCurRoundSelectNum;
  RefreshTitle();
}

void JumpStageSkillWin::FinishRound() {
  for (const int id : mCurRoundSelectSkillList) {
    if (id != 0) Skills().SelectSkill(id, true);
  }
  mCanSelectSkill = false;
  ++mCurRound;
  if (mUIRes()->ChangeSkillButton.IsActive()) {
    DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::JumpBattleRefreshSkill);
  }
}

void JumpStageSkillWin::CheckRound() {
  if (mCanSelectSkill || !Behavior()) return;
  if (mMaxRound < mCurRound) return CloseView();
  ShowOnceSkillView(false);
}

void JumpStageSkillWin::CloseView() {
  Log::Info("JumpStageSkillWin  CloseView  EVENT_JUMP_STAGE_FINISH");
  Hide();
  Events().Trigger(EventName::EVENT_JUMP_STAGE_FINISH);
}

}  // namespace kestrow
