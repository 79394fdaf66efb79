/*
 * Builds the horoscope table, with its plain settings, ball, shop, recipe and suit data, and
 * formulas stored as callable entries, and finds the suit band for a measure. The formulas run
 * later, when called with a horoscope's colour, level and attribute count; most of their scaling
 * comes from small ratio tables read through two shared lookups. A lookup that has no answer makes
 * the whole formula give nothing. The suit search depends on the bands built here being inclusive
 * and not overlapping.
 */
#include "config/table_manual_common/horoscope.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "config/shared/activity.h"
#include "config/shared/enums.h"
#include "config/strings.h"
#include "core/bind.h"
#include "runtime/env.h"

namespace gc::cfg {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Ratios by colour 1..6; colour 1 is the guard row.
using ColourRatios = std::array<double, 6>;
// Ratios by attribute count 1..2.
using CountRatios = std::array<double, 2>;

// The index is the colour minus 1, so colour 3 reads 1.3. The leading 0 turns the attribute of a
// guarded colour into 0.
constexpr ColourRatios kAttrColour = {0, 1, 1.3, 1.6, 2, 2.5};
constexpr CountRatios kAttrCount = {1, 1};  // each attribute of a two-attribute horoscope counts in full
constexpr ColourRatios kExpColour = {0, 1, 1.2, 1.4, 1.6, 1.9};
// From colour 2 up these must equal kExpColour, or the cost of a level no longer fits the
// experience totals. The guard is 100 here, not 0, so a bad colour makes a level very dear instead
// of free.
constexpr ColourRatios kUpExpColour = {100, 1, 1.2, 1.4, 1.6, 1.9};
constexpr CountRatios kExpCount = {1, 2};

// A colour at or below 1 is logged and read with the guard row; nothing beyond the data model.
std::optional<double> colour_ratio(const ColourRatios& r, double colour, std::string_view guard) {
  // Zero, negative colours and fractions below 1 land here too.
  if (colour <= 1) {
    rt::log_error(std::string(guard));
    return r[0];
  }
  // A fraction such as 2.5 is refused, and NaN as well, since it never equals its own floor. The
  // cast below therefore sees only whole colours 2 to 6.
  if (colour > 6 || std::floor(colour) != colour) return std::nullopt;
  return r[static_cast<std::size_t>(colour) - 1];
}

// The comparison is exact: 0, 1.5 and 3 all give nothing.
std::optional<double> count_ratio(const CountRatios& r, double count) {
  if (count == 1) return r[0];
  if (count == 2) return r[1];
  return std::nullopt;
}

// ---- Formulas ----

struct AttrFormula {
  // The value id, used as the key of the formula in the finished table.
  int id;
  double base;  // also the step per level
  std::string_view guard;
};
constexpr AttrFormula kAttrFormulas[] = {
    {valueIDList::gong_plus, 92, "Horoscope AttrsFormulas Color Error - Attack!"},
    {valueIDList::fangyu_plus, 17, "Horoscope AttrsFormulas Color Error - Defence!"},
    {valueIDList::maxhp_plus, 925, "Horoscope AttrsFormulas Color Error - Life!"},
    {valueIDList::mingzhong_plus, 21, "Horoscope AttrsFormulas Color Error - Mingzhong!"},
    {valueIDList::shanbi_plus, 21, "Horoscope AttrsFormulas Color Error - Shanbi!"},
    {valueIDList::baoji_plus, 8, "Horoscope AttrsFormulas Color Error - Baoji!"},
    {valueIDList::kangbaoji_plus, 8, "Horoscope AttrsFormulas Color Error - Kangbao!"},
    {valueIDList::baoshang_plus, 44, "Horoscope AttrsFormulas Color Error - Baoshang!"},
    {valueIDList::mianyibaoshang_plus, 26, "Horoscope AttrsFormulas Color Error - Mianbao!"},
};

Value attrs_formulas() {
  Value t = Table::make();
  for (const AttrFormula& f : kAttrFormulas) {
    // The row is captured by value, so each function carries its own base and guard text.
    t.set(Value(f.id), fn([f](double colour, Finite level, Finite count) -> std::optional<double> {
            // Both lookups run before the check, so a bad colour is logged even when the count is
            // bad too.
            auto cr = colour_ratio(kAttrColour, colour, f.guard);
            auto nr = count_ratio(kAttrCount, count);
            if (!cr || !nr) return std::nullopt;
            // The sum comes to base × level. Attack at level 3 and colour 3 is 276 × 1.3 = 358.8,
            // rounded down to 358.
            return std::floor((f.base + f.base * (level - 1)) * *cr * *nr);
          }));
  }
  return t;
}

Value exp_formulas() {
  return fn([](double colour, Finite level, Finite count) -> std::optional<double> {
    auto cr = colour_ratio(kExpColour, colour, "Horoscope Exp_Formulas Color Error!");
    auto nr = count_ratio(kExpCount, count);
    if (!cr || !nr) return std::nullopt;
    // Total experience: 100 plus the series 100 + 200 + … up to 100 × (level - 1). Level 3 gives
    // 100 + 300 = 400 at colour 2 with one attribute, and 800 with two.
    return std::floor((100 + (100 + 100 * (level - 1)) * (level - 1) / 2) * *cr * *nr);
  });
}

Value xingsui_formulas() {
  // The level is accepted but has no effect; it keeps the count in the same argument place as in
  // the other formulas.
  return fn([](double colour, Value /*level*/, Finite count) -> std::optional<double> {
    if (colour <= 1) rt::log_error("Horoscope Xingsui_Formulas Color Error!");
    // Without this test NaN would fail the comparison below and answer 0 instead of nothing.
    if (std::isnan(colour)) return std::nullopt;
    // Both conditions are needed: colour 6 with two attributes gives 10, while colour 6 with one,
    // or colour 5 with two, gives 0. A colour above 6 is not refused here, unlike in the ratio
    // lookup.
    return colour >= 6 && count >= 2 ? 10 : 0;
  });
}

Value up_exp_formulas() {
  return fn([](double colour, Finite level, Finite count) -> std::optional<double> {
    auto cr = colour_ratio(kUpExpColour, colour, "Horoscope UpExp_Formulas Color Error!");
    auto nr = count_ratio(kExpCount, count);
    if (!cr || !nr) return std::nullopt;
    // Before rounding this is the step between two totals of exp_formulas for colours from 2 up.
    // At level 2, colour 2 and one attribute it gives 200, the difference between the totals 400
    // and 200.
    return std::floor(100 * level * *cr * *nr);
  });
}

// The bonus of a starred horoscope (star 1); every other colour or star value adds nothing.
double star_bonus(double colour, double count, const Value& star) {
  // A nil star is no number and so earns no bonus.
  if (!(star.is_number() && star.number() == 1)) return 0;
  if (colour == 5) return 13500;
  if (colour == 6) return count == 2 ? 100000 : 38000;
  return 0;
}

Value total_grade_formulas() {
  return fn([](double colour, Finite level, Finite count, Value star) -> std::optional<double> {
    auto nr = count_ratio(kExpCount, count);
    if (!nr) return std::nullopt;
    // Colour works as a straight line here, not through a ratio table, so no guard row or log
    // applies: colour 2 is factor 1 and each further colour adds 0.2. The star bonus is added
    // after the scaling, so level and count do not multiply it. Colour 5, level 1, one attribute
    // and star 1 give 294.4 + 13500, rounded down to 13794.
    return std::floor(184 * (1 + (colour - 2) * 0.2) * level * *nr + star_bonus(colour, count, star));
  });
}

// ---- Data ----

Value balls() {
  struct Ball {
    int xingHun, nextOpenRatio, dropSetID;
  };
  static constexpr Ball kBalls[] = {
      {800, 5000, 303001}, {1600, 1500, 303002}, {4800, 800, 303003}, {12000, 800, 303004}, {26000, 0, 303005},
  };
  // The callback counts from 1, which suits the image names; the array needs i - 1.
  Value t = list_n(5, [](int i) {
    const Ball& b = kBalls[i - 1];
    return rec({{"image", "gui/horoscope/b_" + std::to_string(i) + "_on.png"},
                {"xingHun", b.xingHun},
                {"nextOpenRatio", b.nextOpenRatio},
                {"dropSetID", b.dropSetID}});
  });
  // The pity draw: after ten draws in a row without an orange, the orange drop set pays.
  Value last = t.get(5);
  // The record is shared with the list, so these writes show up in the table that is returned.
  last.set("orangeDropSetID", 20005);
  last.set("maxHoroscopeCount", 10);
  return t;
}

// A horoscope type id: family 109, kind, suffix.
int horoscope_id(int kind, int suffix) { return 109000000 + kind * 1000 + suffix; }

// One item serves two places: the last shop row sells it, and every recipe costs one.
constexpr int kRecipeMaterial = 203002092;

Value shop() {
  // Rows 1 to 9 are kinds 1 to 9 with suffix 5, and rows 10 to 18 the same kinds with suffix 6.
  // Row 1 is 109001005 at weight 986 and row 10 is 109001006 at weight 977. The material in row 19
  // has the highest weight, 987.
  return list_n(19, [](int row) {
    if (row <= 9) return rec({{"typeID", horoscope_id(row, 5)}, {"weight", 987 - row}, {"sellXingSui", 10}});
    if (row <= 18) return rec({{"typeID", horoscope_id(row - 9, 6)}, {"weight", 987 - row}, {"sellXingSui", 40}});
    return rec(
        {{"typeID", kRecipeMaterial}, {"weight", 987}, {"sellXingSui", 20}, {"desc", text(UI_TEXT_HOROSCOPE_LINGFU)}});
  });
}

Value recipes() {
  struct Recipe {
    // These are kinds, not full ids. The first recipe turns 109001006 and 109004006 into
    // 109010006.
    int a, b, product;
    UiText tip;
    ItemHoroscope name;
  };
  static constexpr Recipe kRecipes[] = {
      {1, 4, 10, UI_TEXT_HOROSCOPE_TESHUSHUXING_1, ITEM_HOROSCOPE_NAME_JINGZHUN},
      {1, 6, 11, UI_TEXT_HOROSCOPE_TESHUSHUXING_1, ITEM_HOROSCOPE_NAME_CANBAO},
      {1, 8, 12, UI_TEXT_HOROSCOPE_TESHUSHUXING_1, ITEM_HOROSCOPE_NAME_BAONUE},
      {2, 5, 13, UI_TEXT_HOROSCOPE_TESHUSHUXING_2, ITEM_HOROSCOPE_NAME_TUOTU},
      {2, 7, 14, UI_TEXT_HOROSCOPE_TESHUSHUXING_2, ITEM_HOROSCOPE_NAME_GEDANG},
      {2, 9, 15, UI_TEXT_HOROSCOPE_TESHUSHUXING_2, ITEM_HOROSCOPE_NAME_YUDI},
      {3, 5, 16, UI_TEXT_HOROSCOPE_TESHUSHUXING_2, ITEM_HOROSCOPE_NAME_JIAOJIAN},
      {3, 7, 17, UI_TEXT_HOROSCOPE_TESHUSHUXING_2, ITEM_HOROSCOPE_NAME_JIEBEI},
      {3, 9, 18, UI_TEXT_HOROSCOPE_TESHUSHUXING_2, ITEM_HOROSCOPE_NAME_HUXIN},
  };
  // The count must match the number of rows in kRecipes, as the index is not checked.
  return list_n(9, [](int i) {
    const Recipe& r = kRecipes[i - 1];
    return rec({{"material", list(horoscope_id(r.a, 6), horoscope_id(r.b, 6))},
                {"horoscopeType", horoscope_id(r.product, 6)},
                {"starOdds", 0.5},
                {"cost", list(item(kRecipeMaterial, 1))},
                {"showTip1", text(r.tip)},
                {"showTip2", text(r.name)}});
  });
}

Value help(UiText title, UiText desc) { return rec({{"title", text(title)}, {"desc", text(desc)}}); }

// Here `key` is the id of the rate, while the caller files the record under the id of the matching
// odds. The value 0.5 is the same for both records.
Value star_damage(int key, std::string_view path, UiText showTip, UiText layerTip) {
  return rec({{"key", key}, {"value", 0.5}, {"path", path}, {"showTip", text(showTip)}, {"layerTip", text(layerTip)}});
}

Value suits() {
  struct Suit {
    // Held as double because the last band has no upper end and stores infinity.
    double min, max;
    int life, defence, attack, totalGrade;
  };
  // Each min is the previous max plus 1, so whole measures fall in exactly one band. Move both
  // numbers together when changing a border, or a gap or overlap appears.
  static constexpr Suit kSuits[] = {
      {0, 479, 0, 0, 0, 0},
      {480, 799, 7400, 136, 736, 25788},
      {800, 1119, 9250, 170, 920, 37961},
      {1120, 2799, 11100, 204, 1104, 53845},
      {2800, 3599, 12950, 238, 1288, 72084},
      {3600, 4399, 16650, 306, 1656, 93852},
      {4400, 5199, 22200, 408, 2208, 123616},
      {5200, 5999, 27750, 510, 2760, 160268},
      {6000, 9599, 33300, 612, 3312, 205808},
      {9600, 11199, 40700, 748, 4048, 261976},
      {11200, 14399, 48100, 884, 4784, 333609},
      {14400, 17599, 55500, 1020, 5520, 427081},
      {17600, 19999, 64750, 1190, 6440, 535381},
      {20000, 26399, 74000, 1360, 7360, 662721},
      {26400, 32799, 83250, 1530, 8280, 836141},
      {32800, 39199, 92500, 1700, 9200, 1099002},
      {39200, 45599, 105450, 1938, 10488, 1415518},
      {45600, 51999, 118400, 2176, 11776, 1761474},
      {52000, 58399, 131350, 2414, 13064, 2136870},
      {58400, 67999, 148000, 2720, 14720, 2545923},
      {68000, kInf, 164650, 3026, 16376, 3131615},
  };
  Value t = Table::make();
  // The limit must follow the number of rows in kSuits. The row number also sets the id, so
  // inserting a row renumbers the suits after it.
  for (int n = 0; n < 21; ++n) {
    const Suit& s = kSuits[n];
    if (n == 0) {  // the band below the first suit grants nothing
      // This record has no `rate` key, so reading one from it gives nil.
      t.set(Value(10000), rec({{"min", s.min}, {"max", s.max}, {"attrs", Table::make()}, {"totalGrade", 0}}));
      continue;
    }
    // The rate grows by 0.1 per suit: 10001 has 1.1 and 10020 has 3.0.
    t.set(Value(10000 + n), rec({{"min", s.min},
                                 {"max", s.max},
                                 {"attrs", rec({{151, s.life}, {157, s.defence}, {154, s.attack}})},
                                 {"totalGrade", s.totalGrade},
                                 {"rate", (10 + n) / 10.0}}));
  }
  return t;
}

}  // namespace

