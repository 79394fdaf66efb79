/*
 * Lays out the lottery table and performs single draws from it. A draw first tries the entry keyed
 * by its draw number, then a weighted pick from the pool of the level band. A row with a
 * specialItemID has no typeID of its own: a rule function in the table fills it in from a
 * rotation, and an after-rule counts the result. Both go through the two globals, so
 * install_newTreasureFunctions must run before a special prize is drawn. The counts live in two
 * maps on the role, so one draw can change the current item of the next.
 */
#include "config/local_cfg/table_manual_common/newTreasure.h"

#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "config/shared/activity.h"
#include "config/shared/enums.h"
#include "core/bind.h"
#include "runtime/env.h"

namespace gc::cfg {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kPityDraw = 1000;

// ---- Role maps ----

// A role map (item type id → draws); an empty map when the role holds none or something else.
Value role_map(const Value& role, int valueID) {
  Value m = call_method(role, "getValue", valueID)[0];
  // A map made here is not attached to the role, so a caller that changes it has to store it with
  // setValue.
  return m.is_table() ? m : Table::make();
}

// The current entry is the first whose count is still below its limit. After seven counted draws
// of 203002204, for example, the mount rotation moves on to 203003106. If every entry is full, the
// loop ends with the last one still chosen, so a non-empty list always yields an entry.
Values get_special_surface_id(const Value& role, const Value& rotation) {
  const Table* list = rotation.table();
  if (!list || list->length() == 0) return {};
  Value counts = role_map(role, valueIDList::newTreasureSurafaceTiems);
  Value chosen;
  for (std::size_t i = 1; i <= list->length(); ++i) {
    chosen = list->get(static_cast<double>(i));
    Value count = counts.get(chosen.get("typeID"));
    Value limit = chosen.get("limitCount");
    // A missing count means the item has not been counted yet, and a limit that is not a number is
    // treated as not reached.
    if (!count.is_number() || !limit.is_number() || count.number() < limit.number()) break;
  }
  return {chosen.get("typeID"), chosen.get("limitCount")};
}

// Raises both maps together: the first moves the rotation on, the second tells the pity rule that
// the item has been obtained. A typeID that is nil, not a number or NaN is ignored, as it could
// not serve as a key here.
void add_special_surface_times(const Value& role, const Value& typeID) {
  if (!typeID.is_number() || std::isnan(typeID.number())) return;
  for (int id : {valueIDList::newTreasureSurafaceTiems, valueIDList::newTreasureLootCheck}) {
    Value m = role_map(role, id);
    Value old = m.get(typeID);
    m.set(typeID, (old.is_number() ? old.number() : 0.0) + 1);
    call_method(role, "setValue", id, m, true);
  }
}

// The rule functions reach the two helpers through their globals, as the game does.
Values call_global(std::string_view name, const Value& a, const Value& b) {
  Value f = rt::global(name);
  // The lookup happens at each call, so replacing a global also changes the behaviour of tables
  // already built.
  if (!f.is_function()) {
    rt::log_error(std::string(name) + " is not defined");
    return {};
  }
  return f(a, b);
}

// ---- Rotations and rules ----

struct Rotation {
  int typeID;
  double limitCount;
};

// In each rotation four items with limit 7 come before one with an infinite limit. No count
// reaches infinity, so after 4 x 7 = 28 counted draws the fifth item stays current for good. The
// order of the entries is the order in which a role gets them.
const Rotation kMounts[] = {{203002204, 7}, {203003106, 7}, {203002220, 7}, {203002229, 7}, {203001065, kInf}};
const Rotation kSouls[] = {{203002709, 7}, {203002714, 7}, {203002718, 7}, {203002324, 7}, {206001144, kInf}};
const Rotation kTalismans[] = {{203002610, 7}, {203002611, 7}, {203002612, 7}, {203002517, 7}, {206001145, kInf}};

Value rotation(std::span<const Rotation> entries) {
  return list_n(static_cast<int>(entries.size()), [&](int i) {
    const Rotation& r = entries[static_cast<std::size_t>(i - 1)];
    return rec({{"typeID", r.typeID}, {"limitCount", r.limitCount}});
  });
}

// Writes the current typeID into the record it is given and returns that same record with the
// limit. The caller must therefore pass a copy of the prize row, as draw does. Without a record or
// a current item it returns nothing, which draw takes as no prize.
Value special_item_rule(Value list) {
  return raw_fn([list](std::span<const Value> a) -> Values {
    Value role = a.size() > 0 ? a[0] : Value();
    Value realItem = a.size() > 1 ? a[1] : Value();
    if (!realItem.is_table()) return {};
    Values current = call_global("getSpecialSurfaceID", role, list);
    if (!current[0].is_number()) return {};
    realItem.set(Value("typeID"), current[0]);
    return {realItem, current[1]};
  });
}

// Must run after the special item rule, because it counts the typeID which that rule has written
// into the record.
Value after_rule() {
  return fn([](Value role, Table& realItem) { call_global("addSpecialSurfaceTimes", role, realItem.get("typeID")); });
}

// Draw 1000 gives the current mount item unless the loot-check map already names that item.
Value pity_rule(Value mounts) {
  return fn([mounts](Value role) {
    Value current = call_global("getSpecialSurfaceID", role, mounts)[0];
    if (!current.is_number()) return false;
    // One earlier draw is enough to block the pity prize. With 203002204 counted once it is still
    // current but already in the map, so the answer is false; after the seventh, 203003106 is
    // current and absent, so the answer can be true again.
    return role_map(role, valueIDList::newTreasureLootCheck).get(current).is_nil();
  });
}

// ---- Prize rows ----

struct Row {
  int typeID, count, weight;
};

Value prize(const Row& r) {
  return rec({{"typeID", r.typeID},
              {"count", r.count},
              {"weight", r.weight},
              {"log", false},
              {"broadcast", false},
              {"itemRarity", ITEM_RARITY::normal},
              {"bind", BIND_STATE::bind}});
}
// The row names a kind instead of a typeID; the kind is the key under which draw finds both the
// rule and the after-rule.
Value special_prize(int kind, int weight, int itemRarity) {
  return rec({{"specialItemID", kind},
              {"count", 1},
              {"weight", weight},
              {"log", true},
              {"broadcast", true},
              {"itemRarity", itemRarity},
              {"bind", BIND_STATE::notbind}});
}

// These five weights add up to 294000 and the three special rows of the pool add 8000. At
// luckPoint 0 the mount row therefore wins 2000 of 302000, about 0.66 percent.
constexpr Row kRows[] = {
    {203002041, 3, 73500}, {203002042, 3, 73500}, {203002043, 3, 73500}, {203002047, 1, 36750}, {203002048, 1, 36750}};

Value pool() {
  return list(prize(kRows[0]), prize(kRows[1]), prize(kRows[2]), prize(kRows[3]), prize(kRows[4]),
              special_prize(TREASURE_SPECIAL_ITEM::mountsSurfaceID, 2000, ITEM_RARITY::legend),
              special_prize(TREASURE_SPECIAL_ITEM::soulSurfaceID, 3000, ITEM_RARITY::epic),
              special_prize(TREASURE_SPECIAL_ITEM::talismanSurfaceID, 3000, ITEM_RARITY::epic));
}

Value show_items() {
  return list(item(203002204, 1), item(203002709, 1), item(203002610, 1), item(203002041, 3), item(203002047, 1));
}

// The position in items is the profession, 1 to 3. The three pools are equal in content but built
// separately, so changing one leaves the others alone.
Value treasure_band(double minLevel, double maxLevel) {
  return rec({{"minLevel", minLevel},
              {"maxLevel", maxLevel},
              {"items", list(pool(), pool(), pool())},
              {"showItems", show_items()}});
}

// Equipment ids 1 0 1 p 6 0 g s 0 (p the profession).
constexpr int equipment(int p, int g, int s) { return 101060000 + p * 100000 + g * 100 + s * 10; }

// A set keyed by item id, so membership is one lookup. For example, p 2, g 4, s 6 gives 101060000
// + 200000 + 400 + 60 = 101260460.
Value rare_items() {
  Value set = Table::make();
  auto add = [&](int id) { set.set(Value(id), Value(true)); };
  for (int g : {4, 5, 6}) {
    for (int p = 1; p <= 3; ++p)
      for (int s : {0, 1, 6, 7, 8, 9}) add(equipment(p, g, s));
    // Slots 2 to 5 are added for profession 1 alone.
    for (int s : {2, 3, 4, 5}) add(equipment(1, g, s));
  }
  for (int id : {101160710, 101260710, 101360710, 101160760, 101260760}) add(id);
  return set;
}

// Daily draw mail bands: levels minLevel <= L < maxLevel, one item at the day's 10th draw.
struct MailBand {
  double minLevel, maxLevel;
  int typeID;
};
// Each band starts where the previous one ends, so level 260 belongs to the second band and no
// level from 1 up is left out. Keep the edges equal when changing one.
const MailBand kMailBands[] = {
    {1, 260, 206002152},   {260, 285, 206002153}, {285, 315, 206002154}, {315, 345, 206002155},  {345, 375, 206002156},
    {375, 445, 206002157}, {445, 515, 206002158}, {515, 545, 206002159}, {545, 575, 206002160},  {575, 605, 206002521},
    {605, 630, 206002522}, {630, 655, 206002561}, {655, 695, 206002562}, {695, kInf, 206002315},
};

Value mail_bands() {
  return list_n(static_cast<int>(std::size(kMailBands)), [](int i) {
    const MailBand& b = kMailBands[i - 1];
    return rec({{"minLevel", b.minLevel},
                {"maxLevel", b.maxLevel},
                {"timesToAward", rec({{10, rec({{"items", list(item(b.typeID, 1))}})}})}});
  });
}

}  // namespace

