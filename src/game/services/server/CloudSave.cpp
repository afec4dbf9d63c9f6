// The server client's uploads and downloads of records.

#include "game/services/server/CloudSave.h"

#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/RecordManager.h"
#include "game/services/Outside.h"
#include "game/services/debug/DebugPCWindow.h"
#include "game/services/server/Message.h"
#include "game/shell/Log.h"
#include "game/shell/Params.h"
#include "game/shell/scenes/MainScene.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

// The codes of the boot scene's error dialog.
constexpr int kUnreachableCode = -1;
// Shown when the login download was accepted but reading or merging its data threw.
constexpr int kUnreadableSaveCode = 1002;

// The type word is put in lower case because KindOfWord compares lower-case words. ReadRecord
// splits the name again at the "#".
std::string EntryName(ServerDataType type, const std::string& key) { return ToLower(NameOf(type)) + "#" + key; }
// The data may be a JSON object, as in a flush, or text, as in a full upload, whose records are
// dumped before they get here.
std::string Body(const std::string& id, Json data) {
  return Json::Object({{"openKey", id}, {"data", std::move(data)}}).Dump();
}

/// Numbers travel with 15 significant digits.
Json Rounded(double value) { return TryParseDouble(Str(value)).value_or(0); }

/// In the order of the records that a full upload sends.
Json RecordsOf(const CloudSave& save) {
  Json records = Json::Object();
  for (const std::string& name : RecordManager::recordNames) {
    // OfDevice leaves out empty records, so a known name may well be missing here.
    if (!save.records.contains(name)) continue;
    Json entries = Json::Object();
    for (const auto& [key, field] : save.records.at(name)) {
      const auto [entry, value] = CloudSave::EntryOf(key, field);
      entries.Set(entry, value);
    }
    records.Set(name, std::move(entries));
  }
  return records;
}

/// What a cloud value may be: one kind for each type word, and "string" and "double" are both text.
enum class Kind { Int, Float, Bool, Text };

// A word that is not listed falls to Text, so no entry is refused for its word alone.
Kind KindOfWord(const std::string& typeWord) {
  if (typeWord == "int") return Kind::Int;
  if (typeWord == "float") return Kind::Float;
  if (typeWord == "bool") return Kind::Bool;
  return Kind::Text;
}

// A field of another type counts as text, just as EntryOf sends it under the word for strings.
Kind KindOfField(FieldType type) {
  if (type == FieldType::Int) return Kind::Int;
  if (type == FieldType::Float) return Kind::Float;
  if (type == FieldType::Bool) return Kind::Bool;
  return Kind::Text;
}

/// A key keeps the kind of the player's own value; a count that the player lacks has the kind that counts are kept in.
Kind KindOfKey(const std::string& record, const std::string& key, Kind given) {
  // The device's own value decides first, so the type word of a cloud entry can't turn a stored
  // int into something else.
  if (const SingleField* own = RecordManager::GetData(record).Find(key)) return KindOfField(own->m_type);
  if (UserData::IsCount(record, key)) return key == NameOf(UserDataKey::Coin) ? Kind::Text : Kind::Int;
  return given;
}

// Takes a JSON number or text that parses as one. Infinity and NaN count as no number, so the
// range checks of the callers see finite values only.
std::optional<double> NumberIn(const Json& value) {
  const auto number = value.IsNumber()   ? std::optional(value.AsDouble())
                      : value.IsString() ? TryParseDouble(value.AsString())
                                         : std::nullopt;
  return number && std::isfinite(*number) ? number : std::nullopt;
}

// A JSON number must be of the integer kind. Its text is parsed rather than its double, so that
// nothing is rounded or cut to fit an int.
std::optional<int> WholeNumberIn(const Json& value) {
  if (value.GetKind() == Json::Kind::Integer) return TryParseInt(value.Text());
  return value.IsString() ? TryParseInt(value.AsString()) : std::nullopt;
}

