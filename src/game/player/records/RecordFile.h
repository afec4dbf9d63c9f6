#pragma once

#include "game/player/records/RecordTable.h"

namespace game {

/// A record together with the enciphered file that it was read from. Each file has a copy beside it, written with it,
/// which stands in for it when it is damaged.
class RecordFile {
 public:
  static std::string PathOf(const std::string& record, const std::string& userId);
  static std::string TemporaryPathOf(const std::string& record);
  static std::string CopyOf(const std::string& path);
  /// The user whose file of the record names that user under the key; of several, the one written last. Empty when
  /// no such file can be read.
  static std::string FindOwner(const std::string& record, const std::string& key);
  /// The user whose id turns the names of the most of these records into names of files on the disk; empty unless
  /// one explains two of them at least, one of them with a name longer than the id, which shows the id whole.
  static std::string FindOwnerByNames(const List<std::string>& records);
  /// Deletes the files of every user, and the temporary ones.
  static void DeleteAll();

  /// A missing or unreadable file gives its copy, and when neither can be read, an empty table.
  RecordFile(const std::string& record, std::string filePath);

  /// Replaces the files and their copies together, and throws when that fails. Once all is on the disk, the damaged
  /// ones that nothing could be read from are set aside, and so is one that can't be read at all.
  static void Write(const List<RecordFile*>& files);

  const std::string& Path() const { return path; }
  /// Whether the file or its copy is damaged, missing or behind the other, so that both are to be written again.
  bool NeedsWriteBack() const { return needsWriteBack; }

  RecordTable table;

 private:
  std::string path;
  List<std::string> unreadable;
  bool needsWriteBack = false;
};

}  // namespace game