// Builds fresh records on each call. The eight levels of `equipBag` agree with
// `horoscopeNumConfig`, and the first equals `openLevel`, so these settings should change
// together.
Values TableCommon_LoadHoroscope() {
  return rec({
      {"horoscopeNumConfig", 8},
      {"openLevel", 196},
      {"equipBag", list(196, 220, 240, 260, 280, 300, 310, 320)},
      {"maxHoroscopesLevel", 200},
      {"auspicialBagCount", 60},
      {"horoscopesBagCount", 60},
      {"storageCount", 40},
      {"maxLog", 60},
      {"remindNum", 6000},
      {"fenJiePointCount", 3},
      {"zhanBuPointCount", 800},
      {"callBallCostZuanShi", rec({{4, 1680}})},
      {"lightBall",
       rec({{3, rec({{"cost", rec({{valueIDList::yuanbao, 128}})}, {"str", text(UI_TEXT_HOROSCOPE_DIANLIANG_1)}})}})},
      {"rebirthLevel", 10},
      {"eatCount", 4},
      {"protectCount", 3},
      {"makeBroadCastID", 296},
      {"damagePlusAndSubCD", 20},
      {"balls", balls()},
      {"shop", shop()},
      {"horoscopeRecipe", recipes()},
      {"formulaShowCfg", list(rec({{"formulas", list(1, 2, 3)}, {"name", text(UI_TEXT_HOROSCOPE_TIP_1)}}),
                              rec({{"formulas", list(4, 5, 6)}, {"name", text(UI_TEXT_HOROSCOPE_TIP_2)}}),
                              rec({{"formulas", list(7, 8, 9)}, {"name", text(UI_TEXT_HOROSCOPE_TIP_3)}}))},
      {"auspicialStarOdds", rec({{5, 0.5}, {6, 0.5}})},
      {"starDamageRate", rec({{valueIDList::damagePlusOdds,
                               star_damage(valueIDList::damagePlusRate, "gui/sgamehoroscope/xingyun_type1.png",
                                           UI_TEXT_HOROSCOPE_TESHUSHUXING_5, UI_TEXT_HOROSCOPE_TESHUSHUXING_3)},
                              {valueIDList::damageSubOdds,
                               star_damage(valueIDList::damageSubRate, "gui/sgamehoroscope/xingyun_type2.png",
                                           UI_TEXT_HOROSCOPE_TESHUSHUXING_6, UI_TEXT_HOROSCOPE_TESHUSHUXING_4)}})},
      {"splitExp", rec({{2, rec({{1, 5}})},
                        {3, rec({{1, 10}})},
                        {4, rec({{1, 15}})},
                        {5, rec({{1, 20}, {2, 100}})},
                        {6, rec({{1, 50}, {2, 100}})}})},
      {"horoscopeHeChengWenhao",
       help(UI_TEXT_HOROSCOPE_EXPLAIN_XINGYUNHECHENG_NAME, UI_TEXT_HOROSCOPE_EXPLAIN_XINGYUNHECHENG_DESC)},
      {"horoscopeExtractWenhao", help(UI_TEXT_HOROSCOPE_EXPLAIN_CUIQU_NAME, UI_TEXT_HOROSCOPE_EXPLAIN_CUIQU_DESC)},
      {"horoscopeSuitWenhao", help(UI_TEXT_HOROSCOPE_EXPLAIN_TAOZHUANG_NAME, UI_TEXT_HOROSCOPE_EXPLAIN_TAOZHUANG_DESC)},
      {"suitIDs", suits()},
      {"attrsFormulas", attrs_formulas()},
      {"exp_formulas", exp_formulas()},
      {"xingsui_formulas", xingsui_formulas()},
      {"upExp_formulas", up_exp_formulas()},
      {"totalGrade_formulas", total_grade_formulas()},
  });
}

// Gives the id of the band, not its record: a measure of 500 gives 10001 and 100 gives 10000. A
// negative measure, NaN or a fraction between two bands such as 479.5 gives nil.
Value horoscope_suit_of(const Value& horoscope, double measure) {
  const Table* suits = horoscope.get("suitIDs").table();
  if (!suits) return {};
  // Walking in key order makes the lowest id win if bands ever overlap.
  for (const auto& [id, band] : suits->sorted_pairs()) {
    Value lo = band.get("min"), hi = band.get("max");
    if (lo.is_number() && hi.is_number() && lo.number() <= measure && measure <= hi.number()) return id;
  }
  return {};
}

}  // namespace gc::cfg
