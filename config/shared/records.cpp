#include "config/shared/records.h"

#include <array>
#include <cmath>

namespace gc::cfg {

namespace {

std::optional<int> whole(const Value& v, int lo, int hi) {
  if (!v.is_number()) return std::nullopt;
  double d = v.number();
  if (std::floor(d) != d || d < lo || d > hi) return std::nullopt;
  return static_cast<int>(d);
}

}  // namespace

std::optional<int> second_of_week(const Value& point) {
  auto wday = whole(point.get("wday"), 1, 7);
  auto hour = whole(point.get("hour"), 0, 23);
  auto min = whole(point.get("min"), 0, 59);
  auto sec = whole(point.get("sec"), 0, 59);
  if (!wday || !hour || !min || !sec) return std::nullopt;
  return ((*wday - 1) * 24 + *hour) * 3600 + *min * 60 + *sec;
}

std::optional<int> compare_date_time(const Value& a, const Value& b) {
  static constexpr std::array<const char*, 6> fields = {"year", "month", "day", "hour", "min", "sec"};
  for (const char* f : fields) {
    Value x = a.get(f), y = b.get(f);
    if (!x.is_number() || !y.is_number()) return std::nullopt;
    if (x.number() != y.number()) return x.number() < y.number() ? -1 : 1;
  }
  return 0;
}

}  // namespace gc::cfg
