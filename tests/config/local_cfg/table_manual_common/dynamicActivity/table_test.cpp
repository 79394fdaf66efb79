/*
 * Pins the shipped activity data value by value, so an unintended change to a window, text, item
 * or number fails by name. Most tests reach an entry through the fixture's entry, server and
 * client, which read the loader's first result; the shop and recharge tests read the second and
 * third. The helpers numbers, rows and date turn table values into plain C++ ones that compare and
 * print well. The countdown test goes further and feeds the configured expressions to the schedule
 * engine. GoogleTest builds a new fixture, and with it a new world, for each test, so the tests
 * need no order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/local_cfg/table_manual_common/dynamicActivity.h"
#include "config/shared/schedule_shapes.h"
#include "config/strings.h"
#include "core/json.h"
#include "schedule/schedule.h"
#include "tests/config/local_cfg/table_manual_common/dynamicActivity/support.h"
#include "tests/support/walk.h"

namespace gc {
namespace {

using test::DynamicActivity;
namespace DA = test::DA;

// The open top of the last siege drop band. Infinity equals itself, so it can be compared exactly,
// which NAN could not.
const double inf = std::numeric_limits<double>::infinity();

// Flattens a sequence for comparison in one step. Anything but a table gives an empty vector, and
// an element that is no number becomes NAN, which equals nothing, so a wrong type fails the
// comparison instead of being dropped.
std::vector<double> numbers(const Value& v) {
  std::vector<double> out;
  if (const Table* t = v.table())
    for (const Value& x : t->sequence()) out.push_back(x.number_or(NAN));
  return out;
}

// The same for a table of tables: one inner vector per row, in order. A row that is not a table
// stays as an empty vector, so the later rows keep their places.
std::vector<std::vector<double>> rows(const Value& v) {
  std::vector<std::vector<double>> out;
  if (const Table* t = v.table())
    for (const Value& row : t->sequence()) out.push_back(numbers(row));
  return out;
}

// Writes a time table as fixed-width text, largest unit first and zero-padded, so that comparing
// two strings compares the moments: 2017-08-20T00:00:01 sorts before 2017-08-26T23:59:59. A
// missing field counts as 0.
std::string date(const Value& t) {
  char s[32];
  std::snprintf(s, sizeof s, "%04d-%02d-%02dT%02d:%02d:%02d", static_cast<int>(t.get("year").number_or(0)),
                static_cast<int>(t.get("month").number_or(0)), static_cast<int>(t.get("day").number_or(0)),
                static_cast<int>(t.get("hour").number_or(0)), static_cast<int>(t.get("min").number_or(0)),
                static_cast<int>(t.get("sec").number_or(0)));
  return s;
}

// Calls the loader directly, beside the copy the world already loaded, to compare separate calls.
TEST_F(DynamicActivity, LoaderReturnsItsThreeTablesFreshOnEveryCall) {
  Values r = cfg::TableCommon_LoadDynamicActivity();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].table()->size(), 1u);  // "default" alone
  EXPECT_TRUE(r[1].get(DA::partyShop2).is_table());
  EXPECT_TRUE(r[2].get(DA::totalRecharge).is_table());
  Values again = cfg::TableCommon_LoadDynamicActivity();
  // Identity, not content, is compared: the tables are equal in value but must be distinct
  // objects, or a change made to one load would show in the other.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(r[i].identity(), again[i].identity());
  // The same two levels further down, where a shallow copy of the outer table would still share
  // its parts.
  EXPECT_NE(r[0].get("default").get(8).get("serverCfg").identity(),
            again[0].get("default").get(8).get("serverCfg").identity());
  // The table manager keeps the entries under the handle the manager reads.
  EXPECT_EQ(call_method(w.standin().root(), "getTableConfig", "m_tableDynamicActivity").first(), results(1));
}

TEST_F(DynamicActivity, EntriesTheirWindowsStartDaysAndWeights) {
  std::set<double> ids;
  results(1).get("default").table()->each([&](const Value& k, const Value&) { ids.insert(k.number_or(NAN)); });
  // The exact set: adding or removing an entry has to be matched here, and the loop below then
  // checks the newcomer too.
  EXPECT_EQ(ids, (std::set<double>{1, 8, 11, 12, 49, 51, 3006, 3007}));
  // The types whose runtime side acts on the entry carry a server part; no other does.
  const std::set<int> served = {DA::limitBossRaid, DA::monsterSiege, DA::bossMultiDrop};
  for (double id : ids) {
    SCOPED_TRACE(id);
    Value e = entry(id);
    const int type = static_cast<int>(e.get("DA_type").number_or(0));
    EXPECT_TRUE(type == DA::totalRecharge || type == DA::limitGift || type == DA::enterIcon || served.contains(type));
    // A window opens before it closes, and a start day is the server's opening day or a week after.
    const std::string start = date(e.get("timeConfig").get("startTime")),
                      end = date(e.get("timeConfig").get("endTime"));
    // Nineteen characters is the width of YYYY-MM-DDTHH:MM:SS. A field that outgrew its digits
    // would lengthen the text and spoil the string comparison on the next line.
    EXPECT_EQ(start.size(), 19u);
    EXPECT_LT(start, end);
    const Value day = e.get("startDayFromOpenServer");
    EXPECT_TRUE(day == Value(0) || day == Value(7)) << day.number_or(-1);
    // Checks both directions at once: a served type without a server part fails, and so does a
    // server part on a type that is not served.
    EXPECT_EQ(server(id).is_table(), served.contains(type));
    const Value weight = client(id).get("DAWeight");
    // The weight may be left out, but one that is given must be positive; a weight that is no
    // number reads as 0 and fails.
    EXPECT_TRUE(weight.is_nil() || weight.number_or(0) > 0);
    // Every function lies in the server part: the client part is data sent whole.
    EXPECT_TRUE(test::functions_in(client(id)).empty());
  }
  // The invasions of two years are one activity: the same type, weight and start day.
  EXPECT_EQ(entry(8).get("DA_type"), entry(3006).get("DA_type"));
  EXPECT_EQ(client(8).get("DAWeight"), client(3006).get("DAWeight"));
  EXPECT_EQ(entry(8).get("startDayFromOpenServer"), entry(3006).get("startDayFromOpenServer"));
  // The enumerators are pinned to their numbers. Every other check names them on both sides, so a
  // renumbering would otherwise pass unseen here.
  EXPECT_EQ(DA::totalRecharge, 7);
  EXPECT_EQ(DA::limitBossRaid, 19);
  EXPECT_EQ(DA::monsterSiege, 47);
}

// Entry 12 is absent from the names because its client part holds only an icon path, which the
// last check of this test compares whole.
TEST_F(DynamicActivity, TextsStandAsConfigured) {
  const std::string usual = "<div fontcolor=#642e07>剩余时间：</div><div fontcolor=#099d44>%s</div>";
  const std::map<double, std::string> names = {{1, "累计充值"},   {8, "妖王入侵"},  {11, "限时礼包"},
                                               {49, "兵临城下"},  {51, "守卫蛋糕"}, {3006, "妖王入侵"},
                                               {3007, "双倍掉落"}};
  for (const auto& [id, name] : names) {
    SCOPED_TRACE(id);
    EXPECT_EQ(client(id).get("DAname"), Value(name));
    // A missing text becomes an empty string, in which no %s is found, so the assertion below ends
    // the test with the entry's id in the trace.
    std::string last(client(id).get("lastTimeDesc").str_or(""));
    std::size_t at = last.find("%s");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(last.find("%s", at + 1), std::string::npos);  // exactly one
    if (id != 11) {
      EXPECT_EQ(last, usual);
    }
  }
  EXPECT_NE(client(11).get("lastTimeDesc"), Value(usual));  // the gift's in one colour
  EXPECT_EQ(client(8).get("goRaidDesc"), Value("是否前往挑战妖王"));
  EXPECT_EQ(client(1).get("actDesc"), text(UI_TEXT_XIANSHIHUODONG_LEIJICHONGZHI_DESC));
  EXPECT_TRUE(client(1).get("actDesc").is_string());
  // The fallback is itself a "<", so a missing text fails here instead of passing as plain text.
  EXPECT_EQ(std::string(client(11).get("actDesc").str_or("<")).find('<'), std::string::npos);  // plain text

  // Counts occurrences by searching again one character past each hit. "<div" does not match
  // inside "</div>", so openings and closings are counted apart.
  auto count = [](std::string_view s, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = s.find(what); at != std::string_view::npos; at = s.find(what, at + 1)) ++n;
    return n;
  };
  // The lead ends inside the opening tag of a second element, so the description body must follow
  // the heading directly, whatever attributes it carries.
  const std::string lead = "<div fontcolor=#642e07>活动说明：</div><div ";
  const std::string line_break = "\n" + std::string(18, ' ');
  for (double id : {8.0, 49.0, 51.0, 3006.0, 3007.0}) {
    SCOPED_TRACE(id);
    std::string_view d = client(id).get("actDesc").str_or("");
    EXPECT_EQ(d.substr(0, lead.size()), lead);
    EXPECT_NE(d.find("fontsize=16"), std::string::npos);
    // At least one line break is followed by 18 spaces, and the next check finds none followed by
    // 19, so an extra blank in a continued line fails.
    EXPECT_GE(count(d, line_break), 1u);
    EXPECT_EQ(count(d, line_break + " "), 0u);  // continued lines stand under the first
    // Every element closed, except the double drop's body.
    EXPECT_EQ(count(d, "<div"), count(d, "</div>") + (id == 3007 ? 1 : 0));
  }
  EXPECT_EQ(client(8).get("leftBgPath"), Value("gui/sgamesynacts/qt_gaunggao_2.png"));
  for (double id : {1.0, 8.0}) EXPECT_EQ(client(id).get("clientShowModelID"), Value(0)) << id;  // no model
  EXPECT_TRUE(client(3007).get("centerBottomPng").is_string());
  EXPECT_EQ(client(11).get("leftBgPath"), Value("gui/sgamesynacts/limitgift/mb_xslb_1.png"));
  // The entrance icon's client part is its picture alone.
  EXPECT_EQ(to_json(client(12), {.pretty = false}), R"({"iconPath":"gui/sgamenewhome/icon_juguotongqing.png"})");
}

// "HH:MM" as the daily expression of its minute, minute and hour in two digits.
std::string daily(const std::string& hhmm) { return hhmm.substr(3, 2) + " " + hhmm.substr(0, 2) + " * * *"; }

// Checks each entry's tips against its openings twice over: the expressions as text, and then, for
// entry 8, the segments the engine derives from them.
TEST_F(DynamicActivity, CountdownTipsOnePerOpeningThroughTheScheduleEngine) {
  struct Case {
    double id;
    const char* openings;  // field of the server or client part holding the daily openings
    bool openings_on_client;
    double tip;
    std::vector<std::vector<std::string>> phases;  // per opening: start, pop-up, close
  } cases[] = {
      {8, "raidOpenTime", false, 1024, {{"12:45", "13:00", "13:05"}, {"17:45", "18:00", "18:05"}}},
      {3006, "raidOpenTime", false, 1024, {{"17:45", "18:00", "18:05"}}},
      {49, "monsterSiegeTime", true, 1042, {{"12:45", "13:00", "13:05"}, {"18:45", "19:00", "19:05"}}},
      {51, "monsterSiegeTime", true, 1044, {{"12:45", "13:00", "13:05"}, {"18:45", "19:00", "19:05"}}},
      {3007, "mulitDropTime", true, 1029, {{"00:05", "00:20", "23:59"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Value tips = server(c.id).get("openTipConfig");
    Value openings = (c.openings_on_client ? client(c.id) : server(c.id)).get(c.openings);
    // Both lists must have one element per expected opening before the loop indexes them side by
    // side.
    ASSERT_EQ(tips.table()->length(), c.phases.size());
    ASSERT_EQ(openings.table()->length(), c.phases.size());
    for (std::size_t i = 0; i < c.phases.size(); ++i) {
      // Sequence positions start at 1 while the C++ arrays start at 0, hence i + 1 here and p + 1
      // below.
      Value tip = tips.get(static_cast<double>(i + 1));
      EXPECT_EQ(tip.get("tipIndex"), Value(c.tip));
      Value cron = tip.get("cronCfg");
      ASSERT_EQ(cron.table()->size(), 3u);
      std::string why;
      EXPECT_TRUE(cfg::read_segments(cron, &why)) << why;
      // Each phase is a list holding one expression. For "12:45" the helper gives "45 12 * * *",
      // so the expected text is ["45 12 * * *"].
      for (std::size_t p = 0; p < 3; ++p)
        EXPECT_EQ(to_json(cron.get(static_cast<double>(p + 1)), {.pretty = false}),
                  "[\"" + daily(c.phases[i][p]) + "\"]");
      // The opening is the pop-up's minute.
      Value open = openings.get(static_cast<double>(i + 1));
      // A missing hour or minute prints as -1, which matches no expected time; a fallback of 0
      // could pass for midnight.
      char hhmm[8];
      std::snprintf(hhmm, sizeof hhmm, "%02d:%02d", static_cast<int>(open.get("hour").number_or(-1)),
                    static_cast<int>(open.get("min").number_or(-1)));
      EXPECT_EQ(hhmm, c.phases[i][1]);
      EXPECT_EQ(open.get("sec"), Value(0));
    }
  }
  // The phases as the engine reads them: counting down, pop-up shown, idle.
  std::string err;
  auto points = cfg::read_segments(server(8).get("openTipConfig").get(1).get("cronCfg"), &err);
  ASSERT_TRUE(points) << err;
  // Gives the index of the segment holding a moment. Both results are dereferenced directly, so
  // pass only well-formed times.
  auto segment = [&](const char* t) { return sched::segment_at(*points, *sched::parse_time(t))->index; };
  // A point belongs to the segment it opens: 12:44:59 is still 0 and 12:45:00 is already 1. After
  // the third point the index returns to 0, not 3, since idle time before and after an opening is
  // the same state.
  EXPECT_EQ(segment("2017-09-19T12:44:59"), 0);
  EXPECT_EQ(segment("2017-09-19T12:45:00"), 1);
  EXPECT_EQ(segment("2017-09-19T13:00:00"), 2);
  EXPECT_EQ(segment("2017-09-19T13:04:59"), 2);
  EXPECT_EQ(segment("2017-09-19T13:05:00"), 0);
  // The double drop runs from 00:20 to midnight; its pop-up closes at 23:59.
  EXPECT_EQ(20 * 60 + client(3007).get("activityTimeLen").number_or(0), 24 * 3600);
}

TEST_F(DynamicActivity, InvasionDropRowsPreviewAndLimit) {
  // Row n holds the drops of tier n, as orderFun returns it. Rows may differ in length: the sixth
  // has a single drop.
  EXPECT_EQ(rows(server(8).get("dropsets")),
            (std::vector<std::vector<double>>{
                {500011, 500108}, {500010, 500107}, {500008, 500107}, {500008, 500106}, {500007, 500106}, {500007}}));
  EXPECT_EQ(
      rows(server(3006).get("dropsets")),
      (std::vector<std::vector<double>>{
          {500022, 500024, 500028}, {500021, 500025, 500029}, {500012, 500026, 500030}, {500014, 500027, 500031}}));
  // As many rows as the function has tiers: an unheld rank falls to the last row.
  for (double id : {8.0, 3006.0})
    EXPECT_EQ(server(id).get("orderFun")(1e9).first(),
              Value(static_cast<double>(server(id).get("dropsets").table()->length())));

  EXPECT_EQ(client(8).get("limitLevel"), Value(210));
  Value band = client(8).get("awardList").get(1);
  EXPECT_EQ(client(8).get("awardList").table()->length(), 1u);  // rank 1 only
  EXPECT_EQ(band.get("minRank"), Value(1));
  EXPECT_EQ(band.get("maxRank"), Value(1));
  // The three award lists differ only in their second item, taken from here by p - 1: list 2
  // expects 203002103.
  const double items[] = {203002101, 203002103, 203002105};
  for (int p = 1; p <= 3; ++p) {
    Value awards = band.get("awards").get(p);
    ASSERT_EQ(awards.table()->length(), 3u);
    EXPECT_EQ(awards.get(1).get("typeID"), Value(23));
    EXPECT_EQ(awards.get(2).get("typeID"), Value(items[p - 1]));
    EXPECT_EQ(awards.get(3).get("typeID"), Value(12));
    // Absent and explicitly unbound are kept apart: the first award has no bind field at all,
    // while the other two state notbind.
    EXPECT_TRUE(awards.get(1).get("bind").is_nil());
    for (int i : {2, 3}) EXPECT_EQ(awards.get(i).get("bind"), Value(g_macro::BIND_STATE::notbind));
    for (int i : {1, 2, 3}) EXPECT_TRUE(awards.get(i).get("count").is_nil());
  }
}

TEST_F(DynamicActivity, RechargeTiersAndGiftSales) {
  struct Tier {
    double total, bangyuan;
    // Flat pairs, so the length must be even; the currency award every tier begins with is not
    // among them but in bangyuan.
    std::vector<double> further;  // id, count, ...
  } tiers[] = {
      {1, 100, {206001029, 1}},
      {300, 200, {206001030, 2}},
      {800, 300, {206001031, 1, 203002043, 30}},
      {1500, 400, {206001031, 2, 203002043, 60}},
      {2400, 500, {206001032, 1, 203002043, 100}},
      {5500, 800, {206001032, 2, 203002405, 1}},
      {9800, 1000, {206001033, 1, 203002405, 1}},
      {14800, 1300, {206001033, 2, 203002405, 1}},
      {19800, 1800, {206001034, 1, 203002405, 1}},
      {29800, 2600, {206001034, 1, 203002405, 1}},
      {39800, 3000, {206001034, 1, 203002405, 2}},
  };
  Value awards = client(1).get("awards");
  ASSERT_EQ(awards.table()->length(), std::size(tiers));
  for (std::size_t i = 0; i < std::size(tiers); ++i) {
    const Tier& t = tiers[i];
    SCOPED_TRACE(t.total);
    Value a = awards.get(static_cast<double>(i + 1));
    EXPECT_EQ(a.get("totalRecharge"), Value(t.total));
    EXPECT_EQ(a.get("mailID"), Value(1001101));
    Value items = a.get("items");
    // One currency item plus one per pair: the 800 tier lists four numbers, so it has 1 + 4 / 2 =
    // 3 items.
    ASSERT_EQ(items.table()->length(), 1 + t.further.size() / 2);
    EXPECT_EQ(items.get(1).get("typeID"), Value(12));
    EXPECT_EQ(items.get(1).get("count"), Value(t.bangyuan));
    // Item 1 is the currency, so pair k stands at position k + 2. In the 800 tier, k = 1 reads
    // item 3 and expects id 203002043 with count 30.
    for (std::size_t k = 0; k < t.further.size() / 2; ++k) {
      EXPECT_EQ(items.get(static_cast<double>(k + 2)).get("typeID"), Value(t.further[2 * k]));
      EXPECT_EQ(items.get(static_cast<double>(k + 2)).get("count"), Value(t.further[2 * k + 1]));
    }
    // The effect marks the currency from 300, the first item from 800, the second from 1500.
    const double from[] = {300, 800, 1500};
    // The length asserted above is at most 3, which keeps from[k] in range. For the 800 tier,
    // items 1 and 2 must carry the effect, while item 3 must have no effectID, since 800 is below
    // 1500.
    for (std::size_t k = 0; k < items.table()->length(); ++k)
      EXPECT_EQ(items.get(static_cast<double>(k + 1)).get("effectID"), t.total >= from[k] ? Value(1254) : Value())
          << "item " << k + 1;
  }

  struct Sale {
    double index, price, typeID, count;
  } sales[] = {{1, 20, 203002072, 5}, {2, 200, 203005102, 1}, {3, 100, 203002032, 2}, {4, 200, 203002032, 4}};
  Value sells = client(11).get("sells");
  ASSERT_EQ(sells.table()->length(), std::size(sales));
  for (std::size_t i = 0; i < std::size(sales); ++i) {
    Value s = sells.get(static_cast<double>(i + 1));
    EXPECT_EQ(s.get("index"), Value(sales[i].index));
    // The price is in yuanbao alone; a second currency added to the cost would fail here even with
    // the amount unchanged.
    EXPECT_EQ(s.get("cost").table()->size(), 1u);
    EXPECT_EQ(s.get("cost").get(valueIDList::yuanbao), Value(sales[i].price));
    EXPECT_EQ(s.get("items").get(1).get("typeID"), Value(sales[i].typeID));
    EXPECT_EQ(s.get("items").get(1).get("count"), Value(sales[i].count));
    EXPECT_EQ(s.get("items").get(1).get("effectID"), Value(1254));
    EXPECT_EQ(s.get("limitSell"), Value(1));
  }
}

TEST_F(DynamicActivity, SiegesAndTheirThemedVariant) {
  Value c = client(49), s = server(49);
  // In seconds, so half an hour; the double drop's length is added to a count of seconds in the
  // same way.
  EXPECT_EQ(c.get("activityTimeLen"), Value(1800));
  for (int i = 1; i <= 7; ++i) {
    // Both follow the position: item 3 is 203003203 with count 3.
    EXPECT_EQ(c.get("showItems").get(i).get("typeID"), Value(203003200 + i));
    EXPECT_EQ(c.get("showItems").get(i).get("count"), Value(i));
  }
  // The position is keyed by 1001001, the number the result mail below gives as its mapID.
  EXPECT_EQ(numbers(c.get("playerGoPos").get(1001001)), (std::vector<double>{-11, -54}));
  EXPECT_TRUE(c.get("leftBgPath").is_string() && c.get("centerBgPath").is_string());
  EXPECT_EQ(s.get("remindOpenType"), Value(g_macro::RAID_OPEN_TYPE::DAMONSTERSIEGE));
  EXPECT_TRUE(s.get("monsterAttrRateFun").is_function());

  struct Variant {
    double id;
    double broadcasts[3];  // results -1, 0, 1
    double small, big;
  } variants[] = {{49, {384, 385, 386}, 400440019, 400440020}, {51, {405, 406, 407}, 400440026, 400440027}};
  for (const auto& v : variants) {
    SCOPED_TRACE(v.id);
    // This local hides the fixture's results(n) for the rest of the loop body; server(id) still
    // reaches the fixture's own.
    Value results = server(v.id).get("resultCfg");
    // The result keys run from -1 to 1, so the array index is shifted by one: result -1 takes
    // broadcasts[0]. Only result 1 may carry a mail.
    for (int r = -1; r <= 1; ++r) EXPECT_EQ(results.get(r).get("broadCastID"), Value(v.broadcasts[r + 1]));
    EXPECT_TRUE(results.get(-1).get("sendMail").is_nil());
    EXPECT_TRUE(results.get(0).get("sendMail").is_nil());
    Value mail = results.get(1).get("sendMail");
    EXPECT_EQ(mail.get("mapID"), Value(1001001));
    EXPECT_EQ(mail.get("mailID"), Value(1001202));
    // Comparing the JSON text covers the whole list, so an added field or a third award fails as
    // well.
    EXPECT_EQ(to_json(mail.get("awards"), {.pretty = false}),
              R"([{"count":200,"effectID":1254,"typeID":12},{"count":2,"typeID":206001030}])");

    Value drops = server(v.id).get("orderDropSets");
    // Exactly the two bosses of this variant. With the ids taken from its own row, entry 51 still
    // listing entry 49's bosses would fail.
    EXPECT_EQ(drops.table()->size(), 2u);
    struct Band {
      double min, max;
      std::vector<double> small, big;
    } bands[] = {{1, 1, {500201, 500202, 500203, 500204}, {500201, 500202, 500203, 500204}},
                 {2, 5, {500201, 500202, 500203}, {500202, 500203, 500204}},
                 {6, inf, {500201, 500202}, {500203, 500204}}};
    for (int b = 1; b <= 3; ++b) {
      const Band& want = bands[b - 1];
      // The pairs hold pointers to the expected rows, which avoids copying the vectors; bands
      // outlives the loop. In band 2, for example, the small boss expects drops 500201 to 500203
      // and the big one 500202 to 500204.
      for (auto [boss, row] : {std::pair{v.small, &want.small}, std::pair{v.big, &want.big}}) {
        Value band = drops.get(boss).get(b);
        EXPECT_EQ(band.get("min"), Value(want.min));
        EXPECT_EQ(band.get("max"), Value(want.max));
        EXPECT_EQ(numbers(band.get("dropSets")), *row) << boss << " band " << b;
      }
    }
  }
  // The themed variant differs only where it must.
  for (const char* same : {"actDesc", "leftBgPath", "centerBgPath", "showItems", "playerGoPos", "monsterSiegeTime"})
    EXPECT_TRUE(deep_equal(client(49).get(same), client(51).get(same))) << same;
}

TEST_F(DynamicActivity, DoubleDropBosses) {
  EXPECT_EQ(to_json(client(3007).get("notJoin"), {.pretty = false}), R"({"#4":true})");
  EXPECT_EQ(server(3007).get("broadCastID"), Value(259));
  Value multiples = server(3007).get("dropInfo");
  EXPECT_EQ(multiples.table()->size(), 1u);
  std::vector<double> bosses = numbers(multiples.get(1));
  EXPECT_EQ(bosses.size(), 86u);
  // The set drops repeats, so 86 here as well as in the vector means that no boss is listed twice.
  std::set<double> unique(bosses.begin(), bosses.end());
  EXPECT_EQ(unique.size(), 86u);
  for (double id :
       {200510101.0, 200510906.0, 200510306.0, 200530001.0, 200530016.0, 200530019.0, 200540001.0, 200540015.0})
    EXPECT_TRUE(unique.count(id)) << id;
  // The list is not a run of ids: 200530017 and 200530018 are left out although 200530016 and
  // 200530019 are in it.
  for (double id : {200510107.0, 200511001.0, 200530017.0, 200530018.0, 200540016.0})
    EXPECT_FALSE(unique.count(id)) << id;
}

TEST_F(DynamicActivity, AncientShopDisplayRecords) {
  Value shop = results(2).get(DA::partyShop2);
  Value model = shop.get("defaultCfg").get("modelConfig");
  EXPECT_EQ(model.get("c3"), Value("other/xiangzi/baoxianggaoji.c3"));
  EXPECT_EQ(model.get("ready"), Value("other/xiangzi/baoxianggaoji-ljcz.a3"));
  EXPECT_EQ(numbers(model.get("pos")), (std::vector<double>{-2.6, -1, 0}));
  EXPECT_EQ(model.get("scales"), Value(1.3));
  EXPECT_EQ(numbers(model.get("rotate")), (std::vector<double>{0, 1, 0, 0}));
  EXPECT_EQ(model.get("rotateModel"), Value(true));
  Value effect = shop.get("defaultCfg").get("nodeEffect");
  EXPECT_EQ(effect.get("c3"), Value("effect/ui/boss/boss.c3"));
  EXPECT_TRUE(effect.get("a3").is_string());
  EXPECT_EQ(numbers(effect.get("offsetPos")), (std::vector<double>{-1, -92, 0}));
  // Gathers the scales of the default and the four items. The final comparison demands exactly
  // three distinct values but does not say which record has which.
  std::set<double> scales = {effect.get("effectScale").number_or(NAN)};
  for (double item : {203002806.0, 203002807.0, 203002804.0, 203002805.0}) {
    Value own = shop.get(item);
    EXPECT_TRUE(own.get("imageCfg").is_string()) << item;
    Value own_effect = own.get("nodeEffect2");
    EXPECT_EQ(own_effect.get("c3"), Value("effect/ui/boss/boss.c3")) << item;
    EXPECT_TRUE(own_effect.get("a3").is_string()) << item;
    EXPECT_EQ(numbers(own_effect.get("offsetPos")), (std::vector<double>{-1, -90, 0})) << item;
    scales.insert(own_effect.get("effectScale").number_or(NAN));
  }
  EXPECT_EQ(scales, (std::set<double>{0.55, 1.2, 1.5}));
  EXPECT_EQ(shop.table()->size(), 5u);  // any other item shows the default chest
}

// Checks rules over every key first, then totals, then single values, so a slip in a long table
// shows up in at least one of them.
TEST_F(DynamicActivity, RechargeItemNumbers) {
  Value map = results(3).get(DA::totalRecharge);
  std::map<int, int> families;  // first three digits of item ids
  int ones = 0, value_ids = 0;
  map.table()->each([&](const Value& k, const Value& v) {
    EXPECT_EQ(map.get(k), v) << k.number_or(0);  // each id found by its key where it was laid out
    double n = v.number_or(0);
    EXPECT_TRUE(n >= 1 && std::floor(n) == n) << k.number_or(0);
    // Keys below 1000 are value ids and may exceed the cap on items below: key 9 allows 1000000.
    if (k.number_or(0) < 1000) {
      ++value_ids;
    } else {
      EXPECT_LE(n, 30000) << k.number();
      // The division cuts the id to its leading digits: 203002049 / 1e6 truncates to 203.
      ++families[static_cast<int>(k.number() / 1e6)];
      ones += n == 1;
    }
  });
  // The totals agree with each other: 7 value ids and 1 + 173 + 33 + 27 = 234 items make 241.
  EXPECT_EQ(map.table()->size(), 241u);
  EXPECT_EQ(value_ids, 7);
  EXPECT_EQ(families, (std::map<int, int>{{202, 1}, {203, 173}, {206, 33}, {211, 27}}));
  EXPECT_EQ(ones, 95);
  // The first seven keys are all the value ids counted above, so each of their numbers is pinned;
  // the items are samples. The name hides the helper rows within this test.
  const std::pair<double, double> rows[] = {{1, 50000},         {9, 1000000},    {10, 200},       {12, 10000},
                                            {15, 20000},        {24, 5000},      {27, 50000},     {203002049, 30000},
                                            {203002041, 10000}, {206001029, 50}, {211000101, 50}, {203002202, 1}};
  for (auto [id, n] : rows) EXPECT_EQ(map.get(id), Value(n)) << id;
}

}  // namespace
}  // namespace gc
