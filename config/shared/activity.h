// The records that the activity, award and task tables share: clock times and the countdown tips of
// daily openings, award and preview items, the description and remaining-time texts, and the two
// functions that server parts carry (the reward tier by damage rank and the monster siege's life
// coefficient). Model display and node effect records are in records.h.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/shared/records.h"
#include "core/build.h"

namespace gc::cfg {

// ---- Times ----

// A time of day in the region's local time.
struct Clock {
  int hour, min, sec;
};
// Clock-time record {hour, min, sec}.
Value clock_time(const Clock& c);
// A list of clock-time records, earliest first as given.
Value clock_times(std::span<const Clock> times);

// Countdown tip record of one opening: the countdown starts 15 minutes before `opening`, the pop-up
// opens at it and closes at `close`. Each phase is one daily expression "MM HH * * *", checked by the
// schedule engine while the table builds (a malformed one fails the load).
Value countdown_tip(int tip, const Clock& opening, const Clock& close);
// One countdown tip per opening, in their order, each pop-up closing 5 minutes after its opening.
Value countdown_tips(int tip, std::span<const Clock> openings);

// ---- Awards ----

// Award item record {typeID, count[, effectID]}; effect 0 shows none.
Value item(int typeID, int count, int effectID = 0);
// An award preview item: no count, and `bind` = notbind where the item is given unbound.
Value preview_item(int typeID, bool unbound = false);

// ---- Texts ----

// The remaining-time line as most activities write it; "%s" takes the remaining time.
inline constexpr std::string_view kLastTimeDesc =
    "<div fontcolor=#642e07>剩余时间：</div><div fontcolor=#099d44>%s</div>";
// The description template: the label "活动说明：", then a body in its own colour at font size 16
// whose lines are joined by a line break and 18 blanks, so continued lines stand under the first.
// `closed` false leaves the body element open, as one description is written.
std::string description(std::initializer_list<std::string_view> lines, bool closed = true);

// ---- Server-part functions ----

// A reward tier: its rank band (both ends included; an open band ends at infinity) and its drop row.
struct Tier {
  double minRank, maxRank;
  std::initializer_list<int> drops;  // written where the tier is, and read while it lives
};
// `orderFun(orderIndex)`: the position of the first band, in tier order, that holds the rank, else the
// last tier (rank 0, negative, beyond every band, NaN). Nothing for an argument that is no number.
Value order_fun(std::span<const Tier> tiers);
// `dropsets`: tier → drop row, one row per tier, so it always matches `order_fun` in count.
Value drop_sets(std::span<const Tier> tiers);

// `monsterAttrRateFun()`: {maxhp_base → rate} from the world level and the players logged in, read
// from g_global when called; nothing (and a logged reason) when either is not a finite number.
Value monster_attr_rate_fun();

}  // namespace gc::cfg
