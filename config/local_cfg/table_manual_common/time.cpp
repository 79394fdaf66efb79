#include "config/local_cfg/table_manual_common/time.h"

namespace gc::cfg {

namespace {

Value window(const char* startTime, const char* endTime) {
  return rec({{"startTime", startTime}, {"endTime", endTime}});
}

}  // namespace

// The expressions stand exactly as configured: the scheduler splits on runs of blanks and reads
// leading zeros, so "50  9 * * *" and "0  24 * * *" keep their double blanks.
Values TableServer_Time() {
  return rec({
      {"roadRefreshPoint", "0 0 * * *"},
      {"rankRefreshPoint", "0 0 * * *"},
      {"dungeonRefreshPoint", "0 0 * * *"},
      {"rankDailyMailPoint", "0 21 * * *"},
      {"spaceTowerRefreshPoint", "0 0 * * *"},
      {"dailyTaskRefreshPoint", "0 0 * * *"},
      {"honourFightRefreshPoint", "0 20 * * *"},
      {"honourFightPoints", list("30 21 * * 1", "35 21 * * 1")},  // Sunday 21:30-21:35
      {"factionTreeRefreshPoint", "0 0 * * *"},
      {"MallDailyPoint", "0 0 * * *"},
      {"MallWeekPoint", "0 0 * * 2"},  // Monday 00:00
      {"MallQingYuan", "0 0 * * *"},
      {"storeRefershPoint", "0 0 * * *"},
      {"luakStore", list("0 9 * * *", "0 12 * * *", "0 18 * * *", "0 21 * * *")},
      {"otherStore", list("0 21 * * *")},
      {"runTaskDailyPoint", "0 0 * * *"},
      {"runTaskWeekPoint", "0 0 * * 2"},
      {"desireWorldPoint", "0 0 * * *"},
      {"plantSeedPoint", "0 0 * * *"},
      {"netherWorldPoint", "0 0 * * *"},
      {"teamRaid", "0 0 * * *"},
      {"netherWorldOpenPoints", window("0 14 * * *", "0 2 * * *")},  // closes at 02:00 the next morning
      {"crystalLand", list(window("0 0 * * 3,5,7", "0 0 * * 4,6,1"))},  // all of Tue, Thu, Sat
      {"treasureConfig", rec({{"totalCreate", "50  9 * * *"},
                              {"totalRelease", "0  24 * * *"},
                              {"clockRelease", "25 * * * *"},
                              {"clockCreate", "0  * * * *"}})},
      // Marquee messages: the expression, then the broadcast id.
      {"broadCast", list(list("55 9,10,14,16,21 * * *", 39),
                         list("25 12,19 * * *", 40),   // world boss in five minutes
                         list("55 13 * * *", 41),      // the nether world opens at 14:00
                         list("50 15 * * *", 42),      // escort starts at 16:00
                         list("25 21 * * 1", 43),      // honour fight at 21:30
                         list("0 20 * * 7", 44))},     // the cross-server statue is set tonight
      {"worldBossOpenPoints", list(window("30 12 * * *", "0 13 * * *"), window("30 19 * * *", "0 20 * * *"))},
      {"escortOpenPoints", window("0 16 * * *", "0 17 * * *")},
      {"mysteryStore", list("0 10 * * *", "0 22 * * *")},
      {"factionWeekRefreshPoint", "0 0 * * 2"},
      {"crossServerStatuePoint", "0 22 * * 7"},  // Saturday 22:00
  });
}

// ---- reading the shapes ----

namespace {

using sched::Expr;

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
  for (auto [key, slot] : fields) {
    const Value v = record.get(key);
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
  for (const WindowFields& f : kWindowFields)
    if (!record.get(f.start).is_nil() || !record.get(f.end).is_nil()) return &f;
  return nullptr;
}

}  // namespace

bool is_list(const Value& v) noexcept {
  const Table* t = v.table();
  return t && t->length() > 0 && t->length() == t->size();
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
    const std::string where = "point " + std::to_string(points.size() + 1);
    std::vector<Expr>& any = points.emplace_back();
    if (item.is_string()) {
      std::optional<Expr> e = read_point(item, error);
      if (!e) return within(error, where);
      any.push_back(std::move(*e));
      continue;
    }
    if (!is_list(item)) return fail(error, where + ": " + shape_name(item) + ", not an expression text or a list of them");
    for (const Value& text : item.table()->sequence()) {
      std::optional<Expr> e = read_point(text, error);
      if (!e) return within(error, where + "." + std::to_string(any.size() + 1));
      any.push_back(std::move(*e));
    }
  }
  return points;
}

std::optional<sched::Window> read_window(const Value& v, std::string* error) {
  const WindowFields* f = v.is_table() && !is_list(v) ? window_fields(v) : nullptr;
  if (!f)
    return fail(error, shape_name(v) + ", not a window (a record of startTime and endTime, or startCron and endCron)");
  sched::Window w;
  if (!read_fields(v, {{f->start, &w.startTime}, {f->end, &w.endTime}}, error)) return std::nullopt;
  return w;
}

bool holds_schedule_window(const Value& v) {
  const WindowFields* f = v.is_table() ? window_fields(v) : nullptr;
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
    return fail(error, shape_name(v) + ", not a treasure config (a record of totalCreate, totalRelease, clockRelease, clockCreate)");
  sched::TreasureConfig c;
  if (!read_fields(v, {{"totalCreate", &c.totalCreate}, {"totalRelease", &c.totalRelease},
                       {"clockRelease", &c.clockRelease}, {"clockCreate", &c.clockCreate}}, error))
    return std::nullopt;
  return c;
}

}  // namespace gc::cfg
