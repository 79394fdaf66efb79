// The become-stronger list: its entries' texts and conditions, the tests of the player's state and
// the go actions, observed through the calls they make on the runtime.
#include <limits>
#include <optional>
#include <set>

#include "config/strings.h"
#include "config/table_manual_client/upgradeHome.h"
#include "core/bind.h"
#include "tests/config/table_manual_client/playerGuide/support.h"

namespace gc::test {
namespace {

using namespace g_client_macro;
namespace ELEMENT = g_macro::FIVE_ELEMENTS;
namespace LINEUP = g_macro::FIVE_LINEUP;
namespace guide = rt::guide;

class UpgradeHome : public GuidanceWorld {
 protected:
  Value table = w.lookup("Table_LoadUpgradeHome");

  Value entry(int n) const { return table.get(n); }
  bool shows(int n) const { return entry(n).get("canShowFunc")().first().truthy(); }
  Calls go(int n) {
    s.clear_calls();
    entry(n).get("doFunc")();
    return calls();
  }
  void answer(const char* part, const char* method, std::initializer_list<double> args, Value v) {
    guide::set_answer(s, part, method, std::span<const double>(args.begin(), args.size()), std::move(v));
  }
  void set_player_level(double level) { s.root().set("m_role", s.make_role(level, 1, "m_role")); }
};

TEST_F(UpgradeHome, EveryEntryHasATextOneConditionAndAGoAction) {
  ASSERT_TRUE(table.is_table());
  ASSERT_EQ(table.table()->length(), 38u);
  EXPECT_EQ(table.table()->size(), 38u);
  const std::set<int> tested = {1, 20, 23, 24, 25, 26, 27, 32};
  for (int n = 1; n <= 38; ++n) {
    SCOPED_TRACE(n);
    Value e = entry(n);
    EXPECT_TRUE(e.get("doFunc").is_function());
    EXPECT_TRUE(e.get("name").is_string());
    EXPECT_EQ(e.get("canShowFunc").is_function(), tested.count(n) == 1);
    EXPECT_EQ(e.get("remindName").is_string(), tested.count(n) == 0);  // exactly one of the two
  }
  EXPECT_EQ(entry(2).get("remindName"), Value("upgrade"));
  EXPECT_EQ(entry(19).get("remindName"), Value("StrongAwakenMain"));
  EXPECT_EQ(entry(38).get("remindName"), Value("surfaceSuit"));
}

TEST_F(UpgradeHome, NamesFollowTheStringTableExceptTheAppearanceSuits) {
  EXPECT_EQ(entry(1).get("name"), Value("装备替换"));
  EXPECT_EQ(entry(37).get("name"), text(UI_TEXT_XIANSHI_25));
  // Another client language: the string table changes, the literal text does not.
  rt::env().global("gstr_ui_text").set(int{UI_TEXT_NEW_ZHUANGBEITIHUAN_STR}, "Replace equipment");
  Value again = cfg::Table_LoadUpgradeHome().first();
  EXPECT_EQ(again.get(1).get("name"), Value("Replace equipment"));
  EXPECT_EQ(again.get(38).get("name"), Value("外观套装"));
  EXPECT_EQ(entry(38).get("name"), Value("外观套装"));
  EXPECT_EQ(entry(1).get("name"), Value("装备替换"));  // a built list keeps the texts it was built with
}

std::string open_call(const char* screen) { return call("m_activityMgr:showLayerByName", screen); }
std::string open_call(const char* screen, int page, std::optional<int> sec = {}) {
  Value params = rec({{"pageIndex", page}});
  if (sec) params.set("secPageIndex", *sec);
  return call("m_activityMgr:showLayerByName", screen, params);
}

TEST_F(UpgradeHome, GoActionsOpenTheirScreensOnTheirPages) {
  const std::pair<int, std::string> cases[] = {
      {1, open_call("Role", LAYER_ROLE_PAGE_DEFINE::BAG)},
      {3, open_call("MilitaryRank", MilitaryRank::XIANDAN)},
      {4, open_call("MilitaryRank", MilitaryRank::XIANDAN)},
      {5, open_call("NewForge", NewForge::QIANGHUA, NewForge_QIANGHUA::STRONG)},
      {9, open_call("Xianlian", g_macro::DEVELOP_TYPE::pet)},
      {12, open_call("ShouHu", g_macro::DEVELOP_TYPE::soul)},
      {20, open_call("QingYuan", LAYER_QINGYUAN_PAGE_DEFINE::TREE)},
      {23, open_call("LingZhu", LAYER_LINGZHU_PAGE::EQUIP)},
      {24, open_call("LingZhu", LAYER_LINGZHU_PAGE::EQUIP)},
      {25, open_call("LingZhu", LAYER_LINGZHU_PAGE::FORMATION)},
      {26, open_call("LingZhu", LAYER_LINGZHU_PAGE::FORMATION)},
      {27, open_call("LingZhu", LAYER_LINGZHU_PAGE::FORMATION)},
      {29, open_call("XianLianWings", LAYER_XIANLIAN_WING_PAGE::YILING, PAGE_YILING_INDEX::YIHUN)},
      {36, open_call("XianZi", LAYER_XIANZI_PAGE::JEWELRY, PAGE_XIANSHI_INDEX::WASH)},
      // No parameters at all: the screen chooses its page.
      {10, open_call("XianLianWings")},
      {13, open_call("XianZi")},
      {21, open_call("XianWu")},
      {38, open_call("SurfaceSuit")},
  };
  for (const auto& [n, want] : cases) {
    SCOPED_TRACE(n);
    EXPECT_EQ(go(n), Calls{want});
  }
  // Every go opens its screen, whether or not it was open already.
  for (int n = 1; n <= 38; ++n) {
    Calls first = go(n), second = go(n);
    EXPECT_EQ(first, second) << n;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].rfind("m_activityMgr:showLayerByName", 0), 0u) << n;
  }
}

