#pragma once

#include "engine/platform/FileSystem.h"
#include "game/player/records/RecordTable.h"

namespace game {

NAMED_ENUM(DataTableName, UserData, Equipment, Hero, Chest, Shop);
/// Keys of the record "UserData".
NAMED_ENUM(UserDataKey, CurLife2, Diamond, Coin, OfflineCoin, Level, CurLevelProgress, LevelName, RankScore,
           NormalCardBag, SuperiorCardBag, VioletBox, GoldBox, DoubleCoins, ZhanHun);

/// Whether a saved value is also queued for the cloud save.
enum class Upload { No, Yes };

/// The name of a record or a key: a text, or a member of an enumeration.
struct RecordName {
  RecordName(std::string name) : text(std::move(name)) {}
  RecordName(std::string_view name) : text(name) {}
  RecordName(const char* name) : text(name) {}
  template <NamedEnum E>
  RecordName(E member) : text(NameOf(member)) {}

  std::string text;
};

/// Everything that the player keeps, as values by record and key; see docs/records.md. A record is read on first use,
/// and written at the end of each frame that changed it.
struct RecordManager {
  using Name = const RecordName&;

  /// The records that a full cloud save sends.
  static const List<std::string> recordNames;

  // The fallback stands for a missing key only: text that does not parse reads as 0 or false.
  static int GetIntRecord(Name record, Name key, int fallback);
  static bool GetBoolRecord(Name record, Name key, bool fallback);
  static float GetFloatRecord(Name record, Name key, float fallback);
  static std::string GetStringRecord(Name record, Name key, const std::string& fallback);
  /// A time stamp: whole seconds, which no longer fit in 32 bits from 2038 on.
  static std::int64_t GetLongRecord(Name record, Name key, std::int64_t fallback);
  static Vec2 GetVector2Record(Name record, Name key, Vec2 fallback);
  static Vec3 GetVector3Record(Name record, Name key, Vec3 fallback);
  static Color GetColorRecord(Name record, Name key, Color fallback);

  // Saving what a key already holds does nothing; for a float, that is anything within 0.001.
  static void SaveRecord(Name record, Name key, int value, Upload upload = Upload::Yes);
  static void SaveRecord(Name record, Name key, bool value, Upload upload = Upload::Yes);
  static void SaveRecord(Name record, Name key, float value, Upload upload = Upload::Yes);
  static void SaveRecord(Name record, Name key, std::string_view value, Upload upload = Upload::Yes);
  static void SaveRecord(Name record, Name key, const char* value, Upload upload = Upload::Yes) {
    SaveRecord(record, key, std::string_view(value), upload);
  }
  /// A value that fits in 32 bits is kept as a plain integer, as the records always have; a larger one as its text.
  static void SaveLongRecord(Name record, Name key, std::int64_t value, Upload upload = Upload::Yes);
  static void SaveRecord(Name record, Name key, Vec2 value);
  static void SaveRecord(Name record, Name key, Vec3 value);
  static void SaveRecord(Name record, Name key, Color value);

  // Other values are kept as their JSON text. One that can't be read back gives the fallback.
  static void SaveTRecord(Name record, Name key, const Json& value, Upload upload = Upload::Yes);
  template <NamedEnum E>
  static void SaveTRecord(Name record, Name key, E value, Upload upload = Upload::Yes) {
    SaveTRecord(record, key, Json(NameOf(value)), upload);
  }
  static Json GetTRecord(Name record, Name key, const Json& fallback);
  template <NamedEnum E>
  static E GetTRecord(Name record, Name key, E fallback) {
    return TryParseEnum<E>(GetTRecord(record, key, Json(NameOf(fallback))).Text()).value_or(fallback);
  }

  /// The whole record, for use within one call. A change to it is not written until something saves that record.
  static RecordTable& GetData(Name record);
  /// Replaces the record and has it written, without an upload.
  static void SaveData(Name record, const RecordTable& table);
  static void CleanRecord(Name record);

  // Temporary records belong to the device, not to a user; each access goes to the disk.
  static std::string GetTempRecord(Name record, Name key, const std::string& fallback);
  static void SaveTempRecord(Name record, Name key, const std::string& value);
  static RecordTable GetTempData(Name record);
  static void SaveTempData(Name record, const RecordTable& table);

  /// Writes what has changed. After a failure the same records are tried again by the next call.
  static void FlushDirtyRecords();
  /// Whether the last write failed, and how many times in this run writing has begun to fail after working.
  static bool IsFailing();
  static int FailuresBegun();
  /// The user whose records are on the disk, for when the device has lost track of it; empty when there is none, or
  /// when the disk can't be searched.
  static std::string FindUserId();
  /// Forgets what has been read, after writing what has changed for the user that it was read for.
  static void CleanCache();
  /// Deletes the records of every user, and the temporary ones.
  static void CleanAllRecord();
  /// Whether the game keeps a record of that name: one that a full cloud save sends, or another that it writes.
  static bool IsKnownRecord(const std::string& record);

  // Giving the device to another user. The switch is noted down before anything is deleted, and a boot finishes one
  // that a kill cut short, so that the device holds either the old user's records whole or the new user's.
  /// Notes down that the device is to hold these records alone, for that user, and writes the other files in the same
  /// step, before the note; throws when that can't be written, and then no switch is noted down.
  static void BeginSwitch(const std::string& userId, const std::map<std::string, RecordTable>& records,
                          const List<FileContent>& alongside = {});
  /// Deletes every record and writes the new user's, when a switch has been noted down.
  static void FinishSwitch();
  /// Whether either file of a switch's note is on the disk.
  static bool IsSwitchNoted();
  /// An after-frame step: forgets a finished switch once its records are on the disk.
  static void SettleSwitch();
};

/// One saved value with its place and its default: `const Saved<int> kSpinsLeft{"Wheel", "spinsLeft", 4};`.
template <class T>
struct Saved {
  T Get() const { return GetOr(fallback); }
  /// For the few readers that take a missing key to mean something else.
  T GetOr(const T& missing) const {
    if constexpr (std::same_as<T, int>) return RecordManager::GetIntRecord(record, key, missing);
    if constexpr (std::same_as<T, bool>) return RecordManager::GetBoolRecord(record, key, missing);
    if constexpr (std::same_as<T, float>) return RecordManager::GetFloatRecord(record, key, missing);
    if constexpr (std::same_as<T, std::string>) return RecordManager::GetStringRecord(record, key, missing);
    if constexpr (std::same_as<T, std::int64_t>) return RecordManager::GetLongRecord(record, key, missing);
  }
  void Set(const T& value, Upload upload = Upload::Yes) const {
    if constexpr (std::same_as<T, std::int64_t>) {
      RecordManager::SaveLongRecord(record, key, value, upload);
    } else {
      RecordManager::SaveRecord(record, key, value, upload);
    }
  }
  void Add(int amount) const
    requires std::same_as<T, int>
  {
    Set(SaturatingAdd(Get(), amount));
  }
  void Reset() const { Set(fallback); }

  RecordName record;
  RecordName key;
  T fallback{};
};

}  // namespace game