// Besides a JSON flag only these four spellings count; "1" or "TRUE" gives nothing.
std::optional<bool> TruthIn(const Json& value) {
  if (value.GetKind() == Json::Kind::Bool) return value.AsBool();
  const std::string text = value.Text();
  if (text == "true" || text == "True") return true;
  if (text == "false" || text == "False") return false;
  return std::nullopt;
}

/// The value as a field of the key's kind, or nothing when it is not one whole: a flag is never a number, and a whole
/// number never a fraction.
std::optional<SingleField> FieldOf(Kind word, const Json& value, Kind kind) {
  // If just one side is a flag, the entry is refused before its value is looked at.
  if ((word == Kind::Bool) != (kind == Kind::Bool)) return std::nullopt;
  if (kind == Kind::Bool) {
    const auto truth = TruthIn(value);
    return truth ? std::optional(SingleField(*truth)) : std::nullopt;
  }
  if (kind == Kind::Int) {
    // For an Int key, 3 under "int" and "3" under "string" both give 3, but 3 under "float" gives
    // nothing.
    if (word == Kind::Float) return std::nullopt;
    if (const auto number = WholeNumberIn(value)) return SingleField(*number);
    // A whole number beyond 32 bits is text, as the game keeps the starts of its cooldowns from 2038 on.
    const bool isLong = word == Kind::Text && value.IsString() && TryParseLong(value.AsString());
    // The text "2147483648" is no int but parses as a long, so it stays as text. The same number
    // under an "int" entry is refused.
    return isLong ? std::optional(SingleField(value.AsString())) : std::nullopt;
  }
  if (kind == Kind::Float) {
    const auto number = NumberIn(value);
    // Casting a double beyond the range of float is undefined behaviour, so 1e39 has to be turned
    // away before the cast.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return SingleField(static_cast<float>(*number));
  }
  // A Text key takes a value of every kind but a flag, as its text: coins that come as the number
  // 250 are kept as "250".
  return SingleField(value.Text());
}

/// A searched value comes as JSON or as its JSON text.
bool IsOfType(const Json& value, ServerDataType type) {
  // Text that parses as JSON is judged by what it holds, so "12" passes as an Int. Text that
  // doesn't parse is judged as it stands, which lets "True" pass as a flag.
  const Json inner = value.IsString() ? Json::TryParse(value.AsString()).value_or(value) : value;
  switch (type) {
    case ServerDataType::Int: return WholeNumberIn(inner).has_value();
    case ServerDataType::Float:
    case ServerDataType::Double: return NumberIn(inner).has_value();
    case ServerDataType::Bool: return TruthIn(inner).has_value();
    default: return value.IsString();
  }
}

/// Counts are whole numbers of 32 bits, and coins any number; none is below 0.
bool IsFair(const std::string& record, const std::string& key, const SingleField& field) {
  // Checks the field that is about to be stored, not the reply's value, so FieldOf has to run
  // first.
  if (!UserData::IsCount(record, key)) return true;
  if (key == NameOf(UserDataKey::Coin)) {
    const auto coins = NumberIn(field.m_content);
    return coins && *coins >= 0;
  }
  // FieldOf may have kept a long number as text. For a count such as 3000000000 that ends here, as
  // it does not fit an int.
  const auto number = WholeNumberIn(field.m_content);
  return number && *number >= 0;
}

