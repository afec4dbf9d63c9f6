#pragma once

#include <unordered_map>

#include "game/player/records/SingleField.h"

namespace game {

/// The values of one record by key, in the order in which the keys were first set.
class RecordTable {
 public:
  using Entry = std::pair<std::string, SingleField>;

  /// Throws unless the text is one that `ToText` could have written.
  static RecordTable Parse(std::string_view text);
  /// What a save file holds once deciphered; it is plain ASCII.
  std::string ToText() const;

  int Count() const { return entries.Count(); }
  /// Null when there is no such key; for use until the table next changes.
  const SingleField* Find(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  void Set(const std::string& key, SingleField value);
  void Clear();

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  List<Entry> entries;
  std::unordered_map<std::string, int> positions;
};

}  // namespace game
