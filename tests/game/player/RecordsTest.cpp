/*
 * Checks how player records survive damaged files, failing disks, restarts, account switches and
 * clearing. RecordManager keeps changed tables in memory until FlushDirtyRecords writes each as an
 * encrypted file with a copy beside it; device records, saved with SaveTempRecord, are written at
 * once. The RecordsTest cases run on a FailingDisk that can break a chosen step, then call Boot to
 * start again on the same data folder and read back what is left. The RecordsInPlay cases do this
 * through the running game.
 */
#include <filesystem>
#include <map>
#include <set>

#include "engine/platform/FileSystem.h"
#include "game/lobby/home/Main.h"
#include "game/player/UserData.h"
#include "game/player/records/EncryptTools.h"
#include "game/player/records/RecordFile.h"
#include "game/services/server/ServerData.h"
#include "game/shell/Params.h"
#include "journeys/GameTest.h"
#include "support/EngineTest.h"
#include "support/Found.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Write fails before any byte is taken, while FullDisk takes the first bytes and fails after that.
NAMED_ENUM(Step, None, Open, Write, FullDisk, Sync, Close, Rename);

/// The real disk, on which one step fails once that step has passed `passes` times.
class FailingDisk final : public FileSystem {
 public:
  void Rename(const std::string& from, const std::string& to) override {
    // Reached before the real rename, so a failing one changes nothing and only finished renames
    // are counted.
    Reach(Step::Rename);
    FileSystem::Rename(from, to);
    ++renames;
  }

  std::optional<std::string> Read(const std::string& path) override {
    if (unreadable.contains(path)) Fail("Permission denied");
    return FileSystem::Read(path);
  }

  void Remove(const std::string& path) override {
    // The hook is emptied before it is called, so it runs once even if it removes something
    // itself, and a null hook afterwards proves that it ran.
    if (beforeRemoving) std::exchange(beforeRemoving, nullptr)();
    journal.push_back("remove " + path);
    FileSystem::Remove(path);
  }

  List<FileEntry> FilesIn(const std::string& folder) override {
    if (isListingRefused) Fail("Permission denied");
    return FileSystem::FilesIn(folder);
  }

  Step failing = Step::None;
  int passes = 0;
  int opened = 0;
  std::set<std::string> unreadable;
  bool isListingRefused = false;
  int renames = 0;
  /// Each folder synced, with the renames made before.
  List<std::pair<std::string, int>> foldersSynced;
  /// The removals and the folders' syncs, in order.
  List<std::string> journal;
  /// Called once, as the next removal begins.
  std::function<void()> beforeRemoving;

 private:
  void Reach(Step step) {
    // The count keeps falling below zero, so the step goes on failing until another one is chosen:
    // with passes at 1, the first call succeeds and the second and later ones fail.
    if (step == failing && --passes < 0) Fail(NameOf(step));
  }
  Handle Open(const std::string& path) override {
    Reach(Step::Open);
    ++opened;
    return FileSystem::Open(path);
  }
  std::size_t Write(Handle file, std::string_view bytes) override {
    Reach(Step::Write);
    if (failing != Step::FullDisk) return FileSystem::Write(file, bytes);
    // Only ten bytes are taken. With a pass left this returns a short count without an error, and
    // the caller has to notice that the rest is still to be written.
    const std::size_t taken = FileSystem::Write(file, bytes.substr(0, 10));
    Reach(Step::FullDisk);
    return taken;
  }
  void Sync(Handle file) override {
    Reach(Step::Sync);
    FileSystem::Sync(file);
  }
  void Close(Handle file) override {
    // Closed before the step may fail, so a failing close leaves no handle open.
    FileSystem::Close(file);
    Reach(Step::Close);
  }
  void SyncFolder(const std::string& folder) override {
    // Folders share the Sync step with files, so one count of passes covers both.
    Reach(Step::Sync);
    FileSystem::SyncFolder(folder);
    foldersSynced.emplace_back(folder, renames);
    journal.push_back("sync " + folder);
  }
};

class RecordsTest : public EngineTest {
 protected:
  RecordsTest() { Boot(); }

  void Boot(const std::string& user = "1710504000") {
    // The new disk goes in after the restart, so failures and counts set by a test end here while
    // the files stay. The user's key is part of the file names, so it has to be set before any of
    // his records is read.
    Restart();
    GetDevice().files = disk = std::make_shared<FailingDisk>();
    ServerData::Instance().openKey = user;
  }
  static std::string PathOf(const std::string& record) {
    return RecordFile::PathOf(record, ServerData::Instance().openKey);
  }
  static std::string WrittenText(const std::string& record) {
    // A change is only in memory until this, so the file would still hold the older text.
    RecordManager::FlushDirtyRecords();
    return EncryptTools::AESDecrypt(Found(Files().Read(PathOf(record))), Params::PasswordKey);
  }
  static void SaveBoth(int value) {
    // Two records with two keys each: a table torn by a failed save would show different values
    // under its keys.
    for (const char* record : {"Shop", "Hero"}) {
      for (const char* key : {"first", "last"}) RecordManager::SaveRecord(record, key, value);
    }
    RecordManager::FlushDirtyRecords();
  }
  /// The value that both keys of the record hold.
  static int Whole(const char* record) {
    // The defaults differ, so a record that is missing altogether fails here too.
    EXPECT_EQ(RecordManager::GetIntRecord(record, "first", -1), RecordManager::GetIntRecord(record, "last", -2));
    return RecordManager::GetIntRecord(record, "first", -1);
  }

