// Giving the device to another user, in a way that a kill can't leave half done.

#include "engine/platform/FileSystem.h"
#include "game/player/records/CopiedFile.h"
#include "game/player/records/EncryptTools.h"
#include "game/player/records/RecordFile.h"
#include "game/player/records/RecordManager.h"
#include "game/shell/Log.h"
#include "game/shell/Params.h"

namespace game {
namespace {

/// Outside the folders that a switch deletes.
std::string NotePath() { return GetDevice().dataFolder + "/Switch.db"; }

struct Switch {
  std::string userId;
  std::map<std::string, RecordTable> records;
};

/// A note names only records that the game keeps, as a cloud save must; any other is not one that it wrote.
Switch Parse(const std::string& text) {
  const Json note = Json::Parse(text);
  Switch noted{.userId = note["userId"].AsString()};
  for (const auto& [name, table] : note["records"].Members()) {
    if (!RecordManager::IsKnownRecord(name))
      Fail(Str("It names the record \"", name, "\", which the game does not keep"));
    noted.records[name] = RecordTable::Parse(table.AsString());
  }
  if (noted.userId.empty()) Fail("It names no user");
  return noted;
}

void WriteNote(const std::string& bytes, const List<std::string>& damaged = {}) {
  Files().WriteAtomically({{NotePath(), bytes}, {RecordFile::CopyOf(NotePath()), bytes}}, damaged);
}

/// Whether the user has any records on the disk but the name that a login writes at once.
bool HasRecordsOn(const std::string& userId) {
  return std::ranges::any_of(RecordManager::recordNames, [&userId](const std::string& record) {
    const std::string path = RecordFile::PathOf(record, userId);
    return record != "UserName" && (Files().Exists(path) || Files().Exists(RecordFile::CopyOf(path)));
  });
}

/// A switch whose note neither file gives whole can't be finished. The device keeps its user when that user's records
/// are on the disk; otherwise the user may be the one that the switch named, whose records are not, and who must not
/// start from an empty save over the account's cloud. The next boot then makes a new player, and logging in to the
/// account again brings it back.
void GiveUp(const List<std::string>& damaged) {
  const std::string userId = RecordManager::GetTempRecord(STR::Player, "UserId", "");
  if (!userId.empty() && !HasRecordsOn(userId)) RecordManager::SaveTempRecord(STR::Player, "UserId", "");
  // Only once nobody is left to start empty; else the next boot tries again.
  if (RecordManager::IsFailing()) return;
  for (const std::string& path : damaged) Files().SetAside(path);
}

/// The note, as its copy gives it when it is damaged; both are whole again before anything is deleted.
std::optional<Switch> ReadNote() {
  CopiedRead<Switch> read = ReadCopied<Switch>(NotePath(), "Switch", Parse);
  if (!read.value) {
    if (!read.damaged.empty()) GiveUp(read.damaged);
    return std::nullopt;
  }
  if (read.needsWriteBack) {
    try {
      WriteNote(read.bytes, read.damaged);
    } catch (const std::exception& error) {
      // One whole copy is enough to go on.
      Log::Error(Str("Can't mend the note of a switch: ", error.what()));
    }
  }
  return std::move(read.value);
}

/// Until its records are on the disk, a finished switch is still noted down.
bool isSettling = false;
RESET_EACH_RUN(isSettling);

}  // namespace

void RecordManager::BeginSwitch(const std::string& userId, const std::map<std::string, RecordTable>& records,
                                const List<FileContent>& alongside) {
  Json texts = Json::Object();
  for (const auto& [name, table] : records) texts.Set(name, table.ToText());
  const std::string note =
      EncryptTools::AESEncrypt(Json::Object({{"userId", userId}, {"records", texts}}).Dump(), Params::PasswordKey);
  // The note comes last: it is its renaming that begins the switch.
  List<FileContent> files = alongside;
  files.insert(files.end(), {{NotePath(), note}, {RecordFile::CopyOf(NotePath()), note}});
  try {
    Files().WriteAtomically(files);
  } catch (...) {
    // A rename that failed after the note's own would leave a switch noted down that nothing goes on with, and that
    // the next boot would finish over what is played meanwhile.
    try {
      Files().Remove(RecordFile::CopyOf(NotePath()));
      Files().RemoveLastingly(NotePath());
    } catch (const std::exception& error) {
      Log::Error(Str("Can't take back the note of a switch: ", error.what()));
    }
    throw;
  }
}

// Done again from the start after a kill, whatever step it had reached.
void RecordManager::FinishSwitch() {
  std::optional<Switch> noted;
  try {
    noted = ReadNote();
  } catch (const std::exception& error) {
    // Such a note must not keep the player out of the game.
    return Log::Error(Str("Can't read the note of a switch: ", error.what()));
  }
  if (!noted) return;
  try {
    CleanAllRecord();
  } catch (const std::exception& error) {
    // The new user's files have names of their own, so the switch is finished all the same: an empty save in their
    // place would be played, and its values uploaded over the account's. What could not be deleted is left behind.
    Log::Error(Str("Can't clear the device for a switch: ", error.what()));
  }
  SaveTempRecord(STR::Player, "UserId", noted->userId);
  for (const auto& [name, table] : noted->records) SaveData(name, table);
  FlushDirtyRecords();
  isSettling = true;
  SettleSwitch();
}

bool RecordManager::IsSwitchNoted() {
  return Files().Exists(NotePath()) || Files().Exists(RecordFile::CopyOf(NotePath()));
}

void RecordManager::SettleSwitch() {
  if (!isSettling || IsFailing()) return;
  try {
    // A note that a power loss brought back would undo all that was played since. One sync makes both removals last.
    Files().Remove(RecordFile::CopyOf(NotePath()));
    Files().RemoveLastingly(NotePath());
    isSettling = false;
  } catch (const std::exception& error) {
    Log::Error(Str("Can't forget a finished switch: ", error.what()));
  }
}

}  // namespace game
