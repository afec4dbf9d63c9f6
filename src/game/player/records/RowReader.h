#pragma once

#include "game/Game.h"

namespace game {

/// Reads a JSON object that came from the server or a save. A missing member reads as zero or empty; one of the wrong
/// kind, or outside what the tables know, throws.
class RowReader {
 public:
  static constexpr int kNoHero = -1;

  /// `Row::Read(reader)`, or nothing when the text is no sound row.
  template <class Row>
  static std::optional<Row> TryRead(std::string_view text) {
    try {
      return Row::Read(RowReader(Json::Parse(text)));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  explicit RowReader(Json object);

  std::string Text(std::string_view key) const;
  double Number(std::string_view key) const;
  int Int(std::string_view key) const;
  List<int> Ints(std::string_view key) const;
  /// A level of the grade ladder.
  int PlayerLevel(std::string_view key) const;
  /// Hero numbers, with `kNoHero` for an empty slot.
  List<int> Heroes(std::string_view key) const;

 private:
  bool Has(std::string_view key) const { return row.Has(key) && !row[key].IsNull(); }

  Json row;
};

}  // namespace game
