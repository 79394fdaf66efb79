// The readers that turn the schedule shapes a table holds into the schedule engine's forms, used by
// the tables that check their expressions at load, the `schedule` command and `gamecfg check`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"
#include "schedule/schedule.h"

namespace gc::cfg {

// The loader of the schedule table, every text of which is an expression.
inline constexpr std::string_view kScheduleTable = "TableServer_Time";

// The shapes as tables hold them:
//   point               an expression text
//   segmented schedule  a list of points, each an expression text or a list of texts (any of which
//                       marks the point, as the phases of a countdown tip do)
//   window              a record {startTime, endTime}, or {startCron, endCron} as the guild's
//                       defence event writes it
//   list of windows     a list of such records
//   treasure config     a record {totalCreate, totalRelease, clockRelease, clockCreate}
// Each reader gives nullopt, with a message naming the item or field at fault, for a value of
// another shape or a malformed expression.
std::optional<sched::Expr> read_point(const Value& v, std::string* error = nullptr);
std::optional<std::vector<std::vector<sched::Expr>>> read_segments(const Value& v, std::string* error = nullptr);
std::optional<sched::Window> read_window(const Value& v, std::string* error = nullptr);
std::optional<std::vector<sched::Window>> read_windows(const Value& v, std::string* error = nullptr);
std::optional<sched::TreasureConfig> read_treasure(const Value& v, std::string* error = nullptr);

// Whether a record is a schedule window by its fields: it holds the opening or closing field of a
// window pair, and one of them is a text (a dated window of date-time records is no schedule window).
bool holds_schedule_window(const Value& v);

// A table whose keys are exactly 1..n, n >= 1.
bool is_list(const Value& v) noexcept;
// "a number", "a list", "a record", ...: what a value is, for messages.
std::string shape_name(const Value& v);

}  // namespace gc::cfg
