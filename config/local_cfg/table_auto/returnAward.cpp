/*
 * Selects rows from loaded tables by linear scans, one by channel and one by day and level band.
 */
#include "config/local_cfg/table_auto/returnAward.h"

#include <cmath>

namespace gc::cfg {

namespace {

Value rows_of(const Value& rows, std::string_view channel) {
  Value out = Table::make();
  if (const Table* t = rows.table())
    for (const Value& row : t->sequence())
      if (Value c = row.get("channel"); c.is_string() && c.str() == channel) out.table()->push(row);
  return out;
}

}  // namespace

Value rows_for_channel(const Value& rows, std::string_view channel) {
  Value own = rows_of(rows, channel);
  // The fallback is all or nothing: a single row of the channel's own hides every default row.
  return own.table()->length() > 0 ? own : rows_of(rows, "default");
}

Value return_item_row(const Value& rows, double day, double level) {
  // A missing bound reads as NAN, which fails every comparison, so that row never matches.
  if (const Table* t = rows.table())
    for (const Value& row : t->sequence())
      if (row.get("day") == Value(day) && row.get("minLevel").number_or(NAN) <= level &&
          level <= row.get("maxLevel").number_or(NAN))
        return row;
  return {};
}

}  // namespace gc::cfg
