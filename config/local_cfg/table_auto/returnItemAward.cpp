#include "config/local_cfg/table_auto/returnItemAward.h"

#include <cmath>

#include "config/shared/activity.h"

namespace gc::cfg {

namespace {

// Every day's row serves every level.
Value row(int day, Value awards) {
  return rec({{"channel", "default"}, {"day", day}, {"minLevel", 1}, {"maxLevel", 9999}, {"award", std::move(awards)}});
}

// Days 2 to 7: one gift, then the same two returning items, then a day's amount of one material.
Value later_day(int day, int gift, int material, int count) {
  return row(day, list(item(gift, 1), item(202025003, 2), item(202025001, 1), item(material, count)));
}

}  // namespace

Values TableAuto_LoadreturnItemAward() {
  return list(row(1, list(item(202001004, 1), item(202025003, 3), item(202025001, 1), item(203002072, 5))),
              later_day(2, 206002706, 203002072, 10), later_day(3, 206002706, 203002072, 15),
              later_day(4, 206002706, 203002072, 20), later_day(5, 206002706, 203002072, 30),
              later_day(6, 206002706, 203002073, 10), later_day(7, 206002707, 203002073, 20));
}

Value return_item_row(const Value& rows, double day, double level) {
  if (const Table* t = rows.table())
    for (const Value& row : t->sequence())
      if (row.get("day") == Value(day) && row.get("minLevel").number_or(NAN) <= level &&
          level <= row.get("maxLevel").number_or(NAN))
        return row;
  return {};
}

}  // namespace gc::cfg
