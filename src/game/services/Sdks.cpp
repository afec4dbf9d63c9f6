/*
 * Turns each SDK request into an Outside::Call with a party, a method name and a JSON array of
 * arguments, and reads plain values back from the answers. It keeps no state, so any order between
 * the calls rests with the caller. An answer of an unexpected JSON type is treated as a refusal or
 * a gap, not an error.
 */
#include "game/services/Sdks.h"

#include "game/services/Outside.h"

namespace game {
namespace {

constexpr int kNoSdkError = -1;

std::string DeviceIdOf(Party party) {
  // Any answer but a string gives way to the device's own id.
  const Json id = Outside::Call(party, "getDeviceId");
  return id.IsString() ? id.AsString() : DeviceUniqueId();
}

void Attribute(const std::string& method, std::initializer_list<Json> arguments) {
  Outside::Call(Party::Attribution, method, Json::Array(arguments));
}

}  // namespace

void AttributionSdk::SetPrintLog(bool isOn) { Attribute("setPrintLog", {isOn}); }
void AttributionSdk::Init(const std::string& appKey, const std::string& channel) {
  Attribute("init", {appKey, channel});
}
std::string AttributionSdk::GetDeviceId() { return DeviceIdOf(Party::Attribution); }
void AttributionSdk::Register(const std::string& deviceId) { Attribute("register", {deviceId}); }
void AttributionSdk::SetEvent(const std::string& name) { Attribute("setEvent", {name}); }

void AttributionSdk::SetPayment(const std::string& tradeId, const std::string& type, const std::string& currency,
                                float amount) {
  Attribute("setPayment", {tradeId, type, currency, amount});
}

void PublisherSdk::Start() { Outside::Call(Party::Publisher, "start"); }
std::string PublisherSdk::GetDeviceId() { return DeviceIdOf(Party::Publisher); }

bool PublisherSdk::ShowProtocol(ProtocolPage page) {
  return Outside::Call(Party::Publisher, "showProtocol", Json::Array({NameOf(page)})) == Json(true);
}

void PublisherSdk::QueryRealName(std::function<void(bool, bool)> onSuccess,
                                 std::function<void(int, const std::string&)> onFailure) {
  // The SDK is asked right here, as the capture is built. Only the callback waits for the timer,
  // which runs on unscaled time so that a stopped game clock can't hold it up.
  const auto deliver = [=, answer = Outside::Call(Party::Publisher, "queryRealName")] {
    if (!answer.IsObject()) return onFailure(kNoSdkError, "The real-name service is not available");
    onSuccess(answer["adult"].AsBool(), answer["verified"].AsBool());
  };
  Timers::After(0, deliver, TimeKind::Unscaled);
}

}  // namespace game
