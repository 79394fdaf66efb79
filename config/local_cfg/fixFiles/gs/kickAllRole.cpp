/*
 * Looks g_global up on each run and calls kickAllUser without arguments.
 */
#include "config/local_cfg/fixFiles/gs/kickAllRole.h"

#include "runtime/env.h"

namespace gc::cfg {

void run_kickAllRole(rt::Env& env) { call_method(env.global("g_global"), "kickAllUser"); }

}  // namespace gc::cfg
