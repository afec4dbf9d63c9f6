/*
 * Reads, lists and replaces files, and turns each failed step into an exception. A group of files
 * is replaced in stages: missing folders are made, every new content is written and synced as a
 * draft beside its target, damaged files are moved aside, the drafts are renamed onto their
 * targets, and the changed folders are synced. The order matters, since an old file may only go
 * once all the new contents are on the disk. The single steps are virtual, and the rest of the
 * class is built on them.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// In the same folder as the target, so that the rename stays within one file system and replaces
// the target in one step.
std::string DraftOf(const std::string& path) { return path + ".new"; }

// The default is read at the moment of the call. A caller that closes a handle first must save
// errno before that and pass it in.
[[noreturn]] void FailStep(std::string_view step, int error = errno) {
  Fail(Str("Can't ", step, ": ", std::strerror(error)));
}

/// Makes the folder and those missing above it. Each that it makes is a new entry of the folder above.
void MakeFolder(const fs::path& folder, std::set<std::string>& changed) {
  // Climbs until it meets a folder that exists or an empty path, then makes one level at a time on
  // the way back. With only /data there, /data/a/b makes a and then b, and records /data and
  // /data/a as changed.
  if (folder.empty() || fs::is_directory(folder)) return;
  MakeFolder(folder.parent_path(), changed);
  fs::create_directory(folder);
  changed.insert(folder.parent_path().string());
}

}  // namespace

std::optional<std::string> FileSystem::Read(const std::string& path) {
  if (!Exists(path)) return std::nullopt;
  const Handle file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) FailStep("open " + path);
  std::string bytes;
  std::array<char, 1 << 14> chunk{};
  ssize_t count = 0;
  while ((count = TEMP_FAILURE_RETRY(::read(file, chunk.data(), chunk.size()))) > 0) bytes.append(chunk.data(), count);
  // Saved at once, since closing the file may overwrite it.
  const int error = errno;
  ::close(file);
  if (count < 0) FailStep("read " + path, error);
  return bytes;
}

bool FileSystem::Exists(const std::string& path) { return fs::exists(path); }
void FileSystem::Rename(const std::string& from, const std::string& to) { fs::rename(from, to); }
void FileSystem::Remove(const std::string& path) { fs::remove_all(path); }

List<FileEntry> FileSystem::FilesIn(const std::string& folder) {
  List<FileEntry> found;
  if (!fs::is_directory(folder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // The file clock may count from another epoch than the system clock, so the time is converted
    // and then cut to the system clock's ticks.
    const auto modified = std::chrono::file_clock::to_sys(entry.last_write_time());
    found.push_back(
        {entry.path().string(), std::chrono::time_point_cast<std::chrono::system_clock::duration>(modified)});
  }
  // The iterator gives the entries in no particular order.
  std::ranges::sort(found, {}, &FileEntry::path);
  return found;
}

void FileSystem::WriteAtomically(const List<FileContent>& files, const List<std::string>& damaged) {
  // The folders whose entries change: the renames', and those that hold a new folder.
  std::set<std::string> changed;
  for (const FileContent& file : files) changed.insert(fs::path(file.path).parent_path().string());
  // Walks a copy, because MakeFolder adds to the set itself.
  for (const std::string& folder : std::set(changed)) MakeFolder(folder, changed);
  try {
    for (const FileContent& file : files) WriteDraft(file);
    // Before the renames, as a damaged file may be one of those being replaced; afterwards this
    // would move the new content away.
    for (const std::string& path : damaged) SetAside(path);
    for (const FileContent& file : files) Rename(DraftOf(file.path), file.path);
    // Till then a power loss could bring back the files that were replaced.
    for (const std::string& folder : changed) SyncFolder(folder);
  } catch (...) {
    // A draft that was never made or is already renamed just makes unlink fail, which is ignored.
    // Nothing here may throw, or the first error would be lost.
    for (const FileContent& file : files) ::unlink(DraftOf(file.path).c_str());
    throw;
  }
}

void FileSystem::SetAside(const std::string& path) {
  if (!Exists(path)) return;
  const std::string stem = path + ".damaged";
  // In 64 bits, so that one more than the largest number that a name can give is still a number.
  std::map<std::int64_t, std::string> earlier;
  for (const FileEntry& entry : FilesIn(fs::path(path).parent_path().string())) {
    if (!entry.path.starts_with(stem)) continue;
    // Keyed by number, so that 10 comes after 9, which the order by path would not give.
    if (const auto number = TryParseInt(std::string_view(entry.path).substr(stem.size())); number && *number > 0) {
      earlier[*number] = entry.path;
    }
  }
  std::int64_t newest = earlier.empty() ? 1 : earlier.rbegin()->first + 1;
  // A folder may stand under such a name too, and nothing can be renamed onto it.
  while (Exists(Str(stem, newest))) ++newest;
  Rename(path, Str(stem, newest));
  for (const auto& [number, each] : earlier) {
    // With 2, 3 and 4 there already, the new one is 5, and everything up to 5 - 3 = 2 goes, which
    // leaves 3, 4 and 5. This comes after the rename, so that a failed rename costs none of the
    // earlier files.
    if (number <= newest - kDamagedKept) Remove(each);
  }
}

void FileSystem::RemoveLastingly(const std::string& path) {
  Remove(path);
  // The name is an entry of the parent folder, so that folder is what must be synced.
  SyncFolder(fs::path(path).parent_path().string());
}

void FileSystem::WriteDraft(const FileContent& file) {
  const Handle draft = Open(DraftOf(file.path));
  try {
    // The system may take only part of the bytes, so the rest is offered again until none is left.
    for (std::string_view left = file.bytes; !left.empty();) left.remove_prefix(Write(draft, left));
    Sync(draft);
  } catch (...) {
    ::close(draft);
    throw;
  }
  // Outside the try, because Close gives up the handle even when it fails. Closing the same number
  // again in the catch could hit a file opened since.
  Close(draft);
}

FileSystem::Handle FileSystem::Open(const std::string& path) {
  // Truncating clears a draft that an interrupted run left behind.
  const Handle file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) FailStep("create " + path);
  return file;
}

std::size_t FileSystem::Write(Handle file, std::string_view bytes) {
  const ssize_t count = TEMP_FAILURE_RETRY(::write(file, bytes.data(), bytes.size()));
  // Zero counts as a failure too, or the loop in WriteDraft would never end.
  if (count <= 0) FailStep("write");
  return count;
}

void FileSystem::Sync(Handle file) {
  // Syncs the content and the size needed to read it back, but not such details as the
  // modification time.
  if (::fdatasync(file) != 0) FailStep("sync");
}

void FileSystem::SyncFolder(const std::string& folder) {
  const Handle handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) FailStep("open " + folder);
  const bool isSynced = ::fsync(handle) == 0;
  const int error = errno;
  ::close(handle);
  if (!isSynced) FailStep("sync " + folder, error);
}

void FileSystem::Close(Handle file) {
  if (::close(file) != 0) FailStep("close");
}

FileSystem& Files() {
  std::shared_ptr<FileSystem>& files = GetDevice().files;
  // Stored in the device, so the default disk is made once and goes when the device does.
  if (!files) files = std::make_shared<FileSystem>();
  return *files;
}

}  // namespace engine
