// The marriage rules: divorce, sex change, marriage awards and seeking posts, the marriage NPCs, the
// daily couple activities with their go actions and counts, the couple task loop, flower giving,
// showing affection and the heart ring. The table manager keeps it under "m_marriageConfig".
#pragma once

#include "core/build.h"

namespace gc::cfg {

Values TableCommon_LoadMarriageConfig();

// The couple task loop's task at 1-based position `index` of a loop of `runLoopCfg.singleTimes`
// tasks, after `previous`: the start task first, the end task last, and in between one task drawn
// (each equally likely) from the successor list of `previous`. Nil where the table has no answer
// (an index outside the loop, a previous task without successors).
Value couple_loop_task(const Value& marriage, double index, const Value& previous);
// The successor list of a couple loop task (the start set's row for the start task); nil for none.
Value couple_loop_successors(const Value& marriage, const Value& task);

namespace marriage {

// Showing affection and the heart ring: the keys from `xiuenai` to `heartAddAttrConfig`.
Value heart_keys();

}  // namespace marriage

}  // namespace gc::cfg
