#include "game/player/records/RecordManager.h"

#include <charconv>

#include "game/player/records/RecordFile.h"
#include "game/services/server/ServerData.h"
#include "game/shell/Log.h"
#include "game/shell/Params.h"

namespace game {
namespace {

using Name = RecordManager::Name;
using SharedFile = std::shared_ptr<RecordFile>;

constexpr float kSmallestFloatChange = 0.001F;

std::string UserId() {
  const std::string& openKey = ServerData::Instance().openKey;
  return openKey.empty() ? RecordManager::GetTempRecord(STR::Player, "UserId", "") : openKey;
}

/// The records in memory. Each stays tied to the file that it came from, whoever the user is by the time it is written.
class RecordStore {
 public:
  RecordTable& Table(const std::string& record) { return EntryOf(record).file->table; }

  void MarkDirty(const std::string& record) {
    const Entry& entry = EntryOf(record);
    if (entry.hasUser) return WriteSoon(entry.file);
    hasOwnerlessChange = true;
  }

  void WriteSoon(const SharedFile& file) {
    if (!dirty.Contains(file)) dirty.push_back(file);
  }

  /// A file that still waits to be written is newer than the disk. One whose file or copy is damaged is written back
  /// whole from the other, unless it is nobody's, so that it does not stay damaged until it changes.
  SharedFile Open(const std::string& record, const std::string& path, bool isOwned = true) {
    const auto waiting = std::ranges::find(dirty, path, &RecordFile::Path);
    if (waiting != dirty.end()) return *waiting;
    auto file = std::make_shared<RecordFile>(record, path);
    if (isOwned && file->NeedsWriteBack()) WriteSoon(file);
    return file;
  }

  void Flush() {
    if (std::exchange(hasOwnerlessChange, false)) Log::Error("Save data error userId is empty!!!");
    if (dirty.empty()) return;
    List<RecordFile*> files;
    for (const SharedFile& file : dirty) files.push_back(file.get());
    try {
      RecordFile::Write(files);
      dirty.clear();
      isFailing = false;
    } catch (const std::exception& error) {
      if (std::exchange(isFailing, true)) return;
      ++failuresBegun;
      Log::Error(Str("File Create Fail! \n", error.what()));
    }
  }

  bool IsFailing() const { return isFailing; }
  int FailuresBegun() const { return failuresBegun; }

  void ForgetTables() { cache.clear(); }
  void ForgetChanges() { dirty.clear(); }

 private:
  struct Entry {
    SharedFile file;
    /// A table that was read before there was a user is never written.
    bool hasUser;
  };

  const Entry& EntryOf(const std::string& record) {
    if (const auto found = cache.find(record); found != cache.end()) return found->second;
    const std::string userId = UserId();
    if (userId.empty()) Log::Error("Get data error userId is empty!!!");
    return cache[record] = {Open(record, RecordFile::PathOf(record, userId), !userId.empty()), !userId.empty()};
  }

