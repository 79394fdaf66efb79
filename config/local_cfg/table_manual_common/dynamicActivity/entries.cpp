// The entries of the dynamic activity table, one builder per type. Ids ascend in the order the
// activities were configured; an id once used is never given to another activity.
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "config/local_cfg/table_manual_common/dynamicActivity.h"
#include "config/shared/activity.h"
#include "config/shared/enums.h"
#include "config/shared/records.h"
#include "config/strings.h"

namespace gc::cfg::da {

namespace {

constexpr double kOpen = std::numeric_limits<double>::infinity();  // an open band's upper end
constexpr int kShowEffect = 1254;

// The records every entry is made of, laid out once in each environment: a record takes each key
// straight into its slot, with no key made, hashed or compared.
const Shape kWindowKeys{"startTime", "endTime"};
// The shapes take values by position, so a key added or moved here needs the same change in the
// make() calls of entry(), and likewise for kBandKeys in boss_drops.
const Shape kEntryKeys{"DA_type", "timeConfig", "startDayFromOpenServer", "activityCfg"};
const Shape kServedEntryKeys{"DA_type", "timeConfig", "startDayFromOpenServer", "activityCfg", "serverCfg"};
const Shape kBandKeys{"min", "max", "dropSets"};

Value window(Value startTime, Value endTime) { return kWindowKeys.make({std::move(startTime), std::move(endTime)}); }

// Leave serverCfg out for a type with only a client part, as the gift and the icon do. The nil
// default then picks the four-key shape, and the entry has no serverCfg key at all.
Value entry(int type, Value timeConfig, int startDay, Value activityCfg, Value serverCfg = Value()) {
  if (serverCfg.is_nil()) return kEntryKeys.make({type, std::move(timeConfig), startDay, std::move(activityCfg)});
  return kServedEntryKeys.make({type, std::move(timeConfig), startDay, std::move(activityCfg), std::move(serverCfg)});
}

// ---- Cumulative recharge ----

struct Award {
  // The zero defaults let a tier write {} for its second award, which recharge_tier then skips.
  // The first award has no such test and must be filled in.
  int typeID = 0, count = 0;  // typeID 0: none
};
struct RechargeTier {
  int total, bangyuan;
  Award first, second;
};
// total_recharge keeps this order in the awards list, so a new tier belongs at its ascending
// place.
constexpr RechargeTier kRechargeTiers[] = {
    {1, 100, {206001029, 1}, {}},
    {300, 200, {206001030, 2}, {}},
    {800, 300, {206001031, 1}, {203002043, 30}},
    {1500, 400, {206001031, 2}, {203002043, 60}},
    {2400, 500, {206001032, 1}, {203002043, 100}},
    {5500, 800, {206001032, 2}, {203002405, 1}},
    {9800, 1000, {206001033, 1}, {203002405, 1}},
    {14800, 1300, {206001033, 2}, {203002405, 1}},
    {19800, 1800, {206001034, 1}, {203002405, 1}},
    {29800, 2600, {206001034, 1}, {203002405, 1}},
    {39800, 3000, {206001034, 1}, {203002405, 2}},
};
constexpr int kRechargeMail = 1001101;

// The effect marks the bound currency from 300 on, the first item from 800 on, the second from 1500 on.
Value recharge_tier(const RechargeTier& t) {
  // Tier 1 marks nothing and tier 300 marks only the currency. Tier 800 also marks its first item,
  // but its 30 of 203002043 stay unmarked; from 1500 on everything is marked. An unmarked item
  // gets 0 as its effect.
  Value items = list(item(valueIDList::bangyuan, t.bangyuan, t.total >= 300 ? kShowEffect : 0),
                     item(t.first.typeID, t.first.count, t.total >= 800 ? kShowEffect : 0));
  if (t.second.typeID != 0)
    items.table()->push(item(t.second.typeID, t.second.count, t.total >= 1500 ? kShowEffect : 0));
  return rec({{"totalRecharge", t.total}, {"items", items}, {"mailID", kRechargeMail}});
}

Value total_recharge() {
  Value awards = Table::make();
  for (const RechargeTier& t : kRechargeTiers) awards.table()->push(recharge_tier(t));
  return entry(DYNAMIC_ACTIVITY::totalRecharge,
               window(date_time(2017, 8, 20, 0, 0, 1), date_time(2017, 8, 26, 23, 59, 59)), 7,
               rec({{"DAname", "累计充值"},
                    {"actDesc", text(UI_TEXT_XIANSHIHUODONG_LEIJICHONGZHI_DESC)},
                    {"lastTimeDesc", kLastTimeDesc},
                    {"clientShowModelID", 0},
                    {"DAWeight", 1},
                    {"leftBgPath", "gui/sgamesynacts/qt_gaunggao_1.png"},
                    {"awards", awards}}));
}

// ---- Demon-king invasion ----

constexpr int kInvasionTip = 1024;

// A rank band previewing value id 23, the profession's item and bound premium currency; the last two
// are given unbound.
Value invasion_preview(int minRank, int maxRank, int firstItem) {
  // p runs from 1 to 3, and the items of neighbouring professions lie two ids apart. A firstItem
  // of 203002101 gives 203002101, 203002103 and 203002105; a firstItem of 203002102 gives the even
  // ids between and after them.
  auto profession = [&](int p) {
    return list(preview_item(23), preview_item(firstItem + 2 * (p - 1), true),
                preview_item(valueIDList::bangyuan, true));
  };
  return rec({{"minRank", minRank}, {"maxRank", maxRank}, {"awards", list_n(3, profession)}});
}

// What differs from one invasion to the next. The initializer_list members own nothing: their
// arrays end with the Invasion they were written in, so pass one straight to invasion(), as the
// callers do, and do not keep a copy of it.
struct Invasion {
  Value timeConfig;
  int startDay;
  std::string actDesc;
  std::initializer_list<Clock> openings;  // lists of the call's own: nothing allocated to read them
  std::initializer_list<Tier> tiers;
  Value awardList;
};

// The openings feed both the opening times and the tips, and the tiers feed both the drop sets and
// the order function, so neither pair can drift apart. The award preview is separate and must be
// matched to the tiers by hand.
Value invasion(const Invasion& v) {
  return entry(DYNAMIC_ACTIVITY::limitBossRaid, v.timeConfig, v.startDay,
               rec({{"DAname", "妖王入侵"},
                    {"actDesc", v.actDesc},
                    {"lastTimeDesc", kLastTimeDesc},
                    {"clientShowModelID", 0},
                    {"DAWeight", 6},
                    {"leftBgPath", "gui/sgamesynacts/qt_gaunggao_2.png"},
                    {"goRaidDesc", "是否前往挑战妖王"},
                    {"limitLevel", 210},
                    {"awardList", v.awardList}}),
               rec({{"raidOpenTime", clock_times(v.openings)},
                    {"openTipConfig", countdown_tips(kInvasionTip, v.openings)},
                    {"dropsets", drop_sets(v.tiers)},
                    {"orderFun", order_fun(v.tiers)}}));
}

// The bands join without a gap and the last is open, so every rank from 1 up has a drop set. The
// description repeats the opening times as plain text and must change with them.
Value invasion_8() {
  return invasion({
      window(date_time(2017, 9, 19, 0, 0, 0), date_time(2017, 9, 23, 23, 59, 59)),
      7,
      description({"活动期间每日13:00与18:00妖王入侵主城，210级以上的道友均可前往挑战。",
                   "按对妖王造成的伤害排名发放奖励，<div fontcolor=#d6331b>排名越高奖励越丰厚</div>。"}),
      {{13, 0, 0}, {18, 0, 0}},
      {
          {1, 1, {500011, 500108}},
          {2, 3, {500010, 500107}},
          {4, 6, {500008, 500107}},
          {7, 10, {500008, 500106}},
          {11, 20, {500007, 500106}},
          {21, kOpen, {500007}},
      },
      list(invasion_preview(1, 1, 203002101)),
  });
}

// The bands end at 50, as the description tells players, so there is no open band here and rank 51
// falls in none.
Value invasion_3006() {
  return invasion({
      window(date_time(2020, 10, 17, 0, 0, 0), date_time(2020, 10, 23, 23, 59, 59)),
      7,
      description({"活动期间每日18:00妖王入侵主城，210级以上的道友均可前往挑战。",
                   "伤害排名前50的道友可获得奖励，<div fontcolor=#d6331b>排名越高奖励越丰厚</div>。"}),
      {{18, 0, 0}},
      {
          {1, 1, {500022, 500024, 500028}},
          {2, 3, {500021, 500025, 500029}},
          {4, 10, {500012, 500026, 500030}},
          {11, 50, {500014, 500027, 500031}},
      },
      list(invasion_preview(1, 1, 203002101), invasion_preview(2, 3, 203002102)),
  });
}

// ---- Limited-time gift ----

struct Sale {
  // The price is in yuanbao. The description in limit_gift says that each pack can be bought once,
  // so a limitSell other than 1 needs a new text.
  int index, price, typeID, count, limitSell;
};
constexpr Sale kSales[] = {
    {1, 20, 203002072, 5, 1},
    {2, 200, 203005102, 1, 1},
    {3, 100, 203002032, 2, 1},
    {4, 200, 203002032, 4, 1},
};

// Each sale becomes a pack with a single item entry, always marked with the effect: the second one
// has index 2, a cost of 200 yuanbao and one 203005102.
Value limit_gift() {
  Value sells = Table::make();
  for (const Sale& s : kSales)
    sells.table()->push(rec({{"index", s.index},
                             {"cost", rec({{valueIDList::yuanbao, s.price}})},
                             {"items", list(item(s.typeID, s.count, kShowEffect))},
                             {"limitSell", s.limitSell}}));
  return entry(DYNAMIC_ACTIVITY::limitGift, window(date_time(2017, 5, 19, 0, 0, 1), date_time(2017, 5, 30, 23, 59, 59)),
               7,
               rec({{"DAname", "限时礼包"},
                    {"actDesc", "活动期间可用优惠价格购买限量礼包，每种礼包限购一次，售完即止。"},
                    {"lastTimeDesc", "<div fontcolor=#fde3a7>剩余时间：</div><div fontcolor=#fde3a7>%s</div>"},
                    {"clientShowModelID", 0},
                    {"DAWeight", 7},
                    {"leftBgPath", "gui/sgamesynacts/limitgift/mb_xslb_1.png"},
                    {"sells", sells}}));
}

// ---- Entrance icon ----

Value enter_icon() {
  return entry(DYNAMIC_ACTIVITY::enterIcon, window(date_time(2017, 9, 19, 0, 0, 1), date_time(2017, 9, 20, 23, 59, 59)),
               0, rec({{"iconPath", "gui/sgamenewhome/icon_juguotongqing.png"}}));
}

// ---- Monster siege ----

constexpr int kSiegeMap = 1001001;
// Both sieges use these times, for the client's schedule and for the server's tips. The
// description in siege() names 13:00 and 19:00 in words and must be changed along with them.
constexpr Clock kSiegeOpenings[] = {{13, 0, 0}, {19, 0, 0}};

// Filled by position in entries(), where the compiler cannot tell one int from another. For
// activity 49, 384, 385 and 386 are the timeOut, statueDied and victory broadcasts, followed by
// the small boss, the big boss and the tip.
struct Siege {
  const char* name;
  Value timeConfig;
  int timeOut, statueDied, victory;  // broadcasts by result
  int smallBoss, bigBoss;
  int tip;
};

// Damage-rank bands of one boss, the last one open.
Value boss_drops(std::initializer_list<int> first, std::initializer_list<int> second, std::initializer_list<int> rest) {
  // The bounds are doubles because kOpen is infinity, which an int cannot hold.
  auto band = [](double min, double max, std::initializer_list<int> ids) {
    Value row = Table::make(ids.size());
    for (int id : ids) row.table()->push(id);
    return kBandKeys.make({min, max, std::move(row)});
  };
  // The bands are fixed at 1, 2 to 5, and 6 upward, so rank 5 still takes the second list and rank
  // 6 the rest.
  return list(band(1, 1, first), band(2, 5, second), band(6, kOpen, rest));
}

// Builds one siege from its few differing values. The map id goes into the mail, the client's
// target position and the server part, so all three follow kSiegeMap.
Value siege(const Siege& s) {
  Value mail = rec({{"mapID", kSiegeMap},
                    {"mailID", 1001202},
                    {"awards", list(item(valueIDList::bangyuan, 200, kShowEffect), item(206001030, 2))}});
  // The keys are the possible results: -1 for time running out, 0 for the statue's fall and 1 for
  // victory. Only victory carries the mail; the two defeats just name a broadcast.
  Value results = rec({{-1, rec({{"broadCastID", s.timeOut}})},
                       {0, rec({{"broadCastID", s.statueDied}})},
                       {1, rec({{"broadCastID", s.victory}, {"sendMail", mail}})}});
  // Keyed by boss id, so the two bosses of a siege must differ. Rank 1 gets the same four sets
  // from either. Below that the small boss loses the higher sets and the big boss the lower ones:
  // rank 6 gets 500201 and 500202 from the small, 500203 and 500204 from the big.
  Value drops =
      rec({{s.smallBoss, boss_drops({500201, 500202, 500203, 500204}, {500201, 500202, 500203}, {500201, 500202})},
           {s.bigBoss, boss_drops({500201, 500202, 500203, 500204}, {500202, 500203, 500204}, {500203, 500204})}});
  // Several numbers here are repeated in the description: 30 * 60 seconds is its 30 minutes, and
  // waves 3, 6 and 9 are its special waves. The items shown run from one 203003201 to seven
  // 203003207.
  return entry(
      DYNAMIC_ACTIVITY::monsterSiege, s.timeConfig, 0,
      rec({{"DAname", s.name},
           {"actDesc",
            description({"活动期间每日13:00与19:00，怪物将兵分三路进攻黄金龙像，请各位道友齐心守护。",
                         "击败第3、6、9波怪物可获得特殊奖励。",
                         "<div fontcolor=#d6331b>30分钟内未能击败全部怪物或黄金龙像被摧毁，则守卫失败。</div>"})},
           {"lastTimeDesc", kLastTimeDesc},
           {"leftBgPath", "gui/sgamesynacts/qt_gaunggao_7.png"},
           {"centerBgPath", "gui/sgamesynacts/bg_binglinchengxia.png"},
           {"showItems", list_n(7, [](int i) { return item(203003200 + i, i); })},
           {"monsterSiegeTime", clock_times(kSiegeOpenings)},
           {"activityTimeLen", 30 * 60},
           {"playerGoPos", rec({{kSiegeMap, list(-11, -54)}})}}),
      rec({{"remindOpenType", RAID_OPEN_TYPE::DAMONSTERSIEGE},
           {"mapID", kSiegeMap},
           {"waveCount", 9},
           {"specialAwardWaves", list(3, 6, 9)},
           {"monsterAttrRateFun", monster_attr_rate_fun()},
           {"resultCfg", results},
           {"orderDropSets", drops},
           {"openTipConfig", countdown_tips(s.tip, kSiegeOpenings)}}));
}

// ---- Double drop ----

// The bosses whose drops are multiplied: world bosses 200510r0c (r 1-9, c 1-6), personal bosses
// 200530001-016 and 019, VIP bosses 200540001-015.
Value multiplied_bosses() {
  // The size is the sum of the pushes below: 54 world, 16 + 1 personal and 15 VIP bosses make 86.
  // Keep it in step when a range changes.
  Value ids = Table::make(86);
  // r fills the hundreds and c the units: the ids start at 200510101, and r = 9 with c = 6 gives
  // 200510906.
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 6; ++c) ids.table()->push(200510000 + r * 100 + c);
  for (int n = 1; n <= 16; ++n) ids.table()->push(200530000 + n);
  ids.table()->push(200530019);
  for (int n = 1; n <= 15; ++n) ids.table()->push(200540000 + n);
  return ids;
}

// The length of 1420 * 60 seconds is 23 hours 40 minutes, which takes the 00:20 start exactly to
// midnight, as the description says. A new start needs a new length and text.
Value boss_multi_drop() {
  constexpr Clock kStarts[] = {{0, 20, 0}};
  return entry(DYNAMIC_ACTIVITY::bossMultiDrop,
               window(date_time(2020, 10, 25, 0, 0, 0), date_time(2020, 10, 25, 23, 59, 59)), 7,
               rec({{"DAname", "双倍掉落"},
                    // The body element is left open as configured; the label shows the rest in its style.
                    {"actDesc", description({"活动期间每日00:20至24:00，击杀指定首领可获得双倍掉落。",
                                             "世界首领、个人首领与VIP首领均可参与。"},
                                            false)},
                    {"lastTimeDesc", kLastTimeDesc},
                    {"centerBottomPng", "gui/sgamesynacts/sbdl_dibu.png"},
                    {"notJoin", rec({{4, true}})},
                    {"mulitDropTime", clock_times(kStarts)},
                    {"activityTimeLen", 1420 * 60}}),
               rec({{"broadCastID", 259},
                    {"dropInfo", rec({{1, multiplied_bosses()}})},
                    {"openTipConfig", list(countdown_tip(1029, kStarts[0], {23, 59, 0}))}}));
}

}  // namespace

// Keys are activity ids, not types, and one type may appear more than once: 8 and 3006 are both
// invasions, 49 and 51 both sieges. Code that looks for a type must therefore expect several
// entries.
Value entries() {
  return rec({
      {1, total_recharge()},
      {8, invasion_8()},
      {11, limit_gift()},
      {12, enter_icon()},
      {49, siege({"兵临城下", window(date_time(2018, 4, 22, 0, 0, 0), date_time(2018, 4, 30, 23, 59, 59)), 384, 385,
                  386, 400440019, 400440020, 1042})},
      {51, siege({"守卫蛋糕", window(date_time(2018, 5, 1, 0, 0, 0), date_time(2018, 5, 2, 23, 59, 59)), 405, 406, 407,
                  400440026, 400440027, 1044})},
      {3006, invasion_3006()},
      {3007, boss_multi_drop()},
  });
}

}  // namespace gc::cfg::da
