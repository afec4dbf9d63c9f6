#pragma once

#include "game/shell/Singleton.h"

namespace game {

/// "mm:ss" under an hour, and "hh:mm:ss" from there.
std::string ClockTextMS(int seconds);
/// "hh:mm:ss".
std::string ClockTextHMS(int seconds);

/// One cooldown, in whole seconds of the corrected clock. It repeats until it is cleared; one without a period is up.
class CountDown {
 public:
  CountDown(std::string name, std::int64_t startTime, int coolDownTime)
      : Name(std::move(name)), StartTime(startTime), CoolDownTime(coolDownTime) {}

  /// Whole seconds, which no longer fit in 32 bits from 2038 on.
  static std::int64_t GetTimeStamp();
  /// Whether the first period is over.
  bool IsTimeUp() const;
  /// The whole periods that have passed.
  int GetCoolDownCount() const;
  /// The seconds left in the period that is running.
  int GetCurrentTime() const;
  std::string GetCurrentTimeMS() const { return ClockTextMS(GetCurrentTime()); }
  std::string GetCurrentTimeHMS() const { return ClockTextHMS(GetCurrentTime()); }

  /// Starts a full period, or without `clearTime` makes the running period the first.
  void RestarCurrentTime(bool clearTime);
  void PlayEnd();
  /// Shortens the wait by whole hours.
  void DelHouseTime(int house);
  void ResetCoolDownTime(int collDownTime);

  std::string Name;
  std::int64_t StartTime;
  int CoolDownTime;

 private:
  std::int64_t Elapsed() const;
  void StartAt(std::int64_t time);
};

/// The named cooldowns. They are kept in the player's records, and cached for the length of a scene.
class CountDownTimerManager final : public Singleton<CountDownTimerManager> {
 public:
  /// Null when there is none.
  std::shared_ptr<CountDown> GetCountDownTimer(const std::string& name);
  /// Writes the records only: a cached cooldown of that name stays as it is.
  void AddCountDownTimer(const std::string& name, int coolDownTime);
  void ClearCountDownTimer(const std::string& name);
  // These two act only on a cached cooldown.
  void ResetCountDownTimer(const std::string& name, bool clearTime);
  void PlayEndDownTimer(const std::string& name);
  /// Empties the cache.
  void ClearAllCountDown() { countDownList.clear(); }

 private:
  std::map<std::string, std::shared_ptr<CountDown>> countDownList;
};

}  // namespace game
