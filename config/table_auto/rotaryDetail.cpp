/*
 * Returns a single row of constants, wrapped in a list.
 */
#include "config/table_auto/rotaryDetail.h"

namespace gc::cfg {

Values TableAuto_LoadrotaryDetail() {
  return list(rec({{"broadcastID", 421}, {"totalPickNum", 8}, {"effectTime", 6}}));
}

}  // namespace gc::cfg
