#pragma once

#include <array>

#include "game/Game.h"

namespace game {

/// What an enciphered file and the copy beside it gave: the content of the first that is whole, and what it takes to
/// make both whole again.
template <class T>
struct CopiedRead {
  /// Nothing when neither is whole.
  std::optional<T> value;
  /// The bytes that gave it.
  std::string bytes;
  /// Whether the other one is missing, damaged or not the same, so that both are to be written again.
  bool needsWriteBack = false;
  /// What is to be set aside when they are written: one that can't be read at all (a folder in its place) and would
  /// keep it from being replaced, and, when neither is whole, each one that is there.
  List<std::string> damaged;
};

namespace copied {

/// The file's bytes, or nothing when it is missing; `isBlocked` when it is there but can't be read at all.
std::optional<std::string> ReadBytes(const std::string& path, const std::string& what, bool& isBlocked);
std::string Decipher(const std::string& bytes);
void LogDamage(const std::string& what, const std::exception& error);
std::string CopyOf(const std::string& path);

}  // namespace copied

/// Reads the file, or its copy when the file is missing or damaged; `parse` throws on a text that isn't whole. The copy
/// is read in any case, so that its damage is noticed while the file can still mend it.
template <class T, class Parse>
CopiedRead<T> ReadCopied(const std::string& path, const std::string& what, Parse parse) {
  const std::array<std::string, 2> paths = {path, copied::CopyOf(path)};
  std::array<bool, 2> isBlocked{};
  const std::array<std::optional<std::string>, 2> bytes = {copied::ReadBytes(paths[0], what, isBlocked[0]),
                                                           copied::ReadBytes(paths[1], what, isBlocked[1])};
  CopiedRead<T> read;
  for (const std::optional<std::string>& each : bytes) {
    if (!each || read.value) continue;
    try {
      read.value = parse(copied::Decipher(*each));
      read.bytes = *each;
    } catch (const std::exception& error) {
      copied::LogDamage(what, error);
    }
  }
  read.needsWriteBack = read.value && bytes[0] != bytes[1];
  for (std::size_t side = 0; side < paths.size(); ++side) {
    const bool isDamaged = !read.value && bytes[side];
    if (isBlocked[side] || isDamaged) read.damaged.push_back(paths[side]);
  }
  return read;
}

}  // namespace game
