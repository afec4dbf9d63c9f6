// The player id and the transport.

#include "game/services/server/ServerData.h"

#include "engine/platform/HttpClient.h"
#include "game/player/records/RecordManager.h"
#include "game/services/Outside.h"
#include "game/shell/Params.h"

namespace game {
namespace {

// Keeps the id of the current player and carries requests to the server. `SetUserId` and
// `ChangeUserId` differ in what they do with queued values, and both then go through `LogIn`.
// Posts and gets meet in `HandOff`, while `Certification` fetches directly and so works without a
// game server. `WithNetState` sorts the responses of both paths.
constexpr int kStatusOk = 200;

// A transport error is tested before the status. Only 200 is a success: a 404, and even a 204,
// arrives as `ResponseError` with a text like "HTTP 404".
Http::Callback WithNetState(ServerData::ReplyHandler callback) {
  return [callback = std::move(callback)](const HttpResponse& response) {
    if (!callback) return;
    if (!response.error.empty()) return callback(NetState::Error, response.error);
    if (response.status != kStatusOk) return callback(NetState::ResponseError, Str("HTTP ", response.status));
    callback(NetState::Success, response.body);
  };
}

void HandOff(const std::string& url, const std::optional<std::string>& body, ServerData::ReplyHandler callback) {
  const Outside& outside = Outside::Get();
  // Reported before the test below, so a run without a game server still shows each request.
  outside.onHandOver("server", url, body ? Json(*body) : Json(), outside.hasGameServer);
  if (!outside.hasGameServer) return;
  Http::Send({.url = url, .body = body, .headers = {"Content-Type: application/json"}},
             WithNetState(std::move(callback)));
}

}  // namespace

void ServerData::SetUserId(const std::string& id) {
  Logger::Info("----ServerData userId " + id);
  loadRankType = RankType::None;
  // Drops what is queued, where `ChangeUserId` sends it first.
  upDataCache.clear();
  LogIn(id);
  ResumeDebt();
}

void ServerData::ChangeUserId(const std::string& id) {
  Logger::Info("----Change userId " + id);
  // What is queued belongs to the account that is being left.
  if (!openKey.empty()) UpData(true);
  LogIn(id);
}

void ServerData::LogIn(const std::string& id) {
  isLoadFinish = false;
  openKey = id;
  // The cache is cleaned before the id is saved, so the new id isn't written among the old
  // account's cached records.
  RecordManager::CleanCache();
  RecordManager::SaveRecord("UserName", "UserId", id);
  RecordManager::SaveTempRecord(STR::Player, "UserId", id);
}

void ServerData::StartPostRequest(const std::string& url, const std::string& body, ReplyHandler callback) {
  HandOff(url, body, std::move(callback));
}

void ServerData::StartGetRequest(const std::string& url, ReplyHandler callback) {
  HandOff(url, std::nullopt, std::move(callback));
}

Routine ServerData::Certification(std::string idNumber, std::string name, ReplyHandler callback) {
  // Both values are escaped, since a character such as `&` would otherwise split the query.
  HttpRequest request{.url = Str(Params::IdCheckUrl, "/id_card/check/puhui?idcard=", Http::Escape(idNumber),
                                 "&name=", Http::Escape(name)),
                      .headers = {Str("Authorization: ", Params::IdCheckScheme, " ", Params::IdCheckCode)}};
  return Http::Fetch(std::move(request), WithNetState(std::move(callback)));
}

}  // namespace game
