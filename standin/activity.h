// The stand-in dynamic-activity manager, g_global.m_DAMgr. It holds the entries of the loaded dynamic
// activity table (kept as m_tableDynamicActivity, read under channel keying when asked), decides
// whether each runs, and answers getActivityConfig(type).
//
// An entry runs (`state` 1) while the present moment lies in its window, both ends included to the
// second, and the server's day offset (the calendar days since its opening day, that day being 0) is
// at least its startDayFromOpenServer; else `state` is 0. An entry whose window has ended is over
// and no longer held.
//
// getActivityConfig(type) gives, in this order of precedence:
//   1. the configuration set for the type explicitly (StandIn::set_activity, world section
//      "activities"), as it was set;
//   2. of the held entries of that type, the running one, else the one to run next; ties go to the
//      earlier window start, then the lower id. What it gives is a fresh copy of the entry (its
//      fields, `serverCfg` included, functions shared) with `state` added;
//   3. nothing.
//
// World sections:
//   "now"                "YYYY-MM-DDTHH:MM:SS" (or without seconds): the present moment in the
//                        region's local time. Without it the manager holds no entry of the table.
//   "serverOpenDay"      "YYYY-MM-DD": the server's opening day. Without it every start day counts
//                        as reached.
//   "dynamicActivities"  a list of dynamic activity ids: the manager holds only these entries of the
//                        table (default: every entry); [] holds none.
#pragma once

#include <span>

#include "schedule/calendar.h"
#include "standin/standin.h"

namespace gc::rt::activity {

void set_now(StandIn& s, const sched::Instant& now);
// False (and nothing changed) for a day that does not exist.
bool set_server_open_day(StandIn& s, int year, int month, int day);
void hold_only(StandIn& s, std::span<const double> ids);

}  // namespace gc::rt::activity

namespace gc::rt {
void install_activity(StandIn& s);
}  // namespace gc::rt
