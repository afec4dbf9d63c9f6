// What the cloud is owed after a switch, on the disk and in the uploads.

#include "game/services/server/CloudDebt.h"

#include "game/player/records/CopiedFile.h"
#include "game/player/records/EncryptTools.h"
#include "game/player/records/RecordManager.h"
#include "game/services/server/CloudSave.h"
#include "game/services/server/ServerData.h"
#include "game/shell/Log.h"
#include "game/shell/Params.h"

namespace game {
namespace {

/// Outside the folders that a switch deletes.
std::string DebtPath() { return GetDevice().dataFolder + "/CloudDebt.db"; }

/// Names only records that the game keeps, and players that are somebody.
CloudDebt Parse(const std::string& text) {
  CloudDebt debt;
  const Json noted = Json::Parse(text);
  for (const Json& item : noted["owed"].Items()) {
    const std::string& player = item["player"].AsString();
    const std::string& record = item["record"].AsString();
    const std::string& key = item["key"].AsString();
    const std::string& entry = item["entry"].AsString();
    if (player.empty() || !RecordManager::IsKnownRecord(record) || CloudDebt::KeyOf(entry) != key)
      Fail("It names no player, an unknown record, or an entry of another key");
    debt.owed[{player, record, key}] = {.entry = entry, .value = item["value"]};
  }
  return debt;
}

}  // namespace

std::string CloudDebt::KeyOf(const std::string& entry) {
  const auto mark = entry.find('#');
  return mark == std::string::npos ? entry : entry.substr(mark + 1);
}

CloudDebt CloudDebt::Read() {
  CopiedRead<CloudDebt> read = ReadCopied<CloudDebt>(DebtPath(), "CloudDebt", Parse);
  try {
    if (!read.value) {
      // Nothing can be sent of it, and it must not keep anything from being written in its place.
      for (const std::string& path : read.damaged) Files().SetAside(path);
      return {};
    }
    if (read.needsWriteBack) {
      Files().WriteAtomically({{DebtPath(), read.bytes}, {copied::CopyOf(DebtPath()), read.bytes}}, read.damaged);
    }
  } catch (const std::exception& error) {
    Log::Error(Str("Can't mend what the cloud is owed: ", error.what()));
  }
  return std::move(read.value).value_or(CloudDebt());
}

List<FileContent> CloudDebt::Contents() const {
  Json items = Json::Array();
  for (const auto& [place, each] : owed) {
    const auto& [player, record, key] = place;
    items.Add(Json::Object(
        {{"player", player}, {"record", record}, {"key", key}, {"entry", each.entry}, {"value", each.value}}));
  }
  const std::string bytes = EncryptTools::AESEncrypt(Json::Object({{"owed", items}}).Dump(), Params::PasswordKey);
  return {{DebtPath(), bytes}, {copied::CopyOf(DebtPath()), bytes}};
}

void CloudDebt::Save() const {
  try {
    if (!owed.empty()) return Files().WriteAtomically(Contents());
    // Once both are gone for good: a debt that a power loss brought back would only be sent again.
    Files().Remove(copied::CopyOf(DebtPath()));
    Files().RemoveLastingly(DebtPath());
  } catch (const std::exception& error) {
    Log::Error(Str("Can't write what the cloud is owed: ", error.what()));
  }
}

void CloudDebt::PutBack() const {
  const bool isInPlace = std::ranges::all_of(Contents(), [this](const FileContent& file) {
    bool isBlocked = false;
    const std::optional<std::string> onDisk = copied::ReadBytes(file.path, "CloudDebt", isBlocked);
    return owed.empty() ? !onDisk && !isBlocked : onDisk == file.bytes;
  });
  if (!isInPlace) Save();
}

CloudDebt ServerData::DebtOfSwitch(const std::string& account, const CloudSave& values) const {
  CloudDebt debt = owedToCloud;
  if (!CanUpload()) return debt;
  const auto owe = [&debt](const std::string& player, const std::string& record, const Json::Member& entry, int since) {
    debt.owed[{player, record, CloudDebt::KeyOf(entry.first)}] = {entry.first, entry.second, since};
  };
  ForEachUnanswered([&](const Flush& flush, const std::string& record, const Json::Member& entry) {
    owe(flush.playerId, record, entry, flush.number);
  });
  // The next flush carries these.
  for (const auto& [record, entries] : upDataCache) {
    for (const Json::Member& entry : entries.Members()) owe(openKey, record, entry, flushCount + 1);
  }
  for (const auto& [record, table] : values.records) {
    for (const auto& [key, field] : table) owe(account, record, CloudSave::EntryOf(key, field), flushCount + 1);
  }
  return debt;
}

void ServerData::Owe(CloudDebt debt) { owedToCloud = std::move(debt); }

void ServerData::PayFromFlush(const Flush& flush) {
  awaiting.erase(flush.number);
  bool isPaid = false;
  ForEachEntry(flush, [&](const std::string& record, const Json::Member& entry) {
    const auto owed = owedToCloud.owed.find({flush.playerId, record, CloudDebt::KeyOf(entry.first)});
    if (owed == owedToCloud.owed.end() || owed->second.since > flush.number) return;
    // A later flush carries a newer value, and it may not arrive.
    if (!CarriesLast(flush, record, entry.first)) return;
    owedToCloud.owed.erase(owed);
    isPaid = true;
  });
  if (isPaid) owedToCloud.Save();
}

// At the first start of a run, what an earlier run left owed is sent again: to another account as it was noted down,
// and to this one as the device holds it now, since that may have moved on. Later in the run the uploads still carry
// what they owe.
void ServerData::ResumeDebt() {
  if (std::exchange(isDebtRead, true)) return;
  owedToCloud = CloudDebt::Read();
  SendDebtOfOthers();
  bool isForgotten = false;
  for (auto each = owedToCloud.owed.begin(); each != owedToCloud.owed.end();) {
    const auto& [player, record, key] = each->first;
    const SingleField* field = player == openKey ? RecordManager::GetData(record).Find(key) : nullptr;
    if (player == openKey && field == nullptr) {
      each = owedToCloud.owed.erase(each);
      isForgotten = true;
      continue;
    }
    if (field != nullptr) {
      const auto [entry, value] = CloudSave::EntryOf(key, *field);
      Queue(record, entry, value);
      each->second = {entry, value, flushCount + 1};
    }
    ++each;
  }
  if (isForgotten) owedToCloud.Save();
}

void ServerData::SendDebtOfOthers() {
  std::map<std::string, Entries> byPlayer;
  for (const auto& [place, owed] : owedToCloud.owed) {
    const auto& [player, record, key] = place;
    if (player != openKey) SetEntry(byPlayer[player], record, owed.entry, owed.value);
  }
  for (auto& [player, entries] : byPlayer) {
    const Flush flush{++flushCount, player, std::move(entries)};
    MarkLatest(flush);
    ForEachEntry(flush, [this, &flush](const std::string& record, const Json::Member& entry) {
      owedToCloud.owed.at({flush.playerId, record, CloudDebt::KeyOf(entry.first)}).since = flush.number;
    });
    SendFlush(flush);
  }
}

}  // namespace game