TEST_F(UpgradeHome, StrengtheningAwakeningOpensTheStrengthenPageThenItsView) {
  EXPECT_EQ(go(19), (Calls{open_call("NewForge", NewForge::QIANGHUA, NewForge_QIANGHUA::STRONG),
                           call("m_layerMgr:queryLayerByName", "NewForge"), call("NewForge:showStrongActive")}));
  EXPECT_TRUE(rt::screens::is_open(s, "NewForge"));
  EXPECT_EQ(rt::screens::object(s, "NewForge").get("m_qiangHuaPapeSelect"), Value(NewForge_QIANGHUA::STRONG));
  // The parameters are built on every go: changing one passed never changes the next.
  go(5);
  s.calls().at(0).args[1].set("pageIndex", 99);
  EXPECT_EQ(go(5), Calls{open_call("NewForge", NewForge::QIANGHUA, NewForge_QIANGHUA::STRONG)});
}

TEST_F(UpgradeHome, EquipmentReplacementAsksTheBag) {
  EXPECT_FALSE(shows(1));
  answer("m_bag", "hasWearedUpEquip", {}, true);
  EXPECT_TRUE(shows(1));
}

TEST_F(UpgradeHome, RomanceTreeOrAMarriageSkillDotUpToTheFirstGap) {
  EXPECT_FALSE(shows(20));  // no marriage rules table: the tree alone
  keep("m_marriageConfig", rec({{"romanceSkillUnlock", list(10, 20, 30, 40)}}));
  answer("m_marry", "canShowSkillDot", {3}, true);
  s.clear_calls();
  EXPECT_TRUE(shows(20));  // the tree cannot level up; skill 3 has its dot
  EXPECT_EQ(calls().back(), call("m_marry:canShowSkillDot", 3));
  answer("m_marry", "canTrainTreeUpLevel", {}, true);
  s.clear_calls();
  EXPECT_TRUE(shows(20));
  EXPECT_EQ(calls(), (Calls{call("m_marry:canTrainTreeUpLevel")}));  // the tree first, nothing else
  answer("m_marry", "canTrainTreeUpLevel", {}, false);
  // A gap ends the walk: position 3 is never asked.
  Value gapped = list(10, 20);
  gapped.set(4, 40);
  keep("m_marriageConfig", rec({{"romanceSkillUnlock", gapped}}));
  answer("m_marry", "canShowSkillDot", {4}, true);
  EXPECT_FALSE(shows(20));
  keep("m_marriageConfig", rec({{"romanceSkillUnlock", "not a list"}}));
  EXPECT_FALSE(shows(20));
  keep("m_marriageConfig", Table::make());
  EXPECT_FALSE(shows(20));
}

