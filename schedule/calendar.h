// Local civil time for the schedule engine. The engine reads no clock and knows no time zone: the
// caller passes the region's local time. Dates are proleptic Gregorian, weekdays 1 = Sunday ...
// 7 = Saturday, as the schedule expressions number them.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gc::sched {

// A local time to the second. Field order makes the defaulted comparison chronological.
struct Instant {
  int year = 1970;
  int month = 1;   // 1-12
  int day = 1;     // 1-31
  int hour = 0;    // 0-23
  int minute = 0;  // 0-59
  int second = 0;  // 0-59
  friend auto operator<=>(const Instant&, const Instant&) = default;
};

// Years the engine accepts and answers in: those a time "YYYY-MM-DD..." can be written in, so every time
// it prints reads back.
inline constexpr int kMinYear = 0;
inline constexpr int kMaxYear = 9999;

bool is_leap_year(int year) noexcept;
// 0 for a month outside 1-12.
int days_in_month(int year, int month) noexcept;
// Days since 1970-01-01 (negative before it).
std::int64_t days_from_civil(int year, int month, int day) noexcept;
// 1 = Sunday ... 7 = Saturday.
int weekday(int year, int month, int day) noexcept;
// Every field in range, the day inside its month, the year inside kMinYear..kMaxYear.
bool valid(const Instant& t) noexcept;

// Strict "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS"; nullopt with a message for anything else,
// including dates that do not exist (2025-02-30) and hour 24.
std::optional<Instant> parse_time(std::string_view text, std::string* error = nullptr);
// "YYYY-MM-DDTHH:MM:SS".
std::string format_time(const Instant& t);

}  // namespace gc::sched
