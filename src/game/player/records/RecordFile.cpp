#include "game/player/records/RecordFile.h"

#include "engine/platform/FileSystem.h"
#include "game/player/records/EncryptTools.h"
#include "game/shell/Log.h"
#include "game/shell/Params.h"

namespace game {
namespace {

std::string RecordFolder() { return GetDevice().dataFolder + "/Access"; }
std::string TemporaryFolder() { return GetDevice().dataFolder + "/Temp"; }

}  // namespace

std::string RecordFile::PathOf(const std::string& record, const std::string& userId) {
  return Str(RecordFolder(), "/", EncryptTools::EncrptyString(record, userId), ".db");
}

std::string RecordFile::TemporaryPathOf(const std::string& record) { return Str(TemporaryFolder(), "/", record); }

void RecordFile::DeleteAll() {
  Files().Remove(RecordFolder());
  Files().Remove(TemporaryFolder());
}

RecordFile::RecordFile(const std::string& record, std::string filePath) : path(std::move(filePath)) {
  try {
    if (const auto content = Files().Read(path)) {
      table = RecordTable::Parse(EncryptTools::AESDecrypt(*content, Params::PasswordKey));
    }
  } catch (const std::exception& error) {
    Log::Error(Str(record, " ", error.what()));
    isUnreadable = true;
  }
}

void RecordFile::Write(const List<RecordFile*>& files) {
  List<FileContent> contents;
  for (RecordFile* file : files) {
    if (file->isUnreadable) Files().SetAside(file->path);
    file->isUnreadable = false;
    contents.push_back({file->path, EncryptTools::AESEncrypt(file->table.ToText(), Params::PasswordKey)});
  }
  Files().WriteAtomically(contents);
}

}  // namespace game