  std::shared_ptr<FailingDisk> disk;
};

TEST_F(RecordsTest, FilesKeepTheirExactForm) {
  UserData::SetSelectHero(CharacterProfession::DW);
  UserData::SetCoin(1234);
  UserData::SetDiamond(80);
  // Compared letter for letter, with the order of the keys and the escapes, since a changed form
  // might still be read back by the code that wrote it. Coin is kept with m_type 0 but Diamond
  // with m_type 2, though both are numbers.
  EXPECT_EQ(WrittenText("UserData"),
            R"({"SelectHero":"{\"m_type\":0,\"m_content\":\"\\\"DW\\\"\",\"m_enumType\":\"\"}",)"
            R"("Coin":"{\"m_type\":0,\"m_content\":\"1234\",\"m_enumType\":\"\"}",)"
            R"("Diamond":"{\"m_type\":2,\"m_content\":\"80\",\"m_enumType\":\"\"}"})");
  UserData::SetUserName("我");
  EXPECT_EQ(WrittenText("UserName"), R"({"Name":"{\"m_type\":0,\"m_content\":\"\u6211\",\"m_enumType\":\"\"}"})");
  RecordManager::SaveRecord("Shop", "leftAdCount", 5);
  RecordManager::SaveRecord("Shop", "UnLock", true);
  EXPECT_EQ(WrittenText("Shop"), R"({"leftAdCount":"{\"m_type\":2,\"m_content\":\"5\",\"m_enumType\":\"\"}",)"
                                 R"("UnLock":"{\"m_type\":1,\"m_content\":\"True\",\"m_enumType\":\"\"}"})");
  RecordManager::CleanRecord("Shop");
  EXPECT_EQ(WrittenText("Shop"), "{}");

  EXPECT_EQ(RecordFile::PathOf("Shop", ""), dataFolder + "/Access/SU2hvcA.db");
  EXPECT_EQ(EncryptTools::EncrptyString("purchase", "17"), "PQUJDVFlWQlI");
  // As `openssl enc -aes-128-ecb -base64` gives it.
  EXPECT_EQ(EncryptTools::AESEncrypt("{}", "zavroskcrowdsave"), "hnwYUyQymW0Ou/sjw86ujA==");
}

TEST_F(RecordsTest, OtherValuesAreKeptAsJsonText) {
  const std::string equipment = R"({"1":{"num":1,"state":-1,"heroId":-1,"pos":-1,"level":0}})";
  // Each text must read back to an equal value: 0.1 + 0.2 needs all its 17 digits, and 2 to the
  // 40th doesn't fit into 32 bits.
  const std::pair<Json, std::string> cases[] = {{1234.5, "1234.5"},
                                                {1e20, "1E+20"},
                                                {0.1 + 0.2, "0.30000000000000004"},
                                                {std::int64_t{1} << 40, "1099511627776"},
                                                {true, "true"},
                                                {Json::Parse(equipment), equipment}};
  for (const auto& [value, text] : cases) {
    RecordManager::SaveTRecord("Hero", "key", value);
    EXPECT_EQ(RecordManager::GetStringRecord("Hero", "key", ""), text);
    EXPECT_TRUE(RecordManager::GetTRecord("Hero", "key", Json()) == value) << text;
  }
}

TEST_F(RecordsTest, AwkwardTextsAndNamesSurviveARestart) {
  // Quote, backslash, tab, a control character and characters beyond ASCII, one of them outside
  // Unicode's basic plane. The text serves as key and as value.
  const std::string text = "\"\\\t\x7f 赵云 😀";
  // This user makes the scrambled name of Shop contain a slash, which would start a folder in a
  // path. The assertion below keeps the case from losing its point.
  Boot("?LP");
  ASSERT_THAT(EncryptTools::EncrptyString("Shop", "?LP"), testing::HasSubstr("/"));
  RecordManager::SaveRecord("Shop", text, text);
  RecordManager::SaveRecord("Shop", "tint", Color{0.5F, 0, 1, 0.25F});
  RecordManager::FlushDirtyRecords();
  Boot("?LP");
  EXPECT_EQ(RecordManager::GetStringRecord("Shop", text, ""), text);
  EXPECT_EQ(RecordManager::GetColorRecord("Shop", "tint", {}), (Color{0.5F, 0, 1, 0.25F}));
}

TEST_F(RecordsTest, OnlyChangesAreWrittenAndOnceAFrame) {
  // A read that falls back to its default must not mark the record for writing.
  RecordManager::GetIntRecord("Hero", "absent", 3);
  RecordManager::SaveRecord("Shop", "count", 4);
  RecordManager::SaveRecord("Shop", "count", 5);
  RecordManager::SaveRecord("Shop", "price", 1.0F);
  RecordManager::SaveRecord("Shop", "junk", "abc");
  RecordManager::FlushDirtyRecords();
  // The record and its copy.
  EXPECT_EQ(disk->opened, 2);

  // None of these counts as a change: the text 5 equals the number 5, 1.0005 is close enough to
  // 1.0, and a text that is no number is taken as 0 already.
  RecordManager::SaveRecord("Shop", "count", "5");
  RecordManager::SaveRecord("Shop", "price", 1.0005F);
  RecordManager::SaveRecord("Shop", "junk", 0);
  RecordManager::FlushDirtyRecords();
  EXPECT_EQ(disk->opened, 2);
  EXPECT_EQ(RecordManager::GetIntRecord("Shop", "junk", 7), 0);
}

