/*
 * Checks the plain settings of the game configuration and the helpers that read them: load limits
 * by level, experience ratios by level gap, and container capacities and names. The helpers take
 * the configuration table as their first argument and answer nil when no band or entry fits, so
 * most tests pair values at a band's edges with inputs that must find nothing. The remaining tests
 * cover the table as a whole: its exact set of keys, its independence from other loads, distinct
 * enumeration numbers, and the handle in the table manager.
 */
#include <map>
#include <set>
#include <string>

#include "config/strings.h"
#include "core/json.h"
#include "tests/config/table_manual_common/gameconfig/support.h"

namespace gc::test {
namespace {

using Settings = GameConfig;

// The sets must be equal, so adding, removing or respelling a key in the configuration needs the
// same change here.
TEST_F(Settings, HoldsExactlyItsKeysSpelledAsTheGameSpellsThem) {
  const std::set<std::string> expected = {
      "frameSizeCfg", "mainCameraCfg", "small_package_ui", "FixPhonePixels", "mallVersion", "onlineAutoTaskLevel",
      "hangupAutoTaskLevel", "keepStateTime", "autoFightProtectTimer", "autoFightProtectTime", "hangUpOpenExpInterval",
      "closeOpenExpInterval", "checkHurtListTime", "alterMaxFailedTimes", "notifyBossMaxPickCount", "tiLiPeriod",
      "enter_buffs", "heartBeat", "doOrderInterval", "doOrderCount", "orderExpiryDate", "clientSkillReqOffset",
      "divideRoleDataLimit", "limitLoadRole", "delDeadRole", "caclAverageRoleDay", "LSSaveRoleInfoInterval",
      "LSCalcServerRelationTime", "useIosPay", "rechargeReturnConfig", "facebookGift", "friendMax", "blackFriendMax",
      "enemyMax", "fightLogMax", "friendNoteMax", "chatTextLens", "lineState", "levelProtect", "role_name_config",
      "feedbackMaxLeng", "feedbackMinLeng", "maxSuggestPerDay", "maxSuggestPhoto", "maxBagSlotCount", "maxRefuseCount",
      "maxItemStackCount", "maxHyperHangBagSlotCount", "containerCapacity", "containerName", "tunshiHongDianCount",
      "worldFlourishConfig", "box_key_segmen_level", "luck_roulette_segmen_level", "PVEPreRaidRoleCount",
      "PVEGroupCount", "preRaidMaxRoleCount", "commonPreRaid", "CSCommonPreRaid",
      // combat
      "hurt_formulas", "mingzhongRatio", "shanBiRatio", "baoJiRatio", "kangBaoRatio", "finalMingZhong", "finalBaoJi",
      "fiveElementAttrs", "fiveElementFormuals",
      // growth
      "roleSkillGrade", "petSkillGrade", "equip_strong_to_grade", "equip_next_strong_formula", "itemExpendFunc"};
  std::set<std::string> keys;
  // A key that is not a string becomes "#", which is not expected, so even one such key fails the
  // comparison.
  for (const auto& [k, v] : cfg.table()->sorted_pairs()) keys.insert(k.is_string() ? std::string(k.str()) : "#");
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(at("role_name_config").get("zuanShiGaiMing"), Value(398));
}

TEST_F(Settings, DerivedAndReferencedValues) {
  // 1296000 is 15 × 86400; the times in delDeadRole below are 14, 84 and 168 times 86400.
  EXPECT_EQ(at("orderExpiryDate"), Value(1296000));
  EXPECT_EQ(at("heartBeat").get("checkTime"), Value(10000));
  Value dead = at("delDeadRole");
  EXPECT_EQ(to_json(dead, {false}),
            R"([{"lv":37,"time":1209600},{"lv":157,"time":7257600},{"lv":237,"time":14515200}])");
  // Compared with the global enumeration, not with a literal, so the setting must follow the
  // member if its number changes.
  EXPECT_EQ(at("commonPreRaid"), w.env().global("RAID_TYPE").get("prepve"));
  EXPECT_EQ(at("LSCalcServerRelationTime"), Value("0 2 * * *"));  // kept as written
  EXPECT_TRUE(at("FixPhonePixels").is_table() && at("FixPhonePixels").table()->empty());
  Value gift = at("facebookGift");
  // Compares contents, so the three entries may be one shared table or separate equal ones.
  EXPECT_TRUE(deep_equal(gift.get(1008), gift.get(1007)) && deep_equal(gift.get(1009), gift.get(1007)));
  EXPECT_EQ(gift.get(1007).table()->length(), 5u);
  EXPECT_TRUE(gift.get(1000).is_nil() && gift.get(1010).is_nil());
}

// Bands include both ends: 40 still gives 86400 and 41 gives 259200. A level of 40.5 falls between
// two bands and finds none, as do 0, negative levels and NaN.
TEST_F(Settings, LoadLimitByLevel) {
  struct Case {
    double level;
    std::optional<double> limit;  // nullopt: no band holds the level
  } cases[] = {{1, 86400},        {40, 86400},        {41, 259200},         {100, 259200},      {101, 604800},
               {320, 2419200},    {321, 5184000},     {500, 10368000},      {501, kInf},        {1e9, kInf},
               {0, std::nullopt}, {-3, std::nullopt}, {40.5, std::nullopt}, {NAN, std::nullopt}};
  for (const auto& c : cases) {
    Value limit = cfg::load_limit_of_level(cfg, c.level);
    // An infinite limit, as from level 501, is a real answer and must not be confused with nil,
    // which means that no band holds the level.
    if (c.limit) {
      EXPECT_EQ(limit, Value(*c.limit)) << c.level;
    } else {
      EXPECT_TRUE(limit.is_nil()) << c.level;
    }
  }
}

// The higher ratio starts just past each round gap: 200 gives 2 and 201 gives 4. Gaps of 20 or
// less, negative ones and NaN have no ratio.
TEST_F(Settings, WorldExperienceRatioByGap) {
  struct Case {
    double gap;
    std::optional<double> ratio;
  } cases[] = {{1000, 4},           {201, 4},           {200, 2},   {101, 2},   {100, 1.4},         {71, 1.4},
               {70, 1.15},          {41, 1.15},         {40, 1.05}, {21, 1.05}, {20, std::nullopt}, {0, std::nullopt},
               {-50, std::nullopt}, {NAN, std::nullopt}};
  for (const auto& c : cases) {
    Value ratio = cfg::exp_ratio_of_gap(cfg, c.gap);
    if (c.ratio) {
      EXPECT_EQ(ratio, Value(*c.ratio)) << c.gap;
    } else {
      EXPECT_TRUE(ratio.is_nil()) << c.gap;
    }
  }
}

TEST_F(Settings, ProsperityAppliesFromItsWorldAndRoleLevels) {
  // The gap is the world level minus the role level: 406 - 205 = 201, which gives 4. The next line
  // has 250 - 229 = 21, the smallest whole gap with a ratio.
  EXPECT_EQ(cfg::world_exp_ratio(cfg, 406, 205), Value(4));
  EXPECT_EQ(cfg::world_exp_ratio(cfg, 250, 229), Value(1.05));
  // The gap of 246 would give 4, so the nil comes from the role level alone; 205 is the lowest
  // that passes.
  EXPECT_TRUE(cfg::world_exp_ratio(cfg, 450, 204).is_nil());  // the role is below min_level
  // The gap of 44 would give 1.15, so here the nil comes from the world level, which must reach
  // 250.
  EXPECT_TRUE(cfg::world_exp_ratio(cfg, 249, 205).is_nil());  // the prosperity has not started
  EXPECT_TRUE(cfg::world_exp_ratio(cfg, 300, 290).is_nil());  // gap 10
  // A configuration that is not a table gives nil, like any other lookup that finds nothing.
  EXPECT_TRUE(cfg::world_exp_ratio(Value(5), 406, 205).is_nil());
}

TEST_F(Settings, ContainersByKind) {
  namespace C = g_macro::CONTAINER_TYPE;
  struct Case {
    int kind;
    double capacity;
    int name;  // 0: no name entry
  } cases[] = {{C::REPERTORY, 50, UI_TEXT_CONTAINER_REPETORY},
               {C::TREASURE_BOX, 80, UI_TEXT_CONTAINER_TREASURE_BOX},
               {C::SPIRITBALL_BAG, 100, UI_TEXT_NEW_BEIBAO_STR},
               {C::SPIRITBALL_REPERTORY, 60, UI_TEXT_CONTAINER_REPETORY},
               {C::SOUL_CARD, 100, 0},
               {C::SOULCARD_STORAGE, 80, UI_TEXT_CONTAINER_TREASURE_BOX},
               {C::QINGYUAN_BOX, 100, 0},
               {C::SOURCESTONE_BAG, 100, 0},
               {C::FAIRY_EQUIP_BAG, 70, 0}};
  Value texts = w.env().global("gstr_ui_text");
  for (const auto& c : cases) {
    EXPECT_EQ(cfg::container_capacity(cfg, c.kind), Value(c.capacity)) << c.kind;
    Value name = cfg::container_name(cfg, c.kind);
    // A kind may have a capacity without a name, so a missing name is expected to be nil and not
    // an id of 0.
    if (c.name) {
      EXPECT_EQ(name, Value(c.name)) << c.kind;  // the bare id, not the text
      // The id must lead to a string in the global text table, or there would be no text to show
      // for it.
      EXPECT_TRUE(texts.get(name).is_string()) << c.kind;
    } else {
      EXPECT_TRUE(name.is_nil()) << c.kind;
    }
  }
  EXPECT_TRUE(cfg::container_capacity(cfg, Value(0)).is_nil());
  // Kinds are matched by number; the name of an enumeration member is not resolved.
  EXPECT_TRUE(cfg::container_name(cfg, Value("REPERTORY")).is_nil());
}

TEST_F(Settings, EachLoadBuildsAFreshTable) {
  Value again = cfg::TableCommon_LoadGameConfig().first();
  // Two loads must be equal in content yet be different tables, so identity and JSON text are
  // compared separately.
  EXPECT_NE(again.identity(), cfg.identity());
  EXPECT_EQ(to_json(again), to_json(cfg));
  // Changes a nested table of the second load. If the loads shared inner tables, the first would
  // now answer 5 for level 1.
  again.get("limitLoadRole").get(1).set("limitTime", 5);
  EXPECT_EQ(cfg::load_limit_of_level(cfg, 1), Value(86400));
}

// The formulas key by value ids and element numbers; two members sharing a number would mix them up.
TEST_F(Settings, EnumerationNumbersAreDistinctWithinTheirFamily) {
  for (const Value& family : {w.env().global("valueIDList"), w.env().global("g_macro").get("CONTAINER_TYPE"),
                              w.env().global("g_macro").get("FIVE_ELEMENTS")}) {
    // Made anew for each family, so the same number may occur in two families but not twice in
    // one.
    std::map<double, std::string> seen;
    for (const auto& [name, number] : family.table()->sorted_pairs()) {
      // emplace leaves an existing entry alone, so on a clash the iterator points to the earlier
      // name and the message can show both.
      auto [it, fresh] = seen.emplace(number.number(), std::string(name.str()));
      EXPECT_TRUE(fresh) << name.str() << " and " << it->second << " are both " << number.number();
    }
  }
}

// The test variant is loaded after the main table under the same name and handle: the handle keeps
// the table in force, the one the lookup by name gives.
TEST_F(Settings, TheTableManagerKeepsTheTableInForceUnderItsHandle) {
  Value kept = call_method(rt::g_global(), "getTableConfig", "m_gameConfig").first();
  ASSERT_TRUE(kept.is_table());
  // Identity matters here: a separate load would have equal contents but still be the wrong table.
  EXPECT_EQ(kept.identity(), w.lookup("TableCommon_LoadGameConfig").identity());
}

}  // namespace
}  // namespace gc::test
