/*
 * Builds a single row under "default". Its cost is a table keyed by value id, here 30 of
 * valueIDList::yuanbao, and its wenhao pairs a title with a description.
 */
#include "config/local_cfg/table_auto/returnExpAward.h"
#include "config/strings.h"
#include "runtime/enums.h"

namespace gc::cfg {

Values TableAuto_LoadreturnExpAward() {
  return list(
      rec({{"channel", "default"},
           {"openDay", 7},
           {"offlineDay", 7},
           {"cost", rec({{valueIDList::yuanbao, 30}})},
           {"getBase", 27448110},
           {"buyBase", 27448110},
           {"buyLimitLevel", 8},
           {"buyMaxCount", 10},
           {"wenhao", rec({{"title", text(UI_TEXT_HUIGUIHUODONG_9)}, {"desc", text(UI_TEXT_HUIGUIHUODONG_10)}})}}));
}

}  // namespace gc::cfg