  std::unordered_map<std::string, Entry> cache;
  List<SharedFile> dirty;
  bool hasOwnerlessChange = false;
  bool isFailing = false;
  int failuresBegun = 0;
};

RecordStore& Store() { return Global<RecordStore>(); }

SharedFile OpenTemporary(Name record) { return Store().Open(record.text, RecordFile::TemporaryPathOf(record.text)); }

const SingleField* Find(Name record, Name key) { return RecordManager::GetData(record).Find(key.text); }

template <class T, class Getter>
T Read(Name record, Name key, const T& fallback, Getter getter) {
  const SingleField* field = Find(record, key);
  return field != nullptr ? std::invoke(getter, field) : fallback;
}

void Put(Name record, Name key, SingleField value) {
  RecordManager::GetData(record).Set(key.text, std::move(value));
  Store().MarkDirty(record.text);
}

bool Holds(const SingleField& field, int value) { return field.GetInt() == value; }
bool Holds(const SingleField& field, bool value) { return field.GetBool() == value; }
bool Holds(const SingleField& field, float value) { return std::abs(field.GetFloat() - value) < kSmallestFloatChange; }
bool Holds(const SingleField& field, const std::string& value) { return field.GetString() == value; }

template <class T>
void SaveChange(Name record, Name key, const T& value, Upload upload) {
  if (const SingleField* field = Find(record, key); field != nullptr && Holds(*field, value)) return;
  Put(record, key, value);
  if (upload == Upload::Yes) ServerData::Instance().UpUserData(record.text, key.text, value);
}

/// 15 digits when they read back the same, and otherwise 17.
std::string RoundTripText(double value) {
  if (TryParseDouble(Str(value)) == value) return Str(value);
  std::array<char, 32> text{};
  return ToUpper({text.begin(), std::to_chars(text.begin(), text.end(), value, std::chars_format::general, 17).ptr});
}

std::string ValueText(const Json& value) {
  if (value.IsNull()) return "undefined";
  if (value.GetKind() == Json::Kind::Real) return RoundTripText(value.AsDouble());
  if (!value.IsArray() && !value.IsObject()) return value.Dump(true);
  List<std::string> parts;
  if (value.IsArray()) {
    for (const Json& item : value.Items()) parts.push_back(ValueText(item));
    return Str("[", Join(parts, ","), "]");
  }
  for (const auto& [name, member] : value.Members()) parts.push_back(ValueText(name) + ":" + ValueText(member));
  return Str("{", Join(parts, ","), "}");
}

}  // namespace

const List<std::string> RecordManager::recordNames = Words(
    "Activity ActivityLuckyDraw Arena BattleInfo CountDownTimer DayTask Equipment Gift General GameData "
    "GameSettingData Guid Hero HeroSkillLevel Life LevelReward NewbieActivity purchase RechargeActivity SigninDay Shop "
    "StageGift Title UpSoldier UserData UserName ZhanHun ZhuhoulingData RankManager Reward");

int RecordManager::GetIntRecord(Name record, Name key, int fallback) {
  return Read(record, key, fallback, &SingleField::GetInt);
}

bool RecordManager::GetBoolRecord(Name record, Name key, bool fallback) {
  return Read(record, key, fallback, &SingleField::GetBool);
}

float RecordManager::GetFloatRecord(Name record, Name key, float fallback) {
  return Read(record, key, fallback, &SingleField::GetFloat);
}

std::string RecordManager::GetStringRecord(Name record, Name key, const std::string& fallback) {
  return GetData(record).GetString(key.text, fallback);
}

std::int64_t RecordManager::GetLongRecord(Name record, Name key, std::int64_t fallback) {
  const RecordTable& table = GetData(record);
  if (table.Find(key.text) == nullptr) return fallback;
  return TryParseLong(table.GetString(key.text, "")).value_or(0);
}

Vec2 RecordManager::GetVector2Record(Name record, Name key, Vec2 fallback) {
  return Read(record, key, fallback, &SingleField::GetVector2);
}

Vec3 RecordManager::GetVector3Record(Name record, Name key, Vec3 fallback) {
  return Read(record, key, fallback, &SingleField::GetVector3);
}

Color RecordManager::GetColorRecord(Name record, Name key, Color fallback) {
  return Read(record, key, fallback, &SingleField::GetColor);
}

Json RecordManager::GetTRecord(Name record, Name key, const Json& fallback) {
  return Json::TryParse(GetStringRecord(record, key, "")).value_or(fallback);
}

void RecordManager::SaveRecord(Name record, Name key, int value, Upload upload) {
  SaveChange(record, key, value, upload);
}

void RecordManager::SaveRecord(Name record, Name key, bool value, Upload upload) {
  SaveChange(record, key, value, upload);
}

void RecordManager::SaveRecord(Name record, Name key, float value, Upload upload) {
  SaveChange(record, key, value, upload);
}

void RecordManager::SaveRecord(Name record, Name key, std::string_view value, Upload upload) {
  SaveChange(record, key, std::string(value), upload);
}

void RecordManager::SaveRecord(Name record, Name key, Vec2 value) { Put(record, key, SingleField(value)); }
void RecordManager::SaveRecord(Name record, Name key, Vec3 value) { Put(record, key, SingleField(value)); }
void RecordManager::SaveRecord(Name record, Name key, Color value) { Put(record, key, SingleField(value)); }

void RecordManager::SaveTRecord(Name record, Name key, const Json& value, Upload upload) {
  SaveRecord(record, key, ValueText(value), upload);
}

void RecordManager::SaveLongRecord(Name record, Name key, std::int64_t value, Upload upload) {
  if (std::in_range<int>(value)) return SaveRecord(record, key, static_cast<int>(value), upload);
  SaveTRecord(record, key, Json(value), upload);
}

RecordTable& RecordManager::GetData(Name record) { return Store().Table(record.text); }

void RecordManager::SaveData(Name record, const RecordTable& table) {
  GetData(record) = table;
  Store().MarkDirty(record.text);
}

void RecordManager::CleanRecord(Name record) { SaveData(record, {}); }

std::string RecordManager::GetTempRecord(Name record, Name key, const std::string& fallback) {
  return GetTempData(record).GetString(key.text, fallback);
}

void RecordManager::SaveTempRecord(Name record, Name key, const std::string& value) {
  RecordTable table = GetTempData(record);
  table.Set(key.text, value);
  SaveTempData(record, table);
}

RecordTable RecordManager::GetTempData(Name record) { return OpenTemporary(record)->table; }

void RecordManager::SaveTempData(Name record, const RecordTable& table) {
  const SharedFile file = OpenTemporary(record);
  file->table = table;
  Store().WriteSoon(file);
  Store().Flush();
}

void RecordManager::FlushDirtyRecords() { Store().Flush(); }
bool RecordManager::IsFailing() { return Store().IsFailing(); }
int RecordManager::FailuresBegun() { return Store().FailuresBegun(); }

// The user's id is kept in a record too. When that can't be read, the files' names still show it.
std::string RecordManager::FindUserId() {
  try {
    const std::string user = RecordFile::FindOwner("UserName", "UserId");
    return user.empty() ? RecordFile::FindOwnerByNames(recordNames) : user;
  } catch (const std::exception& error) {
    // A folder that can't be searched must not keep the player out of the game.
    Log::Error(Str("Can't search the records: ", error.what()));
    return "";
  }
}

void RecordManager::CleanCache() {
  Store().Flush();
  Store().ForgetTables();
}

void RecordManager::CleanAllRecord() {
  Store().ForgetChanges();
  Store().ForgetTables();
  RecordFile::DeleteAll();
}

}  // namespace game
