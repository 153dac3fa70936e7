#include "data/save/client_data_manager.h"

#include "core/log.h"
#include "data/game_db.h"
#include "data/save/storage_util.h"

namespace kestrow {
namespace {

constexpr char kRootMember[] = "PlayerData";

PlayerSimpleData ParseRecord(std::string_view text) {
  const Json document = Json::Parse(text);
  if (!document[kRootMember].IsObject()) throw JsonError("The file holds no record");
  return FromJson<PlayerSimpleData>(document[kRootMember]);
}

}  // namespace

void ClientDataManager::Init() {
  Clear();
  if (const auto text = StorageUtil::Load(kFileName)) {
    try {
      SimpleData = ParseRecord(*text);
    } catch (const std::exception& error) {
      Log::Error("load local data error: {}", error.what());
      Log::Error("load local data content: {}", *text);
    }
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