TEST_F(RecordsTest, ASaveThatFailsAtAnyStepLeavesWholeTables) {
  for (const Step step : {Step::Open, Step::Write, Step::FullDisk, Step::Sync, Step::Close, Step::Rename}) {
    for (const int passes : {0, 1}) {
      SCOPED_TRACE(Str(step, " after ", passes));
      SaveBoth(1);
      disk->failing = step;
      disk->passes = passes;
      SaveBoth(2);
      Boot();
      // Renaming comes after the other steps, so a failure at one of those keeps both records at
      // 1. When only the second rename fails, Shop is already at 2 while Hero is still at 1, and
      // each table is whole.
      EXPECT_EQ(Whole("Shop"), step == Step::Rename && passes == 1 ? 2 : 1);
      EXPECT_EQ(Whole("Hero"), 1);
    }
  }
}

// A rename is on the disk only once its folder is; till then a power loss may bring back the file it replaced.
TEST_F(RecordsTest, APassEndsWithOneSyncOfEachFolderThatItChanged) {
  const std::string records = dataFolder + "/Access";
  const std::string temporary = dataFolder + "/Temp";
  RecordManager::SaveTempRecord("Player", "UserId", "1710504000");
  // The next save has to create this folder again, which changes dataFolder as well. Temp exists
  // already from the save above.
  Files().Remove(records);
  disk->foldersSynced.clear();
  disk->renames = 0;
  SaveBoth(1);
  // A new folder is an entry of the folder that holds it.
  EXPECT_THAT(disk->foldersSynced, testing::UnorderedElementsAre(std::pair(records, 4), std::pair(dataFolder, 4)));
  disk->foldersSynced.clear();
  SaveBoth(2);
  RecordManager::SaveTempRecord("Player", "UserId", "1710504000");
  // Two records with a copy each make 4 renames, so 8 after the second save, and the device record
  // with its copy makes 10. Each folder is synced once, after its last rename.
  EXPECT_THAT(disk->foldersSynced, testing::ElementsAre(std::pair(records, 8), std::pair(temporary, 10)));

  // A save is not done until its folder is synced.
  disk->failing = Step::Sync;
  // The syncs of the four files pass, and the fifth, the folder's, fails.
  disk->passes = 4;
  SaveBoth(3);
  EXPECT_TRUE(RecordManager::IsFailing());
  disk->failing = Step::None;
  // Flushing again retries what failed, so the state of failure ends once the disk works.
  RecordManager::FlushDirtyRecords();
  EXPECT_FALSE(RecordManager::IsFailing());
}

// A note of a switch that came back after a power loss would make the next boot switch again, over what was played.
TEST_F(RecordsTest, AFinishedSwitchIsForgottenForGood) {
  RecordTable shop;
  shop.Set("first", SingleField(7));
  // Writes the note that FinishSwitch carries out after the next start.
  RecordManager::BeginSwitch("someone", {{"Shop", shop}});
  // As at the boot after a kill.
  Boot("");
  RecordManager::FinishSwitch();
  const auto removal = std::ranges::find(disk->journal, "remove " + dataFolder + "/Switch.db");
  ASSERT_NE(removal, disk->journal.end());
  // Searched from the removal on, because a sync made earlier wouldn't make the removal last.
  EXPECT_NE(std::find(removal, disk->journal.end(), "sync " + dataFolder), disk->journal.end());
  Boot("someone");
  EXPECT_EQ(RecordManager::GetIntRecord("Shop", "first", 0), 7);
}

TEST_F(RecordsTest, AFailedSaveIsTriedAgainEvenAfterTheUserChanges) {
  disk->failing = Step::Sync;
  SaveBoth(1);
  RecordManager::SaveTempRecord("Player", "UserId", "other");
  EXPECT_EQ(RecordManager::GetTempRecord("Player", "UserId", ""), "other");
  // From here the unsaved tables belong to a user who is no longer the current one. They must stay
  // out of the new user's view and still reach the old user's files.
  ServerData::Instance().openKey = "other";
  RecordManager::CleanCache();
  EXPECT_EQ(RecordManager::GetData("Shop").Count(), 0);

  disk->failing = Step::None;
  RecordManager::FlushDirtyRecords();
  Boot();
  EXPECT_EQ(Whole("Shop"), 1);
  EXPECT_EQ(RecordManager::GetTempRecord("Player", "UserId", ""), "other");
}

TEST_F(RecordsTest, WhatWasSavedWithoutAUserNeverReplacesAUsersFile) {
  SaveBoth(1);
  Boot("");
  SaveBoth(2);
  // The user becomes known while changes made without one are still held in memory. The flush must
  // not write them into his files.
  ServerData::Instance().openKey = "1710504000";
  RecordManager::FlushDirtyRecords();
  RecordManager::CleanCache();
  EXPECT_EQ(Whole("Shop"), 1);
}