// The lootTimesToRules and lootTimesToItems entries must share their key, since draw looks up both
// with the same draw number. The weight formulas shift the odds with luck: at luckPoint 100 a
// normal row of 73500 counts as 74500, an epic row of 3000 as 3100 and the legend row of 2000 as
// 1900.
Values TableCommon_NewTreasure() {
  Value mounts = rotation(kMounts);  // shared by the mount rule and the pity rule
  return rec({
      {"treasureConfig", list(treasure_band(1, 260), treasure_band(260, kInf))},
      {"broadcastID", 16},
      {"buyOneTreasureCost", rec({{valueIDList::yuanbao, 50}})},
      {"buyOneTreasureItems", list(item(203001001, 1))},
      {"buyOneTreasurePoint", 5},
      {"buyTenTreasureCost", rec({{valueIDList::yuanbao, 480}})},
      {"buyTenTreasurePoint", 50},
      {"buyTenTreasureItems", list(item(203001001, 10))},
      {"weightFormulas",
       rec({{ITEM_RARITY::normal, fn([](double weight, double luckPoint) { return weight + 10 * luckPoint; })},
            {ITEM_RARITY::rare, fn([](double weight, double luckPoint) { return weight + 5 * luckPoint; })},
            {ITEM_RARITY::epic, fn([](double weight, double luckPoint) { return weight + 1 * luckPoint; })},
            {ITEM_RARITY::legend, fn([](double weight, double luckPoint) { return weight - 1 * luckPoint; })}})},
      {"buyTreasureLuckyPointConfig",
       rec({{ITEM_RARITY::normal, 0}, {ITEM_RARITY::rare, 0}, {ITEM_RARITY::epic, 0}, {ITEM_RARITY::legend, 0}})},
      {"maxLogCount", 100},
      {"protect", 1},
      {"rareStar", 2},
      {"rareItems", rare_items()},
      {"specialItemRules", rec({{TREASURE_SPECIAL_ITEM::mountsSurfaceID, special_item_rule(mounts)},
                                {TREASURE_SPECIAL_ITEM::soulSurfaceID, special_item_rule(rotation(kSouls))},
                                {TREASURE_SPECIAL_ITEM::talismanSurfaceID, special_item_rule(rotation(kTalismans))}})},
      {"specialItemAfterRules", rec({{TREASURE_SPECIAL_ITEM::mountsSurfaceID, after_rule()},
                                     {TREASURE_SPECIAL_ITEM::soulSurfaceID, after_rule()},
                                     {TREASURE_SPECIAL_ITEM::talismanSurfaceID, after_rule()}})},
      {"lootTimesToRules", rec({{kPityDraw, pity_rule(mounts)}})},
      {"lootTimesToItems",
       rec({{kPityDraw, special_prize(TREASURE_SPECIAL_ITEM::mountsSurfaceID, 100, ITEM_RARITY::legend)}})},
      {"dayLootTimesToMailID", 1001145},
      {"dayLootTimesToMailAward", mail_bands()},
  });
}

