// Giving the device to another user, in a way that a kill can't leave half done.

#include "engine/platform/FileSystem.h"
#include "game/player/records/EncryptTools.h"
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

Switch Parse(const std::string& bytes) {
  const Json note = Json::Parse(EncryptTools::AESDecrypt(bytes, Params::PasswordKey));
  Switch noted{.userId = note["userId"].AsString()};
  for (const auto& [name, text] : note["records"].Members()) noted.records[name] = RecordTable::Parse(text.AsString());
  if (noted.userId.empty()) Fail("It names no user");
  return noted;
}

/// Nothing when no switch is noted down, or when the note can't be read; such a note is set aside, and must not keep
/// the player out of the game.
std::optional<Switch> ReadNote() {
  try {
    const auto bytes = Files().Read(NotePath());
    return bytes ? std::optional(Parse(*bytes)) : std::nullopt;
  } catch (const std::exception& error) {
    Log::Error(Str("Can't read the note of a switch: ", error.what()));
  }
  try {
    Files().SetAside(NotePath());
  } catch (const std::exception& error) {
    Log::Error(Str("Can't set aside the note of a switch: ", error.what()));
  }
  return std::nullopt;
}

/// Until its records are on the disk, a finished switch is still noted down.
bool isSettling = false;
RESET_EACH_RUN(isSettling);

}  // namespace

void RecordManager::BeginSwitch(const std::string& userId, const std::map<std::string, RecordTable>& records) {
  Json texts = Json::Object();
  for (const auto& [name, table] : records) texts.Set(name, table.ToText());
  const std::string note = Json::Object({{"userId", userId}, {"records", texts}}).Dump();
  Files().WriteAtomically({{NotePath(), EncryptTools::AESEncrypt(note, Params::PasswordKey)}});
}

// Done again from the start after a kill, whatever step it had reached.
void RecordManager::FinishSwitch() {
  const auto noted = ReadNote();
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

void RecordManager::SettleSwitch() {
  if (!isSettling || IsFailing()) return;
  try {
    // A note that a power loss brought back would undo all that was played since.
    Files().RemoveLastingly(NotePath());
    isSettling = false;
  } catch (const std::exception& error) {
    Log::Error(Str("Can't forget a finished switch: ", error.what()));
  }
}

}  // namespace game
