/*
 * Pins down how the test variant of the game constants differs from the main table and that the
 * variant is the one in force. Three key sets describe the difference as changed, dropped and
 * added; the first tests use them to account for every top-level key, and the later ones check the
 * variant's own values. Tables are compared in two ways: by JSON text for equal contents and by
 * identity for being the same object. Both tables come from the fixture, and tests that write to a
 * table load another copy first.
 */
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "config/registry.h"
#include "config/strings.h"
#include "core/json.h"
#include "tests/config/table_manual_common/gameconfig-test/support.h"

namespace gc::test {
namespace {

// Both modules register under this one name, so it finds the pair in the registry and also picks
// out their load faults.
constexpr std::string_view kLoader = "TableCommon_LoadGameConfig";

// What the variant does to the main table's keys.
const std::set<std::string> kChanged = {"mallVersion",   "heartBeat",      "limitLoadRole", "containerCapacity",
                                        "containerName", "itemExpendFunc", "hurt_formulas", "mingzhongRatio",
                                        "shanBiRatio",   "finalMingZhong"};
// Main-table keys that must be absent from the variant. A key belongs in at most one of the three
// sets, because the expected key list is the main keys minus these plus kAdded.
const std::set<std::string> kDropped = {"frameSizeCfg",     "small_package_ui",   "divideRoleDataLimit",
                                        "blackFriendMax",   "friendNoteMax",      "closeOpenExpInterval",
                                        "fiveElementAttrs", "fiveElementFormuals"};
// Keys found in the variant alone. A new key in the variant has to be entered here, or the
// comparison of key lists fails.
const std::set<std::string> kAdded = {"lookoutTower",
                                      "firstReChargeServerID",
                                      "dTypeToSurfaceID",
                                      "unlockSlotItem",
                                      "bagPage",
                                      "asyncOverRule",
                                      "wuxing",
                                      "canZhuHunTypeIDs",
                                      "resolveColor",
                                      "resolveStar",
                                      "raidLeaveBtnToEventRaid"};

// Reads each key as a string, so it suits the top level of the constants and not inner tables
// keyed by number. The set makes the order of keys irrelevant.
std::set<std::string> keys(const Value& t) {
  std::set<std::string> out;
  for (const auto& [k, v] : t.table()->sorted_pairs()) out.insert(std::string(k.str()));
  return out;
}

using InForce = Variant;

TEST_F(InForce, TheVariantLoadsAfterTheMainTableUnderItsNameAndHandle) {
  std::vector<std::string_view> paths;
  for (const rt::Module& m : cfg::registry()) {
    if (m.name != kLoader) continue;
    paths.push_back(m.path);
    EXPECT_EQ(m.handle, "m_gameConfig") << m.path;
  }
  // Compared as an ordered list: the variant has to be registered second, since the later load
  // under a shared name is the one kept.
  EXPECT_EQ(paths,
            (std::vector<std::string_view>{"table_manual_common/gameconfig", "table_manual_common/gameconfig-test"}));
  for (const rt::LoadFault& f : w.tables().faults()) EXPECT_NE(f.module, kLoader) << f.what;

  // The table kept, by name and by handle, is the variant's.
  ASSERT_TRUE(variant.is_table());
  // A table built directly by the variant's loader serves as the reference. The next check makes
  // sure that this proves something, as the main table must print differently.
  EXPECT_EQ(to_json(variant), to_json(cfg::gameconfig_test::TableCommon_LoadGameConfig().first()));
  EXPECT_NE(to_json(variant), to_json(main_table));
  EXPECT_EQ(call_method(rt::g_global(), "getTableConfig", "m_gameConfig").first().identity(), variant.identity());
}

TEST_F(InForce, EveryOtherKeyIsTheMainTables) {
  std::set<std::string> expected;
  for (const std::string& k : keys(main_table))
    if (!kDropped.count(k)) expected.insert(k);
  // Added after the dropped keys were left out, this completes the full list, so a missing key
  // fails the comparison as surely as an unexpected one.
  expected.insert(kAdded.begin(), kAdded.end());
  EXPECT_EQ(keys(variant), expected);
  for (const std::string& k : keys(main_table)) {
    // These keys are left to other checks; what remains must match the main table in full, nested
    // tables included.
    if (kChanged.count(k) || kDropped.count(k)) continue;
    EXPECT_EQ(to_json(at(k)), to_json(main_table.get(k))) << k;
  }
  // The changed functions (the curves and the hit clamp) keep their names; their values are tested with them.
  for (const std::string& k : kChanged) {
    if (at(k).is_function()) continue;
    // Keeps kChanged honest: a key listed there whose value has become equal to the main table's
    // fails here.
    EXPECT_NE(to_json(at(k)), to_json(main_table.get(k))) << k;
  }
}

TEST_F(InForce, TheMainTableIsUnchanged) {
  EXPECT_EQ(main_table.get("mallVersion"), Value(43));
  EXPECT_EQ(main_table.get("heartBeat").get("checkTime"), Value(10000));
  // Level 321 is limited to 60 days in the main table, that is 5184000 seconds, while the variant
  // sets no finite limit there.
  EXPECT_EQ(cfg::load_limit_of_level(main_table, 321), Value(60 * 86400));
  EXPECT_EQ(cfg::container_capacity(main_table, Value(g_macro::CONTAINER_TYPE::SPIRITBALL_BAG)), Value(100));
  EXPECT_TRUE(main_table.get("itemExpendFunc").table()->empty());
  EXPECT_TRUE(main_table.get("hurt_formulas").get(10003).is_function());
  EXPECT_TRUE(main_table.get("fiveElementFormuals").is_table());
  EXPECT_TRUE(main_table.get("lookoutTower").is_nil());
  // Building the variant, which starts from a main table, leaves later main tables as they were.
  std::string before = to_json(main_table);
  (void)cfg::gameconfig_test::TableCommon_LoadGameConfig();
  // The text was taken before another variant was built, so a write into data shared between loads
  // would show up as a difference.
  EXPECT_EQ(to_json(cfg::TableCommon_LoadGameConfig().first()), before);
}

TEST_F(InForce, EachLoadBuildsAFreshTable) {
  Value again = cfg::gameconfig_test::TableCommon_LoadGameConfig().first();
  EXPECT_NE(again.identity(), variant.identity());
  EXPECT_EQ(to_json(again), to_json(variant));
  // The three writes go into nested tables, at one, two and two levels down. A loader that copied
  // just the top level would share these tables, and the writes would then appear in the kept
  // variant.
  again.get("heartBeat").set("checkTime", 1);
  again.get("limitLoadRole").get(1).set("limitTime", 5);
  again.get("wuxing").get("wuxing_jing").set(1, 0);
  EXPECT_EQ(at("heartBeat").get("checkTime"), Value(5000));
  EXPECT_EQ(cfg::load_limit_of_level(variant, 1), Value(86400));
  // Compares against one more load as well, so the write must not have reached the data that later
  // loads are built from.
  EXPECT_EQ(to_json(at("wuxing")), to_json(cfg::gameconfig_test::TableCommon_LoadGameConfig().first().get("wuxing")));
  EXPECT_EQ(to_json(main_table), to_json(cfg::TableCommon_LoadGameConfig().first()));
}

using VariantSettings = Variant;

TEST_F(VariantSettings, ChangedValues) {
  EXPECT_EQ(at("mallVersion"), Value(15));
  EXPECT_EQ(to_json(at("heartBeat"), {false}), R"({"checkCount":20,"checkTime":5000,"sendTime":10000})");
  for (const std::string& k : kDropped) EXPECT_TRUE(at(k).is_nil()) << k;
}

TEST_F(VariantSettings, LoadLimitBySevenBands) {
  // Bands hold whole levels with both ends included: 40 still gives one day (86400) and 41 gives
  // three (259200). Level 320.5 lies above the end of one band and below the start of the next, so
  // it gets nil, as does level 0. From 321 on the limit is infinite.
  struct Case {
    double level;
    Value limit;
  } cases[] = {{1, Value(86400)},  {40, Value(86400)}, {41, Value(259200)}, {320, Value(2419200)}, {321, Value(kInf)},
               {500, Value(kInf)}, {501, Value(kInf)}, {1e9, Value(kInf)},  {0, Value()},          {320.5, Value()}};
  for (const Case& c : cases) EXPECT_EQ(cfg::load_limit_of_level(variant, c.level), c.limit) << c.level;
  // The infinite levels cannot be told apart by value, so the number of bands is checked
  // separately.
  EXPECT_EQ(at("limitLoadRole").table()->length(), 7u);
}

TEST_F(VariantSettings, OnlyTheWarehouseAndTheTreasureBoxAreContainers) {
  namespace C = g_macro::CONTAINER_TYPE;
  // A kind without an entry gives nil for both its capacity and its name; the helpers do not fall
  // back to the main table, where SPIRITBALL_BAG holds 100.
  struct Case {
    int kind;
    Value capacity, name;
  } cases[] = {
      {C::REPERTORY, Value(50), Value(int{UI_TEXT_CONTAINER_REPETORY})},
      {C::TREASURE_BOX, Value(80), Value(int{UI_TEXT_CONTAINER_TREASURE_BOX})},
      {C::SPIRITBALL_BAG, Value(), Value()},
      {C::SPIRITBALL_REPERTORY, Value(), Value()},
      {C::SOUL_CARD, Value(), Value()},
      {C::SOULCARD_STORAGE, Value(), Value()},
      {C::QINGYUAN_BOX, Value(), Value()},
      {C::SOURCESTONE_BAG, Value(), Value()},
      {C::FAIRY_EQUIP_BAG, Value(), Value()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cfg::container_capacity(variant, Value(c.kind)), c.capacity) << c.kind;
    EXPECT_EQ(cfg::container_name(variant, Value(c.kind)), c.name) << c.kind;
  }
}

TEST_F(VariantSettings, AsynchronousFightsEndByTheirOwnRules) {
  namespace A = g_macro::ASYNC_TYPE;
  namespace O = g_macro::OVER_RULE;
  namespace R = g_macro::FIGHT_RESULT;
  // An outcome takes one of three forms: a bare result, a list holding a result, or a list of a
  // result and a time in seconds, as in LOSE after 300. Nil means that the fight type has no such
  // rule.
  struct Case {
    int type, rule;
    Value outcome;
  } cases[] = {
      {A::RANK, O::BOSS, Value()},  // the arena has no boss
      {A::RANK, O::OTHER, Value(R::WIN)},
      {A::RANK, O::TIME, list(R::LOSE, 300)},
      {A::DUNGEON, O::SELF, Value(R::WIN)},     // the silver-coin dungeon is won when the own side falls...
      {A::DUNGEON, O::TIME, list(R::WIN, 90)},  // ...and when its 90 s run out
      {A::DUNGEON, O::KILL, list(R::WIN)},
      {A::DUNGEON, O::BOSS, Value()},
      {A::ROAD, O::BOSS, Value(R::WIN)},
      {A::ROAD, O::KILL, Value()},
      {A::SPACE_TOWER, O::TIME, list(R::LOSE, 150)},
      {A::MONSTER_TASK, O::KILL, list(R::WIN)},
      {A::MONSTER_TASK, O::SELF, Value(R::LOSE)},
      {A::DESIRE_WORLD, O::TIME, list(R::LOSE, 180)},
      {A::HONOUR_FIGHT, O::OTHER, Value(R::WIN)},
  };
  Value rules = at("asyncOverRule");
  // Comparing as JSON looks at the contents of the lists, which are built separately on each side.
  // It also keeps a bare WIN apart from a list holding WIN, which the table uses for different
  // rules.
  for (const Case& c : cases)
    EXPECT_EQ(to_json(rules.get(c.type).get(c.rule)), to_json(c.outcome)) << c.type << " " << c.rule;
  // The cases above name seven fight types, so an eighth in the table would be noticed here.
  EXPECT_EQ(rules.table()->size(), 7u);
}

TEST_F(VariantSettings, DevelopKindsBagPagesAndSoulCasting) {
  namespace D = g_macro::DEVELOP_TYPE;
  namespace V = valueIDList;
  const std::pair<int, int> surfaces[] = {{D::mounts, V::developMountsSurfaceID},
                                          {D::wings, V::developWingsSurfaceID},
                                          {D::pet, V::developPetSurfaceID},
                                          {D::talisman, V::developTalismanSurfaceID},
                                          {D::soul, V::developSoulSurfaceID},
                                          {D::fashion, V::developFashionSurfaceID},
                                          {D::chatBubble, V::developChatBubbleSurfaceID},
                                          {D::chatBox, V::developChatBoxSurfaceID},
                                          {D::fairy, V::developFairySurfaceID}};
  Value by_kind = at("dTypeToSurfaceID");
  for (const auto& [kind, value_id] : surfaces) EXPECT_EQ(by_kind.get(kind), Value(value_id)) << kind;
  // If two kinds shared a number, one entry would overwrite the other and the count would drop
  // below nine.
  EXPECT_EQ(by_kind.table()->size(), 9u);  // nine distinct kinds

  namespace B = g_macro::BAG_PAGE;
  // Each row is the page, the slots open at the start and the most it can have: EQUIP goes from 50
  // to 100.
  const std::tuple<int, int, int> pages[] = {{B::EQUIP, 50, 100}, {B::MATERIAL, 100, 150}, {B::EQUIPFIRM, 20, 50}};
  for (const auto& [page, default_slot, max_slot] : pages) {
    EXPECT_EQ(at("bagPage").get(page).get("defaultSlot"), Value(default_slot)) << page;
    EXPECT_EQ(at("bagPage").get(page).get("maxSlot"), Value(max_slot)) << page;
  }
  EXPECT_EQ(at("bagPage").table()->size(), 3u);
  // The expected colour is read from the world's own globals, the values that scripts see, rather
  // than from the C++ constants.
  EXPECT_EQ(at("resolveColor"), w.env().global("g_macro").get("EQUIPFIRM_COLOR").get("ORANGE"));
  EXPECT_EQ(at("resolveStar"), Value(0));
  EXPECT_EQ(at("canZhuHunTypeIDs").get(203001008), Value(true));
  EXPECT_EQ(at("canZhuHunTypeIDs").get(203001064), Value(true));
  EXPECT_EQ(at("canZhuHunTypeIDs").table()->size(), 2u);
  EXPECT_EQ(at("raidLeaveBtnToEventRaid").get(w.env().global("RAID_TYPE").get("ladder")), Value(true));
  EXPECT_EQ(at("unlockSlotItem"), Value(203010001));
  EXPECT_EQ(at("firstReChargeServerID"), Value(166));
  EXPECT_EQ(to_json(at("lookoutTower"), {false}), R"({"blockMaxGrid":{"height":20,"width":20},"synRange":3})");
}

TEST_F(VariantSettings, ElementPairsByNameAreTheMainTablesByElement) {
  namespace E = g_macro::FIVE_ELEMENTS;
  // The variant keys the pairs by name and the main table by element number; this list joins the
  // two.
  const std::pair<const char*, int> names[] = {{"wuxing_jing", E::gold},
                                               {"wuxing_mu", E::wood},
                                               {"wuxing_shui", E::water},
                                               {"wuxing_huo", E::fire},
                                               {"wuxing_tu", E::soil}};
  // The right side has to come from main_table, because the variant drops fiveElementAttrs.
  for (const auto& [name, element] : names)
    EXPECT_EQ(to_json(at("wuxing").get(name)), to_json(main_table.get("fiveElementAttrs").get(element))) << name;
  // One pair is also checked against fixed ids, since the loop above would still pass if both
  // tables held the same wrong pair.
  EXPECT_EQ(to_json(at("wuxing").get("wuxing_jing")), to_json(list(valueIDList::jingong_f, valueIDList::jinkang_f)));
  EXPECT_EQ(at("wuxing").table()->size(), 5u);
}

}  // namespace
}  // namespace gc::test
