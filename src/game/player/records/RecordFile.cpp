#include "game/player/records/RecordFile.h"

#include <set>

#include "engine/core/Cipher.h"
#include "engine/platform/FileSystem.h"
#include "game/player/records/CopiedFile.h"
#include "game/player/records/EncryptTools.h"
#include "game/shell/Log.h"
#include "game/shell/Params.h"

namespace game {
namespace {

std::string RecordFolder() { return GetDevice().dataFolder + "/Access"; }
std::string TemporaryFolder() { return GetDevice().dataFolder + "/Temp"; }

/// Throws when the file is damaged; nothing when it is missing.
std::optional<RecordTable> ReadTable(const std::string& path) {
  const auto content = Files().Read(path);
  if (!content) return std::nullopt;
  return RecordTable::Parse(EncryptTools::AESDecrypt(*content, Params::PasswordKey));
}

bool RepeatsEvery(std::string_view text, std::size_t period) {
  for (std::size_t index = period; index < text.size(); ++index) {
    if (text[index] != text[index - period]) return false;
  }
  return true;
}

/// The ids that would scramble the record's name into the file's, of each length that the name can show.
List<std::string> IdsScrambling(const std::string& record, std::string_view fileName) {
  if (fileName.empty() || fileName.front() != EncryptTools::EncrptyString(record, "").front()) return {};
  std::string digits(fileName.substr(1));
  digits.append((4 - digits.size() % 4) % 4, '=');
  std::string key;
  try {
    key = DecodeBase64(digits);
  } catch (const std::exception&) {
    return {};
  }
  if (key.size() != record.size()) return {};
  for (std::size_t index = 0; index < key.size(); ++index) key[index] ^= record[index];
  // An id is text.
  if (std::ranges::any_of(key, [](unsigned char letter) { return letter < ' '; })) return {};
  List<std::string> ids;
  for (std::size_t length = 1; length <= key.size(); ++length) {
    if (RepeatsEvery(key, length)) ids.push_back(key.substr(0, length));
  }
  return ids;
}

}  // namespace

std::string RecordFile::PathOf(const std::string& record, const std::string& userId) {
  return Str(RecordFolder(), "/", EncryptTools::EncrptyString(record, userId), ".db");
}

std::string RecordFile::TemporaryPathOf(const std::string& record) { return Str(TemporaryFolder(), "/", record); }

std::string RecordFile::CopyOf(const std::string& path) { return copied::CopyOf(path); }

std::string RecordFile::FindOwner(const std::string& record, const std::string& key) {
  // The cipher's key is the same for every user, so any file can be read; its name says whether it is that record of
  // the user that it names.
  const std::string namesStart = Str(RecordFolder(), "/", EncryptTools::EncrptyString(record, "").substr(0, 1));
  std::optional<FileEntry> newest;
  std::string owner;
  for (const FileEntry& entry : Files().FilesIn(RecordFolder())) {
    if (!entry.path.starts_with(namesStart) || (newest && entry.modified < newest->modified)) continue;
    try {
      const std::string user = ReadTable(entry.path).value_or(RecordTable()).GetString(key);
      if (user.empty() || (entry.path != PathOf(record, user) && entry.path != CopyOf(PathOf(record, user)))) continue;
      newest = entry;
      owner = user;
    } catch (const std::exception&) {
      // A damaged file names nobody.
    }
  }
  return owner;
}

std::string RecordFile::FindOwnerByNames(const List<std::string>& records) {
  const std::string folder = RecordFolder() + "/";
  std::set<std::string> ids;
  for (const FileEntry& entry : Files().FilesIn(RecordFolder())) {
    if (!entry.path.ends_with(".db")) continue;
    const std::string_view name =
        std::string_view(entry.path).substr(folder.size(), entry.path.size() - folder.size() - 3);
    for (const std::string& record : records)
      std::ranges::copy(IdsScrambling(record, name), std::inserter(ids, ids.end()));
  }
  std::string owner;
  int mostExplained = 1;
  for (const std::string& id : ids) {
    int explained = 0;
    bool isWhole = false;
    for (const std::string& record : records) {
      if (!Files().Exists(PathOf(record, id)) && !Files().Exists(CopyOf(PathOf(record, id)))) continue;
      ++explained;
      // Only a name longer than the id shows where the id ends; a shorter one may show just its start.
      isWhole = isWhole || record.size() > id.size();
    }
    // Of ids that repeat themselves, the shortest stands for them all: they scramble every name alike.
    if (isWhole && (explained > mostExplained || (explained == mostExplained && id.size() < owner.size()))) {
      owner = id;
      mostExplained = explained;
    }
  }
  return owner;
}

void RecordFile::DeleteAll() {
  Files().Remove(RecordFolder());
  Files().Remove(TemporaryFolder());
}

RecordFile::RecordFile(const std::string& record, std::string filePath) : path(std::move(filePath)) {
  CopiedRead<RecordTable> read = ReadCopied<RecordTable>(path, record, RecordTable::Parse);
  table = std::move(read.value).value_or(RecordTable());
  needsWriteBack = read.needsWriteBack;
  unreadable = std::move(read.damaged);
}

void RecordFile::Write(const List<RecordFile*>& files) {
  List<FileContent> contents;
  List<FileContent> copies;
  List<std::string> damaged;
  for (const RecordFile* file : files) {
    const std::string bytes = EncryptTools::AESEncrypt(file->table.ToText(), Params::PasswordKey);
    contents.push_back({file->path, bytes});
    copies.push_back({CopyOf(file->path), bytes});
    damaged.insert(damaged.end(), file->unreadable.begin(), file->unreadable.end());
  }
  // The copies are replaced last, so that a file is never older than its copy.
  contents.insert(contents.end(), copies.begin(), copies.end());
  Files().WriteAtomically(contents, damaged);
  for (RecordFile* file : files) file->unreadable.clear();
}

}  // namespace game
