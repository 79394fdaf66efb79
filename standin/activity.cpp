/*
 * Answers which configuration of a dynamic activity type applies at a moment that has been set.
 * install_activity wraps the manager's getActivityConfig, so that an explicitly set configuration
 * comes first and the table search in pick second. The world sections and the functions in
 * namespace activity write the moment, the opening day and the held ids into one part state. pick
 * reads that state afresh on each call, so a change shows at the next query.
 */
#include "standin/activity.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "config/shared/records.h"
#include "core/bind.h"
#include "core/build.h"
#include "runtime/channel.h"
#include "runtime/handles.h"

namespace gc::rt {

namespace {

// The setters and state_of must use the same part name and the same keys ("now", "openDay",
// "held") to see each other's values.
constexpr std::string_view kPart = "activity";
constexpr std::string_view kTableHandle = handle::dynamic_activity;

Value date_time(const sched::Instant& t) { return cfg::date_time(t.year, t.month, t.day, t.hour, t.minute, t.second); }

std::int64_t day_number(const sched::Instant& t) { return sched::days_from_civil(t.year, t.month, t.day); }

// What the world or C++ set: the present moment, the opening day and the held ids.
struct ManagerState {
  std::optional<sched::Instant> now;
  std::optional<std::int64_t> open_day;
  Value held;  // id → true, or nil for every entry
};

ManagerState state_of(StandIn& s) {
  Value st = s.part_state(kPart);
  ManagerState c;
  c.now = cfg::read_date_time(st.get("now"));
  if (Value d = st.get("openDay"); d.is_number()) c.open_day = static_cast<std::int64_t>(d.number());
  c.held = st.get("held");
  return c;
}

// The configuration of the held table entry of `type` that the rule picks, or nil.
Value pick(StandIn& s, double type) {
  ManagerState c = state_of(s);
  if (!c.now) return {};
  Value all = s.root().get("m_tableMgr").get(Value(kTableHandle)).get("m_table");
  const Table* entries = by_channel(all, s.environment().channel()).table();
  if (!entries) return {};

  Value best;
  // Read only once `best` is set, so its initial value never takes part in a comparison.
  std::tuple<bool, sched::Instant, double> best_key{};
  bool best_running = false;
  for (const auto& [id, entry] : entries->sorted_pairs()) {
    if (!id.is_number() || !(entry.get("DA_type") == Value(type))) continue;
    // A nil `held` lets every id through, while an empty table lets none through.
    if (!c.held.is_nil() && c.held.get(id).is_nil()) continue;
    Value window = entry.get("timeConfig");
    auto start = cfg::read_date_time(window.get("startTime")), end = cfg::read_date_time(window.get("endTime"));
    if (!start || !end || *c.now > *end) continue;  // over (or no window to run in)
    double start_day = entry.get("startDayFromOpenServer").number_or(0);
    // Opened on 1 May, 4 May has offset 3: a start day of 3 is reached, one of 4 is not.
    bool day_reached = !c.open_day || static_cast<double>(day_number(*c.now) - *c.open_day) >= start_day;
    // The end needs no test here, as entries past it were skipped above.
    bool running = *start <= *c.now && day_reached;
    // false sorts before true, so a running entry beats a waiting one even if the latter has an
    // earlier start or lower id. Among equals the start decides, then the id.
    std::tuple<bool, sched::Instant, double> key{!running, *start, id.number()};
    if (best.is_nil() || key < best_key) best = entry, best_key = key, best_running = running;
  }
  if (best.is_nil()) return {};
  Value config = deep_copy(best);  // the state is the manager's, never the table's
  config.set("state", best_running ? 1 : 0);
  return config;
}

// The length test refuses text that already has a time before midnight is appended.
std::optional<sched::Instant> read_day(const Value& v) {
  if (!v.is_string() || v.str().size() != 10) return std::nullopt;
  return sched::parse_time(std::string(v.str()) + "T00:00");
}

}  // namespace

namespace activity {

void set_now(StandIn& s, const sched::Instant& now) { s.part_state(kPart).set("now", date_time(now)); }

// The date is checked before the write, so a refused day leaves the earlier one in force.
bool set_server_open_day(StandIn& s, int year, int month, int day) {
  if (!sched::valid({year, month, day, 0, 0, 0})) return false;
  s.part_state(kPart).set("openDay", static_cast<double>(sched::days_from_civil(year, month, day)));
  return true;
}

// Replaces the earlier selection instead of adding to it. Repeated ids fall on one key.
void hold_only(StandIn& s, std::span<const double> ids) {
  Value held = Table::make();
  for (double id : ids) held.set(Value(id), true);
  s.part_state(kPart).set("held", held);
}

}  // namespace activity

void install_activity(StandIn& s) {
  // The core's method answers what was set explicitly and records the call; this one asks it first
  // and then the table, so that each call is recorded once.
  Value mgr = s.root().get("m_DAMgr");
  // Must be fetched before the replacement is set, or the new method would call itself without
  // end.
  Value explicit_config = mgr.get("getActivityConfig");
  // The installed method keeps this bare pointer, so the StandIn must outlive it and stay at the
  // same address.
  StandIn* self = &s;
  mgr.set("getActivityConfig", raw_fn(
                                   [self, explicit_config](std::span<const Value> a) -> Values {
                                     Values given = explicit_config.call(a);
                                     if (!given.first().is_nil()) return given;
                                     // The first argument is the manager itself, as in a method
                                     // call, and the type is the second.
                                     if (a.size() < 2 || !a[1].is_number()) return {};
                                     Value config = pick(*self, a[1].number());
                                     if (config.is_nil()) return {};
                                     return config;
                                   },
                                   "m_DAMgr:getActivityConfig"));

  s.add_section("now", [](StandIn& st, const Value& v) -> Read {
    std::string why;
    auto t = v.is_string() ? sched::parse_time(v.str(), &why) : std::nullopt;
    if (!t) return fail("must be a local date-time \"YYYY-MM-DDTHH:MM:SS\"" + (why.empty() ? "" : " (" + why + ")"));
    activity::set_now(st, *t);
    return {};
  });
  s.add_section("serverOpenDay", [](StandIn& st, const Value& v) -> Read {
    auto t = read_day(v);
    if (!t) return fail("must be a date \"YYYY-MM-DD\" that exists");
    activity::set_server_open_day(st, t->year, t->month, t->day);
    return {};
  });
  s.add_section("dynamicActivities", [](StandIn& st, const Value& v) -> Read {
    std::vector<double> ids;
    Read read = id_list(v, "a list of dynamic activity ids", "dynamic activity id (a number)", ids);
    // Runs only when the whole list was read, so a faulty list leaves the current selection alone.
    if (read) activity::hold_only(st, ids);
    return read;
  });
}

}  // namespace gc::rt
