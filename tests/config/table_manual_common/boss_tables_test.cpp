#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "config/strings.h"
#include "config/table_manual_common/singleBoss.h"
#include "config/table_manual_common/vipBoss.h"
#include "core/build.h"
#include "runtime/enums.h"
#include "standin/vip.h"
#include "tests/support/world.h"

namespace gc {
namespace {

class BossTables : public ::testing::Test {
 protected:
  Value formula(std::string_view entry, std::string_view kind, std::initializer_list<Value> args) {
    Value f = w.lookup("TableCommon_LoadRaidFormulas").get(entry).get(kind);
    return f.call(std::span<const Value>(args.begin(), args.size())).first();
  }
  Value single() { return w.lookup("TableCommon_LoadSingleBoss"); }
  Value vip() { return w.lookup("TableCommon_LoadVipBoss"); }

  test::World w;
};

// Boss N of each table is the monster that index N of its formula entry places, in the dungeon of
// its own RAID_TYPE member, and has drops there; the lists end where the entries do.
TEST_F(BossTables, BossNIsIndexNOfItsFormulaEntry) {
  struct Case {
    const char* loader;
    const char* entry;
    double bossMonsterIndex;  // the monster index that dropByDifficult pays for the boss
    std::size_t count;
  } cases[] = {{"TableCommon_LoadSingleBoss", "danrenboss", 2, 18}, {"TableCommon_LoadVipBoss", "vipbossraid", 1, 15}};
  Value raids = w.env().global("RAID_TYPE");
  for (const auto& c : cases) {
    const Table* bosses = w.lookup(c.loader).get("bossList").table();
    ASSERT_TRUE(bosses) << c.loader;
    ASSERT_EQ(bosses->size(), c.count) << c.loader;
    ASSERT_EQ(bosses->length(), c.count) << c.loader;
    for (std::size_t n = 1; n <= c.count; ++n) {
      SCOPED_TRACE(std::string(c.entry) + std::to_string(n));
      const Value& r = bosses->sequence()[n - 1];
      const double N = static_cast<double>(n);
      EXPECT_EQ(r.get("monsterTypeID"), formula(c.entry, "monsterIDs", {N}));
      EXPECT_EQ(r.get("showMonsterConfig").get("resID"), r.get("monsterTypeID"));
      Value map = raids.get(std::string(c.entry) + std::to_string(n));
      ASSERT_TRUE(map.is_number());
      EXPECT_EQ(r.get("mapTypeID"), map);
      Value drops = formula(c.entry, "dropByDifficult", {N, c.bossMonsterIndex});
      ASSERT_TRUE(drops.is_table());
      EXPECT_EQ(drops.table()->length(), 1u);
    }
    // No boss beyond the entry's last, and no entry index beyond the list's last.
    EXPECT_TRUE(formula(c.entry, "monsterIDs", {static_cast<double>(c.count + 1)}).is_nil()) << c.entry;
    EXPECT_TRUE(raids.get(std::string(c.entry) + std::to_string(c.count + 1)).is_nil()) << c.entry;
  }
}

TEST_F(BossTables, NoMapIdServesTwoDungeons) {
  std::set<double> maps;
  std::size_t members = 0;
  w.env().global("RAID_TYPE").table()->each([&](const Value& name, const Value& id) {
    EXPECT_TRUE(maps.insert(id.number()).second) << name.str();
    ++members;
  });
  EXPECT_GE(members, 18u + 15u);
}

struct Item {
  double typeID;
  double star;  // -1: none shown
  bool operator==(const Item&) const = default;
};
using Items = std::vector<Item>;

Items items(const Value& list) {
  Items out;
  if (const Table* t = list.table())
    for (const Value& i : t->sequence()) {
      EXPECT_EQ(i.get("count"), Value(1));
      out.push_back({i.get("typeID").number_or(NAN), i.get("star").number_or(-1)});
    }
  return out;
}

// Every boss of both lists: the model shows its own monster, the icon and the name colour are the
// lists' own, and each profession sees five items, its equipment of its own profession.
TEST_F(BossTables, EveryBossShowsItsMonsterAndItsProfessionsItems) {
  for (const char* loader : {"TableCommon_LoadSingleBoss", "TableCommon_LoadVipBoss"}) {
    const Table* bosses = w.lookup(loader).get("bossList").table();
    for (std::size_t n = 1; n <= bosses->length(); ++n) {
      const Value& b = bosses->sequence()[n - 1];
      SCOPED_TRACE(std::string(loader) + " " + std::to_string(n));
      EXPECT_EQ(b.get("showMonsterConfig").get("resID"), b.get("monsterTypeID"));
      EXPECT_EQ(b.get("nameColor"), Value("f6f5e8"));
      const std::string icon(b.get("negative").str_or(""));
      EXPECT_EQ(icon.rfind("gui/sgameactivityboss/icon_boss_", 0), 0u) << icon;
      ASSERT_EQ(b.get("showItems").table()->size(), 3u);
      for (int pro = 1; pro <= 3; ++pro) {
        const Items shown = items(b.get("showItems").get(pro));
        ASSERT_EQ(shown.size(), 5u) << pro;
        // The first item is always equipment of the profession: family 101, then its digit.
        EXPECT_EQ(std::floor(shown[0].typeID / 100000), 1010 + pro) << pro;
      }
    }
  }
  // The first personal boss carries its own name, not that of its monster type, and opens without VIP.
  Value first = single().get("bossList").get(1);
  EXPECT_EQ(first.get("name"), text(MONSTER_NAME_200510101));
  EXPECT_NE(first.get("monsterTypeID"), Value(200510101));
  EXPECT_TRUE(first.get("openVipLevel").is_nil());
  EXPECT_TRUE(first.get("describe").is_nil());
  // The first VIP boss opens at a VIP level and carries its monster type's name.
  Value vip1 = vip().get("bossList").get(1);
  EXPECT_GE(vip1.get("openVipLevel").number_or(0), 1);
  EXPECT_EQ(vip1.get("name"), text(MONSTER_NAME_200540001));
}

TEST_F(BossTables, EveryBossHasItsTextsAndGrade) {
  for (const char* loader : {"TableCommon_LoadSingleBoss", "TableCommon_LoadVipBoss"}) {
    const Table* bosses = w.lookup(loader).get("bossList").table();
    for (std::size_t n = 1; n <= bosses->length(); ++n) {
      const Value& r = bosses->sequence()[n - 1];
      SCOPED_TRACE(std::string(loader) + " " + std::to_string(n));
      EXPECT_TRUE(r.get("name").is_string());
      EXPECT_GE(r.get("grade").number_or(0), 1);
      EXPECT_LE(r.get("grade").number_or(99), 17);
    }
  }
  // VIP boss N has grade N + 2, as its formula entry keeps its drop rows; each has a description.
  const Table* bosses = vip().get("bossList").table();
  for (std::size_t n = 1; n <= bosses->length(); ++n) {
    EXPECT_EQ(bosses->sequence()[n - 1].get("grade"), Value(static_cast<double>(n + 2)));
    EXPECT_TRUE(bosses->sequence()[n - 1].get("describe").is_string());
  }
}

TEST_F(BossTables, TopLevelKeys) {
  Value s = single(), v = vip();
  EXPECT_EQ(s.get("areaGradeLimit"), Value(15));
  EXPECT_EQ(s.get("openLayerTaskLimit"), Value(101006005));
  EXPECT_TRUE(deep_equal(s.get("timesToItemCost"), rec({{"itemID", 203001006}, {"count", 1}})));  // itemID, not typeID
  EXPECT_EQ(s.get("singleBoss").get("title"), text(UIENTRANCE_GERENBOSS));
  EXPECT_EQ(s.get("singleBoss").get("title"), Value("个人BOSS"));
  EXPECT_EQ(s.get("singleBoss").get("miaoshu"), text(UIENTRANCE_GERENBOSS_CONTENT));
  EXPECT_EQ(s.table()->size(), 6u);

  EXPECT_EQ(v.get("timesLimit"), Value(1));
  EXPECT_EQ(v.get("areaGradeLimit"), Value(15));
  EXPECT_EQ(v.get("vipBoss").get("title"), text(UIENTRANCE_VIPBOSS));
  EXPECT_EQ(v.get("vipBoss").get("miaoshu"), text(UIENTRANCE_VIPBOSS_CONTENT));
  EXPECT_TRUE(v.get("openLevel").is_nil());  // no grouping by open level
  EXPECT_EQ(v.table()->size(), 4u);
}

TEST_F(BossTables, GroupedByOpenLevelUnderTheirOwnPositions) {
  Value s = single();
  const Table* bosses = s.get("bossList").table();
  Value groups = s.get("openLevel");
  // Every boss stands once, under its open level and its own position, as a separate equal copy.
  std::size_t copies = 0;
  for (const auto& [level, inner] : groups.table()->sorted_pairs())
    for (const auto& [n, copy] : inner.table()->sorted_pairs()) {
      ++copies;
      Value r = bosses->get(n);
      EXPECT_EQ(r.get("openLevel"), level);
      EXPECT_TRUE(deep_equal(copy, r)) << n.number();
      EXPECT_NE(copy.identity(), r.identity());
      EXPECT_NE(copy.get("showItems").get(1).identity(), r.get("showItems").get(1).identity());
    }
  EXPECT_EQ(copies, bosses->length());
  // Boss 1 alone at 56, boss 2 alone at 70 under key 2, bosses 3 and 4 together at 90.
  const struct {
    double level;
    std::vector<double> positions;
  } cases[] = {{56, {1}}, {70, {2}}, {90, {3, 4}}};
  for (const auto& c : cases) {
    std::vector<double> keys;
    for (const auto& [n, copy] : groups.get(c.level).table()->sorted_pairs()) keys.push_back(n.number());
    EXPECT_EQ(keys, c.positions) << c.level;
  }
}

TEST_F(BossTables, CopiesShareNothingAndEveryLoadIsFresh) {
  Value s = cfg::TableCommon_LoadSingleBoss().first();
  Value original = s.get("bossList").get(1), copy = s.get("openLevel").get(56).get(1);
  copy.get("showItems").get(1).get(1).set("count", 9);
  copy.set("grade", 7);
  EXPECT_EQ(original.get("showItems").get(1).get(1).get("count"), Value(1));
  EXPECT_EQ(original.get("grade"), Value(1));
  original.get("showMonsterConfig").set("scale", 2);
  EXPECT_EQ(copy.get("showMonsterConfig").get("scale"), Value(0.7));

  EXPECT_NE(cfg::TableCommon_LoadSingleBoss().first().identity(), s.identity());
  EXPECT_EQ(cfg::TableCommon_LoadSingleBoss().first().get("bossList").get(1).get("grade"), Value(1));
  Value v = cfg::TableCommon_LoadVipBoss().first();
  v.get("bossList").get(1).set("grade", 0);
  EXPECT_EQ(cfg::TableCommon_LoadVipBoss().first().get("bossList").get(1).get("grade"), Value(3));
}

TEST_F(BossTables, ChallengeCountIsTheVipRight) {
  rt::StandIn& s = w.standin();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    Value granted;  // nil: not granted
    std::optional<int> times;
  } cases[] = {{Value(3), 3},    {Value(0), 0},     {Value(5), 5},    {Value(), std::nullopt},
               {Value(-1), {}},  {Value(2.5), {}},  {Value("3"), {}}, {Value(NAN), {}},
               {Value(inf), {}}, {Value(true), {}}, {list(3), {}}};
  double id = 2001;
  for (const auto& c : cases) {
    Value role = s.make_role(100, id++);
    if (!c.granted.is_nil()) {
      ASSERT_TRUE(rt::vip::set_right(role, g_macro::NEW_VIP_RIGHT::singleBossVipTimes, c.granted));
    }
    EXPECT_EQ(cfg::single_boss_times(role), c.times) << id;
  }
  // Another right is not the challenge count; no VIP part, no count.
  Value role = s.make_role(100, id++);
  rt::vip::set_right(role, g_macro::NEW_VIP_RIGHT::resetSingleTimes, 4);
  EXPECT_EQ(cfg::single_boss_times(role), std::nullopt);
  for (Value odd : {Value(), Value(1), Table::make(), rec({{"m_newVip", rec({})}})})
    EXPECT_EQ(cfg::single_boss_times(odd), std::nullopt);
}

// A role holding the rights of VIP level 0, or of the trial VIP, has three challenges.
TEST_F(BossTables, ChallengesOfTheBaseRightSets) {
  for (const char* set : {"defaultRights", "tempVipRights"}) {
    Value rights = w.lookup("Table_LoadPay").get(set);
    ASSERT_TRUE(rights.is_table()) << set;
    Value role = w.standin().make_role(1, 3001);
    rights.table()->each([&](const Value& right, const Value& v) { rt::vip::set_right(role, right, v); });
    EXPECT_EQ(cfg::single_boss_times(role), 3) << set;
  }
}

TEST(BossChallenges, ThePlayersRightsFromTheWorld) {
  test::World w(R"({"vipRights": {"singleBossVipTimes": 3}})");
  ASSERT_TRUE(w.ok()) << w.error();
  EXPECT_EQ(cfg::single_boss_times(rt::g_global().get("m_role")), 3);
}

}  // namespace
}  // namespace gc
