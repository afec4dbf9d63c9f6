#pragma once

#include "game/player/records/RecordManager.h"
#include "game/player/records/RowReader.h"

namespace game {

/// The saved copy of a downloaded board. Rows that `Row::Read(const RowReader&)` throws on are skipped.
template <class Row>
struct BoardCache {
  /// Replaces the copy by the sound rows of a download, and gives them.
  List<Row> Store(const Json& downloaded) const {
    List<Row> rows;
    RecordTable table;
    for (const Json& item : downloaded.Items()) {
      const std::string text = item.Dump();
      if (const auto row = RowReader::TryRead<Row>(text)) {
        table.Set(KeyOf(rows.Count()), SingleField(text));
        rows.push_back(*row);
      }
    }
    RecordManager::SaveData(record, table);
    return rows;
  }

  List<Row> Load() const {
    List<Row> rows;
    const RecordTable& table = RecordManager::GetData(record);
    for (int index = 0; index < table.Count(); ++index) {
      if (const auto row = RowReader::TryRead<Row>(table.GetString(KeyOf(index)))) rows.push_back(*row);
    }
    return rows;
  }

  static std::string KeyOf(int index) { return Str("Player", index); }

  RecordName record;
};

}  // namespace game
