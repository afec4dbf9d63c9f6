#include "game/shell/CountDownTimerManager.h"

#include "game/player/UserData.h"
#include "game/player/records/RecordManager.h"

namespace game {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kNone = -1;

Saved<int> StoredStart(const std::string& name) { return {"CountDownTimer", "StartTime_" + name, kNone}; }
Saved<int> StoredPeriod(const std::string& name) { return {"CountDownTimer", "CoolDownTime_" + name, kNone}; }

/// Saturates, as either number may come from a damaged record.
int Minus(int a, double b) { return ToInt(a - b); }

}  // namespace

std::string ClockTextMS(int seconds) {
  return seconds < kHour ? Format("{0:00}:{1:00}", seconds / kMinute, seconds % kMinute) : ClockTextHMS(seconds);
}

std::string ClockTextHMS(int seconds) {
  return Format("{0:00}:{1:00}:{2:00}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

int CountDown::GetTimeStamp() { return static_cast<int>(UserData::GetTimeStamp()); }

int CountDown::Elapsed() const { return Minus(GetTimeStamp(), StartTime); }

bool CountDown::IsTimeUp() const { return CoolDownTime <= 0 || Elapsed() >= CoolDownTime; }

int CountDown::GetCoolDownCount() const { return CoolDownTime > 0 ? Elapsed() / CoolDownTime : 1; }

int CountDown::GetCurrentTime() const { return CoolDownTime > 0 ? Minus(CoolDownTime, Elapsed() % CoolDownTime) : 0; }

void CountDown::RestarCurrentTime(bool clearTime) {
  const int now = GetTimeStamp();
  const bool keepsProgress = !clearTime && CoolDownTime > 0;
  StartAt(keepsProgress ? Minus(now, Minus(now, StartTime) % CoolDownTime) : now);
}

void CountDown::PlayEnd() { StartAt(Minus(GetTimeStamp(), StoredPeriod(Name).Get())); }

void CountDown::DelHouseTime(int house) {
  StartAt(Minus(StoredStart(Name).GetOr(GetTimeStamp()), SaturatingMultiply(house, kHour)));
}

void CountDown::ResetCoolDownTime(int collDownTime) {
  StoredPeriod(Name).Set(collDownTime);
  CoolDownTime = collDownTime;
}

void CountDown::StartAt(int time) {
  StartTime = time;
  StoredStart(Name).Set(time);
}

std::shared_ptr<CountDown> CountDownTimerManager::GetCountDownTimer(const std::string& name) {
  if (const auto cached = countDownList.find(name); cached != countDownList.end()) return cached->second;
  const int start = StoredStart(name).Get();
  const int period = StoredPeriod(name).Get();
  if (start == kNone || period == kNone) return nullptr;
  const auto countDown = std::make_shared<CountDown>(name, start, period);
  // The device's clock has been put back.
  if (start > CountDown::GetTimeStamp()) countDown->RestarCurrentTime(true);
  return countDownList[name] = countDown;
}

void CountDownTimerManager::AddCountDownTimer(const std::string& name, int coolDownTime) {
  const Saved<int> start = StoredStart(name);
  RecordManager::SaveTRecord(start.record, start.key, Json(UserData::GetTimeStamp()));
  StoredPeriod(name).Set(coolDownTime);
}

void CountDownTimerManager::ClearCountDownTimer(const std::string& name) {
  StoredStart(name).Reset();
  StoredPeriod(name).Reset();
  countDownList.erase(name);
}

void CountDownTimerManager::ResetCountDownTimer(const std::string& name, bool clearTime) {
  if (countDownList.contains(name)) countDownList.at(name)->RestarCurrentTime(clearTime);
}

void CountDownTimerManager::PlayEndDownTimer(const std::string& name) {
  if (countDownList.contains(name)) countDownList.at(name)->PlayEnd();
}

}  // namespace game
