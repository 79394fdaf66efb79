// The guild's three buildings: main hall (the guild level), war-soul pavilion and beast pen. Their
// functions read the player's guild afresh at every call, open the building screens and send the
// upgrade requests; the screens decide from them when to show a tip instead.
#include <cmath>
#include <string>
#include <string_view>

#include "config/strings.h"
#include "config/table_manual_common/faction/parts.h"
#include "core/bind.h"
#include "runtime/enums.h"
#include "runtime/env.h"
#include "runtime/strings.h"

namespace gc::cfg::faction {

namespace {

// --- the runtime, read at call time ---

Value guild() { return call_method(rt::g_global().get("m_role").get("m_faction"), "getFaction").first(); }
// Looked up at each call, never kept: the building functions are made while the table is still
// being filled, before maxLevel is set, so they must reach it through the handle later.
Value own_table() { return rt::g_global().get("m_tableMgr").get("m_tableFaction").get("m_table"); }
// Turns a missing cost into 0, which happens at the top level: the hall's cost list has nine
// entries, so guild level 10 finds none and the cost reads 0.
Value number_or_zero(const Value& v) { return v.is_number() ? v : Value(0); }

// With nil `params` the call passes the screen name alone, with no extra nil argument behind it.
void open_screen(std::string_view screen, Value params = {}) {
  Value mgr = rt::g_global().get("m_activityMgr");
  if (params.is_nil()) {
    call_method(mgr, "showLayerByName", screen);
  } else {
    call_method(mgr, "showLayerByName", screen, std::move(params));
  }
}

// --- what differs from building to building ---

using Read = Value (*)(const Value& guild);  // called with a guild only

Value hall_level(const Value& g) { return g.get("m_level"); }
Value pavilion_level(const Value& g) { return g.get("m_skillMaxLevel").get("level"); }
Value pen_level(const Value& g) { return g.get("m_growFenceLevel"); }

// The cap is twice the guild level, so guild level 4 allows pavilion level 8 and level 10 allows
// 20. The keys of pavilion_tips and the 20 descriptions rest on this factor. Without a numeric
// level the cap is nil, and with_guild then returns nothing.
Value pavilion_cap(const Value& g) {
  Value l = g.get("m_level");
  return l.is_number() ? Value(2 * l.number()) : Value();
}
// One pen level for every three guild levels, rounded down: guild levels 1 and 2 give 0, 3 to 5
// give 1, 6 to 8 give 2, 9 and 10 give 3. The pen's unlock level 3, its tips for halls 6 and 9 and
// its three descriptions follow from this.
Value pen_cap(const Value& g) {
  Value l = g.get("m_level");
  return l.is_number() ? Value(std::floor(l.number() / 3)) : Value();
}

// Indexed by the current level, so the entry is the price of leaving it: at guild level 1 the cost
// is 10000, the price of level 2.
Value hall_cost(const Value& g) {
  return number_or_zero(own_table().get("upgradeCostGongXianDu").get(g.get("m_level")));
}
Value pavilion_cost(const Value&) { return 0; }  // raising the pavilion's cap costs no funds
// The pen's costs come from a different table, m_factionGrowBoss, so a change to its prices is not
// made in the faction table.
Value pen_cost(const Value& g) {
  Value costs = rt::g_global().get("m_tableMgr").get("m_factionGrowBoss").get("m_table").get("uplevelCost");
  return number_or_zero(costs.get(g.get("m_growFenceLevel")));
}

// A function of the guild: nothing without one.
Value with_guild(Read read, const char* name) {
  // No guild and a nil reading both end as an empty result list, not as 0. A caller has to tell
  // "no answer" from a real zero, such as the pavilion's cost.
  return fn(
      [read]() -> Values {
        Value g = guild();
        if (g.is_nil()) return {};
        Value v = read(g);
        return v.is_nil() ? Values{} : Values{v};
      },
      name);
}

// --- texts ---

constexpr std::string_view kStar =
    "<img src='gui/sgamefaction/buildup/xm_jianzhushengji_tipdian.png' layoutsizewidth=26 layoutsizeheight=26 "
    "contentwidth=26 contentheight=26 />";

// A text that is missing leaves the star icon on its own, so the line count of a description stays
// the same.
std::string line(UiText id) { return std::string(kStar) + std::string(text(id).str_or("")); }

// `levels` entries: the first line, then one line from each series at the entry's level.
Value descriptions(int levels, UiText first, std::initializer_list<UiText> series) {
  // Entry n adds n - 1 to each series' first id. For the hall, entry 3 has four lines: TIP1,
  // TIP2_3, TIP3_3 and TIP4_3. This works only while the ids of a series are consecutive.
  return list_n(levels, [&](int n) {
    std::string s = line(first);
    for (UiText base : series) s += "\n" + line(static_cast<UiText>(base + n - 1));
    return Value(s);
  });
}

// The message tip asking for main hall level `hall`, formatted once at load.
Value needs_hall(int hall) {
  // The global text must be present before this table loads, because the result is a finished
  // string. If it is not a string, the tip is nil.
  Value tip = rt::env().global("gstr_msg_tip").get(Value(static_cast<int>(MSG_TIP_FACTION_XUEZHANTANGJIXULEVEL)));
  if (!tip.is_string()) return {};
  std::string s(tip.str());
  // Replaces the first %d only; a text without one is returned unchanged.
  if (auto at = s.find("%d"); at != std::string::npos) s.replace(at, 2, std::to_string(hall));
  return s;
}

Value top() { return text(UI_TEXT_FACTION_BUILDING_TIP_LEVELTOP); }

// Keyed by the pavilion level at which the cap stops it. Caps are even, so odd levels have no
// entry: level 2 asks for hall 2, level 18 for hall 10, and level 20 shows the top-level text.
Value pavilion_tips() {
  Value t = Table::make();
  for (int k = 1; k <= 9; ++k) t.set(Value(2 * k), needs_hall(k + 1));  // cap 2k lifts at hall k + 1
  t.set(Value(20), top());
  return t;
}

// These checks compare the first and last id of each series that descriptions() walks by
// arithmetic. A changed number of levels needs its offset changed here too.
static_assert(UI_TEXT_FACTION_BUILDING_XUEZHANTANG_TIP2_10 == UI_TEXT_FACTION_BUILDING_XUEZHANTANG_TIP2_1 + 9);
static_assert(UI_TEXT_FACTION_BUILDING_XUEZHANTANG_TIP3_10 == UI_TEXT_FACTION_BUILDING_XUEZHANTANG_TIP3_1 + 9);
static_assert(UI_TEXT_FACTION_BUILDING_XUEZHANTANG_TIP4_10 == UI_TEXT_FACTION_BUILDING_XUEZHANTANG_TIP4_1 + 9);
static_assert(UI_TEXT_FACTION_BUILDING_ZHANHUNGE_TIP2_20 == UI_TEXT_FACTION_BUILDING_ZHANHUNGE_TIP2_1 + 19);
static_assert(UI_TEXT_FACTION_BUILDING_SHENSHOULAN_TIP2_3 == UI_TEXT_FACTION_BUILDING_SHENSHOULAN_TIP2_1 + 2);

// --- the two records of a building ---

struct Building {
  // `build_key` and `up_key` are the building's positions in the two output tables and differ by
  // one: the hall is build[2] but buildUp[1].
  int build_key, up_key, unlock;
  const char* remind;
  UiText name, open_text;
  const char* tab;   // tab image stem under gui/sgamefaction/buildup/
  const char* icon;  // icon under gui/sgamefaction/build/
  // `cap` may be null only when `max_level` is set, as for the hall; otherwise up_record wraps the
  // null pointer and the call to getMaxLevelFunc would go through it.
  Read level, cap, cost;
  Value max_level, dec_text, level_tip, enter, upgrade;
};

// Here getLevelFunc returns two values, the guild level and the building's own, and 0, 0 without a
// guild. The function of the same name in up_record returns the building's level alone, and
// nothing without a guild.
Value build_record(const Building& b) {
  Value levels = fn(
      [read = b.level]() -> std::tuple<Value, Value> {
        Value g = guild();
        if (g.is_nil()) return {0, 0};
        return {g.get("m_level"), read(g)};
      },
      "getLevelFunc");
  return rec({{"name", text(b.name)},
              {"unlockLevel", b.unlock},
              {"Remind", b.remind},
              {"getLevelFunc", levels},
              {"openText", text(b.open_text)},
              {"enterFunc", b.enter}});
}

Value up_record(const Building& b) {
  std::string tab = std::string("gui/sgamefaction/buildup/") + b.tab;
  return rec({{"name", text(b.name)},
              {"path1", tab + ".png"},
              {"path2", tab + "_on.png"},
              {"iconPath", std::string("gui/sgamefaction/build/") + b.icon},
              {"unlockLevel", b.unlock},
              {"getLevelFunc", with_guild(b.level, "getLevelFunc")},
              {"getMaxLevelFunc", b.max_level.is_nil() ? with_guild(b.cap, "getMaxLevelFunc") : b.max_level},
              {"getCapitalFunc", with_guild([](const Value& g) { return g.get("m_gongXianDu"); }, "getCapitalFunc")},
              {"getPayCapitalFunc", with_guild(b.cost, "getPayCapitalFunc")},
              {"decText", b.dec_text},
              {"levelTip", b.level_tip},
              {"capitalTip", text(UI_TEXT_FACTION_BUILDING_TIP_MONEYLESS)},
              {"enterFunc", b.upgrade}});
}

}  // namespace

void add_buildings(Table& t) {
  // The returned functions hold `msg` and `body` by value, so they outlive this call.
  auto send = [](int msg, Value body) {
    return fn(
        [msg, body]() {
          // A fresh body per request: the runtime owns what it is sent.
          if (body.is_nil()) {
            // A nil body sends the message number alone, as the hall does; the pavilion sends an
            // empty table instead, and the two forms are kept distinct.
            call_method(rt::g_global(), "send", msg);
          } else {
            call_method(rt::g_global(), "send", msg, deep_copy(body));
          }
        },
        "enterFunc");
  };
  // Initialised by position, so a field added to or moved within Building must be matched in all
  // three entries.
  const Building buildings[] = {
      {2, 1, 1, "xueZhanTan", UI_TEXT_FACTION_BUILDING_XUEZHANTANG, UI_TEXT_FACTION_BUILDING_XUEZHANTANG_UNLOCK,
       "tab_jianzhushengji_xuezhantang", "xm_xuemengjianzhu_jianzhu2.png", &hall_level, nullptr, &hall_cost,
       // the guild's cap, also without a guild
       fn([]() { return own_table().get("maxLevel"); }, "getMaxLevelFunc"),
       descriptions(10, UI_TEXT_FACTION_BUILDING_XUEZHANTANG_TIP1,
                    {UI_TEXT_FACTION_BUILDING_XUEZHANTANG_TIP2_1, UI_TEXT_FACTION_BUILDING_XUEZHANTANG_TIP3_1,
                     UI_TEXT_FACTION_BUILDING_XUEZHANTANG_TIP4_1}),
       rec({{10, top()}}), fn([]() { open_screen("FactionBuildUp"); }, "enterFunc"),
       send(MSG_CG::FACTION_UPGRADE, Value())},
      {3, 2, 1, "zhanHunGe", UI_TEXT_FACTION_BUILDING_ZHANHUNGE, UI_TEXT_FACTION_BUILDING_ZHANHUNGE_UNLOCK,
       "tab_jianzhushengji_zhanhunge", "xm_xuemengjianzhu_jianzhu3.png", &pavilion_level, &pavilion_cap, &pavilion_cost,
       Value(), descriptions(20, UI_TEXT_FACTION_BUILDING_ZHANHUNGE_TIP1, {UI_TEXT_FACTION_BUILDING_ZHANHUNGE_TIP2_1}),
       pavilion_tips(),
       fn(
           []() {
             open_screen("FactionSkill", rec({{"isLearnSkill", true}}));
           },
           "enterFunc"),
       send(MSG_CG::FACTION_UPPER_SKILL_MAX_LEVEL, Table::make())},
      {4, 3, 3, "shenShouLan", UI_TEXT_FACTION_BUILDING_SHENSHOULAN, UI_TEXT_FACTION_BUILDING_SHENSHOULAN_UNLOCK,
       "tab_jianzhushengji_shenshoulan", "xm_xuemengjianzhu_jianzhu4.png", &pen_level, &pen_cap, &pen_cost, Value(),
       descriptions(3, UI_TEXT_FACTION_BUILDING_SHENSHOULAN_TIP1, {UI_TEXT_FACTION_BUILDING_SHENSHOULAN_TIP2_1}),
       rec({{1, needs_hall(6)}, {2, needs_hall(9)}, {3, top()}}),
       fn([]() { open_screen("FactionTherion"); }, "enterFunc"),
       send(MSG_CG::FACTION_BOSS_GROW_OPERATE, rec({{"operate", 7}}))},
  };
  // `build` receives keys 2 to 4 and nothing at 1, while `up` runs from 1 to 3.
  Value build = Table::make();
  Value up = Table::make();
  for (const Building& b : buildings) {
    build.set(Value(b.build_key), build_record(b));
    up.set(Value(b.up_key), up_record(b));
  }
  t.set(Value("build"), build);
  t.set(Value("buildUp"), up);
}

}  // namespace gc::cfg::faction
