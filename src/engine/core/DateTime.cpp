/*
 * Keeps a moment as milliseconds since the start of 1970 and works out calendar fields from that
 * when asked. The helpers split the count into a day and the time within it; constructing, parsing
 * and adding check the range, so that years stay within 1 to 9999. A value doesn't know whether it
 * is UTC or local, so callers must keep track.
 */
#include "engine/core/DateTime.h"

#include <chrono>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDayMilliseconds = std::int64_t{DateTime::kSecondsPerDay} * 1000;
constexpr double kEarliestSeconds = -62135596800;
constexpr double kLatestSeconds = 253402300799.999;

chrono::sys_days DayOf(std::int64_t milliseconds) {
  // Rounds down, also before 1970: -1 ms belongs to the day before, and `IntoDay` makes it
  // 23:59:59.999.
  return chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(milliseconds)));
}

chrono::year_month_day DateOf(std::int64_t milliseconds) { return DayOf(milliseconds); }

int IntoDay(std::int64_t milliseconds) {
  return static_cast<int>(milliseconds - DayOf(milliseconds).time_since_epoch().count() * kDayMilliseconds);
}

bool IsValid(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The month is checked first because `DaysInMonth` throws on a bad one.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, DateTime::DaysInMonth(year, month)) &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!IsValid(year, month, day, hour, minute, second)) Fail(Str("There is no date ", year, "-", month, "-", day));
  const chrono::sys_days date = chrono::year(year) / month / day;
  milliseconds = date.time_since_epoch().count() * kDayMilliseconds + ((hour * 60 + minute) * 60 + second) * 1000L;
}

DateTime DateTime::UtcNow() { return FromUnixSeconds(GetDevice().clock()); }
DateTime DateTime::Now() { return UtcNow().ToLocal(); }
DateTime DateTime::FromUnixSeconds(double seconds) { return DateTime().AddSeconds(seconds); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  // Brings the accepted forms into one: "2024/3/5T7:30" becomes "2024-3-5 7:30".
  const auto halves = Words(Replace(Replace(text, "/", "-"), "T", " "));
  if (halves.empty() || halves.Count() > 2) return std::nullopt;
  auto pieces = Split(halves[0], '-');
  const auto time = Split(halves.Count() == 2 ? halves[1] : "0:0", ':');
  if (pieces.Count() != 3 || time.Count() < 2 || time.Count() > 3) return std::nullopt;
  pieces.insert(pieces.end(), time.begin(), time.end());
  // Fills in the seconds when they are left out.
  pieces.resize(6, "0");
  List<int> n;
  // -1 is below the lowest value of all six fields, so `IsValid` turns away a piece that is not a
  // number.
  for (const auto& piece : pieces) n.push_back(TryParseInt(piece).value_or(-1));
  if (!IsValid(n[0], n[1], n[2], n[3], n[4], n[5])) return std::nullopt;
  return DateTime(n[0], n[1], n[2], n[3], n[4], n[5]);
}

DateTime DateTime::Parse(std::string_view text) {
  const auto parsed = TryParse(text);
  if (!parsed) Fail(Str("\"", text, "\" is not a date"));
  return *parsed;
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) Fail(Str("There is no month ", month));
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(DateOf(milliseconds).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(DateOf(milliseconds).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(DateOf(milliseconds).day())); }
int DateTime::Hour() const { return IntoDay(milliseconds) / 3600000; }
int DateTime::Minute() const { return IntoDay(milliseconds) / 60000 % 60; }
int DateTime::Second() const { return IntoDay(milliseconds) / 1000 % 60; }
int DateTime::Millisecond() const { return IntoDay(milliseconds) % 1000; }
// Sunday is 0 and Saturday 6.
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(milliseconds)).c_encoding()); }
// Both dates are at midnight, so the division gives whole days; 1 January is day 1.
int DateTime::DayOfYear() const { return ToInt((Date() - DateTime(Year(), 1, 1)) / kSecondsPerDay) + 1; }
DateTime DateTime::Date() const { return {Year(), Month(), Day()}; }

DateTime DateTime::AddSeconds(double seconds) const {
  const double sum = UnixSeconds() + seconds;
  // Written so that NaN fails too, and checked before the rounding, which a huge number would
  // overflow.
  if (!(sum >= kEarliestSeconds && sum <= kLatestSeconds)) Fail("The date is out of range");
  DateTime result = *this;
  result.milliseconds += std::llround(seconds * 1000);
  return result;
}

DateTime DateTime::AddMonths(int months) const {
  // Counts months from year 0. The lower limit keeps the remainder from going negative; a year
  // outside 1 to 9999 is then refused by the constructor.
  const int index = std::max(SaturatingAdd(Year() * 12 + Month() - 1, months), 0);
  const int year = index / 12;
  const int month = index % 12 + 1;
  // A day that the new month lacks becomes its last: 31 January 2024 plus one month is 29
  // February. The time of day is added back afterwards.
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).AddSeconds(*this - Date());
}

// The device's one offset is used whatever the date, and calling this twice adds it twice.
DateTime DateTime::ToLocal() const { return AddSeconds(GetDevice().utcOffsetSeconds); }
DateTime DateTime::ToUtc() const { return AddSeconds(-GetDevice().utcOffsetSeconds); }

std::string DateTime::ToString(std::string_view pattern) const {
  // Longer names stand before the shorter ones within them, or "MM" would be taken as two "M".
  const std::pair<std::string_view, int> fields[] = {
      {"yyyy", Year()}, {"MM", Month()}, {"M", Month()},   {"dd", Day()},    {"d", Day()},
      {"HH", Hour()},   {"H", Hour()},   {"mm", Minute()}, {"ss", Second()}, {"fff", Millisecond()}};
  std::string text(pattern);
  // Replaces these letters wherever they stand, so a pattern can't hold words that contain them.
  // The values put in are digits, which no later name matches.
  for (const auto& [name, value] : fields) text = Replace(text, name, Printable(value).Print(Str("D", name.size())));
  return text;
}

}  // namespace engine
