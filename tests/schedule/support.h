// Shorthands for the schedule tests: instants and expressions written as text.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "schedule/schedule.h"

namespace gc::sched::testing {

inline Instant at(std::string_view text) {
  std::string error;
  std::optional<Instant> t = parse_time(text, &error);
  EXPECT_TRUE(t) << text << ": " << error;
  return t.value_or(Instant{});
}

inline Expr expr(std::string_view text) {
  std::string error;
  std::optional<Expr> e = parse_expr(text, &error);
  EXPECT_TRUE(e) << text << ": " << error;
  return e.value_or(Expr{});
}

// "none" or the instant in full, so that expected values may be written with or without seconds.
inline std::string show(const std::optional<Instant>& t) { return t ? format_time(*t) : "none"; }
inline std::string show(std::string_view expected) { return expected == "none" ? "none" : format_time(at(expected)); }

}  // namespace gc::sched::testing
