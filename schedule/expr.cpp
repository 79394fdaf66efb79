/*
 * Turns five-field time expressions into bit masks and searches those masks for matching minutes.
 * parse_expr splits the text, parse_field and parse_item build one mask per field, and the
 * day-of-month and weekday masks are then folded into one table of month days, indexed by the
 * weekday of the 1st. ExprSearch works on these masks: it settles the date first and then picks
 * hour and minute by bit scans. Hour 24 is carried as a bit of the hour mask, kept out of the
 * ordinary hour scans and answered as midnight of the following date.
 */
#include "schedule/expr.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <utility>

namespace gc::sched {

namespace {

struct FieldRule {
  std::string_view name;
  int lo;
  int hi;
  int star_hi;  // `*` on the hour stops at 23: 24 is the end of the day, not an hour of it
};

// parse_expr uses one index for this table, the split fields and the masks, so the order here must
// stay the order in the text.
constexpr std::array<FieldRule, 5> kFields{{
    {"minute", 0, 59, 59},
    {"hour", 0, 24, 23},
    {"day of month", 1, 31, 31},
    {"month", 1, 12, 12},
    {"weekday", 1, 7, 7},
}};

// Being a single bit, this value minus 1 is the mask of hours 0-23, which day_hours relies on.
constexpr std::uint32_t kEndOfDay = 1u << 24;

// The calendar repeats every 400 years, so a date search that finds nothing in that span never will.
constexpr int kSearchYears = 401;

// Lowest set bit at or above `from`, or -1.
int bit_at_or_above(std::uint64_t mask, int from) {
  // Shifting a 64-bit value by 64 or more is undefined, so such a start is answered before the
  // shift.
  if (from > 63) return -1;
  mask &= ~std::uint64_t{0} << std::max(from, 0);
  return mask ? std::countr_zero(mask) : -1;
}

// Highest set bit at or below `from`, or -1.
int bit_at_or_below(std::uint64_t mask, int from) {
  if (from < 0) return -1;
  // For `from` 3 this is 16 - 1 = 15, which keeps bits 0-3; from 63 upwards the whole mask stays.
  if (from < 63) mask &= (std::uint64_t{2} << from) - 1;
  return mask ? 63 - std::countl_zero(mask) : -1;
}

std::string describe(char c) {
  char buf[16];
  // Blanks, control characters and bytes above 0x7e are shown in hex. The cast to unsigned char
  // stops a negative char from being sign-extended into eight hex digits.
  if (c >= 0x21 && c <= 0x7e)
    std::snprintf(buf, sizeof buf, "'%c'", c);
  else
    std::snprintf(buf, sizeof buf, "byte 0x%02x", static_cast<unsigned char>(c));
  return buf;
}

// Reads a decimal number at `i` into `out` and its digits into `digits`; large values saturate,
// which is far outside every field.
bool read_number(std::string_view item, std::size_t& i, int& out, std::string_view& digits, std::string& why) {
  if (i >= item.size()) {
    why = "incomplete item \"" + std::string(item) + "\"";
    return false;
  }
  if (item[i] < '0' || item[i] > '9') {
    why = "unexpected character " + describe(item[i]);
    return false;
  }
  const std::size_t start = i;
  out = 0;
  // Capping at each digit keeps `out * 10 + 9` within int however long the number is.
  for (; i < item.size() && item[i] >= '0' && item[i] <= '9'; ++i)
    out = std::min(out * 10 + (item[i] - '0'), 1'000'000);
  digits = item.substr(start, i - start);
  return true;
}

// Adds the values of one list item to `mask` without clearing it, so overlapping items such as
// "1-5,3" simply merge. On failure `why` is filled and the caller drops the whole expression.
bool parse_item(std::string_view item, const FieldRule& f, std::uint64_t& mask, std::string& why) {
  if (item.empty()) {
    why = "empty list item";
    return false;
  }
  std::size_t i = 0;
  // These bounds stand for `*`; any other item overwrites both.
  int lo = f.lo;
  int hi = f.star_hi;
  std::string_view lo_digits;
  std::string_view hi_digits;
  bool ranged = true;
  if (item[0] == '*') {
    i = 1;
  } else {
    if (!read_number(item, i, lo, lo_digits, why)) return false;
    hi = lo;
    hi_digits = lo_digits;
    // A plain number is a range of one value, but `ranged` stays false so that a step after it can
    // be refused.
    ranged = i < item.size() && item[i] == '-';
    if (ranged && !read_number(item, ++i, hi, hi_digits, why)) return false;
  }
  int step = 1;
  if (i < item.size() && item[i] == '/') {
    if (!ranged) {
      why = "a step /n must follow a range or *";
      return false;
    }
    std::string_view step_digits;
    if (!read_number(item, ++i, step, step_digits, why)) return false;
    // A step of 0 would keep the loop that fills the mask from ever advancing.
    if (step == 0) {
      why = "a step must be at least 1";
      return false;
    }
  }
  if (i < item.size()) {
    why = "unexpected character " + describe(item[i]);
    return false;
  }
  // The digits are quoted as written, since a saturated value would no longer show them. For `*`
  // they are empty, but its bounds lie within the field and cannot fail here. This check must
  // precede the shifts below: it holds `v` to 59 at most.
  for (auto [v, digits] : {std::pair{lo, lo_digits}, std::pair{hi, hi_digits}}) {
    if (v < f.lo || v > f.hi) {
      why = std::string(digits) + " is out of range " + std::to_string(f.lo) + "-" + std::to_string(f.hi);
      return false;
    }
  }
  if (lo > hi) {
    why = "range " + std::to_string(lo) + "-" + std::to_string(hi) + " runs backwards";
    return false;
  }
  // "10-20/4" sets bits 10, 14 and 18; a step wider than the range leaves just the lower end.
  for (int v = lo; v <= hi; v += step) mask |= std::uint64_t{1} << v;
  return true;
}

// A trailing comma leaves an empty rest, which goes round once more and is refused as an empty
// item.
bool parse_field(std::string_view text, const FieldRule& f, std::uint64_t& mask, std::string& why) {
  mask = 0;
  for (;;) {
    const std::size_t comma = text.find(',');
    if (!parse_item(text.substr(0, comma), f, mask, why)) return false;
    if (comma == std::string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string field_error(const FieldRule& f, std::string_view text, const std::string& why) {
  return std::string(f.name) + " field \"" + std::string(text) + "\": " + why;
}

}  // namespace

std::optional<Expr> parse_expr(std::string_view text, std::string* error) {
  auto fail = [&](std::string message) -> std::optional<Expr> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  std::array<std::string_view, 5> fields;
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (is_blank(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !is_blank(text[end])) ++end;
    // Surplus fields are counted but not stored, so the message can give the true number found.
    if (count < fields.size()) fields[count] = text.substr(i, end - i);
    ++count;
    i = end;
  }
  if (count != fields.size())
    return fail("expected 5 fields (minute hour day-of-month month weekday), found " + std::to_string(count) +
                " in \"" + std::string(text) + "\"");

  std::array<std::uint64_t, 5> masks{};
  for (std::size_t k = 0; k < fields.size(); ++k) {
    std::string why;
    if (!parse_field(fields[k], kFields[k], masks[k], why)) return fail(field_error(kFields[k], fields[k], why));
  }
  // The text is compared, not the mask: "1-31" accepts the same days as `*` but still counts as
  // numbers here.
  if (fields[2] != "*" && fields[4] != "*")
    return fail("day of month field \"" + std::string(fields[2]) + "\" and weekday field \"" + std::string(fields[4]) +
                "\": one of the two must be *");
  // A mask of 1 is minute 0 alone. "0,30 24 * * *" has bit 30 as well and is refused, and so is
  // "30 20-24 * * *", whose range reaches 24.
  if ((masks[1] & kEndOfDay) && masks[0] != 1)
    return fail(field_error(kFields[0], fields[0], "hour 24 (the end of the day) needs minute 0"));

  Expr e;
  e.text_ = std::string(text);
  e.minutes_ = masks[0];
  e.hours_ = static_cast<std::uint32_t>(masks[1]);
  e.months_ = static_cast<std::uint32_t>(masks[3]);
  for (int first = 1; first <= 7; ++first) {
    std::uint32_t m = 0;
    for (int d = 1; d <= 31; ++d) {
      // The weekday of day `d` when the 1st falls on `first`: with first 3, day 10 gives (2 + 9) %
      // 7 + 1 = 5.
      const int wd = (first - 1 + d - 1) % 7 + 1;
      if ((masks[2] >> d & 1) && (masks[4] >> wd & 1)) m |= 1u << d;
    }
    e.days_by_first_weekday_[first] = m;
  }
  // Every month starts on every weekday somewhere in the 400-year cycle, and February has 29 days
  // in leap years; so the expression can fire exactly when some month holds an accepted day.
  for (int month = 1; month <= 12 && !e.can_fire_; ++month) {
    if (!(e.months_ >> month & 1)) continue;
    // Only February's length depends on the year, so any year serves for the other months.
    const int longest = month == 2 ? 29 : days_in_month(2001, month);
    for (int first = 1; first <= 7; ++first)
      if (e.days_by_first_weekday_[first] & (0xFFFFFFFFu >> (31 - longest))) e.can_fire_ = true;
  }
  return e;
}

// The searches, kept in one place with access to the expression's sets.
struct ExprSearch {
  struct Date {
    int y, m, d;
  };

  static Date next_day(Date x) {
    if (x.d < days_in_month(x.y, x.m)) return {x.y, x.m, x.d + 1};
    if (x.m < 12) return {x.y, x.m + 1, 1};
    return {x.y + 1, 1, 1};
  }
  static Date prev_day(Date x) {
    if (x.d > 1) return {x.y, x.m, x.d - 1};
    if (x.m > 1) return {x.y, x.m - 1, days_in_month(x.y, x.m - 1)};
    return {x.y - 1, 12, 31};
  }
  static Instant at(Date x, int hour, int minute) { return {x.y, x.m, x.d, hour, minute, 0}; }

  // The accepted days of a month.
  static std::uint32_t day_mask(const Expr& e, int y, int m) {
    // The row for the weekday of the 1st already joins both day fields; the shift then cuts off
    // days the month lacks. With 30 days it is 1, which clears bit 31.
    if (!(e.months_ >> m & 1)) return 0;
    return e.days_by_first_weekday_[weekday(y, m, 1)] & (0xFFFFFFFFu >> (31 - days_in_month(y, m)));
  }
  static bool date_ok(const Expr& e, Date x) { return day_mask(e, x.y, x.m) >> x.d & 1; }

  // First accepted date at or after `x`, jumping whole months.
  static std::optional<Date> date_at_or_after(const Expr& e, Date x) {
    // With 29 February as the only accepted day, a search from 1 March 2096 tries each February,
    // passes 2100 and stops at 2104.
    for (const int limit = x.y + kSearchYears; x.y <= limit;) {
      if (const std::uint32_t days = day_mask(e, x.y, x.m) & (~0u << x.d))
        return Date{x.y, x.m, std::countr_zero(days)};
      // In December this asks for month 13, gets -1 and moves on to the next year. The second scan
      // finds a month because next and prev return early unless can_fire_ is set, which takes at
      // least one month bit.
      int m = bit_at_or_above(e.months_, x.m + 1);
      if (m < 0) {
        ++x.y;
        m = bit_at_or_above(e.months_, 1);
      }
      x = {x.y, m, 1};
    }
    return std::nullopt;
  }

  // Last accepted date at or before `x`.
  static std::optional<Date> date_at_or_before(const Expr& e, Date x) {
    for (const int limit = x.y - kSearchYears; x.y >= limit;) {
      if (const std::uint32_t days = day_mask(e, x.y, x.m) & (0xFFFFFFFFu >> (31 - x.d)))
        return Date{x.y, x.m, 31 - std::countl_zero(days)};
      int m = bit_at_or_below(e.months_, x.m - 1);
      if (m < 0) {
        --x.y;
        m = bit_at_or_below(e.months_, 12);
      }
      // Day 31 just means the end of the month; day_mask has no bits for days that do not exist.
      x = {x.y, m, 31};
    }
    return std::nullopt;
  }

  static std::uint32_t day_hours(const Expr& e) { return e.hours_ & (kEndOfDay - 1); }

  // Looks for a later minute today, then on the next accepted date, and finally lets an end of day
  // win if it comes sooner. For "0 12,24 * * *" at 13:00 the ordinary search gives tomorrow 12:00,
  // and the midnight before it replaces that.
  static std::optional<Instant> next(const Expr& e, const Instant& t) {
    if (!e.can_fire_ || !valid(t)) return std::nullopt;
    const Date today{t.year, t.month, t.day};
    std::optional<Instant> best;
    if (const std::uint32_t hours = day_hours(e)) {
      if (date_ok(e, today)) {
        // The current minute is not after `t`, so the search starts at the next one.
        const int m = (hours >> t.hour & 1) ? bit_at_or_above(e.minutes_, t.minute + 1) : -1;
        // `m` is -1 when this hour is not accepted or has no minute left; a later hour then starts
        // at its first accepted minute.
        if (m >= 0)
          best = at(today, t.hour, m);
        else if (const int h = bit_at_or_above(hours, t.hour + 1); h >= 0)
          best = at(today, h, std::countr_zero(e.minutes_));
      }
      if (!best)
        if (auto d = date_at_or_after(e, next_day(today)))
          best = at(*d, std::countr_zero(hours), std::countr_zero(e.minutes_));
    }
    // The end of an accepted day today or later is the midnight after it, which is after `t`.
    if (e.hours_ & kEndOfDay)
      if (auto d = date_at_or_after(e, today))
        if (const Instant end = at(next_day(*d), 0, 0); !best || end < *best) best = end;
    return best;
  }

  // Mirrors next, except that the current minute counts: at 09:30:45 an occurrence at 09:30 is the
  // answer. Earlier hours and dates take their last accepted minute, and the later of the two
  // candidates wins.
  static std::optional<Instant> prev(const Expr& e, const Instant& t) {
    if (!e.can_fire_ || !valid(t)) return std::nullopt;
    const Date today{t.year, t.month, t.day};
    std::optional<Instant> best;
    if (const std::uint32_t hours = day_hours(e)) {
      if (date_ok(e, today)) {
        const int m = (hours >> t.hour & 1) ? bit_at_or_below(e.minutes_, t.minute) : -1;
        if (m >= 0)
          best = at(today, t.hour, m);
        else if (const int h = bit_at_or_below(hours, t.hour - 1); h >= 0)
          best = at(today, h, bit_at_or_below(e.minutes_, 59));
      }
      if (!best)
        if (auto d = date_at_or_before(e, prev_day(today)))
          best = at(*d, bit_at_or_below(hours, 23), bit_at_or_below(e.minutes_, 59));
    }
    // Today's midnight ends yesterday; a later end of day is after `t`.
    if (e.hours_ & kEndOfDay)
      if (auto d = date_at_or_before(e, prev_day(today)))
        if (const Instant end = at(next_day(*d), 0, 0); !best || end > *best) best = end;
    return best;
  }

  static bool matches(const Expr& e, const Instant& t) {
    if (!valid(t)) return false;
    const Date today{t.year, t.month, t.day};
    if ((day_hours(e) >> t.hour & 1) && (e.minutes_ >> t.minute & 1) && date_ok(e, today)) return true;
    // Midnight can also belong to the day before as its hour 24, so yesterday's date is tested
    // even when today's is not accepted.
    return (e.hours_ & kEndOfDay) && t.hour == 0 && t.minute == 0 && date_ok(e, prev_day(today));
  }
};

bool matches(const Expr& e, const Instant& t) noexcept { return ExprSearch::matches(e, t); }

namespace {
// An occurrence outside the supported years is no answer.
std::optional<Instant> in_range(std::optional<Instant> t) { return t && valid(*t) ? t : std::nullopt; }
}  // namespace

std::optional<Instant> next_occurrence(const Expr& e, const Instant& t) noexcept {
  return in_range(ExprSearch::next(e, t));
}

std::optional<Instant> prev_occurrence(const Expr& e, const Instant& t) noexcept {
  return in_range(ExprSearch::prev(e, t));
}

std::vector<Instant> next_occurrences(const Expr& e, const Instant& t, std::size_t count) {
  std::vector<Instant> out;
  // The cap keeps a huge `count` from reserving memory for occurrences that may not exist.
  out.reserve(std::min<std::size_t>(count, 64));
  // Each result becomes the next starting point. This advances because next_occurrence answers
  // strictly after its argument; the list is shorter than `count` when the occurrences run out.
  for (Instant from = t; out.size() < count;) {
    const std::optional<Instant> at = next_occurrence(e, from);
    if (!at) break;
    out.push_back(from = *at);
  }
  return out;
}

}  // namespace gc::sched
