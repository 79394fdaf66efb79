// Shared records of the rule tables and the small rules that read them.
#pragma once

#include <optional>
#include <string_view>

#include "core/build.h"
#include "schedule/calendar.h"

namespace gc::cfg {

// Weekly time point: one moment of every week in local time; wday 1 = Sunday ... 7 = Saturday.
Value weekly(int wday, int hour, int min, int sec);

// Seconds from Sunday 00:00:00 to the point; nothing when a field is missing or out of range.
std::optional<int> second_of_week(const Value& point);

// Date-time record: a local civil time.
Value date_time(int year, int month, int day, int hour, int min, int sec);

// A date-time record as the instant it names; nothing when a field is missing or not a whole
// number, or the moment does not exist (2025-02-30, hour 24).
std::optional<sched::Instant> read_date_time(const Value& record);

// Orders two date-time records (-1, 0, 1); nothing when either names no moment (read_date_time).
std::optional<int> compare_date_time(const Value& a, const Value& b);

struct Vec3 {
  double x, y, z;
};

// The resource paths are texts written in the code: a build takes them as literal keys are taken,
// their strings remembered from the last build.

// Model display record: a 3D model shown in a panel; every model here starts unturned ({0, 1, 0, 0}).
Value model_display(const char* c3, const char* ready, Vec3 pos, double scales, bool rotateModel);

// Node effect record: an effect played on a panel node.
Value node_effect(const char* c3, const char* a3, Vec3 offsetPos, double effectScale);

}  // namespace gc::cfg