/// Throws unless every entry is well named. Nothing when the game keeps no such record, a value has not the kind of
/// its key, or a count is below 0: such a record is not restored at all.
std::optional<RecordTable> ReadRecord(const std::string& record, const Json& entries) {
  // A record's name becomes the name of a file.
  if (!RecordManager::IsKnownRecord(record)) {
    Log::Error("Refused from the cloud: a record that the game does not keep: " + Json(record).Dump());
    return std::nullopt;
  }
  // The values are gathered apart from the stored record and handed over only when all have
  // passed, so a refusal at the last entry has changed nothing on the device.
  RecordTable values;
  for (const auto& [name, value] : entries.Members()) {
    const auto pieces = Split(name, '#');
    const Kind word = KindOfWord(pieces[0]);
    const std::string& key = pieces[1];
    const auto field = FieldOf(word, value, KindOfKey(record, key, word));
    if (!field || !IsFair(record, key, *field)) {
      Log::Error(Str("Refused from the cloud: ", record, " ", name, " = ", value.Dump()));
      return std::nullopt;
    }
    values.Set(key, *field);
  }
  return values;
}

// Lays the values over a copy of the record and saves it once. Keys that the values don't name
// keep what the device has.
void Merge(const std::string& record, const RecordTable& values) {
  RecordTable table = RecordManager::GetData(record);
  for (const auto& [key, field] : values) table.Set(key, field);
  RecordManager::SaveData(record, table);
}

// A reply may arrive while no main scene exists; the code is then dropped.
void ShowLoginError(int code) {
  if (MainScene::Instance) MainScene::Instance->ShowLoginError(code);
}

// Flushes keep their records, and Resend its filtered entries, as lists of pairs; this makes them
// the JSON object that a body carries.
Json ObjectOf(const List<Json::Member>& members) {
  Json object = Json::Object();
  for (const auto& [name, value] : members) object.Set(name, value);
  return object;
}

}  // namespace

// The counterpart of ReadRecord: the type word written here is what KindOfWord reads on the way
// back.
Json::Member CloudSave::EntryOf(const std::string& key, const SingleField& field) {
  switch (field.m_type) {
    case FieldType::Bool: return {EntryName(ServerDataType::Bool, key), field.GetBool()};
    case FieldType::Int: return {EntryName(ServerDataType::Int, key), field.GetInt()};
    // A float is widened to a double first, so 0.1f travels as 0.100000001490116.
    case FieldType::Float: return {EntryName(ServerDataType::Float, key), Rounded(field.GetFloat())};
    default: return {EntryName(ServerDataType::String, key), field.GetShowString()};
  }
}

// The line break keeps the parts apart: without it "1" with "23" and "12" with "3" would share one
// place in latestFlush.
std::string ServerData::EntryPath(const std::string& playerId, const std::string& record, const std::string& entry) {
  return Join(std::array{playerId, record, entry}, "\n");
}

// Every record is read before onArrival is called. Unlike MergeAllData, which skips a refused
// record, this fails the whole save, so the caller never gets a part of one.
void CloudSave::Fetch(const std::string& playerId, std::function<void(const CloudSave&)> onArrival, Action onFailure) {
  const auto read = [onArrival](const Json& reply) {
    if (!IsAccepted(reply)) Fail(MessageOf(reply));
    CloudSave save;
    for (const auto& [record, entries] : DataOf(reply).Members()) {
      const auto values = ReadRecord(record, entries);
      if (!values) Fail("The save holds a value that its record can't take: " + record);
      save.records[record] = *values;
    }
    return Answer(onArrival, save);
  };
  ServerData::Instance().StartPostRequest(
      Params::get_all_data_url, SealMessage(Body(playerId, "")),
      HandleReply({.errorPrefix = "GetAllData Error:", .isSealed = true, .read = read, .onFailure = onFailure}));
}

// Records without fields are left out, so an empty result means that the device has nothing to
// upload.
CloudSave CloudSave::OfDevice() {
  CloudSave save;
  for (const std::string& name : RecordManager::recordNames) {
    if (const RecordTable& table = RecordManager::GetData(name); table.Count() > 0) save.records[name] = table;
  }
  return save;
}

// The record is looked up first because at() throws for one that the save lacks.
bool CloudSave::Has(const std::string& record, const std::string& key) const {
  return records.contains(record) && records.at(record).Find(key) != nullptr;
}

