/*
 * Builds the display record and the icon path of a boss from values its caller passes in.
 */
#include "config/shared/boss.h"

namespace gc::cfg::boss {

Value show_monster(int resID, const Model& m) {
  return rec({{"resID", resID}, {"posX", m.posX}, {"posY", m.posY}, {"scale", m.scale}, {"rotate", m.rotate}});
}

Value icon(int n) { return "gui/sgameactivityboss/icon_boss_" + std::to_string(n) + ".png"; }

}  // namespace gc::cfg::boss
