/*
 * Does calendar arithmetic on plain integers and converts times to and from text. Weekdays are
 * derived from the day count since 1970, while parsing and `valid` share one month-length rule.
 * Parsing checks the shape, then the digits, then the ranges, and each step relies on the one
 * before it.
 */
#include "schedule/calendar.h"

#include <array>
#include <cstdio>

namespace gc::sched {

bool is_leap_year(int year) noexcept { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int days_in_month(int year, int month) noexcept {
  // Entry 0 is a filler so that the month number is the index; the range check below must come
  // before the lookup.
  static constexpr std::array<int, 13> kDays{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && is_leap_year(year) ? 29 : kDays[month];
}

// Counts whole 400-year eras from a year that starts in March, so that the leap day ends the year.
std::int64_t days_from_civil(int year, int month, int day) noexcept {
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  // Integer division truncates towards zero, so negative years are shifted first to round down.
  // January of year 0 has y = -1, which gives era -1 and year_of_era 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t year_of_era = y - era * 400;
  // Months count from March as 0, and the fraction yields the days before each: April gives 155 /
  // 5 = 31, May 308 / 5 = 61.
  const std::int64_t day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // An era has 146097 days, and 719468 moves day 0 from 0000-03-01 to 1970-01-01. For that date
  // era is 4 and day_of_era 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + day_of_era - 719468;
}

int weekday(int year, int month, int day) noexcept {
  // 1970-01-01 was a Thursday (5).
  const std::int64_t days = days_from_civil(year, month, day);
  // The remainder is negative for days before 1970, hence the second modulo. Day -1 becomes 6,
  // then (6 + 4) % 7 + 1 = 4, a Wednesday.
  return static_cast<int>(((days % 7 + 7) % 7 + 4) % 7) + 1;
}

bool valid(const Instant& t) noexcept {
  return t.year >= kMinYear && t.year <= kMaxYear && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= days_in_month(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
         t.second >= 0 && t.second <= 59;
}

namespace {

constexpr std::string_view kTimeForm = "expected YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS";

bool fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// Reads `width` digits at `pos`; false when any of them is not a digit.
bool digits(std::string_view s, std::size_t pos, std::size_t width, int& out) {
  // Does no bounds check: the caller must know that `pos + width` lies within the text.
  out = 0;
  for (std::size_t i = pos; i < pos + width; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

}  // namespace

std::optional<Instant> parse_time(std::string_view text, std::string* error) {
  const std::string quoted = "\"" + std::string(text) + "\"";
  // Positions of the separators in "YYYY-MM-DDTHH:MM:SS".
  const bool shape = (text.size() == 16 || text.size() == 19) && text[4] == '-' && text[7] == '-' && text[10] == 'T' &&
                     text[13] == ':' && (text.size() == 16 || text[16] == ':');
  Instant t;
  // The shape test comes first because it establishes the length that the digit reads depend on.
  // In the 16-character form `second` keeps its default of 0.
  if (!shape || !digits(text, 0, 4, t.year) || !digits(text, 5, 2, t.month) || !digits(text, 8, 2, t.day) ||
      !digits(text, 11, 2, t.hour) || !digits(text, 14, 2, t.minute) ||
      (text.size() == 19 && !digits(text, 17, 2, t.second))) {
    fail(error, "time " + quoted + ": " + std::string(kTimeForm));
    return std::nullopt;
  }
  if (t.month < 1 || t.month > 12) {
    fail(error, "time " + quoted + ": month " + std::to_string(t.month) + " is out of range 1-12");
    return std::nullopt;
  }
  if (t.day < 1 || t.day > days_in_month(t.year, t.month)) {
    fail(error, "time " + quoted + ": day " + std::to_string(t.day) + " is not in " + std::string(text.substr(0, 7)) +
                    " (" + std::to_string(days_in_month(t.year, t.month)) + " days)");
    return std::nullopt;
  }
  // Only upper bounds are needed, since unsigned digits can't give a negative number; four of them
  // also keep the year within 0-9999.
  if (t.hour > 23 || t.minute > 59 || t.second > 59) {
    fail(error, "time " + quoted + ": the time of day must lie within 00:00:00-23:59:59");
    return std::nullopt;
  }
  return t;
}

std::string format_time(const Instant& t) {
  // A valid time takes 19 characters; wider fields would be cut to the buffer by `snprintf`.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

}  // namespace gc::sched
