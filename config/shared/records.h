// Shared records of the rule tables and the small rules that read them.
#pragma once

#include <optional>

#include "core/build.h"

namespace gc::cfg {

// Weekly time point: one moment of every week in local time; wday 1 = Sunday ... 7 = Saturday.
inline Value weekly(int wday, int hour, int min, int sec) {
  return rec({{"wday", wday}, {"hour", hour}, {"min", min}, {"sec", sec}});
}

// Seconds from Sunday 00:00:00 to the point; nothing when a field is missing or out of range.
std::optional<int> second_of_week(const Value& point);

// Date-time record: a local civil time.
inline Value date_time(int year, int month, int day, int hour, int min, int sec) {
  return rec({{"year", year}, {"month", month}, {"day", day}, {"hour", hour}, {"min", min}, {"sec", sec}});
}

// Orders two date-time records (-1, 0, 1); nothing when either lacks a field.
std::optional<int> compare_date_time(const Value& a, const Value& b);

}  // namespace gc::cfg
