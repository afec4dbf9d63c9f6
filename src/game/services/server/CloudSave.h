#pragma once

#include "game/player/records/RecordTable.h"

namespace game {

/// A player's whole cloud save, read to the end but not yet applied.
struct CloudSave {
  /// Works for any player. A refused or unreadable reply is a failure.
  static void Fetch(const std::string& playerId, std::function<void(const CloudSave&)> onArrival, Action onFailure);
  /// The records that a full upload sends, as they are on the device.
  static CloudSave OfDevice();

  /// The entry under which the cloud keeps a field: its name, type word and key, and its value.
  static Json::Member EntryOf(const std::string& key, const SingleField& field);

  bool Has(const std::string& record, const std::string& key) const;
  /// The values that are new or other than in that save.
  CloudSave ChangesSince(const CloudSave& older) const;

  std::map<std::string, RecordTable> records;
};

}  // namespace game
