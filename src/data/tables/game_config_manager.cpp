/*
 * Loads the configuration tables one by one, in the order of `KESTROW_TABLES`. `LoadFrom` requests
 * one text, its callback hands the text to `LoadTable`, and only then is the next index requested;
 * past the last name the caller is told true. The rows live in `Storage`, and the public table
 * members are references into it.
 */
#include "data/tables/game_config_manager.h"

#include "core/log.h"
#include "data/tables/enemy_rows.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/idle_rows.h"
#include "data/tables/item_rows.h"
#include "data/tables/reward_rows.h"
#include "data/tables/shop_rows.h"
#include "data/tables/skill_rows.h"
#include "data/tables/stage_rows.h"
#include "data/tables/talent_rows.h"
#include "data/tables/text_rows.h"
#include "data/tables/video_rows.h"
#include "engine/assets/assets.h"

namespace kestrow {
namespace {

#define KESTROW_TABLE(name, Row, Key) #name,
constexpr std::string_view kTableNames[] = {KESTROW_TABLES(KESTROW_TABLE)};
#undef KESTROW_TABLE

}  // namespace

struct GameConfigManager::Storage {
#define KESTROW_TABLE(name, Row, Key) Table<Row, Key> name{#name};
  KESTROW_TABLES(KESTROW_TABLE)
#undef KESTROW_TABLE
};

// `mStorage` is declared before the references and so is built first; declared after them, it
// would not yet exist when they bind to its tables.
#define KESTROW_TABLE(name, Row, Key) , name(mStorage->name)
GameConfigManager::GameConfigManager() : mStorage(std::make_unique<Storage>()) KESTROW_TABLES(KESTROW_TABLE) {}
#undef KESTROW_TABLE

// Defined here because `unique_ptr` needs the complete `Storage` to delete it.
GameConfigManager::~GameConfigManager() = default;

void GameConfigManager::Init(Delegate<void(bool)> onLoaded) { LoadFrom(0, std::move(onLoaded)); }

void GameConfigManager::LoadFrom(size_t index, Delegate<void(bool)> onLoaded) {
  if (index == std::size(kTableNames)) return onLoaded(true);
  const std::string name(kTableNames[index]);
  const auto onArrived = [this, index, name, onLoaded](const std::shared_ptr<TextAsset>& document) {
    try {
      if (!document) throw std::runtime_error("There is no such text resource");
      LoadTable(name, document->text);
    } catch (const std::exception& error) {
      Log::Error("谁改的表，改错了。表名：{}", name);
      Log::Error("{}", error.what());
      return;
    }
    // This stands outside the `try`, so a throw from the next step is not logged against this
    // table.
    LoadFrom(index + 1, onLoaded);
  };
  // A table's text is read once, so it is not kept once the rows are made.
  const std::string path = "Config/" + name;
  Assets::Request(path).Then({this, [path, onArrived] { onArrived(Assets::LoadWhileHeld<TextAsset>(path)); }});
}

void GameConfigManager::LoadTable(std::string_view name, std::string_view document) {
  const Json json = Json::Parse(document);
// The macro's parameter is `table` and not `name`, which would also replace the `name` being
// compared.
#define KESTROW_TABLE(table, Row, Key) \
  if (name == #table) return table.Read(json.At("Dic"));
  KESTROW_TABLES(KESTROW_TABLE)
#undef KESTROW_TABLE
  throw std::invalid_argument("There is no table " + std::string(name));
}

}  // namespace kestrow