// With a=1, b=2 in the older save and a=1, b=3, c=4 in this one, the result is b=3, c=4. A key
// that only the older save has is not reported, and a record without a difference does not appear
// at all.
CloudSave CloudSave::ChangesSince(const CloudSave& older) const {
  CloudSave changes;
  for (const auto& [record, table] : records) {
    const RecordTable* before = older.records.contains(record) ? &older.records.at(record) : nullptr;
    for (const auto& [key, field] : table) {
      const SingleField* was = before != nullptr ? before->Find(key) : nullptr;
      if (was == nullptr || *was != field) changes.records[record].Set(key, field);
    }
  }
  return changes;
}

// Sends nothing itself: the values wait in upDataCache for the next UpData, as with the other
// overloads.
void ServerData::UpUserData(const CloudSave& values) {
  for (const auto& [record, table] : values.records) {
    for (const auto& [key, field] : table) {
      auto [entry, value] = CloudSave::EntryOf(key, field);
      Queue(record, entry, std::move(value));
    }
  }
}

void ServerData::UpUserData(const std::string& record, const std::string& key, const std::string& value) {
  Queue(record, EntryName(ServerDataType::String, key), value);
}

// Without this overload a string literal would go to the bool one, as C++ prefers turning a
// pointer into a bool over building a std::string.
void ServerData::UpUserData(const std::string& record, const std::string& key, const char* value) {
  UpUserData(record, key, std::string(value));
}

void ServerData::UpUserData(const std::string& record, const std::string& key, int value) {
  Queue(record, EntryName(ServerDataType::Int, key), value);
}

void ServerData::UpUserData(const std::string& record, const std::string& key, float value) {
  Queue(record, EntryName(ServerDataType::Float, key), Rounded(value));
}

// The word "double" is read back as text, so the value returns as a text field unless the key has
// a kind of its own.
void ServerData::UpUserData(const std::string& record, const std::string& key, double value) {
  Queue(record, EntryName(ServerDataType::Double, key), Rounded(value));
}

void ServerData::UpUserData(const std::string& record, const std::string& key, bool value) {
  Queue(record, EntryName(ServerDataType::Bool, key), value);
}

void ServerData::Queue(const std::string& record, const std::string& entry, Json value) {
  SetEntry(upDataCache, record, entry, std::move(value));
}

// Each record stands in the list once, in the order in which it was first queued, so later entries
// of a record join its object instead of starting a second one of the same name.
void ServerData::SetEntry(Entries& entries, const std::string& record, const std::string& entry, Json value) {
  const auto found = std::ranges::find(entries, record, &Json::Member::first);
  Json& values = (found != entries.end() ? *found : entries.emplace_back(record, Json::Object())).second;
  values.Set(entry, std::move(value));
}

void ServerData::ForEachEntry(const Flush& flush,
                              const std::function<void(const std::string&, const Json::Member&)>& step) {
  for (const auto& [record, entries] : flush.entries) {
    for (const Json::Member& entry : entries.Members()) step(record, entry);
  }
}

// The flush must have gone through MarkLatest, as at() throws for an unmarked entry. If flush 1
// carried an entry and flush 2 carried it again, the answer is false for 1 and true for 2.
bool ServerData::CarriesLast(const Flush& flush, const std::string& record, const std::string& entry) const {
  return latestFlush.at(EntryPath(flush.playerId, record, entry)) == flush.number;
}

// Flush numbers only grow and each flush is marked as it is made, so overwriting leaves the
// highest number.
void ServerData::MarkLatest(const Flush& flush) {
  ForEachEntry(flush, [this, &flush](const std::string& record, const Json::Member& entry) {
    latestFlush[EntryPath(flush.playerId, record, entry.first)] = flush.number;
  });
}

