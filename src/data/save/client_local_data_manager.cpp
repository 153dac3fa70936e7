/*
 * Keeps the device's settings in a JSON file of their own, which each save writes anew from
 * LocalData.
 */
#include "data/save/client_local_data_manager.h"

#include "data/save/storage_util.h"

namespace kestrow {
namespace {

constexpr char kFileName[] = "playerLocal.data";
constexpr char kRootMember[] = "PlayerLocalData";

std::optional<PlayerLocalData> LoadSettings() {
  try {
    const Json document = Json::Parse(StorageUtil::Load(kFileName).value_or(""));
    // A document without the root object counts as no settings, just like one that fails to parse.
    if (!document[kRootMember].IsObject()) return std::nullopt;
    return FromJson<PlayerLocalData>(document[kRootMember]);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace

void ClientLocalDataManager::Init() {
  const auto settings = LoadSettings();
  LocalData = settings.value_or(PlayerLocalData());
  // Settings that loaded are not written back; unusable ones are replaced on the disk here.
  if (!settings) SaveClientData();
}

void ClientLocalDataManager::SaveClientData() const {
  StorageUtil::Save(kFileName, Json::Object({{kRootMember, ToJson(LocalData)}}).DumpIndented());
}

}  // namespace kestrow
