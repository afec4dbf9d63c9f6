#pragma once

#include <unordered_map>

#include "game/shell/Singleton.h"

namespace game {

/// The names of a table's rows, in the order of its lines.
using RowKeys = List<std::string>;

/// "A1" to "A100", say.
RowKeys NumberedRows(int first, int last, std::string_view prefix = "A");
/// Names apart by white space, for a series with gaps.
RowKeys ListedRows(std::string_view names);

template <NamedEnum Key>
RowKeys EnumRows() {
  RowKeys keys;
  for (const Key key : MembersOf<Key>()) keys.push_back(NameOf(key));
  return keys;
}

/// The cells of one table as text. A row is found by its key's position, never by its ID cell.
class TableText {
 public:
  static constexpr const char* loadPath = "Data/GameData/";

  TableText(std::string tableName, RowKeys rowKeys, int columns);

  void InitDate();
  /// Replaces the content; a failure keeps the rows before it.
  void InitNetData(std::string_view mapStringdata);

  const RowKeys& Keys() const { return keys; }
  bool Has(const std::string& key) const { return positions.contains(key); }
  /// A key's name, or its position as a decimal number; throws on anything else.
  int PositionOf(const std::string& key) const;
  const std::string& Cell(int row, int column) const;
  void SetCell(int row, int column, std::string text);

 private:
  std::string name;
  RowKeys keys;
  std::unordered_map<std::string, int> positions;
  int columnCount;
  bool isLoaded = false;
  List<std::string> cells;
};

/// One row of a table. The number forms parse strictly, and throw on malformed text.
template <NamedEnum Column>
class TableRow {
 public:
  TableRow(const TableText& owner, int index) : table(&owner), position(index) {}

  const std::string& Key() const { return table->Keys()[position]; }
  int Position() const { return position; }
  const std::string& operator[](Column column) const { return table->Cell(position, ValueOf(column)); }
  const std::string& operator[](std::string_view column) const { return (*this)[ParseEnum<Column>(column)]; }
  int Int(Column column) const { return ParseInt((*this)[column]); }
  float Float(Column column) const { return ParseFloat((*this)[column]); }
  double Double(Column column) const { return ParseDouble((*this)[column]); }
  List<std::string> Items(Column column, char separator = '|') const { return Split((*this)[column], separator); }
  List<int> Ints(Column column) const { return SplitInts((*this)[column]); }
  List<float> Floats(Column column) const { return SplitFloats((*this)[column]); }

 private:
  const TableText* table;
  int position;
};

/// The key type of a table whose rows have no enumeration.
enum class NoKey {};

/// A config table: loaded whole on first use, and kept as text.
template <class Table, NamedEnum Column, class Key = NoKey>
class ConfigTable : public Singleton<Table>, public TableText {
 public:
  using RowType = TableRow<Column>;

  void Init() override { InitDate(); }

  /// The row "A" followed by `number`.
  static RowType Row(int number) { return Row(Str("A", number)); }
  static RowType Row(const std::string& key) { return Table::Instance().GetContentByKey(key); }
  static RowType Row(Key key) { return Table::Instance().GetContentByKey(key); }
  static bool HasRow(int number) { return HasRow(Str("A", number)); }
  static bool HasRow(const std::string& key) { return Table::Instance().Has(key); }
  static int RowCount() { return Table::Instance().Keys().Count(); }
  static List<RowType> Rows() {
    List<RowType> rows;
    for (int position = 0; position < RowCount(); ++position) rows.emplace_back(Table::Instance(), position);
    return rows;
  }

  RowType GetContentByKey(const std::string& key) const { return {*this, PositionOf(key)}; }
  RowType GetContentByKey(Key key) const { return {*this, PositionOf(Str(ValueOf(key)))}; }
  const std::string& GetContentByKeyAndType(const auto& key, const auto& type) const {
    return GetContentByKey(key)[type];
  }
  List<std::string> GetContentArr(const auto& key, Column type, char separator) const {
    return GetContentByKey(key).Items(type, separator);
  }

 private:
  ConfigTable(std::string name, RowKeys keys)
      : TableText(std::move(name), std::move(keys), InfoOf<Column>().Values().Count()) {}
  friend Table;
};

/// Every table by name, for code that is handed a name: the boot scene's reload and the driver.
struct TableRegistry {
  struct Entry {
    TableText& (*table)();
    const EnumInfo& (*columns)();
  };

  static bool Register(const char* name, Entry entry);
  static Entry Find(const std::string& name);
  static List<std::string> Names();
};

}  // namespace game

#define GAME_TABLE(Name, Key, rows, ...)                                     \
  NAMED_ENUM(Name##Type, __VA_ARGS__);                                       \
  class Data##Name final : public ConfigTable<Data##Name, Name##Type, Key> { \
   public:                                                                   \
    Data##Name() : ConfigTable(#Name, rows) {}                               \
  }

/// Declares `Data<Name>` and its columns `<Name>Type`; `rows` is `NumberedRows(…)` or `ListedRows(…)`.
#define CONFIG_TABLE(Name, rows, ...) GAME_TABLE(Name, NoKey, rows, __VA_ARGS__)
/// The same for a table whose rows are the named enumeration `<Name>Key`.
#define KEYED_CONFIG_TABLE(Name, ...) GAME_TABLE(Name, Name##Key, EnumRows<Name##Key>(), __VA_ARGS__)
/// In a .cpp file.
#define REGISTER_TABLE(Name) \
  ENGINE_AT_STARTUP(         \
      TableRegistry::Register(#Name, {[]() -> TableText& { return Data##Name::Instance(); }, &InfoOf<Name##Type>}))
