#pragma once

#include <optional>
#include <string>

#include "core/singletons.h"
#include "data/save/player_simple_data.h"

namespace kestrow {

/// Owns the player record and its file. A file that could not be understood, whole or in part, is never overwritten
/// until a copy of it has been set aside.
///
/// Each save keeps the record that it replaces, when that one is known to be whole, as the earlier record beside it.
/// A start whose record proves damaged goes back to the earlier one if that is whole, so that damage costs at most
/// what the last save added. A file that was set aside never becomes the earlier record.
class ClientDataManager : public SingleManger<ClientDataManager> {
 public:
  static constexpr std::string_view kFileName = "player.data";
  static constexpr std::string_view kEarlierFileName = "player.data.earlier";

  /// Loads the record, or the earlier one when the file cannot be read or parsed whole. When there is no usable file,
  /// none is held. A missing file is a new player, whatever lies beside it.
  void Init();
  bool IsDataValid() const { return SimpleData.has_value(); }
  /// Starts a new player's record and saves it.
  void CreateClientData();
  /// Lets the proxies write their state into the record, then writes the file. False when it stayed as it was.
  bool SaveClientData();
  void Clear();

  /// Keeps a copy of the file, once for each load, because something in it is about to be lost. The record in hand
  /// counts as damaged from now on.
  void PreserveLoadedFile();

  /// Once the proxies have started on the record that `Init` loaded: true when that record proved damaged and another
  /// one is now held for them to start on again. Answers false once the choice is settled, and for any later start.
  bool ChooseAfterStart();

  std::optional<PlayerSimpleData> SimpleData;

 private:
  enum class FileState { Sound, NeedsCopy, Copied };
  enum class Source { Newest, Earlier };

  struct LoadedRecord {
    PlayerSimpleData record;
    std::string text;
    bool isDamaged = false;
  };

  void Hold(const LoadedRecord& loaded, Source source);
  /// Holds the earlier record if it reads whole.
  bool TryEarlierRecord();

  FileState mFileState = FileState::Sound;
  Source mSource = Source::Newest;
  /// The newest record as its file was read, to go back to if the earlier one proves damaged too.
  std::optional<LoadedRecord> mNewest;
  /// The text of the record file as it stands on the disk, while it is known to be whole: what the next save keeps.
  std::optional<std::string> mWholeText;
  bool mIsHeldDamaged = false;
  bool mIsEarlierTried = false;
  bool mIsChoosing = false;
};

/// The current record; throws when there is none.
inline PlayerSimpleData& PlayerRecord() { return ClientDataManager::Instance().SimpleData.value(); }

}  // namespace kestrow
