#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A calendar date and time of day, to the millisecond and without a zone.
class DateTime {
 public:
  /// 1970-01-01 00:00:00.
  DateTime() = default;
  /// Throws when there is no such date.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime UtcNow();
  /// The device's local time.
  static DateTime Now();
  static DateTime FromUnixSeconds(double seconds);
  /// "yyyy-MM-dd" or "yyyy/M/d", with an optional "HH:mm[:ss]".
  static std::optional<DateTime> TryParse(std::string_view text);
  static DateTime Parse(std::string_view text);
  static int DaysInMonth(int year, int month);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  /// 0 is Sunday.
  int DayOfWeek() const;
  /// From 1.
  int DayOfYear() const;
  /// Midnight of the same day.
  DateTime Date() const;
  double UnixSeconds() const { return static_cast<double>(milliseconds) / 1000; }
  std::int64_t UnixMilliseconds() const { return milliseconds; }

  // These throw when the result leaves the years 1 to 9999.
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
  DateTime AddMonths(int months) const;
  DateTime ToLocal() const;
  DateTime ToUtc() const;

  /// Replaces yyyy, MM, M, dd, d, HH, H, mm, ss and fff.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  /// The seconds from `earlier` to this.
  double operator-(DateTime earlier) const { return static_cast<double>(milliseconds - earlier.milliseconds) / 1000; }
  auto operator<=>(const DateTime&) const = default;

  static constexpr int kSecondsPerDay = 86400;

 private:
  std::int64_t milliseconds = 0;
};

}  // namespace engine
