#include "cli/schedule_cmd.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <unordered_set>

#include "cli/common.h"
#include "config/shared/schedule_shapes.h"
#include "config/world.h"
#include "core/build.h"
#include "core/json.h"
#include "core/keypath.h"
#include "core/keytext.h"
#include "schedule/schedule.h"

namespace gc::cli {

namespace {

using sched::Expr;
using sched::Instant;

constexpr long kMaxNext = 1000;  // a designer's question, not a dump of the calendar

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// ---- what is asked ----

enum class Mode { next, prev, segment, open };

struct Request {
  std::string target;
  std::vector<std::string> extra;  // further arguments: an unquoted expression, or an unknown option
  std::string at;
  std::string next;
  bool prev = false;
  bool segment = false;
  bool open = false;
  const CLI::Option* next_option = nullptr;
};

Mode mode_of(const Request& r) {
  const bool given[] = {r.next_option->count() > 0, r.prev, r.segment, r.open};
  if (std::count(std::begin(given), std::end(given), true) > 1)
    usage_error("choose one of --next N, --prev, --segment and --open");
  if (r.prev) return Mode::prev;
  if (r.segment) return Mode::segment;
  return r.open ? Mode::open : Mode::next;
}

std::size_t next_count(const Request& r) {
  if (r.next_option->count() == 0) return 1;
  const std::string& s = r.next;
  long n = 0;
  bool digits = !s.empty() && s.size() <= 4;
  for (char c : s) digits = digits && c >= '0' && c <= '9';
  if (digits) n = std::stol(s);
  if (!digits || n < 1 || n > kMaxNext)
    usage_error("--next " + quote(s) + ": expected a whole number from 1 to " + std::to_string(kMaxNext));
  return static_cast<std::size_t>(n);
}

// The argument: an expression when it holds a blank (every expression does, no key path can),
// else a key path whose first segment names a loader or a global.
struct Target {
  std::unique_ptr<cfg::World> world;  // what the value was found in; outlives it
  std::string where;                  // how messages name it
  std::string key;                    // the key path; empty for an expression
  Value value;
};

Target resolve(const std::string& text, const std::string& world_file) {
  const bool expression = std::any_of(text.begin(), text.end(), is_blank);
  Target tg{nullptr, expression ? "expression " + quote(text) : text, expression ? "" : text, Value(text)};
  if (!expression || !world_file.empty()) tg.world = load_world(world_file);  // a named world must load either way
  if (expression) return tg;
  const KeyPath path = keypath(text);
  if (path.empty()) usage_error("expected an expression or a key path, got an empty argument");
  const std::string name = path.front().key.is_string() ? std::string(path.front().key.str()) : keypath_text(path, 1);
  const KeyPath rest(path.begin() + 1, path.end());
  tg.value = at_path(named(*tg.world, name, rest.empty() ? "; an expression has five fields, as in \"0 0 * * 2\"" : ""),
                     rest, name);
  return tg;
}

// ---- the answers ----

// With the weekday's name beside the date, since the expressions' 1 = Sunday is easy to misread.
Value when(const Instant& t) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  const int wd = sched::weekday(t.year, t.month, t.day);
  return Value(sched::format_time(t) + " " + kDays[(wd + 6) % 7]);
}
// Nothing leaves the key out of the answer.
Value when(const std::optional<Instant>& t) { return t ? when(*t) : Value(); }

template <class T>
T must(std::optional<T> read, const Target& tg, const std::string& why, std::string_view hint = {}) {
  if (read) return std::move(*read);
  // An expression from the command line that does not read is a malformed argument.
  const std::string message = tg.where + ": " + why + std::string(hint);
  if (tg.key.empty()) usage_error(message);
  fail(message);
}

Value firing_answer(const Firing& f) {
  return rec({{"time", when(f.at)}, {"point", static_cast<double>(f.point)}, {"expression", f.expr->text()}});
}

// --next and --prev on a list of points: the firings of any point, each with the point it belongs to.
Value points_answer(const Target& tg, Mode mode, const Instant& t, std::size_t count, Value out) {
  std::string why;
  const std::vector<std::vector<Expr>> points =
      must(cfg::read_segments(tg.value, &why), tg, why, " (--next and --prev take an expression or a list of them)");
  bool fires = false;
  for (const std::vector<Expr>& any : points)
    for (const Expr& e : any) fires = fires || e.can_fire();
  out.set("points", static_cast<double>(points.size()));
  out.set("fires", fires);
  if (mode == Mode::prev) {
    // The latest; of two at one minute the one listed later, as the segment in force counts it.
    std::optional<Firing> latest;
    for (std::size_t p = 0; p < points.size(); ++p)
      for (const Expr& e : points[p])
        if (auto at = sched::prev_occurrence(e, t); at && (!latest || !(*at < latest->at))) latest = {*at, p + 1, &e};
    if (latest) out.set("prev", firing_answer(*latest));
    return out;
  }
  if (!fires) return out;
  Value list = Table::make(count);
  for (const Firing& f : earliest_firings(points, t, count)) list.table()->push(firing_answer(f));
  out.set("next", list);
  return out;
}

Value point_answer(const Target& tg, Mode mode, const Instant& t, std::size_t count, Value out) {
  if (cfg::is_list(tg.value)) return points_answer(tg, mode, t, count, out);
  std::string why;
  const Expr e =
      must(cfg::read_point(tg.value, &why), tg, why,
           tg.value.is_string() ? "" : " (--next and --prev take an expression or a list of them; see --open)");
  out.set("expression", e.text());
  out.set("fires", e.can_fire());
  if (mode == Mode::prev) {
    out.set("prev", when(sched::prev_occurrence(e, t)));
  } else if (e.can_fire()) {
    Value list = Table::make(count);
    for (const Instant& at : sched::next_occurrences(e, t, count)) list.table()->push(when(at));
    out.set("next", list);
  }
  return out;
}

Value segment_answer(const Target& tg, const Instant& t, Value out) {
  std::string why;
  const std::vector<std::vector<Expr>> points = must(cfg::read_segments(tg.value, &why), tg, why);
  const std::optional<sched::Segment> s = sched::segment_at(points, t);
  out.set("points", static_cast<double>(points.size()));
  out.set("fires", s.has_value());
  if (!s) return out;
  // The segment lasts until the next point occurs (a list of one point restarts there).
  std::optional<Instant> until;
  for (const std::vector<Expr>& any : points)
    for (const Expr& e : any)
      if (auto at = sched::next_occurrence(e, t); at && (!until || *at < *until)) until = at;
  out.set("segment", s->index);
  out.set("since", when(s->since));
  out.set("until", when(until));
  return out;
}

// When a closed window opens next: the first later start at which it is open (a start and an end
// at one minute leave it closed); none within a bounded search, as for a start that never fires.
std::optional<Instant> next_opening(const sched::Window& w, const Instant& t) {
  std::optional<Instant> at = t;
  for (int tries = 0; tries < 1000; ++tries) {
    at = sched::next_occurrence(w.startTime, *at);
    if (!at || sched::window_open(w, *at)) return at;
  }
  return std::nullopt;
}

Value window_answer(const sched::Window& w, const Instant& t) {
  const sched::WindowState s = sched::window_state(w, t);
  Value out = rec({{"open", s.open}, {"opened", when(s.opened)}, {"closes", when(s.closes)}});
  if (!s.open) out.set("opens", when(next_opening(w, t)));
  return out;
}

Value open_answer(const Target& tg, const Instant& t, Value out) {
  const Value& v = tg.value;
  std::string why;
  if (!v.is_table())
    fail(tg.where + ": " + cfg::shape_name(v) + ", not a window, a list of windows or a treasure config");
  if (!v.get("totalCreate").is_nil()) {
    const sched::TreasureState s = sched::treasure_state(must(cfg::read_treasure(v, &why), tg, why), t);
    out.set("up", s.up);
    out.set("instance", s.instance);
  } else if (cfg::is_list(v)) {
    const std::vector<sched::Window> windows = must(cfg::read_windows(v, &why), tg, why);
    Value each = Table::make(windows.size());
    std::optional<Instant> opens;  // while all are closed: the first of them to open
    for (const sched::Window& w : windows) {
      each.table()->push(window_answer(w, t));
      if (auto at = next_opening(w, t); at && (!opens || *at < *opens)) opens = at;
    }
    const bool open = sched::any_window_open(windows, t);
    out.set("open", open);
    if (!open) out.set("opens", when(opens));
    out.set("windows", each);
  } else {
    const Value one = window_answer(must(cfg::read_window(v, &why), tg, why), t);
    for (const char* key : {"open", "opened", "closes", "opens"}) out.set(key, one.get(key));
  }
  return out;
}

Value answer(const Request& r, const std::string& world_file) {
  for (const std::string& e : r.extra)
    if (e.size() > 1 && e[0] == '-' && !std::isdigit(static_cast<unsigned char>(e[1])))
      usage_error("schedule: unknown option " + quote(e));
  if (!r.extra.empty())
    usage_error("expected one EXPR-OR-KEYPATH, got " + std::to_string(r.extra.size() + 1) +
                " (quote an expression: \"0 0 * * 2\")");
  const Mode mode = mode_of(r);
  if (r.at.empty()) usage_error("--at TIME is required (YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS)");
  std::string why;
  const std::optional<Instant> t = sched::parse_time(r.at, &why);
  if (!t) usage_error("--at: " + why);
  const std::size_t count = next_count(r);
  const Target tg = resolve(r.target, world_file);
  if (tg.key.empty() && (mode == Mode::segment || mode == Mode::open))
    usage_error(std::string(mode == Mode::segment ? "--segment" : "--open") + " needs the key path of a table entry (" +
                std::string(cfg::kScheduleTable) + (mode == Mode::segment ? ".luakStore" : ".netherWorldOpenPoints") +
                "), not an expression");

  Value out = rec({{"at", when(*t)}});
  if (!tg.key.empty()) out.set("key", tg.key);
  switch (mode) {
    case Mode::segment: return segment_answer(tg, *t, out);
    case Mode::open: return open_answer(tg, *t, out);
    default: return point_answer(tg, mode, *t, count, out);
  }
}

// ---- the check of every loaded table ----

struct ExpressionWalk {
  std::vector<std::pair<std::string, std::string>> bad;
  std::size_t checked = 0;
  std::unordered_set<const void*> seen;  // a shared or self-containing table is walked once

