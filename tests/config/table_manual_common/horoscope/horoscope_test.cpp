/*
 * Reads the horoscope table the way a caller does, by looking it up under its loader's name and
 * calling the formulas stored in it. The fixture gives a test its own world and helpers that
 * reduce a result list to one double, with NaN for anything that is not a single number, so that a
 * missing result fails an equality check. Guard messages are read from the world's log, which
 * gathers lines across calls until a test clears it. Nested records are compared as compact JSON
 * text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "config/strings.h"
#include "config/table_manual_common/horoscope.h"
#include "core/build.h"
#include "core/json.h"
#include "runtime/enums.h"
#include "tests/support/world.h"

namespace gc {
namespace {

namespace vid = valueIDList;

class Horoscope : public ::testing::Test {
 protected:
  test::World w;
  // Members are initialised in declaration order, so the world above exists before this lookup
  // runs. Swapping the two would use w before its construction.
  Value table = w.lookup("TableCommon_LoadHoroscope");

  // A formula's single result; NaN when it gives nothing.
  static double one(const Values& r) { return r.size() == 1 && r.first().is_number() ? r.first().number() : NAN; }
  // The formula is found by attribute id first and then called with colour, level and count in
  // that order.
  double attr(int id, double colour, double level, double count) {
    return one(table.get("attrsFormulas").get(id)(colour, level, count));
  }
  double formula(const char* key, double colour, double level, double count) {
    return one(table.get(key)(colour, level, count));
  }
  // Copies the entries, so a test compares the whole log, order included, and the copy does not
  // change with a later clear().
  std::vector<std::string> log() {
    const auto& e = w.env().log().entries();
    return {e.begin(), e.end()};
  }
};

// Both sides of a comparison go through this printer, so number form and layout cannot differ
// between the table's record and the expected one.
std::string json(const Value& v) { return to_json(v, {.pretty = false}); }

// The first and third rows differ only in count and both expect 36800, so count must not change
// gong_plus at colour 5 and level 200.
TEST_F(Horoscope, AttributeFormulasScaleTheirBaseByLevelColourAndCount) {
  struct Case {
    int id;
    double colour, level, count, expected;
  };
  const Case cases[] = {
      {vid::gong_plus, 5, 200, 1, 36800}, {vid::gong_plus, 3, 1, 1, 119},          {vid::gong_plus, 5, 200, 2, 36800},
      {vid::maxhp_plus, 6, 10, 1, 23125}, {vid::fangyu_plus, 2, 3, 1, 51},         {vid::mingzhong_plus, 4, 2, 2, 67},
      {vid::shanbi_plus, 2, 1, 1, 21},    {vid::baoji_plus, 6, 100, 1, 2000},      {vid::kangbaoji_plus, 3, 5, 1, 52},
      {vid::baoshang_plus, 4, 1, 1, 70},  {vid::mianyibaoshang_plus, 5, 1, 2, 52},
  };
  for (const Case& c : cases) {
    // Three rows share gong_plus and the trace shows the id alone, so the expected value in the
    // failure tells them apart.
    SCOPED_TRACE(c.id);
    EXPECT_EQ(attr(c.id, c.colour, c.level, c.count), c.expected);
  }
  // The lowest colour in the rows is 2, so none of them may set off the guard that logs for
  // colours 0 and 1 in the next test.
  EXPECT_TRUE(log().empty());
  // The rows use nine different ids, so this size means no attribute formula goes without a row. A
  // tenth formula needs a row as well.
  EXPECT_EQ(table.get("attrsFormulas").table()->size(), 9u);
}

// Colours 0 and 1 do not empty the result: the call writes one line and still returns a number,
// which the exact comparisons here rely on.
TEST_F(Horoscope, AColourGuardLogsItsTextOnceAndComputesWithTheGuardRow) {
  EXPECT_EQ(attr(vid::gong_plus, 1, 50, 1), 0);
  EXPECT_EQ(log(), std::vector<std::string>{"Horoscope AttrsFormulas Color Error - Attack!"});
  // Cleared so that the last comparison holds just the lines of the four calls below, in call
  // order.
  w.env().log().clear();
  EXPECT_EQ(attr(vid::mianyibaoshang_plus, 0, 50, 1), 0);
  EXPECT_EQ(formula("exp_formulas", 1, 5, 1), 0);
  EXPECT_EQ(formula("upExp_formulas", 1, 1, 1), 10000);  // 100 times the colour-2 experience
  EXPECT_EQ(formula("xingsui_formulas", 1, 1, 2), 0);
  EXPECT_EQ(log(), (std::vector<std::string>{
                       "Horoscope AttrsFormulas Color Error - Mianbao!", "Horoscope Exp_Formulas Color Error!",
                       "Horoscope UpExp_Formulas Color Error!", "Horoscope Xingsui_Formulas Color Error!"}));
}

// Expected values are exact and keep the rounding of doubles. For upExp at colour 4 and level 7
// the decimals give 700 × 1.4 = 980, but the double product lies just under 980 and comes out as
// 979. Decomposition at colour 4 and level 4 meets the same product, as 100 + 100 + 200 + 300 =
// 700. A formula rewritten in another order of operations may give 980 and fail here.
TEST_F(Horoscope, ExperienceFormulasKeepTheDoubleResultOneBelowTheDecimal) {
  struct Case {
    const char* key;
    double colour, level, count, expected;
  };
  const Case cases[] = {
      {"upExp_formulas", 4, 7, 1, 979}, {"exp_formulas", 4, 4, 1, 979},   {"upExp_formulas", 6, 200, 2, 76000},
      {"exp_formulas", 2, 1, 1, 100},   {"exp_formulas", 3, 1, 1, 120},   {"exp_formulas", 4, 1, 1, 140},
      {"exp_formulas", 5, 1, 1, 160},   {"exp_formulas", 6, 1, 1, 190},   {"exp_formulas", 2, 1, 2, 200},
      {"exp_formulas", 2, 3, 1, 400},   {"upExp_formulas", 2, 1, 1, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.colour) + " " + std::to_string(c.level));
    EXPECT_EQ(formula(c.key, c.colour, c.level, c.count), c.expected);
  }
}

TEST_F(Horoscope, DecompositionGivesOneHundredPlusTheUpgradesBelowTheLevel) {
  for (double colour = 2; colour <= 6; ++colour) {
    for (double count : {1.0, 2.0}) {
      // Expected experience before scaling: 100 at level 1, then 200 at level 2, 400 at level 3
      // and 700 at level 4.
      double sum = 100;
      for (double level = 1; level <= 30; ++level) {
        SCOPED_TRACE(std::to_string(colour) + " " + std::to_string(level));
        // Both scaled alike: the level-1 result gives the scale.
        double scale = formula("exp_formulas", colour, 1, count) / 100;
        // The tolerance covers the rounding down of the result: at colour 4, level 4 and count 1
        // the scale is 1.4, so 980 is expected and 979 returned.
        EXPECT_NEAR(formula("exp_formulas", colour, level, count), sum * scale, 1.0);
        // Added after the check, so that a level sees the upgrades below it and not its own.
        sum += 100 * level;
      }
    }
  }
}

// The last two checks drop one condition each, first the count of 2 and then colour 6, so neither
// is enough alone. Levels 1 and 200 both give 10.
TEST_F(Horoscope, StarEssenceOnlyForTheHighestColourWithTwoAttributes) {
  EXPECT_EQ(formula("xingsui_formulas", 6, 1, 2), 10);
  EXPECT_EQ(formula("xingsui_formulas", 6, 200, 2), 10);
  EXPECT_EQ(formula("xingsui_formulas", 6, 200, 1), 0);
  EXPECT_EQ(formula("xingsui_formulas", 5, 200, 2), 0);
}

// Subtracting the grade of the same item without the star cancels the base, so the bonus is
// checked without repeating the base formula.
TEST_F(Horoscope, CombatPowerAddsTheStarBonusOnlyForStarOne) {
  Value f = table.get("totalGrade_formulas");
  auto grade = [&](double colour, double level, double count, Value star) {
    return one(f(colour, level, count, star));
  };
  EXPECT_EQ(grade(6, 200, 2, 1) - grade(6, 200, 2, 0), 100000);
  // A nil star must still give a number, or the difference would be NaN and the check would fail.
  EXPECT_EQ(grade(6, 200, 1, 1) - grade(6, 200, 1, Value()), 38000);
  EXPECT_EQ(grade(5, 10, 1, 1) - grade(5, 10, 1, 0), 13500);
  // Colour 4 gains nothing from star 1, and star 2 gains nothing even at colour 6 with count 2,
  // where star 1 adds 100000 at level 200.
  EXPECT_EQ(grade(4, 50, 1, 1), grade(4, 50, 1, 0));
  EXPECT_EQ(grade(6, 50, 2, 2), grade(6, 50, 2, 0));
  EXPECT_EQ(grade(2, 1, 1, 0), 184);
  // The 184 is the colour 2, level 1 grade checked above. In decimals the product is 1472.
  EXPECT_EQ(grade(1, 10, 1, 0), std::floor(184 * 0.8 * 10));  // no guard: colour 1 is a factor of 0.8
  EXPECT_TRUE(log().empty());
}

// These checks look at the raw result list, because one() would turn both an empty list and a
// non-number into NaN. Unlike colours 0 and 1, colour 7, a fractional or NaN colour and counts of
// 0 or 3 give no number at all.
TEST_F(Horoscope, OutsideTheDataModelAFormulaGivesNothing) {
  EXPECT_TRUE(table.get("attrsFormulas").get(vid::gong_plus)(7, 10, 1).empty());
  EXPECT_TRUE(table.get("attrsFormulas").get(vid::gong_plus)(3, 10, 3).empty());
  EXPECT_TRUE(table.get("exp_formulas")(2.5, 10, 1).empty());
  EXPECT_TRUE(table.get("upExp_formulas")(NAN, 10, 1).empty());
  EXPECT_TRUE(table.get("totalGrade_formulas")(3, 10, 0).empty());
  EXPECT_TRUE(table.get("exp_formulas")().empty());
}

// The measures stand on both sides of band edges: 479 still belongs to 10000 and 480 already to
// 10001, and likewise 19999 and 20000.
TEST_F(Horoscope, SuitBandsCoverEveryMeasureFromZero) {
  const std::pair<double, double> cases[] = {{0, 10000},     {479, 10000},   {480, 10001}, {19999, 10012},
                                             {20000, 10013}, {68000, 10020}, {1e12, 10020}};
  for (auto [measure, suit] : cases) EXPECT_EQ(cfg::horoscope_suit_of(table, measure), Value(suit)) << measure;
  EXPECT_TRUE(cfg::horoscope_suit_of(table, -1).is_nil());
  // Each band starts one above the last one's end.
  for (int id = 10001; id <= 10020; ++id)
    EXPECT_EQ(table.get("suitIDs").get(id).get("min").number(),
              table.get("suitIDs").get(id - 1).get("max").number() + 1);
  // The first suit has an empty attribute map but a nil rate, so code that reads the rate needs a
  // case for nil.
  Value first = table.get("suitIDs").get(10000);
  EXPECT_EQ(first.get("attrs").table()->size(), 0u);
  EXPECT_TRUE(first.get("rate").is_nil());
  EXPECT_EQ(table.get("suitIDs").get(10003).get("rate"), Value(1.3));
  EXPECT_EQ(table.get("suitIDs").get(10020).get("rate"), Value(3));
  // The infinite end keeps the last band open, which is how 1e12 above still finds 10020.
  EXPECT_EQ(table.get("suitIDs").get(10020).get("max"), Value(std::numeric_limits<double>::infinity()));
  EXPECT_EQ(table.get("suitIDs").get(10012).get("attrs").get(154), Value(6440));
}

TEST_F(Horoscope, ShopRecipesAndSettings) {
  Value shop = table.get("shop");
  // In the rows checked by number the weight is 987 minus the row: 986 for row 1, 978 for row 9,
  // 969 for row 18. Row 19 breaks the pattern with 987, the highest weight, and is the one row
  // with a desc.
  ASSERT_EQ(shop.table()->length(), 19u);
  for (int row = 1; row <= 18; ++row) {
    EXPECT_TRUE(shop.get(row).get("desc").is_nil()) << row;
    EXPECT_LT(shop.get(row).get("weight").number(), 987) << row;
  }
  EXPECT_EQ(shop.get(1).get("weight"), Value(986));
  EXPECT_EQ(json(shop.get(9)), json(rec({{"typeID", 109009005}, {"weight", 978}, {"sellXingSui", 10}})));
  EXPECT_EQ(json(shop.get(10)), json(rec({{"typeID", 109001006}, {"weight", 977}, {"sellXingSui", 40}})));
  EXPECT_EQ(shop.get(18).get("weight"), Value(969));
  EXPECT_EQ(
      json(shop.get(19)),
      json(rec(
          {{"typeID", 203002092}, {"weight", 987}, {"sellXingSui", 20}, {"desc", text(UI_TEXT_HOROSCOPE_LINGFU)}})));

  Value r9 = table.get("horoscopeRecipe").get(9);
  EXPECT_EQ(json(r9.get("material")), json(list(109003006, 109009006)));
  EXPECT_EQ(r9.get("horoscopeType"), Value(109018006));
  EXPECT_EQ(r9.get("showTip2"), text(ITEM_HOROSCOPE_NAME_HUXIN));
  EXPECT_EQ(json(r9.get("cost")), json(list(rec({{"typeID", 203002092}, {"count", 1}}))));

  Value split = table.get("splitExp");
  // Colours 2 to 4 have no entry 2, so a reader has to expect nil there, while colour 6 holds
  // both.
  for (int colour : {2, 3, 4}) EXPECT_TRUE(split.get(colour).get(2).is_nil()) << colour;
  EXPECT_EQ(json(split.get(6)), json(rec({{1, 50}, {2, 100}})));

  Value ball5 = table.get("balls").get(5);
  EXPECT_EQ(ball5.get("orangeDropSetID"), Value(20005));
  EXPECT_EQ(ball5.get("nextOpenRatio"), Value(0));
  EXPECT_TRUE(table.get("balls").get(4).get("orangeDropSetID").is_nil());
  EXPECT_EQ(table.get("balls").get(3).get("image"), Value("gui/horoscope/b_3_on.png"));
  EXPECT_EQ(table.get("equipBag").get(8), Value(320));
  // The two counts are compared with each other and not with a number: they may change, but
  // together.
  EXPECT_EQ(table.get("auspicialBagCount"), table.get("horoscopesBagCount"));
  EXPECT_EQ(json(table.get("lightBall").get(3).get("cost")), json(rec({{1, 128}})));
  EXPECT_EQ(table.get("starDamageRate").get(vid::damageSubOdds).get("key"), Value(vid::damageSubRate));
}

}  // namespace
}  // namespace gc
