#include "schedule/schedule.h"

namespace gc::sched {

namespace {

std::optional<Instant> latest(const Expr& e, const Instant& t) { return prev_occurrence(e, t); }

std::optional<Instant> latest(const std::vector<Expr>& any, const Instant& t) {
  std::optional<Instant> best;
  for (const Expr& e : any)
    if (auto at = prev_occurrence(e, t); at && (!best || *at > *best)) best = at;
  return best;
}

template <class Point>
std::optional<Segment> segment_in_force(std::span<const Point> points, const Instant& t) {
  std::optional<Segment> best;
  for (std::size_t k = 1; k <= points.size(); ++k) {
    const std::optional<Instant> at = latest(points[k - 1], t);
    if (at && (!best || *at >= best->since)) best = Segment{k == points.size() ? 0 : static_cast<int>(k), *at};
  }
  return best;
}

// The opening in force when the window is open at `t`.
std::optional<Instant> open_since(const Expr& start, const Expr& end, const Instant& t) {
  const std::optional<Instant> opened = prev_occurrence(start, t);
  if (!opened) return std::nullopt;
  if (const std::optional<Instant> closed = prev_occurrence(end, t); closed && *closed >= *opened) return std::nullopt;
  return opened;
}

}  // namespace

std::optional<Segment> segment_at(std::span<const Expr> points, const Instant& t) {
  return segment_in_force(points, t);
}

std::optional<Segment> segment_at(std::span<const std::vector<Expr>> points, const Instant& t) {
  return segment_in_force(points, t);
}

std::optional<Window> parse_window(std::string_view startTime, std::string_view endTime, std::string* error) {
  std::string why;
  std::optional<Expr> start = parse_expr(startTime, &why);
  if (!start) {
    if (error) *error = "startTime: " + why;
    return std::nullopt;
  }
  std::optional<Expr> end = parse_expr(endTime, &why);
  if (!end) {
    if (error) *error = "endTime: " + why;
    return std::nullopt;
  }
  return Window{std::move(*start), std::move(*end)};
}

WindowState window_state(const Window& w, const Instant& t) {
  const std::optional<Instant> opened = open_since(w.startTime, w.endTime, t);
  if (!opened) return {};
  // No end fell between the opening and `t`, so the first end after the opening is the next one.
  return {true, opened, next_occurrence(w.endTime, t)};
}

bool window_open(const Window& w, const Instant& t) { return open_since(w.startTime, w.endTime, t).has_value(); }

bool any_window_open(std::span<const Window> windows, const Instant& t) {
  for (const Window& w : windows)
    if (window_open(w, t)) return true;
  return false;
}

TreasureState treasure_state(const TreasureConfig& c, const Instant& t) {
  const std::optional<Instant> up = open_since(c.totalCreate, c.totalRelease, t);
  if (!up) return {};
  // A creation before the activity was made ready did nothing; a release at or after the
  // creation in force has removed its instance.
  const std::optional<Instant> created = prev_occurrence(c.clockCreate, t);
  if (!created || *created < *up) return {true, false};
  const std::optional<Instant> released = prev_occurrence(c.clockRelease, t);
  return {true, !released || *released < *created};
}

}  // namespace gc::sched
