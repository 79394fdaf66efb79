// Guild skills, the warehouse, donation and the alliance defence event.
#include <cmath>

#include "config/shared/activity.h"
#include "config/shared/enums.h"
#include "config/strings.h"
#include "config/table_manual_common/faction/parts.h"
#include "core/bind.h"

namespace gc::cfg::faction {

namespace {

// `attr` is the key under which attrValuesFunc returns the skill's value; `show` and `unlock`
// become showLevel and unlockLevel, and `show` is never the higher of the two.
struct Skill {
  int type, show, unlock, attr;
  double k;  // attribute per 100 levels
  const char* icon;
};

// The row's position decides both its place in the list and its name text, so a row inserted in
// the middle would shift the names of all rows after it; new skills go at the end. From 104 on,
// rows come in pairs with equal levels and an equal factor.
constexpr Skill kSkills[] = {
    {101, 1, 1, 151, 44983, "gui/sgamerole/faction_shengming.png"},
    {102, 1, 1, 154, 4026, "gui/sgamerole/faction_gongji.png"},
    {103, 1, 1, 157, 740, "gui/sgamerole/faction_fangyu.png"},
    {104, 220, 290, 160, 931, "gui/sgamerole/faction_mingzhong.png"},
    {105, 220, 290, 161, 931, "gui/sgamerole/faction_shanbi.png"},
    {106, 300, 350, 162, 335, "gui/sgamerole/faction_baoji.png"},
    {107, 300, 350, 168, 335, "gui/sgamerole/faction_kangbao.png"},
    {108, 360, 390, 163, 1919, "gui/sgamerole/faction_baoshang.png"},
    {109, 360, 390, 169, 1919, "gui/sgamerole/faction_jianbao.png"},
    {110, 405, 430, 164, 1150, "gui/sgamerole/faction_hugong.png"},
    {111, 405, 430, 165, 1150, "gui/sgamerole/faction_hufang.png"},
};
// Covers eleven names. A twelfth row would take the id after UI_TEXT_FACTIONSKILL_11, so the check
// has to grow with the array.
static_assert(UI_TEXT_FACTIONSKILL_11 == UI_TEXT_FACTIONSKILL_1 + 10, "skill names are consecutive");

// Level 1 costs 10 and level 5 costs 18.
Value skills() {
  // The same cost and combat-power curves for every skill: one function each.
  Value cost = fn([](Finite level) { return std::floor(2 * level + 8); }, "upperLevelCostHuoYueDu");
  // Rounded down: level 3 gives 218 from 218.1.
  Value grade = fn([](Finite level) { return std::floor(72.7 * level); }, "totalGradeFunc");
  // `cost` and `grade` are made once and put in every record, while attrValuesFunc is made per
  // skill because it carries that skill's key and factor.
  return list_n(static_cast<int>(std::size(kSkills)), [&](int i) {
    const Skill& s = kSkills[i - 1];
    // level / 100 first, then × K: client and server agree on this order, one below the exact value
    // at a few levels.
    Value attrs = fn(
        [attr = s.attr, k = s.k](Finite level) {
          // For skill 101 at level 1 this is 449.83, rounded down to 449 under key 151. Rewriting
          // it as level * k / 100 can change the rounding and so the result.
          return rec({{attr, std::floor(level / 100 * k)}});
        },
        "attrValuesFunc");
    return rec({{"showLevel", s.show},
                {"unlockLevel", s.unlock},
                {"skillType", s.type},
                {"name", text(static_cast<UiText>(UI_TEXT_FACTIONSKILL_1 + i - 1))},
                {"iconPath", s.icon},
                {"iconScale", 1},
                {"upperLevelCostHuoYueDu", cost},
                {"totalGradeFunc", grade},
                {"attrValuesFunc", attrs}});
  });
}

// Base score of a stored item by grade (1-17) and colour: purple, orange, purple-red, pink.
// clang-format off
constexpr int kGradeColorScore[17][4] = {
    {23, 35, 53, 80},          {45, 68, 102, 153},        {86, 129, 193, 290},       {163, 245, 367, 551},
    {310, 465, 698, 1047},     {589, 884, 1326, 1989},    {1120, 1680, 2520, 3780},  {2128, 3192, 4788, 7182},
    {4043, 6065, 9097, 13646}, {6065, 9097, 13646, 20469}, {8187, 12281, 18422, 27633}, {9825, 14737, 22106, 33460},
    {10807, 16211, 24317, 36476}, {11348, 17022, 25533, 38300}, {11688, 17532, 26299, 39449},
    {11863, 17795, 26693, 40040}, {11982, 17973, 26960, 40441},
};
// clang-format on

Value warehouse() {
  using namespace EQUIP_COLOR;
  // The list position is the grade itself, so grade 1 must stay in the data although the
  // warehouse's own grade range starts at 2.
  Value scores = list_n(17, [](int g) {
    const int* row = kGradeColorScore[g - 1];
    // The columns of kGradeColorScore are tied to colours only here; the order of the four must
    // match the array.
    return rec({{PURPLE, row[0]}, {ORANGE, row[1]}, {PURPLE_RED, row[2]}, {PINK, row[3]}});
  });
  // Works on the warehouse table passed as `bag`, not on a captured one. An unbound orange item of
  // grade 5 with 3 stars has base 465 and rate 4, which makes 1860.
  Value score = fn(
      [](Value bag, Value bind, Value grade, Value color, Value star) -> double {
        // Bound items score 0 whatever their grade, colour or stars.
        if (bind == Value(BIND_STATE::bind)) return 0;
        Value base = bag.get("gradeColorScore").get(grade).get(color);
        // A grade or colour without an entry scores 0, whereas an unknown star count below only
        // falls back to a rate of 1.
        if (!base.is_number()) return 0;
        Value rate = bag.get("starScoreRate").get(star);
        return base.number() * (rate.is_number() ? rate.number() : 1);
      },
      "calcStoreScore");
  return rec({
      {"grade", list(2, 17)},
      {"color", list(4, 6)},
      {"star", list(1, 3)},
      {"grid", 120},
      {"bindObj", rec({{"typeID", 203001008}, {"point", 1000}})},
      {"bindObjMaxCount", 100},
      {"maxLogCount", 50},
      {"gradeColorScore", scores},
      {"starScoreRate", rec({{0, 1}, {1, 1}, {2, 2}, {3, 4}})},
      {"calcStoreScore", score},
  });
}

// The cost of one donation, whatever its number.
Value donation_cost(int value_id, int amount) {
  // Takes the donation's number because the caller passes one, but ignores it. Each call builds a
  // new record, so a caller that changes the result does not alter the next cost.
  return fn([value_id, amount](Value) { return rec({{value_id, amount}}); }, "cost");
}

// The weekday field counts from Sunday as 1, so 4 and 6 are Wednesday and Friday. Start and end
// are independent expressions; moving the event to another day means changing both.
Value schedule_window() {
  return rec({
      {"openServerLimitDay", 3},
      {"openServerLimit", 0},
      {"startCron", "40 19 * * 4,6"},  // Wednesday and Friday 19:40
      {"endCron", "10 20 * * 4,6"},    // to 20:10
      {"raidType", RAID_TYPE::defendGoddess},
      {"defenderPos", list(rec({{"x", -41}, {"y", -31}}), rec({{"x", 30}, {"y", 22}}), rec({{"x", 22}, {"y", -27}}))},
  });
}

}  // namespace

void add_skills_and_events(Table& t) {
  using valueIDList::bangyuan, valueIDList::yuanbao;
  t.set(Value("factionSkill"), skills());
  t.set(Value("factionSkillMaxLevel"), Value(999));
  t.set(Value("factionBag"), warehouse());
  // Lists every value where the warehouse settings give only the two ends: i + 1 turns 1 to 16
  // into grades 2 to 17. The two places share no constant and are kept equal by hand.
  t.set(Value("equipSetting"), list(list_n(16, [](int i) { return i + 1; }),  // grades 2-17
                                    list(4, 5, 6),                            // colours
                                    list(1, 2),                               // equipment stars
                                    list(0, 1, 2)));                          // accessory stars
  // Two kinds of donation, the first paid in bangyuan and the second in yuanbao, each with its own
  // limit of 5.
  t.set(Value("donateConfig"),
        list(rec({{"maxCount", 5},
                  {"cost", donation_cost(bangyuan, 30)},
                  {"gongXianDu", 200},
                  {"items", list(item(203001001, 1), item(203002041, 1), item(203002042, 1), item(206002035, 1))}}),
             rec({{"maxCount", 5},
                  {"cost", donation_cost(yuanbao, 50)},
                  {"gongXianDu", 300},
                  {"items", list(item(203001001, 2), item(203002041, 2), item(203002042, 2), item(206002034, 1))}})));
  // Display data for the same two donations in the same order. costValueID repeats the currency
  // used in donateConfig, so changing or reordering one list means doing the same to the other.
  t.set(Value("donateClientShow"), list(rec({{"donateName", text(UI_TEXT_XIANMENGJUANXIAN_LINGYU)},
                                             {"showItems", item(203001013, 1)},
                                             {"costValueID", bangyuan}}),
                                        rec({{"donateName", text(UI_TEXT_XIANMENGJUANXIAN_XIANYU)},
                                             {"showItems", item(203001014, 2)},
                                             {"costValueID", yuanbao}})));
  t.set(Value("donateMaxLog"), Value(50));
  t.set(Value("defendGoddessConfig"), schedule_window());
}

}  // namespace gc::cfg::faction