// Entries that a later flush has carried are passed over, so each place is visited at most once.
// Flushes of all players come by; a caller that wants one player has to filter.
void ServerData::ForEachUnanswered(const EntryStep& step) const {
  for (const auto& [number, flush] : awaiting) {
    ForEachEntry(flush, [&](const std::string& record, const Json::Member& entry) {
      if (CarriesLast(flush, record, entry.first)) step(flush, record, entry);
    });
  }
}

// Until an account is open the values stay in the cache, so that no flush goes out without an
// owner.
void ServerData::LateUpdate() {
  if (!openKey.empty()) UpData();
}

bool ServerData::CanUpload() const { return !DebugPCWindow::IsPCGM && !openKey.empty(); }

// A single entry is enough for a flush, so forcing one changes nothing.
void ServerData::UpData(bool /*force*/) {
  if (upDataCache.empty()) return;
  // The flush keeps the account that is open now, so a retry after a switch still goes to the
  // right cloud. Emptying the cache lets values queued from here on start the next flush.
  const Flush flush{++flushCount, openKey, std::exchange(upDataCache, {})};
  // Has to come before sending, because a failed request leads to Resend, which asks CarriesLast
  // about every entry.
  MarkLatest(flush);
  SendFlush(flush);
}

void ServerData::SendFlush(const Flush& flush) {
  const std::string body = Body(flush.playerId, ObjectOf(flush.entries));
  Logger::Info("----postData " + WithoutLoginNumber(body));
  SendUpData(flush, body);
}

// Serves first tries and resends alike. A resend keeps its flush number, so its shorter list of
// entries replaces the earlier one in awaiting.
void ServerData::SendUpData(const Flush& flush, const std::string& body) {
  if (!CanUpload()) return;
  // Without a game server no reply comes, and nothing is owed.
  if (Outside::Get().hasGameServer) awaiting.insert_or_assign(flush.number, flush);
  const auto read = [this, flush](const Json& reply) -> Action {
    // A refusal is thrown and so takes the same way as a lost connection: the flush is tried
    // again.
    if (!IsAccepted(reply)) Fail(reply.Dump());
    return [this, flush] { PayFromFlush(flush); };
  };
  // The flush is copied into the retry, which needs it long after this call has returned.
  const auto onFailure = [this, flush] {
    RetryLater([this, flush] { Resend(flush); });
    UIManager::OpenTip("服务器连接异常!");
  };
  StartPostRequest(Params::up_data_url, SealMessage(body),
                   HandleReply({.errorPrefix = "UpData Error：",
                                .logPrefix = "---postData Response ",
                                .read = read,
                                .onFailure = onFailure}));
}

/// Leaves out whatever a later flush has carried since.
void ServerData::Resend(Flush flush) {
  for (auto& [record, entries] : flush.entries) {
    auto current = entries.Members();
    // If flush 3 held coins and a level and flush 4 has carried coins since, only the level goes
    // out again. Sending the old coins too could overwrite the newer ones in the cloud.
    std::erase_if(current,
                  [&, &name = record](const Json::Member& entry) { return !CarriesLast(flush, name, entry.first); });
    entries = ObjectOf(current);
  }
  // Records that have lost all their entries must go, or the test for an empty flush below would
  // not notice that nothing is left.
  std::erase_if(flush.entries, [](const Json::Member& record) { return record.second.Count() == 0; });
  if (flush.entries.empty()) {
    // Later flushes carry everything now, and no reply will come to take this one off the list.
    awaiting.erase(flush.number);
    return;
  }
  SendUpData(flush, Body(flush.playerId, ObjectOf(flush.entries)));
}

// An empty id stands for the open account. When there is no owner or nothing to send, it returns
// without calling onResult.
void ServerData::UpLoadAllData(const std::string& id, UploadCallback onResult) {
  const std::string owner = id.empty() ? openKey : id;
  if (DebugPCWindow::IsPCGM || owner.empty()) return;
  // A shared snapshot, so that onResult gets exactly what was sent even if the records change
  // before the reply.
  const auto sent = std::make_shared<const CloudSave>(CloudSave::OfDevice());
  if (sent->records.empty()) return;
  // The records go in as text inside the JSON, the form that DataOf unpacks in a download.
  const std::string body = Body(owner, RecordsOf(*sent).Dump());
  Logger::Info("---UpLoadAllData " + WithoutLoginNumber(body));
  SendSaveData(owner, body, sent, std::move(onResult));
}

