/*
 * Returns the pass table as plain data, with the season's tasks expanded from a compact array.
 * Menu, names and activities are tied together by their keys: the numbers in itemMenu have to
 * match those in mainTableName and subTableName.
 */
#include "config/local_cfg/table_manual_common/passport.h"

#include "config/shared/records.h"
#include "config/strings.h"

namespace gc::cfg {

namespace {

struct SeasonTask {
  int taskID, targetID, passportExp;
};

// Completing each task once gives 6 x 100 + 300 + 500 = 1400 passportExp.
constexpr SeasonTask kSeason1[] = {
    {30101, 3011, 100}, {30102, 3012, 100}, {30103, 3013, 100}, {30104, 3014, 100},
    {30105, 3015, 100}, {30106, 3016, 100}, {30107, 3017, 300}, {30108, 3018, 500},
};

// list_n passes positions from 1, hence the i - 1 into the array; the list keeps the order of the
// array.
Value season_tasks(std::span<const SeasonTask> tasks) {
  return list_n(static_cast<int>(tasks.size()), [&](int i) {
    const SeasonTask& t = tasks[static_cast<std::size_t>(i - 1)];
    return rec({{"taskID", t.taskID}, {"targetID", t.targetID}, {"passportExp", t.passportExp}});
  });
}

// The id 0 repeats the key under which the activity is stored in activityList, and seasonTask is
// keyed by season number, here just 1.
Value default_activity() {
  Value show = rec({{"name", text(UI_TEXT_TONGXINGZHENG_6)},
                    {"desc", text(UI_TEXT_TONGXINGZHENG_7)},
                    {"modelConfig", model_display("other/xiangzi/baoxianggaoji.c3",
                                                  "other/xiangzi/baoxianggaoji-ljcz.a3", {-0.7, -0.5, 0}, 1.2, true)},
                    {"nodeEffect", list()},
                    {"imageCfg", list()}});
  return rec({{"id", 0}, {"showCfg", show}, {"seasonTask", rec({{1, season_tasks(kSeason1)}})}});
}

}  // namespace

// Tab 100 has an empty submenu, while tab 200 opens 201, 202 and 203.
Values TableCommon_Passport() {
  return rec({{"mainTableName", rec({{100, text(UI_TEXT_TONGXINGZHENG_1)}, {200, text(UI_TEXT_TONGXINGZHENG_2)}})},
              {"subTableName", rec({{201, text(UI_TEXT_TONGXINGZHENG_3)},
                                    {202, text(UI_TEXT_TONGXINGZHENG_4)},
                                    {203, text(UI_TEXT_TONGXINGZHENG_5)}})},
              {"itemMenu", rec({{100, Table::make()}, {200, rec({{201, true}, {202, true}, {203, true}})}})},
              {"_OPEN_FLAG", true},
              {"seasonAwardMaillTypeID", 1001195},
              {"startFromCreateRole", 8},
              {"goldenPassportBroadcastID", 366},
              {"goldenPassportMail", 1001196},
              {"activityList", rec({{0, default_activity()}})}});
}

}  // namespace gc::cfg
