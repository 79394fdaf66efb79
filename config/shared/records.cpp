/*
 * Builds the shared records through shapes fixed at file scope, and reads time records back under
 * checks. Values enter a shape by position, so each make call must list them in its shape's key
 * order. A bad field makes a reader give nullopt, which compare_date_time passes on, so that "not
 * comparable" stays distinct from "equal".
 */
#include "config/shared/records.h"

#include "core/bind.h"

namespace gc::cfg {

namespace {
// Made at every build: their keys are laid out once in each environment, so that a record takes
// each straight into its slot, with no key made, hashed or compared.
const Shape kWeeklyKeys{"wday", "hour", "min", "sec"};
const Shape kDateTimeKeys{"year", "month", "day", "hour", "min", "sec"};
const Shape kModelKeys{"c3", "ready", "pos", "scales", "rotate", "rotateModel"};
const Shape kEffectKeys{"c3", "a3", "offsetPos", "effectScale"};
}  // namespace

Value model_display(const char* c3, const char* ready, Vec3 pos, double scales, bool rotateModel) {
  return kModelKeys.make({c3, ready, list(pos.x, pos.y, pos.z), scales, list(0, 1, 0, 0), rotateModel});
}

Value node_effect(const char* c3, const char* a3, Vec3 offsetPos, double effectScale) {
  return kEffectKeys.make({c3, a3, list(offsetPos.x, offsetPos.y, offsetPos.z), effectScale});
}

Value weekly(int wday, int hour, int min, int sec) { return kWeeklyKeys.make({wday, hour, min, sec}); }

Value date_time(int year, int month, int day, int hour, int min, int sec) {
  return kDateTimeKeys.make({year, month, day, hour, min, sec});
}

std::optional<int> second_of_week(const Value& point) {
  auto wday = whole_number(point.get("wday"), 1, 7);
  auto hour = whole_number(point.get("hour"), 0, 23);
  auto min = whole_number(point.get("min"), 0, 59);
  auto sec = whole_number(point.get("sec"), 0, 59);
  if (!wday || !hour || !min || !sec) return std::nullopt;
  // Sunday counts as day 0 here: wday 2 at 01:00:30 gives (1 × 24 + 1) × 3600 + 0 + 30 = 90030,
  // and the largest result is 604799.
  return ((*wday - 1) * 24 + *hour) * 3600 + *min * 60 + *sec;
}

std::optional<sched::Instant> read_date_time(const Value& record) {
  // Only wholeness is tested field by field, since the last day of a month depends on the month
  // and year; sched::valid judges the fields together.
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
  // Equality is what remains when neither is less, so operator< alone decides.
  return *x < *y ? -1 : *y < *x ? 1 : 0;
}

}  // namespace gc::cfg
