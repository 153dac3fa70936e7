#pragma once

#include <any>
#include <functional>
#include <optional>

#include "core/events/event_manager.h"
#include "core/windows/ui_behavior.h"
#include "engine/ui/controls/recycling_list.h"

namespace kestrow {

/// Gives the data of a list's row.
using RowSource = std::function<std::any(int index)>;

/// Base of the cells of a `LoopList`. A cell is active from when it is first served until its node is deactivated.
class LoopItemView : public UIComponent {
 public:
  /// Wakes the cell if it sleeps, and has it show that row.
  void Serve(int index, RowSource source, Ref<EventMangerBase> partEvents);

  virtual void UpdateData(int index) = 0;

  int Index() const { return mIndex; }

  /// The row's data; empty when there is none, or it is no `T`.
  template <class T>
  std::optional<T> GetData() const {
    const std::any data = mSource ? mSource(mIndex) : std::any();
    const T* value = std::any_cast<T>(&data);
    return value ? std::optional<T>(*value) : std::nullopt;
  }

 protected:
  virtual void OnActive() {}
  virtual void OnSleep() {}
  void OnDisable() override;

  /// The dispatcher of the list's owner, through which a cell reports taps; set while the cell is active.
  Ref<EventMangerBase> mPartEventManger;

 private:
  RowSource mSource;
  int mIndex = 0;
  bool mIsActive = false;
};

/// A recycling list whose cells are `LoopItemView`s.
class LoopList : public RecyclingList {
 public:
  /// Call before the list is filled.
  void SetSource(RowSource source, Ref<EventMangerBase> partEvents = nullptr);

  /// Shows the first `count` rows of the source afresh, from the first.
  void RefillWith(size_t count) {
    SetCount(static_cast<int>(count));
    Refill();
  }

  /// Shows a copy of these rows, from the first.
  template <class Row>
  void ShowRows(std::vector<Row> rows) {
    SetCount(static_cast<int>(rows.size()));
    SetSource([rows = std::move(rows)](int index) { return rows.at(static_cast<size_t>(index)); });
    Refill();
  }

 protected:
  void ServeCell(Node& cell, int index) override;

 private:
  RowSource mSource;
  Ref<EventMangerBase> mPartEvents;
};

}  // namespace kestrow
