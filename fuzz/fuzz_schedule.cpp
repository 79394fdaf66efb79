// Schedule expressions against a small reference written apart from the engine: the same grammar
// read naively into sets, matched minute by minute, and next/previous found by walking minutes.
// Input: the expression on the first line, then 7 bytes per instant to ask about.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "schedule/schedule.h"

namespace {

using gc::sched::Instant;

// The accepted bounds of one field; star_hi is where "*" stops. They differ only for the hour,
// which may be written as 24 while "*" covers 0 to 23.
struct Field {
  int lo, hi, star_hi;
};
constexpr std::array<Field, 5> kFields{{{0, 59, 59}, {0, 24, 23}, {1, 31, 31}, {1, 12, 12}, {1, 7, 7}}};

struct Reference {
  std::array<std::array<bool, 61>, 5> in{};
};

bool number(std::string_view s, std::size_t& i, int& out) {
  if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
  out = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    out = out * 10 + (s[i] - '0');
    // The clamp keeps out * 10 inside int while the remaining digits are consumed. A clamped value
    // lies above every field's hi; as a step it passes the end after the first value.
    if (out > 1000000) out = 1000000;
    ++i;
  }
  return true;
}

// Adds one comma-separated item to set, so the items of a field unite: "1,1-3" leaves 1, 2 and 3.
// "*" and "a-b" may carry a step, a lone number may not: "10-30/10" gives 10, 20 and 30, while
// "10/10" is refused.
bool item(std::string_view s, const Field& f, std::array<bool, 61>& set) {
  std::size_t i = 0;
  int lo = f.lo, hi = f.star_hi, step = 1;
  bool range = true;
  if (s == "*" || s.starts_with("*/")) {
    i = 1;
  } else {
    if (!number(s, i, lo)) return false;
    hi = lo;
    range = false;
    if (i < s.size() && s[i] == '-') {
      ++i;
      if (!number(s, i, hi)) return false;
      range = true;
    }
  }
  if (i < s.size() && s[i] == '/') {
    ++i;
    if (!range || !number(s, i, step) || step < 1) return false;
  }
  // Refuses leftover characters, ends out of range and backward ranges such as "22-2"; past this
  // check each index fits set.
  if (i != s.size() || lo < f.lo || hi > f.hi || lo > f.hi || hi < f.lo || lo > hi) return false;
  for (int v = lo; v <= hi; v += step) set[static_cast<std::size_t>(v)] = true;
  return true;
}

