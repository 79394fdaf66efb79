// The treasure lottery: draws sold for premium currency, each picking one prize row by weight from the
// pool of the role's level band and profession. A special prize becomes, at draw time, the current
// item of an appearance rotation, which moves on as the role collects it; a pity rule can replace the
// 1000th draw with the current mount appearance item; the day's draws earn a mail award by level band.
//
// Besides the loader the module defines two global functions, which the table's rule functions look
// up when they run:
//   getSpecialSurfaceID(role, list)   → the current rotation entry's typeID and limitCount
//   addSpecialSurfaceTimes(role, id)  → counts one draw of the item in both role maps
#pragma once

#include <optional>

#include "core/build.h"

namespace gc::rt {
class Env;
}

namespace gc::cfg {

Values TableCommon_NewTreasure();

// Assigns the globals getSpecialSurfaceID and addSpecialSurfaceTimes.
void install_newTreasureFunctions(rt::Env& env);

namespace treasure {

// The band of `bands` (treasureConfig or dayLootTimesToMailAward) with minLevel <= level < maxLevel;
// nil when none holds it.
Value band_for(const Value& bands, double level);

// One draw as the table fixes the runtime's steps: the pity prize when lootTimesToRules has an entry
// for `drawNumber` that answers true, else a row of the band's pool for `profession` picked by
// effective weight with rt::env().random() (rows of weight 0 or less never win); a special prize is
// turned into its current item and counted. Returns the given prize {typeID, count, bind, star?, log,
// broadcast} (a fresh record), or nothing when no band, pool or positive weight exists.
std::optional<Value> draw(const Value& table, const Value& role, double level, int profession, double drawNumber,
                          double luckPoint);

}  // namespace treasure

}  // namespace gc::cfg