NAMED_ENUM(Damage, Truncated, OneByteChanged, Empty, Folder, Missing);

/// Damages the file as a disk or a careless hand may.
void DamageFile(const std::string& path, Damage damage) {
  // Needs a file that exists and isn't empty, since a byte in its middle is swapped.
  const std::string sound = Found(Files().Read(path));
  std::string changed = sound;
  // A becomes B and anything else becomes A, so the byte differs whatever it was.
  changed[changed.size() / 2] = changed[changed.size() / 2] == 'A' ? 'B' : 'A';
  // For Missing this is all that happens; a folder needs the name to be free first.
  Files().Remove(path);
  if (damage == Damage::Folder) fs::create_directory(path);
  if (damage == Damage::Truncated) Files().WriteAtomically({{path, sound.substr(0, sound.size() / 2)}});
  if (damage == Damage::OneByteChanged) Files().WriteAtomically({{path, changed}});
  if (damage == Damage::Empty) Files().WriteAtomically({{path, ""}});
}

TEST_F(RecordsTest, ADamagedFileIsReadFromItsCopy) {
  SaveBoth(1);
  RecordManager::SaveTempRecord("Player", "UserId", "1710504000");
  const List<std::string> paths = {PathOf("Shop"), RecordFile::TemporaryPathOf("Player")};
  std::string changed = Found(Files().Read(paths[0]));
  changed[30] = changed[30] == 'A' ? 'B' : 'A';
  // The last value is a mark for a removed file, not content. The others are an empty file, one
  // with a changed letter and one cut short.
  for (const std::string& damage : {std::string(), changed, changed.substr(0, 40), std::string("missing")}) {
    SCOPED_TRACE(damage);
    for (const std::string& path : paths) {
      damage == "missing" ? Files().Remove(path) : Files().WriteAtomically({{path, damage}});
    }
    Boot();
    EXPECT_EQ(Whole("Shop"), 1);
    EXPECT_EQ(RecordManager::GetTempRecord("Player", "UserId", ""), "1710504000");
    // What the copy gave is written back whole, so the copy may be the next to be damaged.
    RecordManager::FlushDirtyRecords();
    for (const std::string& path : paths) {
      const std::string copy = RecordFile::CopyOf(path);
      damage == "missing" ? Files().Remove(copy) : Files().WriteAtomically({{copy, damage}});
    }
    Boot();
    EXPECT_EQ(Whole("Shop"), 1);
    EXPECT_EQ(RecordManager::GetTempRecord("Player", "UserId", ""), "1710504000");

    // Saving must still work over mended files, and the 1 written last prepares the next round.
    SaveBoth(2);
    RecordManager::SaveTempRecord("Player", "UserId", "1710504000");
    Boot();
    EXPECT_EQ(Whole("Shop"), 2);
    SaveBoth(1);
  }
  // Nothing may be set aside here, as one of each pair was whole every time.
  for (const auto& file : Files().FilesIn(dataFolder))
    EXPECT_THAT(file.path, testing::Not(testing::HasSubstr(".damaged")));
}

// The mirror of the above: a damaged copy beside a sound file is mended before the file may be damaged in its turn.
// What can't even be read, as a folder in a file's place, is set aside, since nothing could be written over it.
TEST_F(RecordsTest, ADamagedCopyIsWrittenBackFromItsFile) {
  const List<std::string> paths = {PathOf("Shop"), RecordFile::TemporaryPathOf("Player")};
  for (const bool isCopyFirst : {true, false}) {
    for (const Damage damage :
         {Damage::Truncated, Damage::OneByteChanged, Damage::Empty, Damage::Folder, Damage::Missing}) {
      // The other kinds of damage to the file itself belong to the test above; a folder in its
      // place is tried only here.
      if (!isCopyFirst && damage != Damage::Folder) continue;
      SCOPED_TRACE(Str(damage, isCopyFirst ? " copy first" : " file first"));
      Files().Remove(dataFolder);
      Boot();
      RecordManager::SaveTempRecord("Player", "UserId", "1710504000");
      SaveBoth(1);
      for (const std::string& path : paths) DamageFile(isCopyFirst ? RecordFile::CopyOf(path) : path, damage);
      Boot();
      EXPECT_EQ(Whole("Shop"), 1);
      EXPECT_EQ(RecordManager::GetTempRecord("Player", "UserId", ""), "1710504000");
      // This write mends the damaged half of each pair, without which the next damage would leave
      // nothing whole.
      RecordManager::FlushDirtyRecords();
      EXPECT_FALSE(RecordManager::IsFailing());
      for (const std::string& path : paths) DamageFile(isCopyFirst ? path : RecordFile::CopyOf(path), damage);
      Boot();
      EXPECT_EQ(Whole("Shop"), 1);
      EXPECT_EQ(RecordManager::GetTempRecord("Player", "UserId", ""), "1710504000");
      for (const std::string& path : paths) {
        const std::string first = isCopyFirst ? RecordFile::CopyOf(path) : path;
        EXPECT_EQ(Files().Exists(first + ".damaged1"), damage == Damage::Folder) << first;
      }
    }
  }
}

