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
  if (!StorageUtil::Exists(kFileName)) return;
  mIsChoosing = true;
  if (const auto text = StorageUtil::Load(kFileName)) {
    LoadedRecord newest{.text = *text};
    try {
      newest.record = ParseRecord(*text, newest.isDamaged);
      mNewest = std::move(newest);
      Hold(*mNewest, Source::Newest);
    } catch (const std::exception& error) {
      Log::Error("load local data error: {}", error.what());
      Log::Error("load local data content: {}", *text);
    }
  }
  if (mNewest && !mNewest->isDamaged) return;
  PreserveLoadedFile();
  TryEarlierRecord();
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
  // What has been written is what the player plays on, so no other record can be chosen any more.
  mIsChoosing = false;
  DB().Serialize();
  const std::string text = Json::Object({{kRootMember, ToJson(*SimpleData)}}).DumpIndented();
  // Written first, so that a save cut short at any moment leaves both files whole. Should it fail, the earlier copy
  // stays as it was, which costs this save nothing.
  if (mWholeText) StorageUtil::Save(kEarlierFileName, *mWholeText);
  if (!StorageUtil::Save(kFileName, text)) return false;
  mWholeText = text;
  return true;
}

void ClientDataManager::Clear() {
  SimpleData.reset();
  mFileState = FileState::Sound;
  mSource = Source::Newest;
  mNewest.reset();
  mWholeText.reset();
  mIsHeldDamaged = false;
  mIsEarlierTried = false;
  mIsChoosing = false;
}

void ClientDataManager::PreserveLoadedFile() {
  mIsHeldDamaged = true;
  // Whatever the damage was found in, the file that holds it must not become the earlier record.
  mWholeText.reset();
  if (mFileState == FileState::Copied) return;
  if (!StorageUtil::Exists(kFileName)) {
    mFileState = FileState::Sound;
    return;
  }
  mFileState = StorageUtil::SetAside(kFileName) ? FileState::Copied : FileState::NeedsCopy;
}

bool ClientDataManager::ChooseAfterStart() {
  if (!mIsChoosing) return false;
  if (mSource == Source::Newest) {
    // A whole record that the proxies found nothing wrong with is what the next save keeps.
    if (!mIsHeldDamaged) mWholeText = mNewest->text;
    mIsChoosing = mIsHeldDamaged && TryEarlierRecord();
    return mIsChoosing;
  }
  mIsChoosing = false;
  // With nothing of the newest record to go back to, what is left of the earlier one is all that there is.
  if (!mIsHeldDamaged || !mNewest) return false;
  Log::Warning("The earlier record is damaged too: going on with what is left of {}", kFileName);
  Hold(*mNewest, Source::Newest);
  mIsHeldDamaged = true;
  return true;
}

void ClientDataManager::Hold(const LoadedRecord& loaded, Source source) {
  SimpleData = loaded.record;
  mSource = source;
  mIsHeldDamaged = loaded.isDamaged;
}

bool ClientDataManager::TryEarlierRecord() {
  if (std::exchange(mIsEarlierTried, true)) return false;
  const auto text = StorageUtil::Load(kEarlierFileName);
  if (!text) return false;
  LoadedRecord earlier{.text = *text};
  try {
    earlier.record = ParseRecord(*text, earlier.isDamaged);
  } catch (const std::exception& error) {
    Log::Warning("The earlier record cannot be read: {}", error.what());
    return false;
  }
  if (earlier.isDamaged) return false;
  Log::Warning("{} is damaged: starting from the earlier record, {}", kFileName, kEarlierFileName);
  Hold(earlier, Source::Earlier);
  return true;
}

}  // namespace kestrow
