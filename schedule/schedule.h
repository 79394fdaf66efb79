// The shapes built from schedule expressions: segmented schedules, schedule windows and the
// treasure activity's group of points. Every state is derived from the most recent occurrences at
// or before the instant asked about, so no state is kept between calls.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "schedule/calendar.h"
#include "schedule/expr.h"

namespace gc::sched {

// Segmented schedule of N points listed in their order within one cycle: segment k (1 <= k < N)
// runs from point k to point k+1, segment 0 from point N to point 1. The segment in force is
// the one whose point occurred last at or before the instant; when two points occurred at the
// same minute the one listed later wins, since the instant of the next point already belongs to
// the next segment.
struct Segment {
  int index = 0;  // 0..N-1
  Instant since;  // the occurrence of the point that began it
};

// nullopt for an empty list or when no point ever occurs.
std::optional<Segment> segment_at(std::span<const Expr> points, const Instant& t);
// The same where each point is a list of expressions, any of which marks the point (the three
// phases of a countdown tip: segment 1 counting down, 2 the pop-up shown, 0 idle).
std::optional<Segment> segment_at(std::span<const std::vector<Expr>> points, const Instant& t);

// Schedule window: open when the latest `startTime` at or before the instant is later than the
// latest `endTime` at or before it. A start and an end at the same minute leave it closed.
struct Window {
  Expr startTime;
  Expr endTime;
};

// nullopt, with a message naming `startTime` or `endTime` and the field, when either is malformed.
std::optional<Window> parse_window(std::string_view startTime, std::string_view endTime, std::string* error = nullptr);

struct WindowState {
  bool open = false;
  std::optional<Instant> opened;  // while open: the opening in force
  std::optional<Instant> closes;  // while open: the next `endTime`; none when it never fires
};

WindowState window_state(const Window& w, const Instant& t);
bool window_open(const Window& w, const Instant& t);
// A list of windows is open while any of them is.
bool any_window_open(std::span<const Window> windows, const Instant& t);

// The treasure activity's timing: up from `totalCreate` to `totalRelease` (a window); while up, a
// dungeon instance is created at each `clockCreate` and released at the next `clockRelease`.
// Points of the clock outside the activity's hours do nothing.
struct TreasureConfig {
  Expr totalCreate;
  Expr totalRelease;
  Expr clockRelease;
  Expr clockCreate;
};

struct TreasureState {
  bool up = false;        // made ready and not yet ended
  bool instance = false;  // a dungeon instance exists
  friend bool operator==(const TreasureState&, const TreasureState&) = default;
};

TreasureState treasure_state(const TreasureConfig& c, const Instant& t);

}  // namespace gc::sched