  void visit(const Value& v, const std::string& path, bool every_string) {
    if (v.is_string()) {
      if (!every_string && !looks_like_schedule_expression(v.str())) return;
      ++checked;
      std::string why;
      if (!sched::parse_expr(v.str(), &why)) bad.emplace_back(path, why);
      return;
    }
    const Table* t = v.table();
    if (!t || !seen.insert(t).second) return;
    // A schedule window must be answerable by `schedule --open`, whatever its two field names. One that
    // is not is one fault: its expressions are not reported again on their own.
    if (std::string why; cfg::holds_schedule_window(v) && !cfg::read_window(v, &why)) {
      bad.emplace_back(path, why);
      return;
    }
    for (const auto& [k, x] : t->sorted_pairs()) visit(x, path + "." + key_text(k), every_string);
  }
};

}  // namespace

// Each expression's firings are merged one at a time, so that the work and the memory follow the
// points plus `count`, not the points times `count`.
std::vector<Firing> earliest_firings(const std::vector<std::vector<Expr>>& points, const Instant& t,
                                     std::size_t count) {
  struct Next {
    Firing firing;
    std::size_t order;  // the expression's place in the list, which breaks a tie
  };
  const auto later = [](const Next& a, const Next& b) {
    return a.firing.at != b.firing.at ? b.firing.at < a.firing.at : b.order < a.order;
  };
  std::vector<Next> heap;
  std::size_t order = 0;
  for (std::size_t p = 0; p < points.size(); ++p)
    for (const Expr& e : points[p]) {
      if (auto at = sched::next_occurrence(e, t)) heap.push_back({{*at, p + 1, &e}, order});
      ++order;
    }
  std::make_heap(heap.begin(), heap.end(), later);
  std::vector<Firing> out;
  while (out.size() < count && !heap.empty()) {
    std::pop_heap(heap.begin(), heap.end(), later);
    Next n = heap.back();
    heap.pop_back();
    out.push_back(n.firing);
    if (auto at = sched::next_occurrence(*n.firing.expr, n.firing.at)) {
      heap.push_back({{*at, n.firing.point, n.firing.expr}, n.order});
      std::push_heap(heap.begin(), heap.end(), later);
    }
  }
  return out;
}

