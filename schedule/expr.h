// Schedule expressions: five fields separated by runs of blanks (spaces or tabs), in order minute
// (0-59), hour (0-23, or 24 for the end of the day), day of month (1-31), month (1-12) and weekday
// (1 = Sunday ... 7 = Saturday). Each field is `*`, a number (leading zeros allowed), a range
// `a-b` with both ends included, or a comma list of numbers and ranges.
//
// Steps: `/n` (n >= 1) is accepted after a range or `*` and keeps every n-th value counted from
// the lower end ("4-23/5" is 4, 9, 14, 19; "*/15" on the minute is 0, 15, 30, 45; `*` on the hour
// is 0-23, so 24 comes only from an explicit number or range). A step after a plain number is
// refused.
//
// Refused, with a message naming the field: a value out of range, a range that runs backwards, an
// empty list item, any other character, a field count other than five, hour 24 unless the minute
// field names minute 0 alone, and numbers in both the day-of-month and the weekday field (one of the
// two must be `*`).
//
// Hour 24 (minute 0) denotes 00:00 of the day after each day that the day-of-month, month and
// weekday fields accept: "0 24 31 12 *" fires at 1 January 00:00.
//
// Occurrences are whole minutes (second 0). Searches jump over months, days and hours that cannot
// match; an expression that can never fire ("0 0 30 2 *") answers none at once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "schedule/calendar.h"

namespace gc::sched {

class Expr {
 public:
  // The text exactly as written.
  const std::string& text() const noexcept { return text_; }
  // False when no date in any year satisfies the day-of-month and month fields together.
  bool can_fire() const noexcept { return can_fire_; }

 private:
  friend std::optional<Expr> parse_expr(std::string_view text, std::string* error);
  friend struct ExprSearch;

  std::string text_;
  std::uint64_t minutes_ = 0;  // bit m: minute m
  std::uint32_t hours_ = 0;    // bit h: hour h, 0-24
  std::uint32_t months_ = 0;   // bit m: month m
  // The days of a month that satisfy both the day-of-month and the weekday field, for a month
  // whose first day has weekday w (index w, 1-7).
  std::array<std::uint32_t, 8> days_by_first_weekday_{};
  bool can_fire_ = false;
};

// nullopt, with a message naming the faulty field, for a malformed expression.
std::optional<Expr> parse_expr(std::string_view text, std::string* error = nullptr);

// Whether the minute that holds `t` matches (its seconds are ignored). False for an invalid `t`.
bool matches(const Expr& e, const Instant& t) noexcept;
// The earliest occurrence strictly after `t`; none when the expression can never fire or `t` is
// invalid.
std::optional<Instant> next_occurrence(const Expr& e, const Instant& t) noexcept;
// The latest occurrence at or before `t`; none as above.
std::optional<Instant> prev_occurrence(const Expr& e, const Instant& t) noexcept;
// Up to `count` successive occurrences after `t`, earliest first.
std::vector<Instant> next_occurrences(const Expr& e, const Instant& t, std::size_t count);

}  // namespace gc::sched