TEST_F(UpgradeHome, AnOrbToWearNeedsAFreeElementAndALevelWithinThePlayers) {
  set_player_level(80);
  EXPECT_FALSE(shows(23));  // an empty bag
  struct Case {
    const char* what;
    double orb_level;
    int orb_element;
    std::optional<int> worn;
    bool shown;
  };
  const Case cases[] = {
      {"level equal to the player's", 80, ELEMENT::fire, {}, true},
      {"one level above", 81, ELEMENT::fire, {}, false},
      {"below, soil is free", 10, ELEMENT::soil, {}, true},
      {"its element wears an orb", 10, ELEMENT::fire, ELEMENT::fire, false},
      {"another element wears one", 10, ELEMENT::fire, ELEMENT::gold, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int e = ELEMENT::gold; e <= ELEMENT::soil; ++e) guide::set_worn_orb(s, e, Value());
    if (c.worn) guide::set_worn_orb(s, *c.worn, 5);
    guide::set_spirit_orbs(s, list(rec({{"level", c.orb_level}, {"element", c.orb_element}})));
    EXPECT_EQ(shows(23), c.shown);
  }
}

// A runtime method may refill the bag while the orbs are walked: the walk goes on over the list it began
// with, which stays alive until the walk ends.
TEST_F(UpgradeHome, AnOrbWalkGoesOnOverItsListWhenTheBagIsRefilledDuringIt) {
  set_player_level(80);
  for (int e = ELEMENT::gold; e <= ELEMENT::soil; ++e) guide::set_worn_orb(s, e, Value());
  guide::set_spirit_orbs(
      s, list(rec({{"level", 90}, {"element", ELEMENT::gold}}), rec({{"level", 10}, {"element", ELEMENT::gold}})));
  Value bag =
      call_method(s.root().get("m_role").get("m_bag"), "getContainer", g_macro::CONTAINER_TYPE::SPIRITBALL_BAG).first();
  rt::StandIn* sp = &s;
  bag.get("items").get(1).set("level", fn([sp](Value) {
                                guide::set_spirit_orbs(
                                    *sp, list());  // frees the list being walked, unless the walk holds it
                                return 90.0;
                              }));
  EXPECT_TRUE(shows(23));   // the second orb of the first list
  EXPECT_FALSE(shows(23));  // the bag is empty now
}

// The same for the marriage skills: a runtime method may reload the marriage configuration while its
// list is walked.
TEST_F(UpgradeHome, ASkillWalkGoesOnOverItsListWhenTheMarriageConfigurationIsReloadedDuringIt) {
  const Value marriage = rec({{"romanceSkillUnlock", list(10, 20)}});
  keep("m_marriageConfig", marriage);
  s.root().get("m_role").get("m_marry").set(
      "canShowSkillDot", fn([marriage](Value, double n) {
        marriage.set("romanceSkillUnlock", list());  // frees the list being walked, unless the walk holds it
        return n == 2;
      }));
  EXPECT_TRUE(shows(20));   // the second skill of the first list
  EXPECT_FALSE(shows(20));  // the list is empty now
}

TEST_F(UpgradeHome, AnOrbToUpgradeNeedsTheExperienceOfItsNextLevel) {
  guide::set_max_strong_level(s, 10);
  guide::set_strong_exp(s, 4, 500);
  guide::set_worn_orb(s, ELEMENT::water, 3);
  const std::pair<double, bool> exp_cases[] = {{499, false}, {500, true}, {1e9, true}};
  for (const auto& [exp, shown] : exp_cases) {
    call_method(s.root().get("m_role"), "setValue", valueIDList::spiritBallExp, exp, true);
    EXPECT_EQ(shows(24), shown) << exp;
  }
  // No experience known for the next level: it is out of reach, however much the player has.
  guide::set_worn_orb(s, ELEMENT::water, 4);
  EXPECT_FALSE(shows(24));
  call_method(s.root().get("m_role"), "setValue", valueIDList::spiritBallExp, std::numeric_limits<double>::infinity(),
              true);
  EXPECT_FALSE(shows(24));
  // At or above the highest level: skipped, whatever the experience.
  guide::set_strong_exp(s, 11, 1);
  guide::set_worn_orb(s, ELEMENT::water, 10);
  EXPECT_FALSE(shows(24));
  guide::set_worn_orb(s, ELEMENT::water, 12);
  EXPECT_FALSE(shows(24));
  guide::set_worn_orb(s, ELEMENT::gold, 3);  // another element's orb counts
  EXPECT_TRUE(shows(24));
  guide::set_max_strong_level(s, Value());
  EXPECT_FALSE(shows(24));
}

