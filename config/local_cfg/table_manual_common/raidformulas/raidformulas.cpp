#include "config/local_cfg/table_manual_common/raidformulas/raidformulas.h"

#include "config/local_cfg/table_manual_common/raidformulas/families.h"

namespace gc::cfg {

namespace {

using Family = void (*)(Table&);

// In the order the entries stand in the table.
constexpr Family kFamilies[] = {
    &raid::add_zhanshendian,
    &raid::add_timelimitraid,
};

}  // namespace

Values TableCommon_LoadRaidFormulas() {
  Value table = Table::make(0, 180);
  for (Family add : kFamilies) add(*table.table());
  return table;
}

}  // namespace gc::cfg
