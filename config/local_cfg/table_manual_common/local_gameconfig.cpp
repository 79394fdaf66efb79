/*
 * Returns the region's settings as one record and answers the role deletion check from that
 * record's delRoleCount.
 */
#include "config/local_cfg/table_manual_common/local_gameconfig.h"

#include "config/shared/records.h"
#include "config/strings.h"

namespace gc::cfg {

Values TableCommon_LoadLocalGameConfig() {
  // The prompt texts are numbered from 2; the progress bars from 1.
  auto tips = list_n(17, [](int i) { return text(static_cast<UiText>(UI_TEXT_SMALL_PACKAGE_TIP2 + i - 1)); });
  // list_n counts from 1, so entry 1 is UI_TEXT_SMALL_PACKAGE_NAME1 itself; the run of ten relies
  // on consecutive text ids.
  auto bars = list_n(10, [](int i) { return text(static_cast<UiText>(UI_TEXT_SMALL_PACKAGE_NAME1 + i - 1)); });
  return rec({
      {"deployTime", rec({{"default", weekly(2, 7, 50, 0)}})},  // Monday 07:50:00, mainland time
      {"daylightSavingTime", rec({{"default", rec({})}})},      // no window
      {"smallDownloadTip", true},
      {"delRoleCount", 3},
      {"small_package_level", 220},
      {"small_package_protect", 1080},
      {"small_package_skip_protect", 120},
      {"small_package_tip", tips},
      {"small_package_eachCount", 100},
      {"small_package_progress", bars},
      {"createFactionLevel", 60},
  });
}

// The bound is exclusive: with delRoleCount 3, a count of 3 gives false and 4 gives true. A
// missing or non-numeric bound gives false.
bool may_delete_role(const Value& settings, double count) {
  Value bound = settings.get("delRoleCount");
  return bound.is_number() && count > bound.number();
}

}  // namespace gc::cfg