void ServerData::SendSaveData(const std::string& id, const std::string& body,
                              const std::shared_ptr<const CloudSave>& sent, UploadCallback onResult) {
  const auto tell = [onResult, sent](UploadOutcome outcome) {
    if (onResult) onResult(outcome, *sent);
  };
  // A refusal returns a step instead of throwing, so it never reaches onFailure and is not
  // retried. A reply that can't be read does throw and counts as failed.
  const auto read = [tell](const Json& reply) -> Action {
    if (IsAccepted(reply)) {
      return [tell] {
        EventBus::Dispatch(kSaveDataEvent, {true});
        tell(UploadOutcome::Arrived);
      };
    }
    Log::Error("UpLoadAll Error：" + reply.Dump());
    return [tell] {
      EventBus::Dispatch(kSaveRefusedEvent);
      tell(UploadOutcome::Refused);
    };
  };
  // A retry sends the records as they are by then, unless another upload or another account has taken over.
  const auto retry = [this, id, onResult, player = openKey, number = ++fullUploadCount] {
    // The number is drawn at each send. If upload 4 fails after upload 5 has begun, 4 finds the
    // count at 5 and gives up, so two chains of retries never run side by side.
    if (number == fullUploadCount && player == openKey) UpLoadAllData(id, onResult);
  };
  // Runs after every failed try, so onResult may hear Failed several times before it hears Arrived
  // or Refused.
  const auto onFailure = [tell, retry] {
    EventBus::Dispatch(kSaveDataEvent, {false});
    tell(UploadOutcome::Failed);
    RetryLater(retry);
  };
  StartPostRequest(
      Params::save_data_url, SealMessage(body),
      HandleReply(
          {.errorPrefix = "UpLoadAll Error：", .logPrefix = "---数据上传 ", .read = read, .onFailure = onFailure}));
}

// Joins the debt noted at account switches with the flushes that still await a reply. The flushes
// come second, so that their value stands where both hold the same entry.
CloudSave ServerData::StillOwed(const std::string& player) const {
  std::map<std::string, Json> entries;
  for (const auto& [place, owed] : owedToCloud.owed) {
    if (std::get<0>(place) == player) entries[std::get<1>(place)].Set(owed.entry, owed.value);
  }
  ForEachUnanswered([&](const Flush& flush, const std::string& record, const Json::Member& entry) {
    if (flush.playerId == player) entries[record].Set(entry.first, entry.second);
  });
  // Each value on its own, so that one that its key can't take leaves the others.
  CloudSave owed;
  for (const auto& [record, values] : entries) {
    for (const Json::Member& entry : values.Members()) {
      const auto table = ReadRecord(record, Json::Object({entry}));
      // ReadRecord was given a single entry, so a table that it returns has exactly one field and
      // begin() is valid.
      if (table) owed.records[record].Set(table->begin()->first, table->begin()->second);
    }
  }
  return owed;
}

void ServerData::GetAllData() {
  const auto read = [this, player = openKey](const Json& reply) -> Action {
    Logger::Info("---AllData " + WithoutLoginNumber(reply.Dump()));
    // The account has changed since the request, and merging would put one player's values into
    // another's records.
    if (player != openKey) return nullptr;
    if (IsAccepted(reply)) return [this, reply] { MergeAllData(reply); };
    Log::Error("GetAllData Error:" + MessageOf(reply));
    // A refusal still ends the loading, and the game goes on with the records of the device. A
    // failed request shows the error dialog instead.
    return [this] { isLoadFinish = true; };
  };
  StartPostRequest(Params::get_all_data_url, SealMessage(Body(openKey, "")),
                   HandleReply({.errorPrefix = "GetAllData Error:", .isSealed = true, .read = read, .onFailure = [] {
                                  ShowLoginError(kUnreachableCode);
                                }}));
}

