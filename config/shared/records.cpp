#include "config/shared/records.h"

#include "core/bind.h"

namespace gc::cfg {

std::optional<int> second_of_week(const Value& point) {
  auto wday = whole_number(point.get("wday"), 1, 7);
  auto hour = whole_number(point.get("hour"), 0, 23);
  auto min = whole_number(point.get("min"), 0, 59);
  auto sec = whole_number(point.get("sec"), 0, 59);
  if (!wday || !hour || !min || !sec) return std::nullopt;
  return ((*wday - 1) * 24 + *hour) * 3600 + *min * 60 + *sec;
}

std::optional<sched::Instant> read_date_time(const Value& record) {
  auto year = whole_number<int>(record.get("year")), month = whole_number<int>(record.get("month"));
  auto day = whole_number<int>(record.get("day")), hour = whole_number<int>(record.get("hour"));
  auto min = whole_number<int>(record.get("min")), sec = whole_number<int>(record.get("sec"));
  if (!year || !month || !day || !hour || !min || !sec) return std::nullopt;
  const sched::Instant t{*year, *month, *day, *hour, *min, *sec};
  if (!sched::valid(t)) return std::nullopt;
  return t;
}

std::optional<int> compare_date_time(const Value& a, const Value& b) {
  const auto x = read_date_time(a), y = read_date_time(b);
  if (!x || !y) return std::nullopt;
  return *x < *y ? -1 : *y < *x ? 1 : 0;
}

}  // namespace gc::cfg
