/*
 * Holds the area rows and finds a channel's area by scanning them in order. Keys are compared
 * whole and with regard to case, so a mere prefix of a key finds nothing.
 */
#include "config/table_auto/channelToArea.h"

namespace gc::cfg {

Values TableAuto_LoadchannelToArea() {
  return list(rec({{"areaName", "cn"}, {"channels", list("brano")}}),
              rec({{"areaName", "tw"}, {"channels", list("ketto-tw")}}),
              rec({{"areaName", "kr"}, {"channels", list("pavi-kr")}}),
              rec({{"areaName", "en"}, {"channels", list("pavi-en", "pavi-eu", "ketto-en", "ketto-eu", "ketto-na")}}));
}

Value area_of_channel(const Value& rows, std::string_view channel) {
  const Table* t = rows.table();
  if (!t) return {};
  for (const Value& row : t->sequence()) {
    const Table* channels = row.get("channels").table();
    // A row without a channels table is passed over, so the rows after it are still searched.
    if (!channels) continue;
    for (const Value& key : channels->sequence())
      if (key.is_string() && key.str() == channel) return row.get("areaName");
  }
  return {};
}

}  // namespace gc::cfg
