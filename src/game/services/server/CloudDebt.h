#pragma once

#include "engine/platform/FileSystem.h"
#include "game/Game.h"

namespace game {

/// What the cloud saves are still owed by account switches: values that must reach an account's cloud, kept on the disk
/// from the switch until the server has taken them, so that a kill can't lose them.
struct CloudDebt {
  /// Whose cloud, which record, which key.
  using Place = std::tuple<std::string, std::string, std::string>;

  struct Owed {
    /// The name under which a flush carries it, and its value.
    std::string entry;
    Json value;
    /// The first flush that may pay it; an earlier one carried an older value, or nothing of it.
    int since = 0;
  };

  /// The key that a flush's entry name stands for.
  static std::string KeyOf(const std::string& entry);
  /// What the disk holds; nothing when no debt is noted down, or when neither file of it is whole.
  static CloudDebt Read();
  /// The file and its copy, as they are to be written.
  List<FileContent> Contents() const;
  /// Writes what is left, or forgets the debt once it is paid. A failure only logs: what is left is sent once more at
  /// the next start, at worst.
  void Save() const;
  /// Writes it again where the disk holds another.
  void PutBack() const;

  std::map<Place, Owed> owed;
};

}  // namespace game
