#include "config/table_manual_common/gameconfig-test.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "config/shared/enums.h"
#include "config/shared/experience.h"
#include "config/shared/gameconfig_arithmetic.h"
#include "config/table_manual_common/gameconfig.h"
#include "core/bind.h"
#include "core/keytext.h"
#include "runtime/env.h"

namespace gc::cfg::gameconfig_test {

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// ---- the test formulas ----

// Hit and dodge keep the main curves up to their third knee: the slope 0.000008 from 20,000 on.
static_assert(gameconfig::kHitKnees[2].at == 20000);
constexpr gameconfig::Curve<3> up_to_20000(const gameconfig::Curve<5>& c) {
  return {c.base, c.slope, {c.knees[0], c.knees[1], c.knees[2]}};
}
constexpr gameconfig::Curve<3> kHitCurve = up_to_20000(gameconfig::kHitCurve);
constexpr gameconfig::Curve<3> kDodgeCurve = up_to_20000(gameconfig::kDodgeCurve);

// The final hit chance within [0.4, 1].
double final_mingzhong(double r) { return std::min(1.0, std::max(r, 0.4)); }

// Hero or pet hits monster: a monster of target level L has the default life ceil(L² / 7) and takes
// ceil(life / 3.5) a hit, so from level 12 up it falls at the fourth hit.
double hurt_by_target_level(double L) {
  double life = std::ceil(L * L / 7);
  return std::ceil(life / 3.5);
}

// Robot hits monster: the main pet and robot formula, a penalised hit raised to at least 1.
double hurt_robot(double g, double d, double F, double T) {
  double r = gameconfig::hurt_pet_monster(g, d, F, T);
  return F + 20 >= T ? r : std::max(1.0, r);
}

// Arguments: attack, defence, then the attacker's and the target's level as plain numbers.
Value hurt_formulas() {
  // A whole number from 10 to 20, whatever the hit: every pair without an entry, and a monster hitting a hero.
  Value random = fn([] { return static_cast<double>(rt::env().random().between(10, 20)); }, "hurt_formulas.random");
  Value by_target_level = fn(
      [](const Value&, const Value&, const Value&, double target_level) { return hurt_by_target_level(target_level); },
      "hurt_formulas.1003_2003");
  return rec({
      {"default", random},
      {3001, random},
      {1003, by_target_level},
      {2003, by_target_level},
      {6003, fn([](double g, double d, double F, double T) { return hurt_robot(g, d, F, T); }, "hurt_formulas.6003")},
  });
}

Value fixed_exp(double amount) {
  return fn([amount] { return amount; }, "itemExpendFunc.fixed");
}

// Experience by item number; the fixed amounts ignore the level.
// clang-format off
Value item_expend() {
  return rec({
      // Boss experience pills; from 6 on each gives 297,700 more than the one before.
      {2, fixed_exp(2514247)}, {3, fixed_exp(2744811)}, {4, fixed_exp(3260836)}, {5, fixed_exp(3760391)},
      {6, fixed_exp(4060300)}, {7, fixed_exp(4358000)}, {8, fixed_exp(4655700)}, {9, fixed_exp(4953400)},
      {10, fixed_exp(5251100)}, {11, fixed_exp(5548800)}, {12, fixed_exp(5846500)},
      // Activity experience pills.
      {21, fixed_exp(20000000)}, {22, fixed_exp(6600000)}, {23, fixed_exp(5660000)},
      // Normal and advanced recovery pills, by the role's experience ratio.
      {31, exp_by_ratio(700000)}, {32, exp_by_ratio(2000000)},
      // Normal and advanced return pills of the space tower.
      {33, fixed_exp(2050000)}, {34, fixed_exp(102100000)},
  });
}
// clang-format on

// ---- settings of the variant's own ----

Value develop_surfaces() {
  return rec({{DEVELOP_TYPE::mounts, valueIDList::developMountsSurfaceID},
              {DEVELOP_TYPE::wings, valueIDList::developWingsSurfaceID},
              {DEVELOP_TYPE::pet, valueIDList::developPetSurfaceID},
              {DEVELOP_TYPE::talisman, valueIDList::developTalismanSurfaceID},
              {DEVELOP_TYPE::soul, valueIDList::developSoulSurfaceID},
              {DEVELOP_TYPE::fashion, valueIDList::developFashionSurfaceID},
              {DEVELOP_TYPE::chatBubble, valueIDList::developChatBubbleSurfaceID},
              {DEVELOP_TYPE::chatBox, valueIDList::developChatBoxSurfaceID},
              {DEVELOP_TYPE::fairy, valueIDList::developFairySurfaceID}});
}

Value bag_pages() {
  auto slots = [](int default_slot, int max_slot) {
    return rec({{"defaultSlot", default_slot}, {"maxSlot", max_slot}});
  };
  return rec(
      {{BAG_PAGE::EQUIP, slots(50, 100)}, {BAG_PAGE::MATERIAL, slots(100, 150)}, {BAG_PAGE::EQUIPFIRM, slots(20, 50)}});
}

// How each asynchronous fight ends, by end rule: a bare result, {result} for KILL, {result, time limit (s)} for TIME.
Value async_over_rules() {
  return rec({
      {ASYNC_TYPE::ROAD, rec({{OVER_RULE::SELF, FIGHT_RESULT::LOSE},
                              {OVER_RULE::BOSS, FIGHT_RESULT::WIN},
                              {OVER_RULE::TIME, list(FIGHT_RESULT::LOSE, 300)}})},
      {ASYNC_TYPE::RANK, rec({{OVER_RULE::SELF, FIGHT_RESULT::LOSE},
                              {OVER_RULE::OTHER, FIGHT_RESULT::WIN},
                              {OVER_RULE::TIME, list(FIGHT_RESULT::LOSE, 300)}})},
      {ASYNC_TYPE::DUNGEON, rec({{OVER_RULE::SELF, FIGHT_RESULT::WIN},
                                 {OVER_RULE::KILL, list(FIGHT_RESULT::WIN)},
                                 {OVER_RULE::TIME, list(FIGHT_RESULT::WIN, 90)}})},
      {ASYNC_TYPE::HONOUR_FIGHT, rec({{OVER_RULE::SELF, FIGHT_RESULT::LOSE},
                                      {OVER_RULE::OTHER, FIGHT_RESULT::WIN},
                                      {OVER_RULE::TIME, list(FIGHT_RESULT::LOSE, 300)}})},
      {ASYNC_TYPE::SPACE_TOWER, rec({{OVER_RULE::SELF, FIGHT_RESULT::LOSE},
                                     {OVER_RULE::BOSS, FIGHT_RESULT::WIN},
                                     {OVER_RULE::TIME, list(FIGHT_RESULT::LOSE, 150)}})},
      {ASYNC_TYPE::MONSTER_TASK, rec({{OVER_RULE::SELF, FIGHT_RESULT::LOSE},
                                      {OVER_RULE::KILL, list(FIGHT_RESULT::WIN)},
                                      {OVER_RULE::TIME, list(FIGHT_RESULT::LOSE, 300)}})},
      {ASYNC_TYPE::DESIRE_WORLD, rec({{OVER_RULE::SELF, FIGHT_RESULT::LOSE},
                                      {OVER_RULE::BOSS, FIGHT_RESULT::WIN},
                                      {OVER_RULE::TIME, list(FIGHT_RESULT::LOSE, 180)}})},
  });
}

// The main table's element pairs, keyed by name instead of by element.
Value wuxing(const Value& pairs_by_element) {
  return rec({{"wuxing_jing", pairs_by_element.get(FIVE_ELEMENTS::gold)},
              {"wuxing_mu", pairs_by_element.get(FIVE_ELEMENTS::wood)},
              {"wuxing_shui", pairs_by_element.get(FIVE_ELEMENTS::water)},
              {"wuxing_huo", pairs_by_element.get(FIVE_ELEMENTS::fire)},
              {"wuxing_tu", pairs_by_element.get(FIVE_ELEMENTS::soil)}});
}

// ---- from the main table to the variant ----

// A key the variant changes or drops must be in the main table and a key it adds must not be: a main
// table that changed under the variant fails the load instead of mixing the two data sets.
void expect(const Value& table, const Value& key, bool present) {
  if (table.get(key).is_nil() == present)
    throw std::logic_error("game constants test variant: key \"" + key_text(key) + "\" " +
                           (present ? "missing from" : "already in") + " the main table");
}

void change(const Value& table, std::initializer_list<Field> fields) {
  for (const Field& f : fields) {
    expect(table, f.key, true);
    table.set(f.key, f.value);
  }
}

void add(const Value& table, std::initializer_list<Field> fields) {
  for (const Field& f : fields) {
    expect(table, f.key, false);
    table.set(f.key, f.value);
  }
}

void drop(const Value& table, std::initializer_list<std::string_view> keys) {
  for (std::string_view k : keys) {
    expect(table, Value(k), true);
    table.set(Value(k), Value());
  }
}

Value with(const Value& record, std::string_view key, Value v) {
  record.set(Value(key), std::move(v));
  return record;
}

// The main table's first six load bands (levels 1 to 320), then no limit from level 321.
Value load_bands(const Value& main_bands) {
  const Table* bands = main_bands.table();
  if (!bands || bands->length() < 6 || bands->sequence()[5].get("maxLevel") != Value(320))
    throw std::logic_error("game constants test variant: the main table's sixth load band does not end at 320");
  Value out = Table::make(7);
  for (std::size_t i = 0; i < 6; ++i) out.table()->push(bands->sequence()[i]);
  out.table()->push(rec({{"minLevel", 321}, {"maxLevel", inf}, {"limitTime", inf}}));
  return out;
}

Value only(const Value& map, std::initializer_list<int> keys) {
  Value out = Table::make();
  for (int k : keys) out.set(Value(k), map.get(Value(k)));
  return out;
}

}  // namespace