std::optional<Reference> read(std::string_view text) {
  std::vector<std::string_view> fields;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\t') ++j;
    fields.push_back(text.substr(i, j - i));
    i = j;
  }
  if (fields.size() != 5) return std::nullopt;
  if (fields[2] != "*" && fields[4] != "*") return std::nullopt;
  Reference r;
  for (std::size_t k = 0; k < 5; ++k) {
    std::string_view rest = fields[k];
    for (;;) {
      const std::size_t comma = rest.find(',');
      if (!item(rest.substr(0, comma), kFields[k], r.in[k])) return std::nullopt;
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  if (r.in[1][24]) {
    for (int m = 1; m < 60; ++m)
      if (r.in[0][static_cast<std::size_t>(m)]) return std::nullopt;
    if (!r.in[0][0]) return std::nullopt;
  }
  return r;
}

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int month_days(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : days[m - 1];
}
// Sakamoto's rule, 1 = Sunday; years below 1 are shifted by whole 400-year cycles.
int weekday(int y, int m, int d) {
  static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // 400 years are 146097 days, exactly 20871 weeks, so the shift leaves the weekday alone and
  // keeps the sum non-negative, even for the year -1 that yesterday can return.
  y += 400 * 10;
  // January and February count in the year before, which puts the leap day last: 2024-01-01 gives
  // 6023 + 1505 - 60 + 15 + 0 + 1 = 7484, remainder 1, result 2, a Monday.
  if (m < 3) y -= 1;
  return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7 + 1;
}

struct Date {
  int y, m, d;
};
Date yesterday(Date x) {
  if (x.d > 1) return {x.y, x.m, x.d - 1};
  if (x.m > 1) return {x.y, x.m - 1, month_days(x.y, x.m - 1)};
  return {x.y - 1, 12, 31};
}
bool day_ok(const Reference& r, Date x) {
  return r.in[2][static_cast<std::size_t>(x.d)] && r.in[3][static_cast<std::size_t>(x.m)] &&
         r.in[4][static_cast<std::size_t>(weekday(x.y, x.m, x.d))];
}
bool fires(const Reference& r, const Instant& t) {
  const Date today{t.year, t.month, t.day};
  if (r.in[1][static_cast<std::size_t>(t.hour)] && r.in[0][static_cast<std::size_t>(t.minute)] && day_ok(r, today))
    return true;
  // 24:00 belongs to the day it ends, so midnight is tested against yesterday's date: "0 24 31 12
  // *" fires at 00:00 on 1 January.
  return r.in[1][24] && t.hour == 0 && t.minute == 0 && day_ok(r, yesterday(today));
}

// One minute on or back; false past the years a time can be written in.
bool step(Instant& t, int by) {
  t.second = 0;
  t.minute += by;
  if (t.minute == 60) t.minute = 0, ++t.hour;
  if (t.minute == -1) t.minute = 59, --t.hour;
  if (t.hour == 24) t.hour = 0, ++t.day;
  if (t.hour == -1) t.hour = 23, --t.day;
  if (t.day > month_days(t.year, t.month)) t.day = 1, ++t.month;
  if (t.day == 0) {
    // Month and year go back before month_days is asked, so a step back from 1 March 2024 lands on
    // 29 February.
    if (--t.month == 0) t.month = 12, --t.year;
    t.day = month_days(t.year, t.month);
  }
  if (t.month == 13) t.month = 1, ++t.year;
  return t.year >= 0 && t.year <= 9999;
}

constexpr int kWalk = 1500;  // minutes walked each way

void check(const gc::sched::Expr& e, const Reference& r, Instant t) {
  if (gc::sched::matches(e, t) != fires(r, t)) std::abort();
  const auto next = gc::sched::next_occurrence(e, t);
  Instant w = t;
  bool found = false;
  for (int i = 0; i < kWalk && !found; ++i) {
    if (!step(w, 1)) {
      if (next) std::abort();  // nothing lies beyond the last year
      return;
    }
    found = fires(r, w);
  }
  // A hit in the walk must be the engine's exact answer. Without one, an answer the engine gives
  // must lie past the last minute walked and fire by the reference.
  if (found ? !next || *next != w : next && (*next <= w || !fires(r, *next))) std::abort();

  const auto prev = gc::sched::prev_occurrence(e, t);
  w = t;
  w.second = 0;
  // The way back starts at t's own minute, the way on one minute later: a firing minute is its own
  // previous occurrence but not its next.
  found = fires(r, w);
  for (int i = 0; i < kWalk && !found; ++i) {
    if (!step(w, -1)) {
      if (prev) std::abort();
      return;
    }
    found = fires(r, w);
  }
  if (found ? !prev || *prev != w : prev && (*prev >= w || !fires(r, *prev))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t line = std::min(input.find('\n'), input.size());
  const std::string_view text = input.substr(0, line);
  const auto e = gc::sched::parse_expr(text);
  const auto r = read(text);
  if (e.has_value() != r.has_value()) std::abort();
  if (!e) return 0;
  const std::string_view rest = line < input.size() ? input.substr(line + 1) : std::string_view();
  for (std::size_t i = 0; i + 7 <= rest.size() && i < 7 * 8; i += 7) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(rest[i + k]); };
    Instant t;
    // Years near the ends of the range and near today are where the edges lie.
    const int y = (byte(0) << 8 | byte(1)) % 10000;
    t.year = byte(2) % 4 == 0 ? y % 8 : byte(2) % 4 == 1 ? 9992 + y % 8 : y;
    t.month = byte(3) % 12 + 1;
    // Needs year and month set first; byte 30 in February 2023 gives 30 % 28 + 1 = 3.
    t.day = byte(4) % month_days(t.year, t.month) + 1;
    t.hour = byte(5) % 24;
    t.minute = byte(6) % 60;
    check(*e, *r, t);
  }
  return 0;
}
