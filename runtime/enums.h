// The enumerations as C++ constants, so that a loader reads `g_macro::DYNAMIC_ACTIVITY::totalRecharge`
// exactly as the game's rules name it. The same list builds the global tables (install_enumerations).
#pragma once

namespace gc {

#define GC_ENUM(name) namespace name {
#define GC_FAMILY(name) namespace name {
#define GC_M(name, number) inline constexpr int name = number;
#define GC_END }
#include "runtime/enums.def"
#undef GC_ENUM
#undef GC_FAMILY
#undef GC_M
#undef GC_END

namespace rt {
class Env;
// Builds every enumeration as a global table of `env`.
void install_enumerations(Env& env);
}  // namespace rt

}  // namespace gc
