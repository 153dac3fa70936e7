#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "core/singletons.h"
#include "data/tables/table.h"
#include "data/tables/table_list.h"

namespace kestrow {

#define KESTROW_TABLE(name, Row, Key) struct Row;
KESTROW_TABLES(KESTROW_TABLE)
#undef KESTROW_TABLE

/// Holds the configuration tables, which are loaded once and never change afterwards. To read a table, also include
/// the header of its row type (`data/tables/stage_rows.h` for `CfgChapter`).
class GameConfigManager : public SingleManger<GameConfigManager> {
  struct Storage;
  std::unique_ptr<Storage> mStorage;

 public:
  GameConfigManager();
  ~GameConfigManager();

  /// Loads the tables one after another and then reports true. A table that is missing or broken is logged and ends
  /// the load with no report.
  void Init(Delegate<void(bool)> onLoaded);

  /// Replaces the rows of the table `name` by those of a document. Throws for an unknown name or a bad document.
  void LoadTable(std::string_view name, std::string_view document);

#define KESTROW_TABLE(name, Row, Key) Table<Row, Key>& name;
  KESTROW_TABLES(KESTROW_TABLE)
#undef KESTROW_TABLE

 private:
  void LoadFrom(size_t index, Delegate<void(bool)> onLoaded);
};

/// Short for `GameConfigManager::Instance()`: `Tables().CfgChapter[id]`.
inline GameConfigManager& Tables() { return GameConfigManager::Instance(); }

}  // namespace kestrow
