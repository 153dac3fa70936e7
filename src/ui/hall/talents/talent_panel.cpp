/*
 * Fills one talent tree from the player's talents and the talent table, and keeps its lock and
 * level-up marks current. The panel hands each item its position as an index; the item caches its
 * row and flags, and the panel's queries and selection read those. Initialize has to come first
 * because it collects the items, then SetInfo because it fills them. Later events repeat only the
 * lock and payment check, not the choice of row.
 */
#include "ui/hall/talents/talent_panel.h"

#include <algorithm>

#include "base/seam.h"
#include "base/text/format.h"
#include "core/language/language_util.h"
#include "core/windows/ui_tools.h"
#include "data/chapter_progress.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/talent_rows.h"

namespace kestrow {

KESTROW_COMPONENT(TalentItem);
KESTROW_COMPONENT(TalentPanel);

void TalentItem::SetInfo(E_TalentType tree, int index) {
  const PlayerTalentProxy& talents = *DB().PlayerTalentProxy;
  // A place without an entry in the tree keeps a null mData from the start, which the other
  // methods test for.
  if (!talents.Dict(tree).contains(index)) return;
  const TalentData* next = talents.GetNextTalent(tree, index);
  mIsMax = !next;
  // Without a next level the place is maxed, and the row already learned is shown instead.
  mData = next ? next : &Tables().CfgTalent.At(talents.GetSelectTalentDict(tree).at(index));
  UITools::FillIcon(mData->icon, icon);
  CheckCanUp();
}

void TalentItem::CheckCanUp() {
  if (!mData) return;
  const PlayerTalentProxy& talents = *DB().PlayerTalentProxy;
  const bool isOpen = talents.CheckTalentUnLock(static_cast<E_TalentType>(mData->talentType), mData->unlockTalentId) &&
                      Seam<ChapterProgress>::Get().CheckChapterIsUnlock(mData->chapterId);
  // A maxed place opens without meeting the conditions. This has to precede mCanLvUp, which
  // depends on the lock.
  if (isOpen || mIsMax) mIsLock = false;
  mCanLvUp = !mIsLock && !mIsMax && talents.CanPay(*mData);

  goLock.SetActive(mIsLock);
  UITools::Show(icon.GetNode(), !mIsLock);
  goCanUp.SetActive(mCanLvUp);
  texLv->SetText(LevelText());
}

void TalentItem::SetSelected(bool isSelected) {
  // Comes before the text, because LevelText reads whether this node is active.
  goSelect.SetActive(isSelected);
  if (mData) texLv->SetText(LevelText());
}

std::string TalentItem::LevelText() const {
  // The row is the next level's, so a row of level 4 means 3 learned and level 1 means none. For a
  // maxed place it is the learned row itself, hence the early return below.
  const int learned = mData->level - 1;
  if (mIsMax) return LanguageUtil::GetLanguage("talent_07");
  if (learned == 0) return mIsLock ? "" : LanguageUtil::GetLanguage("talent_06");
  return mIsLock && !goSelect.IsActive() ? "" : Format(LanguageUtil::GetLanguage("Level"), learned);
}

void TalentPanel::Initialize(E_TalentType tree, Selection onSelect) {
  mTree = tree;
  mOnSelect = std::move(onSelect);
  mItems = mPoints->GetComponentsInChildren<TalentItem>();
  for (const Ref<TalentItem>& item : mItems) item->root->OnClick.Add([this, item] { SelectTalent(item); });
  Events().Register(ListenEvents());
}

// Built once to register and again to unregister, so both calls must give the same entries.
EventTable TalentPanel::ListenEvents() {
  const EventFunc check{this, &TalentPanel::CheckCanUp};
  return {{EventName::EVENT_GAME_MAIN_GOLD, check},
          {EventName::EVENT_STAGE_UNLOCK, check},
          {EventName::EVENT_TALENTSTUFF_CHANGE, check}};
}

void TalentPanel::SetInfo() {
  for (int index = 0; const Ref<TalentItem>& item : mItems) item->SetInfo(mTree, index++);
  // Counted after the items have updated their locks. Three open places show connectors 0 and 1,
  // one fewer than the places they join.
  const auto unlocked = std::ranges::count(mItems, false, &TalentItem::IsLock);
  for (int line = 0; line < mLines->ChildCount(); ++line) {
    UITools::Show(mLines->Child(line)->Find("Image (1)"), line + 1 < unlocked);
  }
}

void TalentPanel::CheckCanUp() {
  for (const Ref<TalentItem>& item : mItems) item->CheckCanUp();
}

bool TalentPanel::HasTalentToStudy() const { return std::ranges::any_of(mItems, &TalentItem::CanLvUp); }

void TalentPanel::SelectFirst() {
  const auto open = std::ranges::find_if(mItems, [](const auto& item) { return item->TData() && !item->IsMax(); });
  // When no place has a level left, the first one is taken; at(0) needs at least one item.
  SelectTalent(open == mItems.end() ? mItems.at(0) : *open);
}

bool TalentPanel::SelectFirstToStudy() {
  const auto studiable = std::ranges::find_if(mItems, &TalentItem::CanLvUp);
  if (studiable == mItems.end()) return false;
  SelectTalent(*studiable);
  return true;
}

void TalentPanel::SelectTalent(const Ref<TalentItem>& chosen) {
  // A place without a row leaves the earlier selection standing and does not call the delegate.
  if (!chosen->TData()) return;
  for (const Ref<TalentItem>& item : mItems) item->SetSelected(item == chosen);
  mOnSelect(*chosen);
}

}  // namespace kestrow