// A folder that was set aside keeps its name, and the next damage of the file is set aside past it: saving goes on.
TEST_F(RecordsTest, AFolderSetAsideDoesNotStopTheNextSetAside) {
  for (const bool isCopy : {false, true}) {
    SCOPED_TRACE(isCopy ? "copy" : "file");
    Files().Remove(dataFolder);
    Boot();
    SaveBoth(1);
    const std::string path = isCopy ? RecordFile::CopyOf(PathOf("Shop")) : PathOf("Shop");
    DamageFile(path, Damage::Folder);
    // With something in it the folder can't be dropped as an empty one, and the check below shows
    // that it was kept.
    Files().WriteAtomically({{path + "/inside", "not a record"}});
    Boot();
    EXPECT_EQ(Whole("Shop"), 1);
    RecordManager::FlushDirtyRecords();
    ASSERT_TRUE(fs::is_directory(path + ".damaged1"));

    // Now neither the file nor its copy is whole, and both are set aside when the record is written again.
    for (const std::string& each : {PathOf("Shop"), RecordFile::CopyOf(PathOf("Shop"))})
      DamageFile(each, Damage::Truncated);
    const std::string truncated = Found(Files().Read(path));
    Boot();
    SaveBoth(2);
    EXPECT_FALSE(RecordManager::IsFailing());
    Boot();
    EXPECT_EQ(Whole("Shop"), 2);
    EXPECT_TRUE(fs::is_directory(path + ".damaged1"));
    // Number 1 belongs to the folder, so the cut file goes on to 2 with its bytes unchanged.
    EXPECT_EQ(Files().Read(path + ".damaged2"), truncated);
  }
}

// While a switch is half done, its note is the only whole copy of the new account on the device.
TEST_F(RecordsTest, AHalfDoneSwitchIsFinishedFromEitherFileOfItsNote) {
  const std::string note = dataFolder + "/Switch.db";
  for (const bool isCopyDamaged : {false, true}) {
    for (const Damage damage :
         {Damage::Truncated, Damage::OneByteChanged, Damage::Empty, Damage::Folder, Damage::Missing}) {
      SCOPED_TRACE(Str(damage, isCopyDamaged ? " copy" : " note"));
      Files().Remove(dataFolder);
      Boot();
      SaveBoth(1);
      RecordTable shop;
      for (const char* key : {"first", "last"}) shop.Set(key, SingleField(7));
      RecordManager::BeginSwitch("someone", {{"Shop", shop}});
      const std::string whole = Found(Files().Read(note));
      // Cut short inside its delete: the old records are gone, and the device names the new user already.
      RecordManager::SaveTempRecord("Player", "UserId", "someone");
      Files().Remove(dataFolder + "/Access");
      DamageFile(isCopyDamaged ? RecordFile::CopyOf(note) : note, damage);

      Boot("");
      // Both are whole again before anything is deleted, so that one more damage in this boot loses nothing.
      disk->beforeRemoving = [&] {
        EXPECT_EQ(Files().Read(note), whole);
        EXPECT_EQ(Files().Read(RecordFile::CopyOf(note)), whole);
      };
      RecordManager::FinishSwitch();
      // The checks in the hook count only if a removal called it.
      EXPECT_EQ(disk->beforeRemoving, nullptr) << "nothing was deleted";
      Boot("someone");
      EXPECT_EQ(Whole("Shop"), 7);
      EXPECT_EQ(RecordManager::GetTempRecord("Player", "UserId", ""), "someone");
      EXPECT_FALSE(Files().Exists(note));
      EXPECT_FALSE(Files().Exists(RecordFile::CopyOf(note)));
    }
  }
}

// The points at which a switch can be cut off, in the order in which it passes them.
NAMED_ENUM(Reached, BeforeTheLogin, AfterTheLogin, InsideTheDelete, BeforeTheNoteWent);

/// Leaves the disk as a switch to "someone" that was cut short there, with the old user's records saved at 1.
void CutShort(Reached reached) {
  // Each stage builds on the one before and returns once its own point is reached.
  if (reached == Reached::BeforeTheLogin) return;
  ServerData::Instance().openKey = "someone";
  RecordManager::SaveRecord("UserName", "UserId", "someone");
  RecordManager::SaveTempRecord("Player", "UserId", "someone");
  if (reached == Reached::AfterTheLogin) return;
  RecordManager::CleanAllRecord();
  // Saved again because cleaning removes the device's records too.
  RecordManager::SaveTempRecord("Player", "UserId", "someone");
  if (reached == Reached::InsideTheDelete) return;
  RecordManager::SaveRecord("Shop", "first", 7);
  RecordManager::FlushDirtyRecords();
}

