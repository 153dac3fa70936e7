#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/decimal.h"

namespace kestrow {

/// What one cell of a bag grid shows: a piece, a material stack or nothing.
class IEquipBagItem {
 public:
  virtual ~IEquipBagItem() = default;

  virtual bool IsEmpty() const { return false; }
  virtual int GetId() const = 0;
  virtual Decimal GetCount() const = 0;
  /// Marks are set just before a cell is drawn, and reading one clears it.
  virtual bool IsSelect() { return false; }
  virtual bool IsLock() { return false; }
  virtual bool IsMaterial() const { return false; }
};

using BagCell = std::shared_ptr<IEquipBagItem>;

class EmptyBagItem : public IEquipBagItem {
 public:
  bool IsEmpty() const override { return true; }
  int GetId() const override { return 0; }
  Decimal GetCount() const override { return 0; }
};

/// One stack of a material.
class StuffItem : public IEquipBagItem {
 public:
  StuffItem(int id, int count) : mId(id), mCount(count) {}

  int GetId() const override { return mId; }
  Decimal GetCount() const override { return mCount; }
  bool IsSelect() override { return std::exchange(mIsSelect, false); }
  bool IsMaterial() const override { return true; }

  int Count() const { return mCount; }
  void SetSelect(bool isSelect) { mIsSelect = isSelect; }
  void Add(int count) { mCount = SaturatingAdd(mCount, count); }
  void Cost(int count) { mCount -= std::min(count, mCount); }

 private:
  int mId;
  int mCount;
  bool mIsSelect = false;
};

using StuffItemPtr = std::shared_ptr<StuffItem>;

/// Appends empty cells up to `minimumRows` rows or, beyond that, up to the end of the row that has the first free cell.
inline void PadWithEmptyCells(std::vector<BagCell>& cells, int columns, int minimumRows) {
  if (columns <= 0) return;
  const int rows = std::max(minimumRows, static_cast<int>(cells.size()) / columns + 1);
  cells.resize(static_cast<size_t>(rows * columns), std::make_shared<EmptyBagItem>());
}

}  // namespace kestrow
