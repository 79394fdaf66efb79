// The `schedule` command (when does an expression fire, which segment is in force, is a window
// open) and the check of every schedule expression in the loaded tables.
#pragma once

#include <CLI/CLI.hpp>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "schedule/schedule.h"

namespace gc::cfg {
class World;
}

namespace gc::cli {

// Adds `schedule EXPR-OR-KEYPATH --at TIME [--next N | --prev | --segment | --open]`; `action` is
// set to its body, which reads the world file when it runs and prints JSON; an error is thrown as
// a Failure (exit 2 for a usage error, a malformed expression among them).
//
// The argument is an expression when it holds a blank, else a key path whose first segment is a
// loader or a global (TableServer_Time.luakStore). Every answer holds "at" (and "key" for a key
// path); times are "YYYY-MM-DDTHH:MM:SS Www" (the weekday's name beside the date), and a time that
// does not exist is left out.
//   --next N (1-1000; the default is 1)  "expression", "fires", "next": the N occurrences after TIME
//   --prev                               "expression", "fires", "prev": the latest at or before TIME
//            on a list of points (a segmented schedule), "points", "fires" and in "next" / "prev"
//            the firings of any point, each {"time", "point" (1-based, as listed), "expression"}
//   --segment  "points", "fires", "segment" in force, "since" (its point), "until" (the next point)
//   --open     a window: "open", while open "opened" and "closes", while closed "opens"; a list of
//              windows: "open" (any), while all are closed "opens" (the first to open), and
//              "windows" (each as a window); the treasure config: "up", "instance"
void add_schedule_command(CLI::App& app, std::string& world_file, std::string& res_dir, std::function<int()>& action);

// One firing of a list of points: when, the point (1-based, as listed) and its expression.
struct Firing {
  sched::Instant at;
  std::size_t point;
  const sched::Expr* expr;
};

// The `count` earliest firings after `t` of any point, in time order (of two at one minute, the one
// listed first), as `schedule --next` gives them.
std::vector<Firing> earliest_firings(const std::vector<std::vector<sched::Expr>>& points, const sched::Instant& t,
                                     std::size_t count);

// Whether a string of a table other than the schedule table is taken for a schedule expression:
// exactly five fields separated by runs of blanks, made only of digits, '*', ',', '-' and '/'.
bool looks_like_schedule_expression(std::string_view text) noexcept;

// Every string that is a schedule expression (each string inside TableServer_Time, and elsewhere
// each string that looks like one) in every loaded loader's results, checked by parsing; returns
// the ones that do not parse as ("Loader.key.path", message) and counts all checked in `checked`.
// A loader that returns several results is walked as the list of them ("Loader.2.key").
std::vector<std::pair<std::string, std::string>> bad_schedule_expressions(cfg::World& w, std::size_t& checked);

}  // namespace gc::cli
