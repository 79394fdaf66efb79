/*
 * Filters a table's rows by exact channel name, and filters again for "default" only when the
 * first pass kept nothing, so the two sets never mix.
 */
#include "config/shared/channel_rows.h"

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
  return own.table()->length() > 0 ? own : rows_of(rows, "default");
}

}  // namespace gc::cfg
