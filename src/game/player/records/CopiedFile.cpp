/*
 * Supplies the steps for reading an enciphered file and its copy, turning a failed read into a log
 * entry and a flag so that the other file can still be tried.
 */
#include "game/player/records/CopiedFile.h"

#include "engine/platform/FileSystem.h"
#include "game/player/records/EncryptTools.h"
#include "game/shell/Log.h"
#include "game/shell/Params.h"

namespace game::copied {

std::optional<std::string> ReadBytes(const std::string& path, const std::string& what, bool& isBlocked) {
  try {
    return Files().Read(path);
  } catch (const std::exception& error) {
    LogDamage(what, error);
    isBlocked = true;
    return std::nullopt;
  }
}

// Errors pass through to the caller, which decides whether the text is whole.
std::string Decipher(const std::string& bytes) { return EncryptTools::AESDecrypt(bytes, Params::PasswordKey); }

void LogDamage(const std::string& what, const std::exception& error) { Log::Error(Str(what, " ", error.what())); }

std::string CopyOf(const std::string& path) { return path + ".copy"; }

}  // namespace game::copied
