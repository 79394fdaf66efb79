// The task rules table: the rules of the tasks beside the main quest (type sets, limits, side-task
// completion events, the five repeating task kinds with their award formulas and task sets, the
// training loop's finish awards, the monster stars and the task maps), and the runtime's lookups
// over it.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "core/build.h"

namespace gc::cfg {

Values TableCommon_LoadOtherTask();

// Checks one loop's task sets against the rule they are built to: every start task (a list of task
// ids) has a successor list, and every successor list (a map from task id to a list of task ids, the
// maps of `sets` searched in turn) names tasks of its own task's series (the id's leading digits, id
// / 1000000), never that task itself, each once, each with a successor list of its own. Throws
// std::invalid_argument naming the loop and the first task at fault; the loader calls it for the
// seeker loop, the guild task loop and the side-task chains.
void check_task_sets(std::string_view loop, const Value& starts, std::initializer_list<Value> sets);

// The lookups the runtime makes in a loaded table `tasks`; each gives nothing where the table has no
// answer (also when `tasks` is not the table at all).

// The training loop's finish award of a role of `level`: the `awards` of the first band of
// shilianConfig.finishAward with min <= level <= max.
Value finish_award(const Value& tasks, double level);
// The task map record of a map id: the first record of monsterMapConfig with that mapID.
Value task_map(const Value& tasks, double map_id);
// The task that must follow in a side-task chain opened by `start`, after `done` tasks past the start
// task, at role level `level`: the chain's endTaskTypeID once maxTaskCount tasks are done or endLevel
// is reached; nothing while the chain goes on (or for a task that opens no chain).
std::optional<double> chain_end_task(const Value& tasks, double start, double done, double level);

// A role asking to take a task of one repeating kind, with the counts the runtime keeps for it.
struct TakeRequest {
  std::string_view kind;             // the kind's config key: "huntingConfig", "factionRunLoopConfig", ...
  std::optional<int> task_type;      // the TASK_TYPE member of the kind's tasks, where it has one
  double level = 0;                  // the role's level
  double server_day = 0;             // days since the server opened, day 0 the opening day
  double done_today = 0;             // loops (hunting: tasks) of the kind done today
  int guild_kind = 0;                // guild task loop: the chosen kind, 1-based
  double guild_kind_done_today = 0;  // guild task loop: loops of the chosen kind done today
  bool holds_type = false;           // the role holds a task of task_type
  double limited_count = 0;          // the role's tasks counted against taskLimit
  bool centre_server = false;        // the role is on the centre server of a cross-zone group
};
// Whether the kind's settings let the role take the task: its level from limitLevel, the server day
// from openTime, fewer than maxDailyTimes (and the chosen guild kind's maxPerDailyTimes) today, no
// second task of a one-at-a-time type, a limited type below taskLimit, and not on the centre server
// unless the type may be taken there. False for a kind the table does not have.
bool may_take_task(const Value& tasks, const TakeRequest& r);

}  // namespace gc::cfg
