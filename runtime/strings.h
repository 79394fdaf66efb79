// String id constants of the tables the runtime itself provides.
#pragma once

namespace gc {

enum MsgTip : int {
  MsgTip_none_ = 0,
#define S(id, text) id,
#include "runtime/msg_tip.def"
#undef S
};

}  // namespace gc
