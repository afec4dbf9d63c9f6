#pragma once

#include "game/activities/ranks/RankType.h"
#include "game/services/host/PayChannel.h"
#include "game/services/server/CloudDebt.h"
#include "game/shell/Singleton.h"

namespace game {

struct CloudSave;

NAMED_ENUM(NetState, Error, ResponseError, Success);
/// The names, in lower case, are the type words of cloud entries.
NAMED_ENUM(ServerDataType, Int, Float, Bool, String, Double);
/// What became of one try of a full upload.
NAMED_ENUM(UploadOutcome, Arrived, Failed, Refused);

/// The client of the game server: the player id, the cloud save and every other request.
/// In a run without a game server each request is built, nothing is sent and no callback ever runs.
class ServerData final : public Singleton<ServerData> {
 public:
  /// The text is the reply on `Success`, and otherwise the error.
  using ReplyHandler = std::function<void(NetState state, const std::string& text)>;
  using ResultCallback = std::function<void(bool succeeded)>;
  /// "" when there is no such value; nothing at all when the server could not be asked.
  using SearchCallback = std::function<void(const std::optional<std::string>& value)>;
  using LoginCallback = std::function<void(const std::string& playerId, const std::string& wechatCode, int code)>;
  /// Told of each try of one full upload, with the records that this try carried. A failed one is tried again by
  /// itself, and tells again.
  using UploadCallback = std::function<void(UploadOutcome outcome, const CloudSave& sent)>;

  /// Raised by a full upload with one bool: whether it arrived.
  static constexpr const char* kSaveDataEvent = "SaveData";
  /// Raised when the server answers a full upload with a refusal; trying again is of no use.
  static constexpr const char* kSaveRefusedEvent = "SaveDataRefused";

  void SetUserId(const std::string& id);
  void ChangeUserId(const std::string& id);
  const std::string& GetUserId() const { return openKey; }
  bool InitEnd() const { return isLoadFinish; }

  void StartPostRequest(const std::string& url, const std::string& body, ReplyHandler callback);
  void StartGetRequest(const std::string& url, ReplyHandler callback);

  // The cloud save.
  /// Queues a text, int, float, double or bool for the next flush.
  void UpUserData(const std::string& record, const std::string& key, const std::string& value);
  void UpUserData(const std::string& record, const std::string& key, const char* value);
  void UpUserData(const std::string& record, const std::string& key, int value);
  void UpUserData(const std::string& record, const std::string& key, float value);
  void UpUserData(const std::string& record, const std::string& key, double value);
  void UpUserData(const std::string& record, const std::string& key, bool value);
  /// Queues every value of those records, as a full upload would send it.
  void UpUserData(const CloudSave& values);
  /// The after-frame step: flushes the queue once there is a player.
  void LateUpdate();
  void UpData(bool force = false);
  bool CanUpload() const;
  /// An empty id stands for the current player. Only this upload's own outcomes reach the callback; the events tell
  /// of every upload's.
  void UpLoadAllData(const std::string& id = "", UploadCallback onResult = nullptr);
  void GetAllData();
  void SearchUserData(const std::string& id, const std::string& record, const std::string& key, ServerDataType type,
                      SearchCallback callback);
  void RequestTableData(const std::string& record, ResultCallback callback);
  void ClearAcount();
  /// What the cloud is owed once the device has gone over to the account with these values: they, and all that the
  /// uploads of every account still carry. Nothing changes until `Owe` takes it.
  CloudDebt DebtOfSwitch(const std::string& account, const CloudSave& values) const;
  /// Takes that debt once it is on the disk. Each value is forgotten when the flush that carries it last is accepted,
  /// and a start sends again what is left.
  void Owe(CloudDebt debt);
  const CloudDebt& Debt() const { return owedToCloud; }
  /// What that player's cloud has not yet taken of this device's values: what is owed to it, and what unanswered
  /// flushes carry last.
  CloudSave StillOwed(const std::string& player) const;
  // How the values of a cloud save are read; bad text gives 0.
  static int GetInt(const std::string& text);
  static float GetFloat(const std::string& text);
  static double GetDouble(const std::string& text);
  static bool GetBool(const std::string& text) { return text == "true" || text == "True"; }
  static std::string GetString(const Json& value) { return value.Text(); }

