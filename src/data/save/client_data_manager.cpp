#include "data/save/client_data_manager.h"

#include "core/log.h"
#include "data/game_db.h"
#include "data/save/storage_util.h"

namespace kestrow {
namespace {

constexpr char kRootMember[] = "PlayerData";

/// A field of the wrong kind keeps its default and costs none of the others; `isDamaged` tells of it.
PlayerSimpleData ParseRecord(std::string_view text, bool& isDamaged) {
  const Json document = Json::Parse(text);
  if (!document[kRootMember].IsObject()) throw JsonError("The file holds no record");
  PlayerSimpleData record;
  for (const auto& [name, value] : document[kRootMember].Members()) {
    const FieldInfo* field = FindField<PlayerSimpleData>(name);
    if (!field) continue;
    try {
      field->Set(record, value);
    } catch (const JsonError& error) {
      Log::Warning("Skipped the damaged field {} of the record: {}", name, error.what());
      isDamaged = true;
    }
  }
  return record;
}

}  // namespace

void ClientDataManager::Init() {
  Clear();
  if (const auto text = StorageUtil::Load(kFileName)) {
    bool isDamaged = false;
    try {
      SimpleData = ParseRecord(*text, isDamaged);
    } catch (const std::exception& error) {
      Log::Error("load local data error: {}", error.what());
      Log::Error("load local data content: {}", *text);
    }
    if (isDamaged) PreserveLoadedFile();
  }
  if (!SimpleData) PreserveLoadedFile();
}

void ClientDataManager::CreateClientData() {
  SimpleData = PlayerSimpleData();
  SaveClientData();
}

bool ClientDataManager::SaveClientData() {
  if (!SimpleData) return false;
  if (mFileState == FileState::NeedsCopy) PreserveLoadedFile();
  if (mFileState == FileState::NeedsCopy) {
    Log::Error("Not saved: {} is damaged and could not be set aside", kFileName);
    return false;
  }
  DB().Serialize();
  return StorageUtil::Save(kFileName, Json::Object({{kRootMember, ToJson(*SimpleData)}}).DumpIndented());
}

void ClientDataManager::Clear() {
  SimpleData.reset();
  mFileState = FileState::Sound;
}

void ClientDataManager::PreserveLoadedFile() {
  if (mFileState == FileState::Copied) return;
  if (!StorageUtil::Exists(kFileName)) {
    mFileState = FileState::Sound;
    return;
  }
  mFileState = StorageUtil::SetAside(kFileName) ? FileState::Copied : FileState::NeedsCopy;
}

}  // namespace kestrow
