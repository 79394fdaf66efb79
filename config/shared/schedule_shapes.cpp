/*
 * Turns table values into the schedule engine's expressions, windows and treasure configs, and
 * reports a fault as a path to it. Each reader checks the shape first, then passes the texts down
 * to read_point, the one place that calls the parser. On failure the innermost function writes the
 * message and its callers put their own place in front, so that a bad second text in point 3 reads
 * "point 3.2: ...". Reading stops at the first fault and returns no partial result.
 */
#include "config/shared/schedule_shapes.h"

namespace gc::cfg {

namespace {

using sched::Expr;

// Returns nullopt so that a reader can report and leave in one statement; a null error pointer
// means that no message is wanted.
std::nullopt_t fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return std::nullopt;
}

// Puts "where: " in front of the message a nested reader wrote.
std::nullopt_t within(std::string* error, const std::string& where) {
  if (error) error->insert(0, where + ": ");
  return std::nullopt;
}

// Reads the named expression fields of a record into their slots.
bool read_fields(const Value& record, std::initializer_list<std::pair<const char*, Expr*>> fields, std::string* error) {
  // Slots are filled in order, so after a false return those before the faulty field already hold
  // new values; callers must drop the whole object.
  for (auto [key, slot] : fields) {
    const Value v = record.get(key);
    // The comma discards the nullopt that fail gives, and the function returns false.
    if (v.is_nil()) return fail(error, std::string(key) + ": missing"), false;
    std::optional<Expr> e = read_point(v, error);
    if (!e) return within(error, key), false;
    *slot = std::move(*e);
  }
  return true;
}

// The field names of a schedule window's opening and closing, as the tables write them.
struct WindowFields {
  const char* start;
  const char* end;
};
constexpr WindowFields kWindowFields[] = {{"startTime", "endTime"}, {"startCron", "endCron"}};

// The pair a record uses: the first of which it holds either field.
const WindowFields* window_fields(const Value& record) {
  // Either field is enough to pick a pair, so a record with a valid startTime alone is reported as
  // "endTime: missing" and not as being no window. When a record holds fields of both pairs, the
  // startTime pair wins.
  for (const WindowFields& f : kWindowFields)
    if (!record.get(f.start).is_nil() || !record.get(f.end).is_nil()) return &f;
  return nullptr;
}

}  // namespace

bool is_list(const Value& v) noexcept {
  const Table* t = v.table();
  return t && t->length() > 0 && t->is_sequence();
}

std::string shape_name(const Value& v) {
  if (v.is_table()) return v.table()->empty() ? "an empty table" : is_list(v) ? "a list" : "a record";
  return "a " + std::string(kind_name(v.kind()));
}

std::optional<Expr> read_point(const Value& v, std::string* error) {
  if (!v.is_string()) return fail(error, shape_name(v) + ", not an expression text");
  return sched::parse_expr(v.str(), error);
}

std::optional<std::vector<std::vector<Expr>>> read_segments(const Value& v, std::string* error) {
  if (!is_list(v)) return fail(error, shape_name(v) + ", not a segmented schedule (a list of points)");
  std::vector<std::vector<Expr>> points;
  for (const Value& item : v.table()->sequence()) {
    // The number is taken before emplace_back adds this point, hence the + 1 for a count from 1.
    const std::string where = "point " + std::to_string(points.size() + 1);
    std::vector<Expr>& any = points.emplace_back();
    if (item.is_string()) {
      std::optional<Expr> e = read_point(item, error);
      if (!e) return within(error, where);
      any.push_back(std::move(*e));
      continue;
    }
    if (!is_list(item))
      return fail(error, where + ": " + shape_name(item) + ", not an expression text or a list of them");
    for (const Value& text : item.table()->sequence()) {
      std::optional<Expr> e = read_point(text, error);
      if (!e) return within(error, where + "." + std::to_string(any.size() + 1));
      any.push_back(std::move(*e));
    }
  }
  return points;
}

std::optional<sched::Window> read_window(const Value& v, std::string* error) {
  // A list is refused before its fields are looked up, so f is null for every shape but a record
  // with a window field.
  const WindowFields* f = v.is_table() && !is_list(v) ? window_fields(v) : nullptr;
  if (!f)
    return fail(error, shape_name(v) + ", not a window (a record of startTime and endTime, or startCron and endCron)");
  sched::Window w;
  if (!read_fields(v, {{f->start, &w.startTime}, {f->end, &w.endTime}}, error)) return std::nullopt;
  return w;
}

bool holds_schedule_window(const Value& v) {
  const WindowFields* f = v.is_table() ? window_fields(v) : nullptr;
  // One text is enough: a record with a text on one side and a date-time record on the other
  // passes here, though read_window refuses it.
  return f && (v.get(f->start).is_string() || v.get(f->end).is_string());
}

std::optional<std::vector<sched::Window>> read_windows(const Value& v, std::string* error) {
  if (!is_list(v)) return fail(error, shape_name(v) + ", not a list of windows");
  std::vector<sched::Window> out;
  for (const Value& item : v.table()->sequence()) {
    std::optional<sched::Window> w = read_window(item, error);
    if (!w) return within(error, "window " + std::to_string(out.size() + 1));
    out.push_back(std::move(*w));
  }
  return out;
}

std::optional<sched::TreasureConfig> read_treasure(const Value& v, std::string* error) {
  if (!v.is_table() || is_list(v))
    return fail(
        error,
        shape_name(v) + ", not a treasure config (a record of totalCreate, totalRelease, clockRelease, clockCreate)");
  sched::TreasureConfig c;
  if (!read_fields(v,
                   {{"totalCreate", &c.totalCreate},
                    {"totalRelease", &c.totalRelease},
                    {"clockRelease", &c.clockRelease},
                    {"clockCreate", &c.clockCreate}},
                   error))
    return std::nullopt;
  return c;
}

}  // namespace gc::cfg