// The account is whole in its cloud; what must not happen is that the device starts it from an empty save, which the
// small uploads would write over it, and which a login to it could not mend.
TEST_F(RecordsTest, ANoteThatNoCopyGivesWholeNeverStartsTheNewUserEmpty) {
  const std::string note = dataFolder + "/Switch.db";
  RecordTable shop;
  shop.Set("first", SingleField(7));
  struct Case {
    Reached reached;
    std::map<std::string, RecordTable> records;
    /// Who the boot is left to come up as; none for a new player.
    std::string user;
  };
  // Without a usable note the outcome rests on what the disk already holds. Before the login it
  // still names the old user, whose records are whole. Once it names the new user but his records
  // aren't there, UserId is emptied and a new player starts. When only the note was left to
  // remove, the new user's records are in place and he stays.
  const Case cases[] = {
      {Reached::BeforeTheLogin, {{"Shop", shop}}, "1710504000"},
      {Reached::AfterTheLogin, {{"Shop", shop}}, ""},
      {Reached::InsideTheDelete, {{"Shop", shop}}, ""},
      {Reached::BeforeTheNoteWent, {{"Shop", shop}}, "someone"},
      // The names alone are to blame.
      {Reached::InsideTheDelete, {{"Shop", shop}, {"../../Shop", shop}}, ""},
  };
  for (const auto& [reached, records, user] : cases) {
    SCOPED_TRACE(Str(reached, " ", records.size()));
    Files().Remove(dataFolder);
    Boot();
    RecordManager::SaveTempRecord("Player", "UserId", "1710504000");
    SaveBoth(1);
    RecordManager::BeginSwitch("someone", records);
    CutShort(reached);
    // The row with two records keeps its note undamaged: a record name that climbs out of the
    // folder has to be enough to refuse the whole note.
    if (records.size() == 1) {
      for (const std::string& path : {note, RecordFile::CopyOf(note)}) DamageFile(path, Damage::Truncated);
    }

    Boot("");
    RecordManager::FinishSwitch();
    // The default tells a record that is missing from a user saved as empty.
    EXPECT_EQ(RecordManager::GetTempRecord("Player", "UserId", "none"), user);
    EXPECT_FALSE(RecordManager::IsFailing());
    // Set aside, so that it is not tried again at every boot.
    EXPECT_FALSE(Files().Exists(note));
    EXPECT_TRUE(Files().Exists(note + ".damaged1"));
    if (user.empty()) continue;
    Boot(user);
    EXPECT_EQ(RecordManager::GetIntRecord("Shop", "first", 0), user == "someone" ? 7 : 1);
  }
}

TEST_F(RecordsTest, AFileThatNeitherCopyGivesReadsAsEmptyAndIsKept) {
  SaveBoth(1);
  const std::string sound = Found(Files().Read(PathOf("Shop")));
  // In turn: an empty file; a cut at 21 characters, which is no whole number of Base64 groups; a
  // cut at 64, which is 48 bytes or three full AES blocks, so that its length looks right; raw
  // bytes; a text under another key; and two that decrypt well but hold a list, or a field that
  // isn't in the records' form.
  const List<std::string> damaged = {"",
                                     sound.substr(0, 21),
                                     sound.substr(0, 64),
                                     std::string("\0\xff garbage=", 11),
                                     EncryptTools::AESEncrypt("{}", "anotherkeyentire"),
                                     EncryptTools::AESEncrypt("[1]", Params::PasswordKey),
                                     EncryptTools::AESEncrypt(R"({"first":1})", Params::PasswordKey)};
  List<std::string> paths;
  for (const std::string& path : {PathOf("Shop"), RecordFile::TemporaryPathOf("Player")}) {
    paths.push_back(path);
    paths.push_back(RecordFile::CopyOf(path));
  }
  for (int index = 0; index < damaged.Count(); ++index) {
    // File and copy get the same damage, so there is nothing to mend from.
    for (const std::string& path : paths) Files().WriteAtomically({{path, damaged[index]}});
    Boot();
    // Counts can't be negative, so a sum of 0 means that both are empty.
    EXPECT_EQ(RecordManager::GetData("Shop").Count() + RecordManager::GetTempData("Player").Count(), 0);

    RecordManager::SaveTempRecord("Player", "UserId", "new");
    SaveBoth(index);
    Boot();
    EXPECT_EQ(Whole("Shop"), index);
    // The numbers go on from round to round: the first damage is kept as .damaged1 and the seventh
    // as .damaged7.
    for (const std::string& path : paths) EXPECT_EQ(Files().Read(Str(path, ".damaged", index + 1)), damaged[index]);
  }
  // Of each, only the newest few are kept.
  for (const std::string& path : paths) {
    for (int number = 1; number <= damaged.Count(); ++number) {
      EXPECT_EQ(Files().Exists(Str(path, ".damaged", number)), number > damaged.Count() - FileSystem::kDamagedKept)
          << path << number;
    }
  }
}

TEST_F(RecordsTest, AFailedSaveLeavesTheDiskAsItWas) {
  const auto diskContent = [this] {
    // Takes in every file of the folder, so leftovers of a broken save and files set aside too
    // early show up as well.
    std::map<std::string, std::string> content;
    for (const auto& file : Files().FilesIn(dataFolder)) content[file.path] = Found(Files().Read(file.path));
    return content;
  };
  SaveBoth(1);
  // A save of Title that succeeds sets this file aside; one that fails must leave it under its
  // name.
  Files().WriteAtomically({{PathOf("Title"), "damaged"}});
  // Rename is left out, since a save that fails there may already have replaced a file.
  for (const Step step : {Step::Open, Step::Write, Step::FullDisk, Step::Sync, Step::Close}) {
    SCOPED_TRACE(NameOf(step));
    const auto before = diskContent();
    disk->failing = step;
    disk->passes = 1;
    RecordManager::SaveRecord("Title", "first", 2);
    SaveBoth(2);
    EXPECT_TRUE(RecordManager::IsFailing());
    EXPECT_EQ(diskContent(), before);
    Boot();
  }
}

