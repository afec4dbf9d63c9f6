// The server client's requests for leaderboards, logins, mail, gift codes and published files.

#include "game/activities/arena/ArenaManager.h"
#include "game/activities/mail/EmailManager.h"
#include "game/activities/ranks/RankManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/Outside.h"
#include "game/services/account/LoginCheckWindow.h"
#include "game/services/server/Message.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/Log.h"
#include "game/shell/Params.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/codes/CDKeyRewardWindow.h"

namespace game {
namespace {

// Builds the bodies of the server requests, hands them to `StartPostRequest` or `StartGetRequest`,
// and describes in a `ReplyPlan` how the reply is handled. A `read` step checks the reply and
// copies out what is needed, and leaves windows, managers and records to the action it returns. A
// list with a bad row therefore throws before anything on the device has changed. The leaderboards
// share `loadRankType` and form a chain in which each accepted reply asks for the next one.
constexpr int kFirstLoginNumber = 100000;
constexpr int kLastLoginNumber = 999999;
// `RequestLoginId` gives the callback this code on a failure. A refusal brings the server's own
// code, and an accepted login 0.
constexpr int kLoginFailedCode = -1;

// Sends the body as plain JSON text. The two rank uploads don't come through here, because their
// rows are sealed first.
void Post(const std::string& url, const Json& body, ReplyPlan plan) {
  ServerData::Instance().StartPostRequest(url, body.Dump(), HandleReply(std::move(plan)));
}

// The id is read when the body is built, so a later change of account doesn't alter a request
// already made. An empty id is sent as it is.
Json PlayerBody() { return Json::Object({{"player_id", ServerData::Instance().openKey}}); }

/// The plan of a request whose log lines carry its name.
ReplyPlan Named(const std::string& name, std::function<Action(const Json&)> read = nullptr,
                Action onFailure = nullptr) {
  // With the name "RequestCDKey" the prefixes become "RequestCDKey Error:" and "----RequestCDKey
  // ".
  return {.errorPrefix = name + " Error:",
          .logPrefix = "----" + name + " ",
          .read = std::move(read),
          .onFailure = std::move(onFailure)};
}

/// The list in the reply's "data". Throws unless each item is an object with those members.
Json RowsOf(const Json& reply, std::initializer_list<const char*> members) {
  Json rows = DataOf(reply);
  if (!rows.IsArray()) Fail("The data is not a list");
  // An empty list passes, while one bad row refuses the whole list. Only the presence of a member
  // is checked, not its value.
  for (const Json& row : rows.Items()) {
    for (const char* member : members) {
      if (!row.Has(member)) Fail(Str("A row has no ", member));
    }
  }
  return rows;
}

// Throws for a type outside these three, such as `RankType::None`. `GetRankData` calls it while
// building the body, so nothing has been sent by then.
std::string SortFieldOf(RankType type) {
  static const std::map<RankType, std::string> fields{{RankType::LevelRank, "starNum"},
                                                      {RankType::SoarRank, "generalFighting"},
                                                      {RankType::GeneralRank, "heroTotalLevel"}};
  return fields.at(type);
}

Action ReadLogin(const Json& reply, const ServerData::LoginCallback& callback) {
  const std::string none;
  if (!IsAccepted(reply)) return Answer(callback, none, none, NumberHelper::ToInteger(reply["code"].Text()));
  // The code is optional in the reply, and a missing one reaches the callback as an empty text.
  const std::string wechatCode = reply.Has("wechat_code") ? reply["wechat_code"].Text() : none;
  return [members = DataOf(reply).Members(), answer = Answer(callback, reply["player_id"].Text(), wechatCode, 0)] {
    for (const auto& [name, value] : members) {
      // Of all the members only these two are kept. They are saved before the callback runs, so it
      // can already rely on them.
      if (name == "GameServerId" || name == "LastMergeTime")
        RecordManager::SaveTempRecord(STR::Player, name, value.Text());
    }
    if (answer) answer();
  };
}

Action ReadGift(const Json& reply) {
  if (!IsAccepted(reply)) return [] { UIManager::OpenTip("兑换码无效"); };
  return [rewards = RowsOf(reply, {"id", "type", "num"})] {
    // The open windows are closed first, so that the reward window isn't closed along with them.
    UIManager::CloseAllUI(false);
    UIManager::OpenOrGet<CDKeyRewardWindow>()->InitView(rewards);
  };
}

// A refusal or an empty "data" text gives no action: the rows aren't checked and the mail manager
// isn't called.
Action ReadMails(const Json& reply) {
  if (!IsAccepted(reply) || reply["data"].Text().empty()) return nullptr;
  return [mails = RowsOf(reply, {"email_id", "title", "sender", "send_time", "end_time", "content", "is_read",
                                 "is_reward", "rewards"})] { EmailManager::Instance().ReceiveEmailsData(mails); };
}

}  // namespace

void ServerData::UpSeverRankData(const std::string& row) {
  if (!CanUpload()) return;
  StartPostRequest(Params::save_rank_url, SealMessage(row),
                   HandleReply({.errorPrefix = "SaveRank Error：", .logPrefix = "----SaveRank "}));
}

void ServerData::UpSeverArenaRankData(const std::string& row) {
  if (!CanUpload()) return;
  StartPostRequest(Params::save_pvp_rank_url, SealMessage(row), HandleReply({.logPrefix = "----SaveArenaRank "}));
}

// Starts the chain at its first type. A refusal or a bad row ends it, because only the action of
// an accepted reply calls `GetNextRankData`.
void ServerData::GetRankDataByType() {
  loadRankType = RankType::LevelRank;
  GetRankData(loadRankType);
}

// Relies on the order of the enum: each type from `LevelRank` to `GeneralRank` needs its field in
// `SortFieldOf`, or the chain throws there. After `GeneralRank` the value moves one past it and no
// request follows.
void ServerData::GetNextRankData() {
  loadRankType = static_cast<RankType>(ValueOf(loadRankType) + 1);
  if (loadRankType <= RankType::GeneralRank) GetRankData(loadRankType);
}

void ServerData::GetRankData(RankType type) {
  const auto read = [this, type](const Json& reply) -> Action {
    if (!IsAccepted(reply)) return [type] { Log::Error(Str("获取排行榜数据失败:", type)); };
    return [this, type, rows = RowsOf(reply, {"id"})] {
      // This moves `loadRankType` on, so the rows are delivered under the captured `type`. A
      // direct call of `GetRankData` takes this step too once its reply is accepted.
      GetNextRankData();
      Logger::Info(Str("获取排行榜数据成功:", type));
      RankManager::Instance().ReceiveRankData(type, rows);
    };
  };
  Post(Params::get_rank_url, Json::Object({{"phoneType", SortFieldOf(type)}}),
       {.errorPrefix = "GetRank Error：", .logPrefix = "----GetRank ", .read = read});
}

// Stands outside the chain: it neither reads nor moves `loadRankType`, and its sort field is
// fixed.
void ServerData::RequestArenaRankData() {
  const auto read = [](const Json& reply) -> Action {
    if (!IsAccepted(reply)) return [] { Log::Error("获取竞技场数据失败:"); };
    return [rows = RowsOf(reply, {"id"})] {
      Logger::Info("获取竞技场数据成功:");
      ArenaManager::Instance().ReceiveRankData(rows);
    };
  };
  Post(Params::get_pvp_rank_url, Json::Object({{"phoneType", "cupNum"}}),
       {.logPrefix = "----GetArenaRank ", .read = read});
}

void ServerData::LoginCheck() {
  if (!CanUpload()) return;
  const auto number = saved::RandId();
  // The number is drawn once and stored, so later checks and `SaveLoginState` send the same one.
  // The upper argument is 1000000, one past the last number.
  if (number.Get().empty()) number.Set(Str(Random::Int(kFirstLoginNumber, kLastLoginNumber + 1)));
  const auto read = [](const Json& reply) -> Action {
    // The scene is looked at when the reply is read, not when the request is made. A refusal that
    // arrives in another scene opens no window.
    if (IsAccepted(reply) || !ApplicationManager::isLevelScene()) return nullptr;
    return [] { UIManager::OpenUIWindow<LoginCheckWindow>(); };
  };
  Post(Params::login_check_url, PlayerBody().Set("data", number.Get()).Set("device", DeviceUniqueId()),
       {.logPrefix = "----LoginCheck ", .read = read});
}

// Draws no number of its own: if none is stored yet, an empty text is sent.
void ServerData::SaveLoginState() {
  Post(Params::login_save_url, PlayerBody().Set("data", saved::RandId().Get()), {.logPrefix = "----SaveLoginState "});
}

// Sends an empty text in place of the login number. `openKey` and the stored number stay as they
// are.
void ServerData::LoginOut() {
  Post(Params::login_out_url, PlayerBody().Set("data", ""), {.logPrefix = "----LoginOut "});
}

void ServerData::RequestLoginId(const std::string& playerId, const std::string& wechatCode, LoginCallback callback) {
  const Json body = Json::Object({{"player_id", playerId},
                                  {"js_code", wechatCode},
                                  {"game_name", Params::AppName},
                                  {"platform_type", "wechat"},
                                  {"device", DeviceUniqueId()},
                                  {"channel_id", Params::Channel},
                                  {"version", Params::AppVersion}});
  // Neither the body nor the reply is logged: both carry the login code.
  Post(Params::login_url, body,
       {.errorPrefix = "RequestLoginId Error:",
        .read = [callback](const Json& reply) { return ReadLogin(reply, callback); },
        .onFailure = Answer(callback, std::string(), std::string(), kLoginFailedCode)});
}

void ServerData::RequestEmailList() {
  // The account may have been switched by the time of the reply.
  const auto read = [this, asker = openKey](const Json& reply) {
    // If player "7" asked and "9" is logged in when the reply comes, the mail is dropped and "9"
    // has to ask for itself.
    return asker == openKey ? ReadMails(reply) : nullptr;
  };
  Post(Params::email_list, PlayerBody(), Named("RequestEmailList", read));
}

void ServerData::RequestReadEmail(const std::string& emailId) {
  Post(Params::email_read, PlayerBody().Set("email_id", emailId), Named("RequestReadEmail"));
}

void ServerData::RequestDeleteEmail(const std::string& emailId, bool all) {
  Post(Params::email_delete, PlayerBody().Set("email_id", emailId).Set("is_all", all), Named("RequestDeleteEmail"));
}

// The callback hears false both for a refusal and for a failure, and can't tell them apart.
void ServerData::RequestGetEmailReward(const std::string& emailId, bool all, ResultCallback callback) {
  const auto read = [callback](const Json& reply) { return Answer(callback, IsAccepted(reply)); };
  Post(Params::email_reward, PlayerBody().Set("email_id", emailId).Set("is_all", all),
       Named("RequestGetEmailReward", read, Answer(callback, false)));
}

// Ends in one of three ways: the reward window, the tip for a refused code, or the tip for a
// failure.
void ServerData::RequestCDKey(const std::string& code) {
  Post(Params::cdkey_url, PlayerBody().Set("exchange_code", code),
       Named("RequestCDKey", ReadGift, [] { UIManager::OpenTip("兑换失败"); }));
}

void ServerData::RequestServerData() {
  // Emptied when asking, not when the reply comes, so until then each lookup gives "", and after a
  // failure too.
  serverData.clear();
  const auto read = [this](const Json& reply) -> Action {
    return [this, switches = reply.Members()] {
      for (const auto& [name, value] : switches) serverData[name] = value.Text();
    };
  };
  StartGetRequest(
      Params::server_data_url,
      HandleReply({.errorPrefix = "RequestServerData Error：", .logPrefix = "----RequestServerData ", .read = read}));
}

// A name that is missing and one stored with an empty text look the same to the caller.
std::string ServerData::GetServerDataByKey(const std::string& name) const {
  return serverData.contains(name) ? serverData.at(name) : "";
}

void ServerData::RequestGameState(ResultCallback callback) {
  const auto read = [callback](const Json& reply) {
    // Only code 0 counts as open. Any other number logs the reply's message and gives the callback
    // false.
    const bool isOpen = ParseInt(reply["code"].Text()) == 0;
    if (!isOpen) Log::Error("RequestGameState Error:" + MessageOf(reply));
    return Answer(callback, isOpen);
  };
  // The game goes on when the file can't be had.
  StartGetRequest(Params::game_state_url, HandleReply(Named("RequestGameState", read, Answer(callback, true))));
}

void ServerData::AliyunLog(const std::string& state, float price) {
  if (openKey.empty()) return;
  Json data = Json::Object({{"logtype", state}, {"projectName", Params::PackageName}});
  // A price of 0 or less is left out of the data altogether, so such an entry has no "price"
  // member.
  if (price > 0) data.Set("price", price);
  const Json body =
      Json::Object({{"openKey", openKey}, {"logStore", Params::LogStore}, {"project", "quolbex"}, {"data", data}});
  Logger::Info("----AliyunLog " + body.Dump());
  Post(Params::aliyun_url, body, {.errorPrefix = "AliyunLog Error：", .logPrefix = "----AliyunLog Response "});
}

}  // namespace game
