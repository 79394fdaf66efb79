// The parts of the faction rules table, each a function filling its keys.
#pragma once

#include "core/build.h"

namespace gc::cfg::faction {

// Guild skills, warehouse, donation and the defence event.
void add_skills_and_events(Table& t);
// The three buildings, `build` and `buildUp`.
void add_buildings(Table& t);

}  // namespace gc::cfg::faction
