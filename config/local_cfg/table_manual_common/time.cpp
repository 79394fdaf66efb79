#include "config/local_cfg/table_manual_common/time.h"

namespace gc::cfg {

namespace {

Value window(const char* startTime, const char* endTime) {
  return rec({{"startTime", startTime}, {"endTime", endTime}});
}

}  // namespace

// The expressions stand exactly as configured: the scheduler splits on runs of blanks and reads
// leading zeros, so "50  9 * * *" and "0  24 * * *" keep their double blanks.
Values TableServer_Time() {
  return rec({
      {"roadRefreshPoint", "0 0 * * *"},
      {"rankRefreshPoint", "0 0 * * *"},
      {"dungeonRefreshPoint", "0 0 * * *"},
      {"rankDailyMailPoint", "0 21 * * *"},
      {"spaceTowerRefreshPoint", "0 0 * * *"},
      {"dailyTaskRefreshPoint", "0 0 * * *"},
      {"honourFightRefreshPoint", "0 20 * * *"},
      {"honourFightPoints", list("30 21 * * 1", "35 21 * * 1")},  // Sunday 21:30-21:35
      {"factionTreeRefreshPoint", "0 0 * * *"},
      {"MallDailyPoint", "0 0 * * *"},
      {"MallWeekPoint", "0 0 * * 2"},  // Monday 00:00
      {"MallQingYuan", "0 0 * * *"},
      {"storeRefershPoint", "0 0 * * *"},
      {"luakStore", list("0 9 * * *", "0 12 * * *", "0 18 * * *", "0 21 * * *")},
      {"otherStore", list("0 21 * * *")},
      {"runTaskDailyPoint", "0 0 * * *"},
      {"runTaskWeekPoint", "0 0 * * 2"},
      {"desireWorldPoint", "0 0 * * *"},
      {"plantSeedPoint", "0 0 * * *"},
      {"netherWorldPoint", "0 0 * * *"},
      {"teamRaid", "0 0 * * *"},
      {"netherWorldOpenPoints", window("0 14 * * *", "0 2 * * *")},     // closes at 02:00 the next morning
      {"crystalLand", list(window("0 0 * * 3,5,7", "0 0 * * 4,6,1"))},  // all of Tue, Thu, Sat
      {"treasureConfig", rec({{"totalCreate", "50  9 * * *"},
                              {"totalRelease", "0  24 * * *"},
                              {"clockRelease", "25 * * * *"},
                              {"clockCreate", "0  * * * *"}})},
      // Marquee messages: the expression, then the broadcast id.
      {"broadCast", list(list("55 9,10,14,16,21 * * *", 39), list("25 12,19 * * *", 40),  // world boss in five minutes
                         list("55 13 * * *", 41),   // the nether world opens at 14:00
                         list("50 15 * * *", 42),   // escort starts at 16:00
                         list("25 21 * * 1", 43),   // honour fight at 21:30
                         list("0 20 * * 7", 44))},  // the cross-server statue is set tonight
      {"worldBossOpenPoints", list(window("30 12 * * *", "0 13 * * *"), window("30 19 * * *", "0 20 * * *"))},
      {"escortOpenPoints", window("0 16 * * *", "0 17 * * *")},
      {"mysteryStore", list("0 10 * * *", "0 22 * * *")},
      {"factionWeekRefreshPoint", "0 0 * * 2"},
      {"crossServerStatuePoint", "0 22 * * 7"},  // Saturday 22:00
  });
}

}  // namespace gc::cfg