void ServerData::MergeAllData(const Json& reply) {
  // This runs as the step after a reply, outside the try block of NextStep, so what DataOf or
  // ReadRecord throws has to be caught here.
  try {
    for (const auto& [record, entries] : DataOf(reply).Members()) {
      // A refused record is skipped and keeps its device values, while the others are still
      // merged.
      if (const auto values = ReadRecord(record, entries)) Merge(record, *values);
    }
  } catch (const std::exception& error) {
    Log::Error(Str("数据解析失败 ", error.what()));
    // Returns before isLoadFinish is set, so an unreadable save does not count as loaded.
    return ShowLoginError(kUnreadableSaveCode);
  }
  Logger::Info("数据加载结束");
  isLoadFinish = true;
}

// The callback gets the value's text, "" when the request is refused or there is no value, and
// nullopt when the request fails or the value has the wrong type. The query has the form
// record=word#key.
void ServerData::SearchUserData(const std::string& id, const std::string& record, const std::string& key,
                                ServerDataType type, SearchCallback callback) {
  const std::string body = Body(id, record + "=" + EntryName(type, key));
  Logger::Info("----SearchData " + body);
  const auto read = [callback, type](const Json& reply) {
    if (!IsAccepted(reply)) return Answer(callback, "");
    const Json& value = reply["data"];
    // Must come before the type check, which would take an empty answer for an Int as a failure.
    if (value.IsNull() || value == Json("")) return Answer(callback, "");
    if (!IsOfType(value, type)) Fail("The value is not of the kind asked for: " + value.Dump());
    return Answer(callback, value.Text());
  };
  StartPostRequest(Params::get_data_by_keys_url, SealMessage(body),
                   HandleReply({.errorPrefix = "Error:",
                                .logPrefix = "----SearchData Response ",
                                .isSealed = true,
                                .read = read,
                                .onFailure = Answer(callback, std::nullopt)}));
}

// Without an open account it returns and the callback is not called. Unlike the other requests
// here, this one sends its body unsealed and expects an unsealed reply.
void ServerData::RequestTableData(const std::string& record, ResultCallback callback) {
  if (openKey.empty()) return;
  const auto read = [this, player = openKey, record, callback](const Json& reply) -> Action {
    Logger::Info(Str("----GetTableData Response ", record, " ", WithoutLoginNumber(reply.Dump())));
    // A reply for an account that has been left answers false and merges nothing.
    if (!IsAccepted(reply) || player != openKey) return Answer(callback, false);
    const auto values = ReadRecord(record, DataOf(reply));
    if (!values) return Answer(callback, false);
    // The values are checked by now; saving them waits for this step, because reading a reply must
    // change nothing.
    return [record, callback, values = *values] {
      Merge(record, values);
      if (callback) callback(true);
    };
  };
  StartPostRequest(
      Params::get_data_by_table_url, Json::Object({{"player_id", openKey}, {"data", record}}).Dump(),
      HandleReply({.errorPrefix = "GetTableData Error:", .read = read, .onFailure = Answer(callback, false)}));
}

// There is no read and no onFailure, so the reply is only logged and a failed request is not tried
// again.
void ServerData::ClearAcount() {
  StartPostRequest(Params::clear_data_url, SealMessage(Body(openKey, "{}")),
                   HandleReply({.logPrefix = "---ClearAcount "}));
}

int ServerData::GetInt(const std::string& text) { return NumberHelper::ToInteger(text); }
float ServerData::GetFloat(const std::string& text) { return NumberHelper::ToFloat(text); }
double ServerData::GetDouble(const std::string& text) { return NumberHelper::ToDouble(text); }

}  // namespace game