Values TableCommon_LoadGameConfig() {
  Value t = cfg::TableCommon_LoadGameConfig().first();  // a fresh main table: nothing is shared with it
  change(t,
         {
             {"mallVersion", 15},
             {"heartBeat", with(t.get("heartBeat"), "checkTime", 5 * 1000)},
             {"limitLoadRole", load_bands(t.get("limitLoadRole"))},
             {"containerCapacity",
              only(t.get("containerCapacity"), {CONTAINER_TYPE::REPERTORY, CONTAINER_TYPE::TREASURE_BOX})},
             {"containerName", only(t.get("containerName"), {CONTAINER_TYPE::REPERTORY, CONTAINER_TYPE::TREASURE_BOX})},
             {"itemExpendFunc", item_expend()},
             {"hurt_formulas", hurt_formulas()},
             {"mingzhongRatio", fn([](double h) { return gameconfig::eval(kHitCurve, h); }, "mingzhongRatio")},
             {"shanBiRatio", fn([](double v) { return gameconfig::eval(kDodgeCurve, v); }, "shanBiRatio")},
             {"finalMingZhong", fn([](double r) { return final_mingzhong(r); }, "finalMingZhong")},
         });
  add(t, {
             // Map synchronisation: blocks synchronised, and the largest block in grid cells.
             {"lookoutTower", rec({{"synRange", 3}, {"blockMaxGrid", rec({{"width", 20}, {"height", 20}})}})},
             {"firstReChargeServerID", 166},  // marquee broadcast of a first recharge and of weekly and monthly cards
             {"dTypeToSurfaceID", develop_surfaces()},
             {"unlockSlotItem", 203010001},
             {"bagPage", bag_pages()},
             {"asyncOverRule", async_over_rules()},
             {"wuxing", wuxing(t.get("fiveElementAttrs"))},
             // Soul casting: what it may break down, and what it leaves unselected (this colour or higher, this star or
             // more).
             {"canZhuHunTypeIDs", rec({{203001008, true}, {203001064, true}})},
             {"resolveColor", EQUIPFIRM_COLOR::ORANGE},
             {"resolveStar", 0},
             {"raidLeaveBtnToEventRaid", rec({{RAID_TYPE::ladder, true}})},  // dungeons by map id
         });
  drop(t, {"frameSizeCfg", "small_package_ui", "divideRoleDataLimit", "blackFriendMax", "friendNoteMax",
           "closeOpenExpInterval", "fiveElementAttrs", "fiveElementFormuals"});
  return t;
}

}  // namespace gc::cfg::gameconfig_test