TEST_F(UpgradeHome, FormationTestsAskEveryElementAndStopAtTheFirstHit) {
  EXPECT_FALSE(shows(25));
  EXPECT_FALSE(shows(26));
  EXPECT_FALSE(shows(27));
  const int elements = ELEMENT::soil - ELEMENT::gold + 1, formations = LINEUP::END - LINEUP::BEGIN + 1;
  s.clear_calls();
  shows(25);
  EXPECT_EQ(calls().size(), static_cast<std::size_t>(elements * formations));
  answer("m_fiveElements", "canUnlockFormation", {ELEMENT::soil, LINEUP::END}, true);
  answer("m_fiveElements", "isMaxFormationCanWearStone", {ELEMENT::wood, LINEUP::END}, true);
  answer("m_fiveElements", "isMaxFormationCanActive", {ELEMENT::gold, LINEUP::BEGIN}, true);  // not the last
  EXPECT_TRUE(shows(25));
  s.clear_calls();
  EXPECT_TRUE(shows(26));
  EXPECT_EQ(calls(), (Calls{call("m_fiveElements:isMaxFormationCanWearStone", ELEMENT::gold, LINEUP::END),
                            call("m_fiveElements:isMaxFormationCanWearStone", ELEMENT::wood, LINEUP::END)}));
  EXPECT_FALSE(shows(27));
  answer("m_fiveElements", "isMaxFormationCanActive", {ELEMENT::fire, LINEUP::END}, true);
  EXPECT_TRUE(shows(27));
}

TEST_F(UpgradeHome, SoulCardEquippingAsksFortyPositionsAtMost) {
  s.clear_calls();
  EXPECT_FALSE(shows(32));
  EXPECT_EQ(calls().size(), 40u);
  EXPECT_EQ(calls().back(), call("m_equip:canShowCardEquipDot", 10, 4));
  answer("m_equip", "canShowCardEquipDot", {10, 4}, true);
  EXPECT_TRUE(shows(32));
  answer("m_equip", "canShowCardEquipDot", {2, 1}, true);
  s.clear_calls();
  EXPECT_TRUE(shows(32));
  EXPECT_EQ(calls().size(), 5u);  // 1,1 .. 1,4, then 2,1
}

TEST(UpgradeHomeWorld, TheWorldFileSetsOrbsAndAnswers) {
  test::World world(R"({
    "role": {"level": 30, "values": {"151": 70}},
    "spiritOrbs": [{"level": 30, "element": "wood"}],
    "wornOrbs": {"gold": 2},
    "fiveElements": {"maxStrongLevel": 5, "strongExp": {"3": 70}},
    "roleParts": {"married": true},
    "roleAnswers": {"m_bag": {"hasWearedUpEquip": true}, "m_equip": {"canShowCardEquipDot": {"3,2": true}}}
  })");
  ASSERT_TRUE(world.ok()) << world.error();
  Value t = world.lookup("Table_LoadUpgradeHome");
  for (int n : {1, 23, 24, 32}) EXPECT_EQ(t.get(n).get("canShowFunc")().first(), Value(true)) << n;
  EXPECT_EQ(t.get(25).get("canShowFunc")().first(), Value(false));

  const std::pair<const char*, const char*> bad[] = {
      {R"({"spiritOrbs": [{"level": 1, "element": "metal"}]})", "FIVE_ELEMENTS"},
      {R"({"wornOrbs": {"gold": "x"}})", "strengthening level"},
      {R"({"fiveElements": {"max": 1}})", "maxStrongLevel"},
      {R"({"roleAnswers": {"m_bag": {"getContainer": true}}})", "answers nothing"},
  };
  for (const auto& [json, why] : bad) test::expect_refused(json, why);
}

}  // namespace
}  // namespace gc::test
