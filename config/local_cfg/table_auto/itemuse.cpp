/*
 * Expands runs of type ids into one row per id, and finds an id's use function by scanning such
 * rows.
 */
#include "config/local_cfg/table_auto/itemuse.h"

#include <cmath>

namespace gc::cfg {

namespace {

// The use functions and the runs of consecutive type ids that each serves.
struct Run {
  // Both ends are included: 211000101 to 211000112 makes 12 rows.
  int useFunc, first, last;
};
constexpr Run kRuns[] = {
    {100, 211000101, 211000112}, {100, 211000201, 211000212}, {100, 211000301, 211000312}, {101, 115040301, 115040303},
    {101, 115050301, 115050303}, {101, 115060301, 115060303}, {101, 115070301, 115070303}, {101, 115080301, 115080301},
};

}  // namespace

Values TableAuto_Loaditemuse() {
  Value rows = Table::make();
  for (const Run& r : kRuns)
    for (int id = r.first; id <= r.last; ++id) rows.table()->push(rec({{"typeID", id}, {"useFunc", r.useFunc}}));
  return rows;
}

// The first row with the id and a usable number wins; others are skipped. The magnitude test keeps
// the cast to int in range.
std::optional<int> use_func_of(const Value& rows, double typeID) {
  if (const Table* t = rows.table())
    for (const Value& row : t->sequence())
      if (Value f = row.get("useFunc");
          row.get("typeID") == Value(typeID) && f.is_number() && std::abs(f.number()) < 2147483648.0)
        return static_cast<int>(f.number());
  return std::nullopt;
}

}  // namespace gc::cfg
