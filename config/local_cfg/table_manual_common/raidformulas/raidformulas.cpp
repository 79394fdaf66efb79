#include "config/local_cfg/table_manual_common/raidformulas.h"

#include <stdexcept>
#include <string>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"

namespace gc::cfg {

namespace {

using Family = void (*)(Table&);

// Every dungeon and activity the runtime asks for: a family that loses or gains an entry is a
// fault of the load, not a table that quietly lacks one.
constexpr std::size_t kEntryCount = 180;

// In the order the entries stand in the table.
constexpr Family kFamilies[] = {
    &raid::add_zhanshendian,  &raid::add_xingluoqizhen, &raid::add_yinbi,        &raid::add_lianqingta,
    &raid::add_shilianzhidi,  &raid::add_pve,           &raid::add_duobao,       &raid::add_territoryfight,
    &raid::add_bigBossGrag,   &raid::add_danrenboss,    &raid::add_xiangyaofumo, &raid::add_fuqi,
    &raid::add_baokufuben,    &raid::add_duoqi,         &raid::add_picnic,       &raid::add_xuyumengjing,
    &raid::add_defendgoddess, &raid::add_yaoqidongxue,  &raid::add_vipbossraid,  &raid::add_timelimitraid,
    &raid::add_timelimitboss,
    &raid::add_zhuagui,  // ends with suqingluandao, the table's last entry: keep it last
};

}  // namespace

Values TableCommon_LoadRaidFormulas() {
  Value table = Table::make(0, kEntryCount);
  for (Family add : kFamilies) add(*table.table());
  if (table.table()->size() != kEntryCount)
    throw std::logic_error("the dungeon formula table holds " + std::to_string(table.table()->size()) +
                           " entries, not " + std::to_string(kEntryCount));
  return table;
}

}  // namespace gc::cfg
