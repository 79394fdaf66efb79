// The item source table: its records, level bands, ordering and the values read at load.
#include <cmath>
#include <limits>
#include <set>

#include "config/strings.h"
#include "tests/config/table_manual_client/itemEntrance/support.h"

namespace gc::test {
namespace {

using namespace g_client_macro;

// Ids left out of the three counts below. The ranges hold 5, 10 and 31 ids, 46 in all; 186 - 46 =
// 140, which is 56 + 23 + 61. Moving a range therefore means changing the counts as well.
bool ours(int id) { return (id >= 14 && id <= 18) || (id >= 22 && id <= 31) || (id >= 62 && id <= 92); }

// Keeps the list's order and its duplicates, so a comparison with a vector checks the order too.
std::vector<double> ids(const Value& list) {
  std::vector<double> out;
  for (const Value& v : list.table()->sequence()) out.push_back(v.number());
  return out;
}

// Every record is one of the three kinds, and nothing else: a described source (name, description,
// icon and a way to go), a name-only source (its name alone), or a pure jump (a way to go, no
// display field). The configured records count 56, 23 and 61 of them.
TEST_F(EntranceTable, EveryIdNamesOneRecordOfOneKind) {
  const Table& entrance = *table.get("entrance").table();
  // Length and size are checked separately: length 186 covers the ids 1 to 186, and an equal size
  // rules out any further key beside them.
  ASSERT_EQ(entrance.length(), 186u);
  EXPECT_EQ(entrance.size(), 186u);
  int described = 0, name_only = 0, jumps = 0;
  for (int id = 1; id <= 186; ++id) {
    SCOPED_TRACE(id);
    Value r = record(id);
    bool name = r.get("name").is_string(), desc = r.get("fromDesc").is_string(), icon = r.get("iconRes").is_string();
    // Any one of three fields is a way to go: a screen to open, a function to run or an activity
    // type.
    bool goes = r.get("layer").is_string() || r.get("specialGoFunc").is_function() || r.get("actType").is_number();
    if (name && desc && icon && goes) {
      // The bool adds 0 or 1. Excluded ids must still fit one of the kinds; they are just not
      // counted.
      described += !ours(id);
    } else if (name && !desc && !icon && r.table()->size() == 1) {
      // A size of 1 makes the name the sole field, so a name-only record that gains any other
      // field falls through to the failure below.
      name_only += !ours(id);
    } else if (!name && !desc && !icon && goes) {
      jumps += !ours(id);
      // The activity class and the improvement rows belong to sources shown in a list, and a jump
      // is never shown there.
      EXPECT_TRUE(r.get("activityType").is_nil() && r.get("improveCfg").is_nil());
    } else {
      ADD_FAILURE() << "record of no kind: " << to_json(r);
    }
  }
  EXPECT_EQ(described, 56);
  EXPECT_EQ(name_only, 23);
  EXPECT_EQ(jumps, 61);
}

TEST_F(EntranceTable, ExperienceBandsByPlayerLevel) {
  const double inf = std::numeric_limits<double>::infinity();
  // A band reaches from its level up to the next band's: 106.9 still falls in band 1, 107 opens
  // the next one, 209 stays in band 150. The last band has no upper end, so infinity gives 210.
  const std::pair<double, double> cases[] = {{1, 1},     {106, 1},   {106.9, 1}, {107, 107}, {149, 107},
                                             {150, 150}, {209, 150}, {210, 210}, {1e9, 210}, {inf, 210}};
  for (const auto& [level, band] : cases) {
    SCOPED_TRACE(level);
    EXPECT_EQ(cfg::level_band(table, valueIDList::exp, level).get("level"), Value(band));
  }
  // Values below the first band's level 1 have no band. NaN has none either, since it compares
  // false with every level.
  for (double level : {0.0, -5.0, -inf, std::nan("")})
    EXPECT_TRUE(cfg::level_band(table, valueIDList::exp, level).is_nil()) << level;
  // This item has no bands at all, so even an ordinary level gives nil.
  EXPECT_TRUE(cfg::level_band(table, valueIDList::huoli, 200).is_nil());

  // The short list is read as written, not derived from the sources.
  Value band2 = cfg::level_band(table, valueIDList::exp, 120);
  // The two lists differ in order: from begins 9, 1, 17, while getWay reads 9, 17, 1. Cutting the
  // first three out of from would give the wrong list.
  EXPECT_EQ(ids(band2.get("from")), (std::vector<double>{9, 1, 17, 16, 14, 3, 32, 98}));
  EXPECT_EQ(ids(band2.get("getWay")), (std::vector<double>{9, 17, 1}));
  // In each band the short list must have three entries, all of them taken from the full list of
  // the same band.
  for (const Value& band : table.get("levelToFrom").get(valueIDList::exp).table()->sequence()) {
    std::vector<double> from = ids(band.get("from")), way = ids(band.get("getWay"));
    EXPECT_EQ(way.size(), 3u);
    for (double id : way) EXPECT_NE(std::find(from.begin(), from.end(), id), from.end()) << id;
    for (double id : from) EXPECT_TRUE(record(id).get("name").is_string()) << id;  // listable sources
  }
}

TEST_F(EntranceTable, SourcesListByActivityClass) {
  // 19, 21, 38: class 0; 2, 110: time-limited; 1, 5: daily; 39: low. 97 is a jump, 999 no record.
  const double given[] = {39, 1, 2, 19, 97, 21, 110, 5, 38, 999};
  // Id 39 is given first and comes last, because its class is the highest here. The jump 97 and
  // the unknown id 999 are dropped without an error, so ten ids give eight.
  EXPECT_EQ(cfg::source_order(table, given), (std::vector<double>{19, 21, 38, 2, 110, 1, 5, 39}));

  std::vector<double> all;
  for (int id = 1; id <= 186; ++id) all.push_back(id);
  std::vector<double> order = cfg::source_order(table, all);
  double last = 0;
  for (double id : order) {
    // A record without a class counts as 0 and sorts to the front, the same reading that puts 19,
    // 21 and 38 first above.
    double c = record(id).get("activityType").number_or(0);
    EXPECT_GE(c, last) << id;
    last = c;
  }
  EXPECT_EQ(order.back(), 39);
}

TEST_F(EntranceTable, SingleValueMembers) {
  EXPECT_EQ(table.get("onlyTipIDs").get(valueIDList::huoli), text(ITEM_ENTRANCE_LAIYUAN_DANGQIANHUOLIBUZU));
  // The entry is a plain text, unlike the one in specialItem below, which is a list of item ids.
  EXPECT_TRUE(table.get("onlyTipIDs").get(valueIDList::huoli).is_string());
  EXPECT_EQ(ids(table.get("specialItem").get(valueIDList::yinbi)),
            (std::vector<double>{202002004, 202002003, 202002002, 202002001}));
  // The member must exist and be empty; a missing member would fail the first half of the check.
  EXPECT_TRUE(table.get("breadID").is_table() && table.get("breadID").table()->empty());
}

TEST_F(EntranceTable, TextExceptionsAndSharedTexts) {
  const std::tuple<int, const char*, ItemEntrance> exceptions[] = {
      {57, "name", ITEM_ENTRANCE_LAIYUAN_VIPMEIRILIBAO},
      {61, "name", ITEM_ENTRANCE_LAIYUAN_HUNYAN},
      {118, "name", ITEM_ENTRANCE_LAIYUAN_YOUDANGBOSS},
      {118, "fromDesc", ITEM_ENTRANCE_LAIYUAN_YOUDANGBOSS_FROMDESC},
      {178, "name", ITEM_ENTRANCE_LAIYUAN_XIANMENG_JIUZHOUFENGHUO},
      {96, "name", ITEM_ENTRANCE_LAIYUAN_XINGYUNDUIHUAN_1},
      {96, "fromDesc", ITEM_ENTRANCE_LAIYUAN_XINGYUNDUIHUAN_2},
      {34, "fromDesc", ITEM_ENTRANCE_LAIYUAN_GUAJI_FROMDESC},
      {50, "fromDesc", ITEM_ENTRANCE_LAIYUAN_LIANDANSHENGCHAN_FROMDESC},
      {53, "fromDesc", ITEM_ENTRANCE_LAIYUAN_XINGYUNZHANBU_FROMDESC},
      {9, "fromDesc", ITEM_ENTRANCE_LAIYUAN_LIANHUNSHENYUAN_FROMDESC},
      {59, "fromDesc", ITEM_ENTRANCE_LAIYUAN_DOUFAJIUXIAO_FROMDESC},
  };
  // The id in the trace names the row that failed; 96 and 118 appear twice, once for the name and
  // once for the description.
  for (const auto& [id, field, text_id] : exceptions) {
    SCOPED_TRACE(id);
    EXPECT_EQ(record(id).get(field), text(text_id));
  }
  EXPECT_EQ(record(121).get("name"), record(129).get("name"));
  // The mall's three records: one name and description, three second-level pages, one with rows.
  for (int id : {37, 58}) {
    // Both records are compared with 21, so all three agree with one another.
    EXPECT_EQ(record(id).get("name"), record(21).get("name"));
    EXPECT_EQ(record(id).get("fromDesc"), record(21).get("fromDesc"));
    EXPECT_TRUE(record(id).get("improveCfg").is_nil());
  }
  std::set<double> mall_pages;
  for (int id : {21, 37, 58}) mall_pages.insert(record(id).get("secPageIndex").number());
  // The set drops equal pages, so a size of 3 means that no two of the records lead to the same
  // page.
  EXPECT_EQ(mall_pages.size(), 3u);
  EXPECT_TRUE(record(21).get("improveCfg").is_table());
}

TEST_F(EntranceTable, RecordsThatShareTheirData) {
  // Compares records apart from the named fields. The deep copy is needed because a Value refers
  // to its table: removing keys from the record itself would change what the later checks read.
  // Setting a key to an empty Value removes it.
  auto without = [](Value r, std::initializer_list<const char*> keys) {
    r = deep_copy(r);
    for (const char* k : keys) r.set(k, Value());
    return r;
  };
  // 12 and 60 are one source; only 60 names its unlock.
  EXPECT_TRUE(deep_equal(record(12), without(record(60), {"unlockName"})));
  EXPECT_EQ(record(60).get("unlockName"), Value("YIJIEMOTA"));
  EXPECT_TRUE(record(12).get("unlockName").is_nil());
  // The fighting-band contest differs only in its second-level page.
  EXPECT_TRUE(deep_equal(without(record(156), {"secPageIndex"}), without(record(157), {"secPageIndex"})));
  // With the equality above, this makes secPageIndex the one field in which the two records
  // differ.
  EXPECT_NE(record(156).get("secPageIndex"), record(157).get("secPageIndex"));
  EXPECT_TRUE(deep_equal(record(102), record(103)));
  EXPECT_TRUE(deep_equal(record(141), record(142)));
  // Record 139 is the pure jump to the place that 117 describes: take away the display and
  // activity fields of 117 and the same target remains.
  EXPECT_TRUE(deep_equal(
      record(139), without(record(117), {"name", "fromDesc", "iconRes", "activityType", "actType", "improveCfg"})));
  EXPECT_EQ(record(117).get("secPageIndex"), Value(ENTRANCE_TYPES::LINGXUMENGHUN));
  EXPECT_EQ(record(137).get("pageIndex"), Value(LAYER_EXCHANGE_PAGE_DEFINE::SALE));
}

TEST_F(EntranceTable, TeamDungeonPagesAreDistinctKeys) {
  std::set<double> keys;
  for (int id : {5, 10, 117}) keys.insert(record(id).get("secPageIndex").number());
  EXPECT_EQ(keys.size(), 3u);
}

TEST_F(EntranceTable, OnlyRecordSevenIsRecommended) {
  // Truthiness covers both ways of not being recommended, a missing field and a false one.
  for (int id = 1; id <= 186; ++id) EXPECT_EQ(record(id).get("isRecommend").truthy(), id == 7) << id;
}

TEST_F(EntranceTable, ImprovementRows) {
  // Collects every source that some experience band lists, for the check on experience rows below.
  std::set<double> experience;
  for (const Value& band : table.get("levelToFrom").get(valueIDList::exp).table()->sequence())
    for (double id : ids(band.get("from"))) experience.insert(id);
  int rows = 0;
  for (int id = 1; id <= 186; ++id) {
    const Table* cfg = record(id).get("improveCfg").table();
    // A record without improvement rows yields a null table here, so it must be skipped before the
    // loop reads from it.
    if (!cfg) continue;
    for (const auto& [key, entry] : cfg->sorted_pairs()) {
      SCOPED_TRACE(std::to_string(id) + " " + to_json(key));
      ++rows;
      // A missing star count becomes 0 and fails the range 3 to 6, so the field is required
      // without a check of its own.
      double stars = entry.get("starCount").number_or(0);
      EXPECT_TRUE(stars >= 3 && stars <= 6);
      EXPECT_TRUE(entry.get("desc1").is_string());
      std::string icon(entry.get("iconPath").str_or(""));
      // rfind with position 0 tests whether the path starts with the folder. Record 99 is the
      // single record allowed an icon elsewhere, and that one exact path.
      EXPECT_TRUE(icon.rfind("gui/sgamenewdaily/icon/", 0) == 0 ||
                  (id == 99 && icon == "gui/sgametili/icon_tili_4.png"));
      // An experience row may stand only at a source that an experience band lists. The reverse is
      // not demanded: a listed source may have no such row.
      if (key == Value(valueIDList::exp)) {
        EXPECT_TRUE(experience.count(id));
      }
    }
  }
  EXPECT_EQ(rows, 64);  // one per UI_TEXT_TISHENG_WOYAO text
  EXPECT_EQ(record(33).get("improveCfg").table()->size(), 8u);
  EXPECT_EQ(record(172).get("improveCfg").get(7521).get("starCount"), Value(5));
}

TEST_F(EntranceTable, UnlockNames) {
  std::set<std::string> names;
  std::vector<double> free;
  for (int id = 1; id <= 186; ++id) {
    Value r = record(id), unlock = r.get("unlockName");
    if (unlock.is_string()) names.insert(std::string(unlock.str()));
    // Differs from the test of the kinds above: an activity type does not count as a way to go
    // here, and records that have one are left out of the list.
    bool goes = r.get("layer").is_string() || r.get("specialGoFunc").is_function();
    if (goes && unlock.is_nil() && r.get("actType").is_nil()) free.push_back(id);
  }
  EXPECT_EQ(names.size(), 70u);
  // The ids that lead somewhere without naming an unlock. 12 is among them while its twin 60 is
  // not, because 60 names one. A new record without an unlock must be added here on purpose.
  EXPECT_EQ(free, (std::vector<double>{12, 36, 106, 107, 116, 120, 136, 167}));
  EXPECT_EQ(record(34).get("unlockName"), Value("TUIJIANGUAJI"));
  EXPECT_EQ(record(169).get("unlockName"), Value("CrossServerActivity"));
  EXPECT_EQ(record(184).get("unlockName"), Value("jewelryCompose"));
}

// A sub-function's name reaches the function manager whole: "Xianlian__6" is not "Xianlian".
TEST_F(EntranceTable, SubFunctionUnlockNamesArePassedWhole) {
  Value functions = s.root().get("m_functionMgr");
  // Asks the function manager with the name exactly as the record holds it.
  auto unlocked = [&](int id) {
    return call_method(functions, "checkCfgUnLockByName", record(id).get("unlockName")).first();
  };
  for (int id : {93, 94, 95, 168}) EXPECT_EQ(record(id).get("unlockName"), Value("Xianlian__6")) << id;
  for (int id : {128, 134}) EXPECT_EQ(record(id).get("unlockName"), Value("Role__1")) << id;

  // The parents are unlocked first, so a manager or record that cut the name at the underscores
  // would answer true below.
  rt::screens::set_unlocked(s, "Xianlian");
  rt::screens::set_unlocked(s, "Role");
  s.clear_calls();
  EXPECT_EQ(unlocked(93), Value(false));
  EXPECT_EQ(unlocked(128), Value(false));
  EXPECT_EQ(calls(), (std::vector<std::string>{call("m_functionMgr:checkCfgUnLockByName", "Xianlian__6"),
                                               call("m_functionMgr:checkCfgUnLockByName", "Role__1")}));
  rt::screens::set_unlocked(s, "Xianlian__6");
  // Unlocked through the name and asked through 95, which shares that name with 93, 94 and 168.
  EXPECT_EQ(unlocked(95), Value(true));
  EXPECT_EQ(functions.get("m_stateList").get(3).get("Xianlian__6"), Value(true));
}

TEST_F(EntranceTable, OpeningTimesAreCopiedAtLoad) {
  // The default world has no UI-entrance records: the records stay without openTime.
  EXPECT_TRUE(record(4).get("openTime").is_nil());
  EXPECT_TRUE(record(11).get("openTime").is_nil());

  Value times = list(rec({{"hour", 20}, {"min", 0}, {"sec", 0}}));
  // The entrances must be in place before the loader runs. The fixture's table was loaded without
  // them, so a second one is loaded for this check.
  rt::screens::set_ui_entrance(s, ENTRANCE_TYPES::WUSHUANGZHANZHEN, rec({{"openTime", times}}));
  rt::screens::set_ui_entrance(s, ENTRANCE_TYPES::DATI, Value(5));  // not a record
  s.clear_calls();
  Value fresh = cfg::Table_LoadItemEntrance().first();
  // The loader asks for these two entrances and no others, in this order.
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         call("m_tableUIEntrance:queryUIEntranceByEntranceName", ENTRANCE_TYPES::WUSHUANGZHANZHEN),
                         call("m_tableUIEntrance:queryUIEntranceByEntranceName", ENTRANCE_TYPES::DATI)}));
  Value copied = fresh.get("entrance").get(4).get("openTime");
  EXPECT_TRUE(deep_equal(copied, times));
  EXPECT_NE(copied.identity(), times.identity());  // a copy: a later change reaches it only by reloading
  // An entrance that is no record leaves the field absent, as if it had never been set, and the
  // load still succeeds.
  EXPECT_TRUE(fresh.get("entrance").get(11).get("openTime").is_nil());
}

TEST_F(EntranceTable, EveryLoadBuildsANewTable) {
  Value again = cfg::Table_LoadItemEntrance().first();
  EXPECT_NE(again.identity(), table.identity());
  EXPECT_TRUE(deep_equal(again.get("levelToFrom"), table.get("levelToFrom")));
  // Changes a record of the second table; the fixture's table must keep its name, which shows that
  // the records are not shared between loads.
  again.get("entrance").get(1).set("name", "changed");
  EXPECT_NE(record(1).get("name"), Value("changed"));
  // The go functions are created anew by each load as well, so comparing them across two tables
  // never finds them equal.
  EXPECT_NE(again.get("entrance").get(19).get("specialGoFunc").identity(), record(19).get("specialGoFunc").identity());
}

}  // namespace
}  // namespace gc::test
