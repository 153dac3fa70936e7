/*
 * Hands the list's row source and dispatcher to each cell it serves, and tracks when a cell wakes
 * and sleeps.
 */
#include "core/windows/loop_item_view.h"

#include "engine/scene/node.h"

namespace kestrow {

KESTROW_COMPONENT(LoopList);

void LoopItemView::Serve(int index, RowSource source, Ref<EventMangerBase> partEvents) {
  // Only a sleeping cell takes the dispatcher, before `OnActive` can need it. An active cell given
  // another row just updates.
  if (!std::exchange(mIsActive, true)) {
    mPartEventManger = partEvents;
    OnActive();
  }
  mIndex = index;
  // `GetData` reads index and source, so both are set before `UpdateData`.
  mSource = std::move(source);
  UpdateData(index);
}

void LoopItemView::OnDisable() {
  // `OnSleep` runs while the dispatcher and source are still there.
  if (std::exchange(mIsActive, false)) OnSleep();
  mPartEventManger = nullptr;
  mSource = nullptr;
}

void LoopList::SetSource(RowSource source, Ref<EventMangerBase> partEvents) {
  mSource = std::move(source);
  mPartEvents = partEvents;
}

void LoopList::ServeCell(Node& cell, int index) {
  if (const Ref<LoopItemView> view = cell.GetComponent<LoopItemView>()) view->Serve(index, mSource, mPartEvents);
  RecyclingList::ServeCell(cell, index);
}

}  // namespace kestrow