TEST_F(RecordsTest, OfTwoPlayersOnTheDiskTheOneWhoPlayedLastIsFound) {
  EXPECT_EQ(RecordManager::FindUserId(), "");
  for (const char* user : {"guest", "account"}) {
    Boot(user);
    RecordManager::SaveRecord("UserName", "UserId", user);
    SaveBoth(1);
  }
  // Both orders are tried, so the order of the listing can't give the right answer by chance. The
  // copy is dated an hour back along with its file, or it could still make the older player look
  // recent.
  for (const auto& [older, newer] : {std::pair("guest", "account"), std::pair("account", "guest")}) {
    const std::string path = RecordFile::PathOf("UserName", older);
    for (const std::string& each : {path, RecordFile::CopyOf(path)}) {
      fs::last_write_time(each, fs::last_write_time(RecordFile::PathOf("UserName", newer)) - std::chrono::hours(1));
    }
    EXPECT_EQ(RecordManager::FindUserId(), newer);
  }
}

TEST_F(RecordsTest, AnIdIsRebuiltFromTheFilesNamesOnlyWhenTheyShowItWhole) {
  struct Case {
    std::string id;
    List<std::string> records;
    std::string found;
  };
  // A record's scrambled name shows as much of the id as the record's name is long.
  const Case cases[] = {
      {"1710504000", {"UserData", "Hero", "GameSettingData"}, "1710504000"},
      {"1710504000", {"UserData", "Hero", "Shop"}, ""},
      {"wx_sandbox_player", {"UserData", "Hero", "RechargeActivity", "GameSettingData"}, ""},
      {"wx_sandbox_player", {"UserData", "RechargeActivity", "ActivityLuckyDraw"}, ""},
      {"wx_sandbox_playe", {"UserData", "RechargeActivity", "ActivityLuckyDraw"}, "wx_sandbox_playe"}};
  // A record's name must be longer than the id to show where the id ends. ActivityLuckyDraw has 17
  // letters: enough for the 16 of wx_sandbox_playe, but with an id of 17 there might be more to
  // come. For the ten digits GameSettingData with 15 is enough, while UserData with 8 falls short.
  for (const auto& [id, records, found] : cases) {
    SCOPED_TRACE(Str(id, " in ", Join(records, " ")));
    Files().Remove(dataFolder);
    Boot(id);
    for (const std::string& record : records) RecordManager::SaveRecord(record, "first", 1);
    RecordManager::FlushDirtyRecords();
    EXPECT_EQ(RecordManager::FindUserId(), found);
  }
}

TEST_F(RecordsTest, CleaningEverythingAlsoDropsUnwrittenChanges) {
  RecordManager::SaveTempRecord("Player", "UserId", "someone");
  SaveBoth(1);
  // Left unflushed on purpose: the flush after the cleaning would bring the file back if only the
  // disk had been cleaned.
  RecordManager::SaveRecord("Shop", "first", 2);
  RecordManager::CleanAllRecord();
  RecordManager::FlushDirtyRecords();
  EXPECT_TRUE(fs::is_empty(dataFolder));
  EXPECT_EQ(RecordManager::GetData("Shop").Count(), 0);
}

using RecordsInPlay = GameTest;

TEST_F(RecordsInPlay, AChangeJustBeforeQuittingIsKept) {
  Do("until scene LevelScene 20");
  Do("set ActivityLuckyDraw DrawTime int 7");
  // No wait comes between the change and the restart, so the value must not depend on a later
  // frame to be written.
  Restart();
  Do("until scene LevelScene 20");
  EXPECT_EQ(Do("get ActivityLuckyDraw DrawTime"), Json("7"));
}

TEST_F(RecordsInPlay, ADamagedDeviceRecordLeavesThePlayerHisRecords) {
  Do("until scene LevelScene 20");
  Do("preset veteran");
  Do("set UserName Name string 老兵");
  const Json coins = Do("get UserData Coin");
  const std::string id = ServerData::Instance().openKey;
  // Ends the first run, so that what it saved is on the disk before the files are read and
  // damaged.
  Restart();
  const std::string player = RecordFile::TemporaryPathOf("Player");
  const std::string names = RecordFile::PathOf("UserName", id);
  const std::string sound = Found(Files().Read(player));
  std::string changed = sound;
  changed[40] = changed[40] == 'A' ? 'B' : 'A';
  struct Damage {
    std::string bytes;
    bool isNameRecordToo = false;
  };
  // In the last row the name record and its copy are lost as well, so the id has to be found in
  // another way, such as from the files' names. The player's name is gone with them and isn't
  // checked.
  for (const auto& [bytes, isNameRecordToo] :
       {Damage{sound.substr(0, 60)}, Damage{changed}, Damage{""}, Damage{"unreadable"}, Damage{"", true}}) {
    SCOPED_TRACE(Str(bytes, isNameRecordToo ? " with the names" : ""));
    // As an old game left it, with no copy.
    Files().WriteAtomically({{player, bytes}});
    Files().Remove(RecordFile::CopyOf(player));
    if (isNameRecordToo) Files().WriteAtomically({{names, bytes}, {RecordFile::CopyOf(names), bytes}});
    // A kill, because a quit could write the records again over the damage.
    Restart(drive::Ending::Kill);
    const auto disk = std::make_shared<FailingDisk>();
    // In this row the read itself is refused, whatever the file holds.
    if (bytes == "unreadable") disk->unreadable = {player};
    GetDevice().files = disk;
    Do("until scene LevelScene 20");
    EXPECT_EQ(ServerData::Instance().openKey, id);
    EXPECT_EQ(Do("get UserData Coin"), coins);
    if (!isNameRecordToo) EXPECT_EQ(Do("get UserName Name"), Json("老兵"));
  }
}

