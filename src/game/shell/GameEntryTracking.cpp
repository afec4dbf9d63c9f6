#include "engine/platform/HttpClient.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/Outside.h"
#include "game/services/Sdks.h"
#include "game/services/analytics/DataPlayer.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/services/host/AndroidManager.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/Params.h"

namespace game {
namespace {

constexpr int kLastImeiApiLevel = 9;
constexpr int kHttpOk = 200;

const char* DeviceIdKind() {
  if (IsIos()) return "idfa";
  return AndroidManager::Instance().GetSdkInt() <= kLastImeiApiLevel ? "imei" : "oaid";
}

std::string AttributionQuery(const std::string& appKey, const std::string& deviceId) {
  return Str(Params::AttributionUrl, "/tkio/attributionquery?os=android&appkey=", appKey, "&", DeviceIdKind(), "=",
             Http::Escape(deviceId));
}

void OnAttributionReply(const HttpResponse& response) {
  if (!response.error.empty()) return Logger::Info("错误:" + response.error);
  if (response.status != kHttpOk) return Logger::Info(Str("错误: responseCode   ", response.status));
  Logger::Info(response.body);
  const Json reply = Json::Parse(response.body);
  if (!reply.Has("info")) return;
  std::map<std::string, std::string> info;
  for (const auto& [name, value] : reply["info"].Members()) info[name] = value.Text();
  SensorsManager::Instance().ReYunCallBackData(info);
}

Routine RequestTrackingData(std::string deviceId) {
  Logger::Info("---Tracking url " + AttributionQuery("", deviceId));
  HttpRequest request;
  request.url = AttributionQuery(Params::TrackingAppKey, deviceId);
  co_await Http::Fetch(request, &OnAttributionReply);
}

}  // namespace

void GameEntry::InitSDK() {
  if (!IsIos()) return;
  DataPlayer::Instance().InitDT(Params::DataPlayerId, Params::AppName);
  if (UserData::GetIsGuid1()) Logger::Info(" 初始化广告SDK  GameEntry ");
  AttributionSdk::SetPrintLog(ApplicationManager::isDeveloping());
  AttributionSdk::Init(Params::IosTrackingAppKey, "weixin");
}

void GameEntry::TrackingRegist() {
  Logger::Info("----Tracking Regist");
  if (!IsMobile()) return;
  const std::string deviceId = AttributionSdk::GetDeviceId();
  Logger::Info("----Tracking deviceId " + deviceId);
  if (saved::ReYunCallBack().Get()) return;
  AttributionSdk::Register(deviceId);
  saved::DeviceId().Set(deviceId);
  SensorsManager::Instance().SetReYunProperties(deviceId);
  SensorsManager::Instance().ReYunActivation();
  GetTrackingData(deviceId);
}

void GameEntry::GetTrackingData(const std::string& deviceId) { StartRoutine(RequestTrackingData(deviceId)); }

}  // namespace game
