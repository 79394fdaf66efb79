// The pieces that the personal and VIP boss tables share: boss N of either list is fought in the
// dungeon of its own RAID_TYPE member and is monster N of its formula entry.
#pragma once

#include <array>
#include <string>

#include "core/build.h"

namespace gc::cfg::boss {

// How the boss screen places a boss's model.
struct Model {
  double posX, posY, scale, rotate;
};
// Monster display record {resID, posX, posY, scale, rotate}.
Value show_monster(int resID, const Model& m);

// One shown award: count 1, and the star count of an equipment item when it shows one.
struct Shown {
  int typeID;
  int star = -1;  // -1: no star shown
};
using ProfessionItems = std::array<Shown, 5>;
// The per-profession award list: profession index 1, 2, 3 to the items that `items(pro)` gives.
template <class F>
Value show_items(F&& items) {
  return list_n(3, [&](int pro) {
    const ProfessionItems shown = items(pro);
    return list_n(static_cast<int>(shown.size()), [&](int i) {
      const Shown& s = shown[static_cast<std::size_t>(i - 1)];
      return s.star < 0 ? rec({{"typeID", s.typeID}, {"count", 1}})
                        : rec({{"typeID", s.typeID}, {"count", 1}, {"star", s.star}});
    });
  });
}

// An equipment type id: family 101, the profession's digit, the two-digit series, the three-digit slot.
constexpr int equipment(int pro, int series, int slot) { return 101000000 + pro * 100000 + series * 1000 + slot; }

// The boss icon "gui/sgameactivityboss/icon_boss_<n>.png".
Value icon(int n);

// Every boss name is drawn in the same light colour.
inline constexpr const char* kNameColor = "f6f5e8";

}  // namespace gc::cfg::boss
