/*
 * Checks that a player's record survives saving, failing disks, kills in the middle of a save and
 * damaged content. The game runs on a FaultyDisk, which a test tells to fail or to stop at a step;
 * the test then logs in again and looks at the proxies, the files and the log. Three kinds of file
 * matter: the newest record, the earlier one that the last save replaced, and the copies of
 * damaged records that were set aside. Files are scrambled, so tests reach their text through
 * StorageUtil and compare raw bytes through Bytes.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>

#include "base/random.h"
#include "core/events/event_manager.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/items/player_base_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "data/save/client_local_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/save/player_save_client_data_proxy.h"
#include "data/save/storage_util.h"
#include "data/server/server_db.h"
#include "data/talents/player_talent_proxy.h"
#include "engine/io/file_system.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

constexpr char kRecordFile[] = "player.data";
constexpr std::string_view kEarlierFile = ClientDataManager::kEarlierFileName;

/// The real disk, except that it never waits for the device, that one step can be made to fail, and that the game
/// can be killed before a step of its writes.
class FaultyDisk : public FileSystem {
 public:
  // Apart from None, each value names the override below that it makes fail.
  enum class Step { None, Read, Create, Append, Sync, Close, Rename, SyncFolder };
  // Stays in force until it is set back, so tests reset it before a step that has to succeed.
  Step failing = Step::None;
  /// How many steps of writing are still taken; after them, none is, as if the game had been killed. Negative: all.
  int stepsBeforeKill = -1;

  // An absent record still reads as absent, not as unreadable. The test on the end of the path
  // leaves the copies set aside readable, since their names go on after the record's name.
  FileContent Read(const std::string& path) override {
    if (failing == Step::Read && path.ends_with(kRecordFile) && Exists(path))
      return {FileContent::Status::Unreadable, {}};
    return FileSystem::Read(path);
  }
  // IsAlive comes first, so a step is counted even when it is then made to fail.
  bool Rename(const std::string& from, const std::string& to) override {
    return IsAlive() && failing != Step::Rename && FileSystem::Rename(from, to);
  }
  bool Remove(const std::string& path) override { return IsAlive() && FileSystem::Remove(path); }

 protected:
  // A negative number stands for a file that could not be opened.
  int Create(const std::string& path) override {
    return !IsAlive() || failing == Step::Create ? -1 : FileSystem::Create(path);
  }
  /// A full disk takes the first half.
  bool Append(int file, std::string_view bytes) override {
    if (!IsAlive()) return false;
    const bool isFull = failing == Step::Append;
    // The half is really written before the failure is reported, so a partial file is on the disk
    // for the game to deal with.
    return FileSystem::Append(file, isFull ? bytes.substr(0, bytes.size() / 2) : bytes) && !isFull;
  }
  // Leaves out the real sync, which keeps thousands of saves fast; the result is the same as long
  // as the machine itself runs on.
  bool Sync(int) override { return IsAlive() && failing != Step::Sync; }
  /// A killed game's files are closed by the system.
  bool Close(int file) override { return FileSystem::Close(file) && IsAlive() && failing != Step::Close; }
  bool SyncFolder(const std::string&) override { return IsAlive() && failing != Step::SyncFolder; }

 private:
  // Takes one step from the budget with each call, so an override must call it once. With
  // stepsBeforeKill at 2 it answers true, true and from then on false; at 0 nothing is written at
  // all.
  bool IsAlive() {
    if (stepsBeforeKill < 0) return true;
    if (stepsBeforeKill == 0) return false;
    --stepsBeforeKill;
    return true;
  }
};

class SaveTest : public PlayerDataTest {
 protected:
  // The disk is swapped in before the game starts, so even the first record goes through it. mDisk
  // is already made, as members are initialized before this body runs.
  SaveTest() {
    EngineConfig config = DefaultConfig();
    config.files = mDisk;
    StartGame(config);
  }

  std::string PathOf(const std::string& name) const { return mDataFolder.Path() + "/" + name; }
  // Reads through a plain FileSystem of its own, so it works while mDisk is failing, and answers
  // the scrambled bytes.
  std::string Bytes(const std::string& name) const { return FileSystem().Read(PathOf(name)).bytes; }
  static bool Save() { return ClientDataManager::Instance().SaveClientData(); }

  /// The contents of the copies that were set aside.
  std::vector<std::string> Copies() const {
    std::vector<std::string> copies;
    for (const std::string& name : Files().List(mDataFolder.Path())) {
      if (name.starts_with(std::string(kRecordFile) + ".damaged-")) copies.push_back(Bytes(name));
    }
    return copies;
  }

  /// Writes the record as it stands, without the proxies' state, and answers the file's bytes.
  std::string WriteRecord(const PlayerSimpleData& record) {
    StorageUtil::Save(kRecordFile, Json::Object({{"PlayerData", ToJson(record)}}).Dump());
    return Bytes(kRecordFile);
  }

  std::shared_ptr<FaultyDisk> mDisk = std::make_shared<FaultyDisk>();
};

TEST_F(SaveTest, FilesAreScrambledPrivateAndReadWhole) {
  ASSERT_TRUE(StorageUtil::Save("account", "aaaaaa"));
  // The exact bytes are pinned because a change in the scrambling would make files already on a
  // player's disk unreadable.
  EXPECT_EQ(Bytes("account"), "\x0a\x04\x12\x15\x13\x0a");
  struct stat status {};
  ASSERT_EQ(stat(PathOf("account").c_str(), &status), 0);
  // Only the owner may read and write the file.
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  // The length 17 is given because the text holds a zero byte, at which a plain literal would end.
  for (const std::string& text : {std::string(), std::string("kestr\0玩家🦅\n", 17), std::string(4'000'000, 'x')}) {
    StorageUtil::Save("file", text);
    // Compared inside EXPECT_TRUE so that a failure does not print four million characters.
    EXPECT_TRUE(StorageUtil::Load("file") == text);
  }
  StorageUtil::Clear("file");
  // A missing file is told apart from an empty one, which loads as an empty text.
  EXPECT_EQ(StorageUtil::Load("file"), std::nullopt);
}

TEST_F(SaveTest, NewAndFullRecordsSurviveUnchanged) {
  DB().Clear();
  PlayerSimpleData full;
  // Fails when a field is added or removed, so that the loop below is checked against the new
  // table.
  ASSERT_EQ(PlayerSimpleData::FieldTable().size(), 79u);
  // Counts from 101 to 179 over the fields, so numbers, texts and times differ from field to field
  // and two swapped fields show up. Flags are turned to the opposite of their default.
  int number = 100;
  for (const FieldInfo& field : PlayerSimpleData::FieldTable()) {
    ++number;
    if (bool* flag = field.As<bool>(full)) {
      *flag = !*flag;
    } else if (double* time = field.As<double>(full)) {
      *time = 1769860800.0 + 1.0 / number;
    } else if (field.As<std::string>(full) || field.As<UnsetText>(full)) {
      // A quote, a backslash and characters of several bytes make the text depend on correct
      // escaping.
      field.Set(full, "\"玩\\🦅" + std::to_string(number));
    } else {
      field.Set(full, number);
    }
  }
  // Both limits lie above 2 to the power of 53, so a detour through a double would change them.
  full.Gem = UINT64_MAX;
  full.EquipValidUid = INT64_MAX;
  for (const PlayerSimpleData& record : {PlayerSimpleData(), full}) {
    PlayerRecord() = record;
    ASSERT_TRUE(Save());
    ClientDataManager::Instance().Init();
    EXPECT_EQ(ToJson(PlayerRecord()).Dump(), ToJson(record).Dump());
    // Compares the time itself, since a loss of digits in ToJson or Dump would look the same on
    // both sides of the line above.
    EXPECT_EQ(PlayerRecord().LastSignTime, record.LastSignTime);
  }
  EXPECT_TRUE(Copies().empty());
}

TEST_F(SaveTest, AbsentAndNullFieldsTakeTheirDefaults) {
  // Covers a null number, a null optional text, a missing KV and a field the record does not know.
  StorageUtil::Save(kRecordFile, R"({"PlayerData":{"StageId":null,"StuffDicStr":null,"Gem":7,"Unknown":1}})");
  ClientDataManager::Instance().Init();
  EXPECT_EQ(PlayerRecord().StageId, 1001001);
  EXPECT_EQ(PlayerRecord().StuffDicStr, std::nullopt);
  EXPECT_EQ(PlayerRecord().KV, "{}");
  EXPECT_EQ(PlayerRecord().Gem, 7u);

  StorageUtil::Save("playerLocal.data", R"({"PlayerLocalData":{"Language":[]}})");
  ClientLocalDataManager::Instance().Init();
  // The value of the wrong kind is replaced by 1, and Init has already written that back to the
  // file.
  EXPECT_EQ(Json::Parse(*StorageUtil::Load("playerLocal.data")).Dump(), R"({"PlayerLocalData":{"Language":1}})");
}

TEST_F(SaveTest, AFailureAtAnyStepLeavesTheWholeOldOrTheWholeNewFile) {
  using enum FaultyDisk::Step;
  // The steps stand in the order in which a save takes them. SyncFolder comes after the rename, so
  // the new file is in place although Save reports a failure: starting from 0 gold, the first five
  // rounds end with 0 and the last with 10.
  for (const auto step : {Create, Append, Sync, Close, Rename, SyncFolder}) {
    const Decimal before = DB().PlayerBaseProxy->Gold();
    Grant(AppConst::GoldId, 10);
    mDisk->failing = step;
    EXPECT_FALSE(Save());
    // The disk must work again before the login, which may write as well.
    mDisk->failing = None;
    LogIn();
    EXPECT_EQ(DB().PlayerBaseProxy->Gold(), step == SyncFolder ? before + 10 : before);
    // No temporary file is left behind.
    EXPECT_THAT(Files().List(mDataFolder.Path()),
                testing::IsSubsetOf({std::string(kRecordFile), std::string(kEarlierFile)}));
  }
}

TEST_F(SaveTest, EachSaveKeepsTheRecordThatItReplacesBesideTheNewOne) {
  const auto goldIn = [this](std::string_view name) {
    return Json::Parse(*StorageUtil::Load(name))["PlayerData"]["GoldStr"].ToText();
  };
  EXPECT_FALSE(StorageUtil::Exists(kEarlierFile)) << "a new player has no earlier record";
  // Saving 1 and then 2 gold leaves 2 in the record and 1 in the earlier one.
  for (const char* gold : {"1", "2"}) {
    Grant(AppConst::GoldId, 1);
    ASSERT_TRUE(Save());
    EXPECT_EQ(goldIn(kRecordFile), gold);
  }
  EXPECT_EQ(goldIn(kEarlierFile), "1");
  LogIn();
  Grant(AppConst::GoldId, 1);
  ASSERT_TRUE(Save());
  EXPECT_EQ(goldIn(kEarlierFile), "2") << "a record that was read whole is kept by the next save";
  EXPECT_TRUE(Copies().empty());
}

TEST_F(SaveTest, ASaveCutShortAtAnyStepLeavesTheNewestWholeRecordAndAWholeEarlierOne) {
  const auto goldIn = [this](std::string_view name) {
    const auto text = StorageUtil::Load(name);
    // The word for a missing file matches none of the expected amounts, so a lost earlier record
    // fails the checks.
    return text ? Json::Parse(*text)["PlayerData"]["GoldStr"].ToText() : "none";
  };
  bool isSaved = false;
  // Allows one step more in each round until the save gets through, so every point of a kill is
  // tried without the test knowing how many steps a save has.
  for (int steps = 0; !isSaved; ++steps) {
    SCOPED_TRACE(steps);
    for (const std::string& name : Files().List(mDataFolder.Path())) Files().Remove(PathOf(name));
    LogIn();
    for (int gold = 0; gold < 2; ++gold) {
      Grant(AppConst::GoldId, 1);
      ASSERT_TRUE(Save());
    }
    // The newest record has 2 gold and the earlier 1; the save that is cut short writes 3.
    Grant(AppConst::GoldId, 1);
    // Set right before the save, so that the steps of the two saves above are not counted.
    mDisk->stepsBeforeKill = steps;
    isSaved = Save();
    mDisk->stepsBeforeKill = -1;

    LogIn();
    const std::string newest = DB().PlayerBaseProxy->Gold().ToString();
    EXPECT_THAT(newest, testing::AnyOf("2", "3"));
    EXPECT_THAT(goldIn(kEarlierFile), testing::AnyOf("1", "2"));
    // Comparing texts is enough because the amounts have one digit.
    EXPECT_LE(goldIn(kEarlierFile), newest);
    // The reverse does not hold: a save killed after its rename reports a failure, yet the newest
    // record has 3 gold.
    if (isSaved) {
      EXPECT_EQ(newest, "3");
    }
    EXPECT_TRUE(Copies().empty());
    EXPECT_TRUE(TakeWarnings().empty());
  }
}

/// Damage that the game finds and sets aside, to the text of a record file; none for a file that cannot be read.
struct Damage {
  const char* kind;
  std::function<void(std::string& text)> apply;
};

/// Sets a field of the record's text; a text `value` is set as a text.
std::function<void(std::string&)> WithField(std::string field, Json value) {
  // Captures copies, because the function is kept in a table and runs long after the parameters
  // are gone.
  return [field, value](std::string& text) {
    Json file = Json::Parse(text);
    Json record = file["PlayerData"];
    record.Set(field, value);
    file.Set("PlayerData", record);
    text = file.Dump();
  };
}

// Apart from the cut text, the file as a whole still parses. KV is a JSON text inside the JSON, so
// damage in it shows when the store itself is read.
const Damage kDamages[] = {
    {"the text cut", [](std::string& text) { text.resize(text.size() / 2); }},
    {"a field of the wrong kind", WithField("StageId", Json::Parse("[1006001]"))},
    {"the store unreadable", WithField("KV", Json(R"({"ICTS":"1",)"))},
    {"a value of the store of the wrong kind", WithField("KV", Json(R"({"ICTS":"1","NERL":[7]})"))},
    {"a list entry skipped", WithField("CurrentEquipUidListStr", Json("1|2|two"))},
    {"an amount that does not parse", WithField("GoldStr", Json("12x"))},
    {"a number of the store that does not parse", WithField("KV", Json(R"({"ICTS":"1","NPC":"x"})"))},
};

class EarlierRecordTest : public SaveTest {
 protected:
  /// Saves a record with 5 gold and then one with 7, so that the earlier record beside the newest has 5.
  void SaveTwoRecords() {
    // An empty folder makes the login start a new player, so the amounts are 5 and 7 in every
    // round and no copy is left from the round before.
    for (const std::string& name : Files().List(mDataFolder.Path())) Files().Remove(PathOf(name));
    LogIn();
    Grant(AppConst::GoldId, 5);
    ASSERT_TRUE(Save());
    Grant(AppConst::GoldId, 2);
    ASSERT_TRUE(Save());
    mEarlier = Bytes(std::string(kEarlierFile));
  }

  /// Changes the text of a record file, as the disk holds it scrambled.
  void Change(std::string_view name, const std::function<void(std::string&)>& change) {
    std::optional<std::string> text = StorageUtil::Load(name);
    ASSERT_TRUE(text) << name << " is missing";
    change(*text);
    // Goes around ClientDataManager, whose save would move the present record to the earlier file.
    StorageUtil::Save(name, *text);
  }

  std::string mEarlier;
};

TEST_F(EarlierRecordTest, ADamagedRecordStartsFromTheEarlierOneWhichTheNextSavesKeep) {
  std::vector<Damage> damages(std::begin(kDamages), std::end(kDamages));
  // Has no function to apply; the loop makes reading the record fail instead.
  damages.push_back({"the file unreadable", nullptr});
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.kind);
    SaveTwoRecords();
    if (damage.apply) Change(kRecordFile, damage.apply);
    // In the unreadable case these are the sound bytes of the record with 7 gold, which must be
    // set aside just the same.
    const std::string damaged = Bytes(kRecordFile);
    mDisk->failing = damage.apply ? FaultyDisk::Step::None : FaultyDisk::Step::Read;
    LogIn();
    mDisk->failing = FaultyDisk::Step::None;
    // Dropped without a check; the warning below is what all kinds have in common.
    TakeErrors();
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("starting from the earlier record")));
    EXPECT_EQ(DB().PlayerBaseProxy->Gold(), Decimal(5));
    EXPECT_EQ(DB().PlayerEquipProxy->GetCurrentEquips().size(), 2u);
    EXPECT_EQ(Copies(), std::vector{damaged});

    // The damaged file never becomes the earlier record; the first whole save after it does.
    Grant(AppConst::GoldId, 1);
    ASSERT_TRUE(Save());
    // The record now has 5 + 1 gold, and the earlier file is still the one from before the damage.
    // The second save finds a whole record to keep and moves the first there.
    EXPECT_EQ(Bytes(std::string(kEarlierFile)), mEarlier);
    const std::string firstSave = Bytes(kRecordFile);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Bytes(std::string(kEarlierFile)), firstSave);
    LogIn();
    EXPECT_EQ(DB().PlayerBaseProxy->Gold(), Decimal(6));
    EXPECT_TRUE(TakeWarnings().empty());
  }
}

TEST_F(EarlierRecordTest, WhenTheEarlierRecordIsDamagedTooTheNewestGoesOnAsItIs) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.kind);
    SaveTwoRecords();
    // The 40 diamonds mark the newest record and the unreadable experience damages it. Its gold of
    // 7 against 5 shows as well which of the two was used.
    Change(kRecordFile, WithField("Gem", Json(40)));
    Change(kRecordFile, WithField("CharExpStr", Json("x")));
    Change(kEarlierFile, damage.apply);
    LogIn();
    TakeErrors();
    TakeWarnings();
    EXPECT_EQ(DB().PlayerBaseProxy->Diamond(), 40u) << "the newest record";
    EXPECT_EQ(DB().PlayerBaseProxy->Gold(), Decimal(7));
    EXPECT_EQ(Copies().size(), 1u);
  }
}

TEST_F(EarlierRecordTest, NeitherAMissingFieldNorAMissingRecordIsDamage) {
  SaveTwoRecords();
  Change(kRecordFile, [](std::string& text) {
    Json file = Json::Parse(text);
    Json record = file["PlayerData"];
    record.Remove("Gem");
    record.Remove("KV");
    file.Set("PlayerData", record);
    text = file.Dump();
  });
  LogIn();
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), Decimal(7));
  EXPECT_TRUE(Copies().empty());

  // Whoever deletes the save starts over, though an earlier record lies beside it.
  StorageUtil::Clear(kRecordFile);
  // The earlier record has 5 gold, so an amount of 0 proves that it was not picked up.
  LogIn();
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), Decimal(0));
  EXPECT_TRUE(Copies().empty());
  EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(SaveTest, ARecordThatCannotBeUnderstoodIsSetAsideAndNoCopyIsReplaced) {
  std::vector<std::string> damaged;
  // An empty file, a cut one, one without PlayerData and one whose PlayerData is a list.
  for (const char* text : {"", "{\"PlayerData\":{", "{\"Other\":1}", "{\"PlayerData\":[]}"}) {
    StorageUtil::Save(kRecordFile, text);
    damaged.push_back(Bytes(kRecordFile));
    LogIn();
    EXPECT_EQ(TakeErrors().size(), 2u);
    // The list grows by one in each round, which shows that a new copy gets a name of its own.
    EXPECT_EQ(Copies(), damaged);
  }
  Grant(AppConst::GoldId, 1);
  Save();
  // This record is sound and merely cannot be read, yet it is set aside like the damaged ones.
  damaged.push_back(Bytes(kRecordFile));
  mDisk->failing = FaultyDisk::Step::Read;
  LogIn();
  EXPECT_EQ(Copies(), damaged);
}

TEST_F(SaveTest, ADamagedFileIsNotOverwrittenUntilItHasBeenSetAside) {
  StorageUtil::Save(kRecordFile, "broken");
  const std::string damaged = Bytes(kRecordFile);
  DB().Clear();
  // With half-written files no copy can be made, so creating a new record must leave the damaged
  // one as it is.
  mDisk->failing = FaultyDisk::Step::Append;
  ClientDataManager::Instance().Init();
  ClientDataManager::Instance().CreateClientData();
  EXPECT_EQ(Bytes(kRecordFile), damaged);
  TakeErrors();

  mDisk->failing = FaultyDisk::Step::None;
  // The save first sets the damaged file aside and then writes the new record.
  EXPECT_TRUE(Save());
  EXPECT_EQ(Copies(), std::vector{damaged});
}

TEST_F(SaveTest, OneBadTextCostsOnlyItself) {
  // Good entries beside the bad one have to survive: of the two counts for 60100 the first, 3,
  // stands, and the two equipped pieces remain although 77 and an unreadable entry stand in the
  // same list.
  const std::pair<const char*, const char*> cases[] = {
      {"GoldStr", "12x"},
      {"CharExpStr", "-5"},
      {"KV", "[1"},
      {"KV", R"({"NRET":"soon"})"},
      {"KV", R"({"NERL":"1|x"})"},
      {"KV", R"({"ESPI":"1"})"},
      {"StuffDicStr", "60100,3|60100,4|oops"},
      {"AttackTalentDataStr", "0,10101|0"},
      {"CurrentEquipUidListStr", "1|77|2|two"},
      {"EquipBagListStr",
       R"({"u":1,"e":1000001,"s":1,"d":1}&{"u":3,"e":5,"s":1,"d":1}&{"u":2,"e":2000001,"s":1,"d":0}&{)"},
  };
  for (const auto& [field, text] : cases) {
    SCOPED_TRACE(text);
    PlayerSimpleData record;
    record.Gem = 40;
    record.StuffDicStr = "60100,3";
    record.AttackTalentDataStr = "0,10101";
    // Set after the sound values above, so it replaces one of them when the case is about that
    // field.
    FindField<PlayerSimpleData>(field)->Set(record, text);
    const std::string bytes = WriteRecord(record);
    LogIn();
    EXPECT_EQ(std::ranges::count(Copies(), bytes), 1);
    EXPECT_EQ(DB().PlayerBaseProxy->Diamond(), 40u);
    EXPECT_EQ(DB().PlayerStuffProxy->GetCount(60100), 3);
    EXPECT_EQ(DB().PlayerTalentProxy->ComputeTalentLevel(), 1);
    EXPECT_EQ(DB().PlayerEquipProxy->GetCurrentEquips().size(), 2u);

    // Copies pile up over the cases, so the number before is compared with the number after.
    const size_t copies = Copies().size();
    Save();
    LogIn();
    EXPECT_EQ(Copies().size(), copies) << "the damage was still there after a save";
  }
}

TEST_F(SaveTest, MutatedFilesNeitherCrashNorGetLost) {
  for (const int id : {1000601, 3000002, 20000301, 30000101, 50220301, 60100, 1015, 1001, 1003}) Grant(id, 3);
  DB().PlayerBaseProxy->CostEnergy(5);
  DB().Serialize();
  // Set after Serialize, so the text is in the record however the proxies' state was written.
  PlayerRecord().AuxiliaryTalentDataStr = "0,30101|1,30202";
  const std::string sound = Json::Object({{"PlayerData", ToJson(PlayerRecord())}}).Dump();
  const std::string_view splices[] = {
      "-", "9999999999999999999", "1e308", "\"", "\\\"", "|", ",", "&", "null", "0", "7", "\xff"};

  // A fixed seed makes every run try the same edits, so a failing round can be repeated.
  Random random(5);
  for (int round = 0; round < 3000; ++round) {
    std::string text = sound;
    for (int edits = random.Range(1, 4); edits > 0; --edits) {
      // Digits are where an edit most often leaves a file that still parses.
      size_t at = static_cast<size_t>(random.Range(0, static_cast<int>(text.size())));
      // In three rounds of four the edit moves on to the next digit. If none follows,
      // find_first_of gives npos and min turns it into the end of the text.
      if (round % 4 != 0) at = std::min(text.find_first_of("0123456789", at), text.size());
      // The splice is picked by index, so this relies on Range leaving out its upper bound.
      text.replace(at, static_cast<size_t>(random.Range(0, 3)), splices[random.Range(0, std::size(splices))]);
    }
    std::string bytes = StorageUtil::Scramble(text);
    // Cuts the scrambled bytes in rounds 0, 50, 100 and so on. From here the file can differ from
    // the text, so the checks below compare bytes.
    if (round % 50 == 0) bytes.resize(bytes.size() / 2);
    for (const std::string& name : Files().List(mDataFolder.Path())) Files().Remove(PathOf(name));
    Files().WriteWhole(PathOf(kRecordFile), bytes);

    ASSERT_NO_THROW(LogIn()) << text;
    const PlayerEquipProxy& equips = *DB().PlayerEquipProxy;
    // Looked at before the grants below, which can add equipment and hide a loss.
    const bool lostSomething = equips.GetAllHaveEquipDic().size() < 13 || equips.GetCurrentEquips().empty();
    ASSERT_NO_THROW({
      equips.GetActorAbility();
      equips.GetDefendEquipProperties();
      equips.GetDeComposeRewards(equips.GetBatchDecomposeUid());
      for (const int id : {1001, 1002, 1003, 1004, 1000001}) Grant(id, 1);
      RunFrames();
      Save();
    }) << text;
    // Equipment that vanished although its field is still a text means that entries were skipped,
    // so the file must have been set aside.
    if (lostSomething && Json::TryParse(text).value_or(Json())["PlayerData"]["EquipBagListStr"].IsString()) {
      ASSERT_EQ(Copies(), std::vector{bytes}) << text;
    }
    // Scrambling twice gives the text back, so this parses what the file really held.
    if (!Json::TryParse(StorageUtil::Scramble(bytes))) {
      ASSERT_EQ(Copies(), std::vector{bytes}) << text;
    }
    TakeErrors();
  }
}

TEST_F(SaveTest, ChangesAreSavedAtTheFirstQuietMomentAfterAMinuteOrOnReturningToTheHall) {
  const auto savedGold = [] { return Json::Parse(*StorageUtil::Load(kRecordFile))["PlayerData"]["GoldStr"].ToText(); };
  PlayerSaveClientDataProxy& saves = *DB().PlayerSaveClientDataProxy;
  Grant(AppConst::GoldId, 1);
  RunSeconds(40);
  Grant(AppConst::GoldId, 1);
  saves.TriggerSave();
  // At 40 seconds the minute is not over, so the trigger saves nothing. At 61 it is, but the save
  // still waits for the next trigger, which writes both grants at once.
  EXPECT_EQ(savedGold(), "0");
  RunSeconds(21);
  EXPECT_EQ(savedGold(), "0");
  saves.TriggerSave();
  EXPECT_EQ(savedGold(), "2");

  Grant(AppConst::GoldId, 1);
  Events().Trigger(EventName::EVENT_WILL_GO_TO_HALL_FROM_GAME);
  // Returning to the hall saves at once, without another minute going by.
  EXPECT_EQ(savedGold(), "3");
}

TEST_F(SaveTest, TheKeyValueStoreKeepsItsOrderInTheRecord) {
  PlayerRecord().KV = R"({"NRET":"0"})";
  RestartProxies();
  PlayerKVProxy& store = *DB().PlayerKVProxy;
  store.Set(KVKey::FreeLevelUpStuffTime, "1.5");
  store.Set(KVKey::NextRecoverEnergyTime, "9");
  // NRET keeps its first place with its new value, and the key set for the first time is added at
  // the end.
  EXPECT_TRUE(PlayerRecord().KV.starts_with(R"({"NRET":"9",)"));
  EXPECT_TRUE(PlayerRecord().KV.ends_with(R"(" FLUST":"1.5"})"));
  EXPECT_EQ(store.GetDouble(" FLUST"), 1.5);
  // The key in the store begins with a space; without it, it is another key, which is absent and
  // reads as 0.
  EXPECT_EQ(store.GetInt("FLUST"), 0);
}

TEST_F(SaveTest, WithoutAServerTheRecordIsMadeLocallyAndRequestsAreRefused) {
  DB().Clear();
  StorageUtil::Clear(kRecordFile);
  ClientDataManager::Instance().Init();
  ServerDB::Instance().Init();
  // Init alone makes no record; that happens when the resources are loaded.
  EXPECT_FALSE(StorageUtil::Exists(kRecordFile));
  Events().Trigger(EventName::EVENT_LOAD_RESOURCE_FINISHED);
  EXPECT_TRUE(StorageUtil::Exists(kRecordFile));

  // Starts as OK so that LoginFail proves the callback was called, and before SendFeedback
  // returned.
  ServerCode answer = ServerCode::OK;
  ServerDB::Instance().SendFeedback("5", "fine", {}, [&](ServerCode code) { answer = code; });
  EXPECT_EQ(answer, ServerCode::LoginFail);
}

}  // namespace
}  // namespace kestrow