bool looks_like_schedule_expression(std::string_view text) noexcept {
  int fields = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (is_blank(text[i])) {
      ++i;
      continue;
    }
    ++fields;
    for (; i < text.size() && !is_blank(text[i]); ++i)
      if (std::string_view("0123456789*,-/").find(text[i]) == std::string_view::npos) return false;
  }
  return fields == 5;
}

std::vector<std::pair<std::string, std::string>> bad_schedule_expressions(cfg::World& w, std::size_t& checked) {
  ExpressionWalk walk;
  for (const rt::Module& m : w.tables().modules()) {
    if (m.kind != rt::ModuleKind::loader) continue;
    const Values* r = w.tables().results(m.name);
    if (!r) continue;
    walk.seen.clear();
    walk.visit(named(w, std::string(m.name)), std::string(m.name), m.name == cfg::kScheduleTable);
  }
  checked = walk.checked;
  return std::move(walk.bad);
}

void add_schedule_command(CLI::App& app, std::string& world_file, std::string& res_dir, std::function<int()>& action) {
  auto r = std::make_shared<Request>();
  CLI::App* cmd = app.add_subcommand(
      "schedule", "When a schedule expression fires, which segment is in force, whether a window is open");
  cmd->add_option("EXPR-OR-KEYPATH", r->target,
                  "an expression (\"0 0 * * 2\") or the key path of a table entry (TableServer_Time.luakStore)")
      ->required();
  // Exactly one is taken; the rest are kept to say what went wrong (an expression left unquoted).
  cmd->allow_extras();
  cmd->fallthrough(false);
  add_world_options(*cmd, world_file, res_dir);
  cmd->add_option("--at", r->at, "the local time asked about, YYYY-MM-DDTHH:MM[:SS] (required)");
  // N is checked by the command itself, so that a missing or bad N is reported like every other error.
  r->next_option =
      cmd->add_option("--next", r->next, "the next N occurrences after TIME (the default: --next 1)")->expected(0, 1);
  cmd->add_flag("--prev", r->prev, "the most recent occurrence at or before TIME");
  cmd->add_flag("--segment", r->segment, "the segment in force of a segmented schedule");
  cmd->add_flag("--open", r->open, "the state of a window, a list of windows or the treasure config");
  cmd->footer(examples({"gamecfg schedule \"0 0 * * 2\" --at 2025-03-14T10:00 --next 3",
                        "gamecfg schedule TableServer_Time.luakStore --at 2025-03-14T10:00"}));
  cmd->callback([r, cmd, &world_file, &action] {
    r->extra = cmd->remaining();
    action = [r, &world_file] {
      print(answer(*r, world_file));
      return 0;
    };
  });
}

}  // namespace gc::cli
