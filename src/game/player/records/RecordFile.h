#pragma once

#include "game/player/records/RecordTable.h"

namespace game {

/// A record together with the enciphered file that it was read from.
class RecordFile {
 public:
  static std::string PathOf(const std::string& record, const std::string& userId);
  static std::string TemporaryPathOf(const std::string& record);
  /// Deletes the files of every user, and the temporary ones.
  static void DeleteAll();

  /// A missing or unreadable file gives an empty table.
  RecordFile(const std::string& record, std::string filePath);

  /// Replaces the files together, and throws when that fails. An unreadable one is first set aside.
  static void Write(const List<RecordFile*>& files);

  const std::string& Path() const { return path; }

  RecordTable table;

 private:
  std::string path;
  bool isUnreadable = false;
};

}  // namespace game