  // Payment orders.
  void RequestPayOrder(const std::string& productId, const std::string& price);
  void RequestAliPayOrder(const std::string& productId, const std::string& price);
  void RequestCheckOrder(const std::string& tradeNo, PayChannel channel, const std::string& productId);

  // Leaderboards.
  void UpSeverRankData(const std::string& row);
  void UpSeverArenaRankData(const std::string& row);
  /// Downloads every leaderboard, one after another.
  void GetRankDataByType();
  void GetNextRankData();
  void GetRankData(RankType type);
  void RequestArenaRankData();

  // The account.
  void LoginCheck();
  void SaveLoginState();
  void LoginOut();
  void RequestLoginId(const std::string& playerId, const std::string& wechatCode, LoginCallback callback);
  /// The identity-card check. It asks an outside service, so it needs no game server.
  Routine Certification(std::string idNumber, std::string name, ReplyHandler callback);

  // Mail and gift codes.
  void RequestEmailList();
  void RequestReadEmail(const std::string& emailId);
  void RequestDeleteEmail(const std::string& emailId, bool all);
  void RequestGetEmailReward(const std::string& emailId, bool all, ResultCallback callback);
  void RequestCDKey(const std::string& code);

  // Published files and the log service.
  void RequestServerData();
  std::string GetServerDataByKey(const std::string& name) const;
  void RequestGameState(ResultCallback callback);
  void AliyunLog(const std::string& state, float price);

  /// The player id; "" for none.
  std::string openKey;
  /// Set by the boot scene.
  bool isLoadFinish = false;

 private:
  /// Queued values by record, and then by entry name.
  using Entries = List<std::pair<std::string, Json>>;
  struct Flush {
    int number;
    std::string playerId;
    Entries entries;
  };

  /// One entry of a flush, with its record.
  using EntryStep = std::function<void(const Flush& flush, const std::string& record, const Json::Member& entry)>;

  /// Names an entry of a player's.
  static std::string EntryPath(const std::string& playerId, const std::string& record, const std::string& entry);
  static void SetEntry(Entries& entries, const std::string& record, const std::string& entry, Json value);
  /// Each entry of the flush, in its order.
  static void ForEachEntry(const Flush& flush,
                           const std::function<void(const std::string&, const Json::Member&)>& step);
  /// Whether no later flush has carried that entry of the flush's player.
  bool CarriesLast(const Flush& flush, const std::string& record, const std::string& entry) const;
  /// Makes the flush the last to carry each of its entries.
  void MarkLatest(const Flush& flush);
  /// Each entry that an unanswered flush carries last, and so may still not reach the cloud.
  void ForEachUnanswered(const EntryStep& step) const;

  void LogIn(const std::string& id);
  void Queue(const std::string& record, const std::string& entry, Json value);
  void SendFlush(const Flush& flush);
  void SendUpData(const Flush& flush, const std::string& body);
  void Resend(Flush flush);
  void PayFromFlush(const Flush& flush);
  void ResumeDebt();
  void SendDebtOfOthers();
  void SendSaveData(const std::string& id, const std::string& body, const std::shared_ptr<const CloudSave>& sent,
                    UploadCallback onResult);
  void MergeAllData(const Json& reply);

  Entries upDataCache;
  int flushCount = 0;
  /// The flush that last carried each entry of each player.
  std::map<std::string, int> latestFlush;
  /// The flushes sent and not yet accepted, by number.
  std::map<int, Flush> awaiting;
  CloudDebt owedToCloud;
  /// Whether this run has taken up what the disk says the clouds are owed.
  bool isDebtRead = false;
  int fullUploadCount = 0;
  RankType loadRankType = RankType::None;
  std::map<std::string, std::string> serverData;
};

}  // namespace game
