#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/List.h"

namespace engine {

struct FileContent {
  std::string path;
  std::string bytes;
};

struct FileEntry {
  std::string path;
  std::chrono::system_clock::time_point modified;
};

/// The disk. Whatever fails throws; a test overrides one of the single steps to make it fail.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  /// Nothing when there is no such file.
  virtual std::optional<std::string> Read(const std::string& path);
  virtual bool Exists(const std::string& path);
  virtual void Rename(const std::string& from, const std::string& to);
  /// A file, or a folder with all its content; it need not exist.
  virtual void Remove(const std::string& path);
  /// The files in the folder and its subfolders, by path; none when there is no such folder.
  virtual List<FileEntry> FilesIn(const std::string& folder);

  /// Makes missing folders. Each file is always wholly old or wholly new, and none is replaced before all the new
  /// contents are on the disk. The damaged files are set aside only then, so that a failure leaves the disk as it was.
  /// It returns once the new names are on the disk too.
  void WriteAtomically(const List<FileContent>& files, const List<std::string>& damaged = {});
  /// Renames a damaged file to a name that is free, so that nothing overwrites it. Of the files set aside in its
  /// place, only the newest few are kept.
  void SetAside(const std::string& path);
  /// Removes as `Remove` does, and returns once the removal is on the disk: a power loss can't bring the file back.
  void RemoveLastingly(const std::string& path);

  static constexpr int kDamagedKept = 3;

 protected:
  using Handle = int;

  virtual Handle Open(const std::string& path);
  /// How many of the bytes were taken.
  virtual std::size_t Write(Handle file, std::string_view bytes);
  virtual void Sync(Handle file);
  /// Makes the names in the folder last, as syncing a file does its content.
  virtual void SyncFolder(const std::string& folder);
  /// Gives up the handle even when it fails.
  virtual void Close(Handle file);

 private:
  void WriteDraft(const FileContent& file);
};

/// The files of the running engine's device.
FileSystem& Files();

}  // namespace engine