// Arguments left out reach the helpers as nil, which both of them accept by doing nothing.
void install_newTreasureFunctions(rt::Env& env) {
  env.set_global("getSpecialSurfaceID", raw_fn(
                                            [](std::span<const Value> a) -> Values {
                                              return get_special_surface_id(a.size() > 0 ? a[0] : Value(),
                                                                            a.size() > 1 ? a[1] : Value());
                                            },
                                            "getSpecialSurfaceID"));
  env.set_global("addSpecialSurfaceTimes", raw_fn(
                                               [](std::span<const Value> a) -> Values {
                                                 add_special_surface_times(a.size() > 0 ? a[0] : Value(),
                                                                           a.size() > 1 ? a[1] : Value());
                                                 return {};
                                               },
                                               "addSpecialSurfaceTimes"));
}

namespace treasure {

// Bands are tried in list order and the first match wins. With the treasure bands, 259 finds the
// first, 260 the second and 0 none.
Value band_for(const Value& bands, double level) {
  const Table* list = bands.table();
  if (!list || std::isnan(level)) return {};
  for (std::size_t i = 1; i <= list->length(); ++i) {
    Value b = list->get(static_cast<double>(i));
    Value lo = b.get("minLevel"), hi = b.get("maxLevel");
    if (lo.is_number() && hi.is_number() && lo.number() <= level && level < hi.number()) return b;
  }
  return {};
}

namespace {

// A row picked with probability proportional to its effective weight; rows of weight 0 or less
// (or an unknown rarity) never win.
Value pick(const Value& table, const Value& pool, double luckPoint) {
  const Table* rows = pool.table();
  if (!rows) return {};
  Value formulas = table.get("weightFormulas");
  std::vector<std::pair<Value, double>> weighted;
  double total = 0;
  for (std::size_t i = 1; i <= rows->length(); ++i) {
    Value row = rows->get(static_cast<double>(i));
    Value w = formulas.get(row.get("itemRarity"))(row.get("weight"), luckPoint)[0];
    // The negated test also rejects NaN, for which every comparison is false.
    if (!w.is_number() || !(w.number() > 0) || std::isinf(w.number())) continue;
    total += w.number();
    // Each row is stored with the running total, so it owns the range from the previous total up
    // to its own. In the shown pool at luckPoint 0 the mount row owns 294000 to 296000, and a roll
    // of 295000 picks it.
    weighted.emplace_back(row, total);
  }
  if (weighted.empty() || !std::isfinite(total)) return {};
  const double r = rt::env().random().uniform() * total;
  for (const auto& [row, upto] : weighted)
    if (r < upto) return row;
  // Covers a roll that reaches the total itself, which no row's range includes.
  return weighted.back().first;
}

}  // namespace

std::optional<Value> draw(const Value& table, const Value& role, double level, int profession, double drawNumber,
                          double luckPoint) {
  Value row;
  if (Value rule = table.get("lootTimesToRules").get(Value(drawNumber)); rule.is_function() && rule(role)[0].truthy())
    row = table.get("lootTimesToItems").get(Value(drawNumber));
  // Also reached when the pity rule answers true but no item is listed for that draw number, so
  // the draw falls back to the pool.
  if (!row.is_table()) {
    Value band = band_for(table.get("treasureConfig"), level);
    row = pick(table, band.get("items").get(Value(profession)), luckPoint);
  }
  if (!row.is_table()) return std::nullopt;
  // The special item rule writes into its argument; without the copy, the table's own row would
  // keep the typeID found for one role.
  Value given = deep_copy(row);
  Value kind = row.get("specialItemID");
  if (!kind.is_nil()) {
    Value realItem = table.get("specialItemRules").get(kind)(role, given)[0];
    // Checked before the after-rule, so a draw that yields no item is not counted.
    if (!realItem.is_table() || !realItem.get("typeID").is_number()) return std::nullopt;
    table.get("specialItemAfterRules").get(kind)(role, realItem);
    given = realItem;
  }
  // Count, bind and the flags come from the table row; just the typeID comes from the resolved
  // item. A row without bind gives a bound prize.
  Value bind = row.get("bind");
  Value out = rec({{"typeID", given.get("typeID")},
                   {"count", row.get("count")},
                   {"bind", bind.is_nil() ? Value(BIND_STATE::bind) : bind},
                   {"log", row.get("log").truthy()},
                   {"broadcast", row.get("broadcast").truthy()}});
  if (Value star = row.get("star"); !star.is_nil()) out.set(Value("star"), star);
  return out;
}

}  // namespace treasure

}  // namespace gc::cfg
