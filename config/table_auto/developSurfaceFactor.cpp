/*
 * Lists four rows in which attrRate equals skillRate and grows from 1 to 4, while speed rises by
 * 0.1 a row.
 */
#include "config/table_auto/developSurfaceFactor.h"

namespace gc::cfg {

Values TableAuto_LoaddevelopSurfaceFactor() {
  auto row = [](int id, double attrRate, double skillRate, double speed) {
    return rec({{"id", id}, {"attrRate", attrRate}, {"skillRate", skillRate}, {"speed", speed}});
  };
  return list(row(1, 1, 1, 0.2), row(2, 1.5, 1.5, 0.3), row(3, 2.5, 2.5, 0.4), row(4, 4, 4, 0.5));
}

}  // namespace gc::cfg
