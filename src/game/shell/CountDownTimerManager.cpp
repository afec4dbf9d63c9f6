/*
 * Repeating cooldowns are computed from a start time and a period, both kept in the player's
 * records, so nothing here has to tick. GetCountDownTimer builds a CountDown from the two records
 * and caches it, and the time left is worked out from the clock when it is asked for. Methods that
 * move the start go through StartAt, which changes the object and its record together.
 * AddCountDownTimer must have written both records before a cooldown of that name can be found.
 */
#include "game/shell/CountDownTimerManager.h"

#include "game/player/UserData.h"
#include "game/player/records/RecordManager.h"

namespace game {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
// Marks a record that has no value; GetCountDownTimer treats a start or period of -1 as no
// cooldown.
constexpr int kNone = -1;
constexpr const char* kRecord = "CountDownTimer";

Saved<std::int64_t> StoredStart(const std::string& name) { return {kRecord, "StartTime_" + name, kNone}; }
Saved<int> StoredPeriod(const std::string& name) { return {kRecord, "CoolDownTime_" + name, kNone}; }

/// Saturates, as either number may come from a damaged record.
std::int64_t Minus(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  // On overflow the sign of b gives the direction: taking away a negative number can only run over
  // the top, a positive one only under the bottom.
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

int Clamped(std::int64_t value) { return ToInt(static_cast<double>(value)); }

}  // namespace

std::string ClockTextMS(int seconds) {
  // 3599 gives "59:59", and 3600 switches to "01:00:00".
  return seconds < kHour ? Format("{0:00}:{1:00}", seconds / kMinute, seconds % kMinute) : ClockTextHMS(seconds);
}

std::string ClockTextHMS(int seconds) {
  return Format("{0:00}:{1:00}:{2:00}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::int64_t CountDown::GetTimeStamp() { return UserData::GetTimeStamp(); }

std::int64_t CountDown::Elapsed() const { return Minus(GetTimeStamp(), StartTime); }

bool CountDown::IsTimeUp() const { return CoolDownTime <= 0 || Elapsed() >= CoolDownTime; }

// With a period of 60 and 150 seconds elapsed this gives 2. Without a period it gives 1, in line
// with IsTimeUp.
int CountDown::GetCoolDownCount() const { return CoolDownTime > 0 ? Clamped(Elapsed() / CoolDownTime) : 1; }

int CountDown::GetCurrentTime() const {
  // With a period of 60 and 150 seconds elapsed, 150 % 60 = 30 leaves 30. On an exact multiple the
  // next period has begun, so the result is the full 60 and not 0.
  return CoolDownTime > 0 ? Clamped(Minus(CoolDownTime, Elapsed() % CoolDownTime)) : 0;
}

void CountDown::RestarCurrentTime(bool clearTime) {
  const std::int64_t now = GetTimeStamp();
  const bool keepsProgress = !clearTime && CoolDownTime > 0;
  // Start 1000, period 60 and now 1150 give a new start of 1120: the 30 seconds of progress stay
  // and the two finished periods are dropped. The check for a positive period also keeps the
  // remainder from dividing by zero.
  StartAt(keepsProgress ? Minus(now, Minus(now, StartTime) % CoolDownTime) : now);
}

// Puts the start one stored period back, so that exactly one period has elapsed.
void CountDown::PlayEnd() { StartAt(Minus(GetTimeStamp(), StoredPeriod(Name).Get())); }

void CountDown::DelHouseTime(int house) {
  // Moves the start back, so 2 hours add 7200 elapsed seconds; with no stored start it counts back
  // from now.
  StartAt(Minus(StoredStart(Name).GetOr(GetTimeStamp()), SaturatingMultiply(house, kHour)));
}

// The start stays, so the time already elapsed is measured against the new period.
void CountDown::ResetCoolDownTime(int collDownTime) {
  StoredPeriod(Name).Set(collDownTime);
  CoolDownTime = collDownTime;
}

void CountDown::StartAt(std::int64_t time) {
  StartTime = time;
  StoredStart(Name).Set(time);
}

std::shared_ptr<CountDown> CountDownTimerManager::GetCountDownTimer(const std::string& name) {
  if (const auto cached = countDownList.find(name); cached != countDownList.end()) return cached->second;
  const std::int64_t start = StoredStart(name).Get();
  const int period = StoredPeriod(name).Get();
  // A missing cooldown is not cached, so one added later is found by the next call.
  if (start == kNone || period == kNone) return nullptr;
  const auto countDown = std::make_shared<CountDown>(name, start, period);
  // The device's clock has been put back.
  if (start > CountDown::GetTimeStamp()) countDown->RestarCurrentTime(true);
  return countDownList[name] = countDown;
}

void CountDownTimerManager::AddCountDownTimer(const std::string& name, int coolDownTime) {
  const auto start = StoredStart(name);
  RecordManager::SaveTRecord(start.record, start.key, Json(UserData::GetTimeStamp()));
  StoredPeriod(name).Set(coolDownTime);
}

void CountDownTimerManager::ClearCountDownTimer(const std::string& name) {
  StoredStart(name).Reset();
  StoredPeriod(name).Reset();
  // Drops only the cache's reference; a caller that still holds the pointer keeps its object.
  countDownList.erase(name);
}

void CountDownTimerManager::ResetCountDownTimer(const std::string& name, bool clearTime) {
  if (countDownList.contains(name)) countDownList.at(name)->RestarCurrentTime(clearTime);
}

void CountDownTimerManager::PlayEndDownTimer(const std::string& name) {
  if (countDownList.contains(name)) countDownList.at(name)->PlayEnd();
}

}  // namespace game
