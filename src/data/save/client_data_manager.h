#pragma once

#include <optional>

#include "core/singletons.h"
#include "data/save/player_simple_data.h"

namespace kestrow {

/// Owns the player record and its file. A file that could not be understood, whole or in part, is never overwritten
/// until a copy of it has been set aside.
class ClientDataManager : public SingleManger<ClientDataManager> {
 public:
  static constexpr std::string_view kFileName = "player.data";

  /// Loads the record. When there is no usable file, none is held.
  void Init();
  bool IsDataValid() const { return SimpleData.has_value(); }
  /// Starts a new player's record and saves it.
  void CreateClientData();
  /// Lets the proxies write their state into the record, then writes the file. False when it stayed as it was.
  bool SaveClientData();
  void Clear();

  /// Keeps a copy of the file, once for each load, because something in it is about to be lost.
  void PreserveLoadedFile();

  std::optional<PlayerSimpleData> SimpleData;

 private:
  enum class FileState { Sound, NeedsCopy, Copied };
  FileState mFileState = FileState::Sound;
};

/// The current record; throws when there is none.
inline PlayerSimpleData& PlayerRecord() { return ClientDataManager::Instance().SimpleData.value(); }

}  // namespace kestrow
