/*
 * Builds six fixed award rows under the channel "default", for 20, 50, 80, 110, 140 and 180
 * points. Nothing sorts them, so a new row must be written in its ascending place.
 */
#include "config/local_cfg/table_auto/returnActiveAward.h"
#include "config/shared/activity.h"
#include "config/shared/enums.h"

namespace gc::cfg {

namespace {

// Used for the bangyuan awards alone; the other awards come from item().
Value bound(int typeID, int count) { return rec({{"typeID", typeID}, {"count", count}, {"bind", BIND_STATE::bind}}); }
Value row(int limitActive, Value awards) {
  return rec({{"channel", "default"}, {"limitActive", limitActive}, {"award", std::move(awards)}});
}

}  // namespace

Values TableAuto_LoadreturnActiveAward() {
  return list(row(20, list(bound(valueIDList::bangyuan, 200))), row(50, list(item(203001006, 1), item(202025002, 1))),
              row(80, list(item(27, 500))), row(110, list(item(203001045, 2))), row(140, list(item(203002080, 1))),
              row(180, list(bound(valueIDList::bangyuan, 500))));
}

}  // namespace gc::cfg