TEST_F(RecordsInPlay, AFolderThatCantBeSearchedStillLeadsToTheLobby) {
  Do("until scene LevelScene 20");
  const std::string player = RecordFile::TemporaryPathOf("Player");
  Restart();
  Files().Remove(player);
  Files().Remove(RecordFile::CopyOf(player));
  // A kill again, so that the device's record isn't put back before the start that has to do
  // without it.
  Restart(drive::Ending::Kill);
  const auto disk = std::make_shared<FailingDisk>();
  // The search for a user in the folder now fails too, and the start must still come up with some
  // user.
  disk->isListingRefused = true;
  GetDevice().files = disk;
  Do("until scene LevelScene 20");
  EXPECT_FALSE(ServerData::Instance().openKey.empty());
  Do("errors");
}

TEST_F(RecordsInPlay, ThePlayerIsToldOnceEachTimeSavingStartsToFail) {
  Do("until scene LevelScene 20");
  const auto disk = std::make_shared<FailingDisk>();
  GetDevice().files = disk;
  const auto told = [this] { return Do("windows").Dump().find("SaveFailedWindow") != std::string::npos; };
  for (const Step step : {Step::Open, Step::FullDisk}) {
    SCOPED_TRACE(NameOf(step));
    disk->failing = step;
    Do("set UserData Coin int 291972");
    Do("wait 0.5");
    ASSERT_TRUE(told());
    // Unread, it comes back after a change of scene, which closes every window.
    Do("enter training");
    EXPECT_TRUE(told());
    Do("tap SaveFailedWindow.OnClickConfirm");
    // This save fails within the same spell of failure, so the window that was confirmed must not
    // come back.
    Do("set UserData Coin int 291973");
    Do("wait 0.5");
    EXPECT_FALSE(told());
    EXPECT_TRUE(RecordManager::IsFailing());
    Do("change-scene LevelScene");
    Do("until scene LevelScene 20");
    Do("key escape");
    EXPECT_THAT(Texts("ExitGameWindow"), testing::Contains("进度还没能保存，\n现在退出会丢失！"));
    Do("close-windows");

    // A save that works ends the spell, so the next step's failure has to raise the window anew.
    disk->failing = Step::None;
    Do("wait 0.1");
    EXPECT_FALSE(RecordManager::IsFailing());
  }
  Restart();
  // The last value that couldn't be saved was kept in memory and written once the disk worked.
  EXPECT_EQ(Do("get UserData Coin"), Json("291973"));
  Do("errors");
}

TEST_F(RecordsInPlay, QuittingWhileSavesFailEndsWithoutAnError) {
  Do("until scene LevelScene 20");
  const auto disk = std::make_shared<FailingDisk>();
  disk->failing = Step::Open;
  GetDevice().files = disk;
  Do("set UserData Coin int 291972");
  Do("wait 0.5");
  // The last writes at the quit fail too, also once the window is gone with everything else.
  Restart();
  EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
}

TEST_F(RecordsInPlay, AfterTheDataIsClearedTheNextStartIsANewPlayer) {
  // A quit may still write what is unsaved and a kill may not, and after neither may the next
  // start find the old player.
  for (const drive::Ending ending : {drive::Ending::Quit, drive::Ending::Kill}) {
    Do("until scene LevelScene 20");
    Do("preset veteran");
    const std::string id = ServerData::Instance().openKey;
    Main::Instance->OcClickClear();
    // The lobby goes on for the same player, and writes his records anew.
    Do("wait 3");
    ASSERT_EQ(Do("scene"), "LevelScene");
    EXPECT_EQ(ServerData::Instance().openKey, id);
    Restart(ending);
    Do("until scene LevelScene 20");
    EXPECT_NE(ServerData::Instance().openKey, id);
    EXPECT_EQ(Do("get GameData GameStar"), Json());
  }
}

TEST_F(RecordsTest, FieldsShowAndResetByKind) {
  EXPECT_EQ(SingleField(0.1F).GetString(), "0.1");
  // One decimal is shown, with the half rounded away from zero: 2.25 gives 2.3.
  EXPECT_EQ(SingleField(Vec3(1, 2.25F, -3)).GetShowString(), "(1.0, 2.3, -3.0)");
  // A list that holds only None reads as an empty one.
  EXPECT_THAT(SingleField(List<std::string>{"None"}).GetStringArray(), testing::IsEmpty());

  SingleField step(Step::Sync);
  EXPECT_EQ(step.GetEnum(), ValueOf(Step::Sync));
  step.Reset();
  EXPECT_EQ(step.GetShowString(), "None");
  // A type name that isn't known has to throw, not pass for some value.
  EXPECT_THROW(SingleField(FieldType::Enum, "Sync", "Unknown").GetEnum(), Error);
}

}  // namespace
}  // namespace game
