/*
 * Models the client's screens and the managers that open, find and unlock them, without drawing
 * anything. A screen is one cached object per known name; whether it is open is kept apart in the
 * "screens" part state, so closing it keeps its fields and answers. Manager methods, world
 * sections and direct callers change that state through the setters of namespace screens, and the
 * installed methods read it when called. showLayerByName also passes its parameters to
 * guide::show_pages, which sets the page fields. install_screens needs the table manager on the
 * root and creates the other managers itself.
 */
#include "standin/screens.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/build.h"
#include "core/keytext.h"
#include "standin/guide.h"
#include "standin/standin.h"

namespace gc::rt {

namespace {

// clang-format off
constexpr std::string_view kScreens[] = {
    // screens with pages
    "Achievement", "ActivityBoss", "BaoZang", "DuiHuan", "Exchange", "FactionInfo", "Horoscope", "LifeSkill",
    "LingZhu", "Mall", "MilitaryRank", "NewDaily", "NewForge", "NewFriend", "NewHuiKui", "PersonalSpace",
    "QingYuan", "RaidActivity", "Role", "ShouHu", "SoulCard", "SoulCardResolve", "Sports", "TiLi", "Welfare",
    "XianFu", "XianLianWings", "XianZi", "Xianlian", "XiuWeiCompose",
    // screens without pages
    "ChongZhi", "DaSmashEgg", "EverydayRecharge", "JewelryCompose", "LuckyWheel", "MainElf", "Mirror",
    "ProSwitch", "SellWin", "SurfaceSuit", "WelfareBoss", "XianJian", "XianLianSkillTip", "XianWu",
    "XianPuSelect", "XianPuYouLiAward",
    // screens of the guild buildings, the couple field and the message tip
    "FactionBuildUp", "FactionSkill", "FactionTherion", "MsgTip", "Plant",
};
// clang-format on

constexpr std::string_view kParamKeys[] = {
    "pageIndex",  "secPageIndex", "subPageIndex", "isOpenSecond", "personalID",   "duihuanType",
    "bleachType", "pageType",     "defaultOpen",  "defaultClick", "isLearnSkill",
};

// The methods of a screen beyond isInit(): page switching in place and the like. The stand-in
// records them; their effect on the screen is the client's.
struct ScreenMethod {
  std::string_view screen, name;
};
// These names are also reserved: own_method keeps a world's fields and answers from replacing
// them. Calling one returns no value and changes no state.
constexpr ScreenMethod kScreenMethods[] = {
    {"ChongZhi", "changeToChongZhi"},
    {"Horoscope", "selectRadio"},
    {"QingYuan", "selectRadio"},
    {"XianFu", "setRadioCheck"},
    {"Role", "setRadioCheck"},
    {"Role", "selectSkillRadio"},
    {"NewForge", "showQiangHuaSecPage"},
    {"NewForge", "showStrongActive"},
    {"PersonalSpace", "setzhuangBanMenuOpen"},
    {"PersonalSpace", "updateZhuangBanMenu"},
    {"MsgTip", "setText"},
};

// One table of the part's state (made on first use): "open", "objects", "answers", "unlocked",
// "events", "ui", "npc", "player".
Value state(StandIn& s, std::string_view table) { return table_at(s.part_state("screens"), table); }

Value arg(std::span<const Value> a, std::size_t i) { return i < a.size() ? a[i] : Value(); }

// Makes the nested tables where they are absent, so it serves both to create the map at
// installation and to reach it later.
Value emoji_map(StandIn& s) {
  return table_at(table_at(table_at(s.root().get("m_tableMgr"), "m_tableChat"), "m_table"), "emojiToEntrance");
}

// isInit belongs to every screen and is therefore not in the table; the other methods count only
// for the screen they are listed under.
bool own_method(std::string_view screen, std::string_view name) {
  if (name == "isInit") return true;
  return std::any_of(std::begin(kScreenMethods), std::end(kScreenMethods),
                     [&](const ScreenMethod& m) { return m.screen == screen && m.name == name; });
}

Read read_screen(StandIn& s, const Value& name, const Value& v) {
  if (!name.is_string() || !is_screen_name(name.str())) return fail(named(name) + " is no screen name");
  const std::string where = named(name);
  std::string_view screen = name.str();
  // The short form: true or false alone opens or closes the screen and leaves its fields and
  // answers untouched.
  if (v.is_bool()) return screens::set_open(s, screen, v.boolean()), Read();
  if (!v.is_table()) return fail(where + " must be true, false or an object");
  for (const auto& [k, x] : v.table()->sorted_pairs()) {
    if (k == Value("open")) {
      if (!x.is_bool()) return fail(where + ".open must be true or false");
      screens::set_open(s, screen, x.boolean());
    } else if (k == Value("fields") || k == Value("answers")) {
      if (!x.is_table()) return fail(where + "." + key_text(k) + " must be an object");
      // Not nil here, since the name was checked against the known screens above.
      Value obj = screens::object(s, screen);
      for (const auto& [f, fv] : x.table()->sorted_pairs()) {
        // Both kinds would end up as a member of the screen object, so either could hide a
        // built-in method. screens::set_answer skips such a name silently; a world file gets an
        // error instead.
        if (f.is_string() && own_method(screen, f.str()))
          return fail(where + "." + key_text(k) + ": " + named(f) + " is a method of the screen");
        if (k == Value("answers")) {
          if (!f.is_string()) return fail(where + ".answers: " + named(f) + " is no predicate name (a string)");
          screens::set_answer(s, screen, f.str(), fv);
        } else {
          // A field is a plain value that reads the same whether the screen is open or closed; an
          // answer becomes a method that depends on it.
          obj.set(f, fv);
        }
      }
    } else {
      return fail(where + ": " + named(k) + " is no field of a screen (open, fields, answers)");
    }
  }
  return {};
}

// An object from name (a string) to true or false, as set(name, on) takes it.
template <class Set>
Read read_switches(const Value& v, std::string_view want, Set set) {
  // The name is passed on as a view into the key, so a set that keeps it longer than the call has
  // to copy it.
  return each_entry(v, want, [&](const Value& k, const Value& x) -> Read {
    if (!k.is_string() || !x.is_bool()) return fail(named(k) + " must be true or false");
    set(k.str(), x.boolean());
    return {};
  });
}

void install_sections(StandIn& s) {
  s.add_section("screens", [](StandIn& st, const Value& v) {
    return each_entry(v, "an object from screen name to screen",
                      [&](const Value& k, const Value& x) { return read_screen(st, k, x); });
  });
  s.add_section("unlocked", [](StandIn& st, const Value& v) -> Read {
    if (!v.is_table()) return fail("must be a list of function-unlock names or an object of booleans");
    // An empty table has no length and falls through to the object form, where it is accepted and
    // changes nothing.
    if (v.table()->length() > 0) {
      if (!is_list(v)) return fail("must be a list or an object, not both");
      // All names are checked before the first is unlocked. The list form only adds unlocks;
      // locking a function again takes the object form with false.
      for (const Value& n : v.table()->sequence())
        if (!n.is_string()) return fail(named(n) + " is no function-unlock name (a string)");
      for (const Value& n : v.table()->sequence()) screens::set_unlocked(st, n.str());
      return {};
    }
    return read_switches(v, "a list of function-unlock names or an object of booleans",
                         [&](std::string_view name, bool on) { screens::set_unlocked(st, name, on); });
  });
  s.add_section("guide", [](StandIn& st, const Value& v) -> Read {
    if (!v.is_number()) return fail("must be a guide type (a number; 0 while none runs)");
    screens::set_guide(st, v);
    return {};
  });
  s.add_section("events", [](StandIn& st, const Value& v) {
    return read_switches(v, "an object from event name to true or false",
                         [&](std::string_view name, bool on) { screens::set_event_open(st, name, on); });
  });
  s.add_section("uiEntrances", [](StandIn& st, const Value& v) {
    // The type may be given by its ENTRANCE_TYPES member, but the record is stored under the
    // number, which is what the query method looks up.
    return each_keyed(v, st.environment().global("ENTRANCE_TYPES"), "ENTRANCE_TYPES member", is_object,
                      "an object (the UI-entrance record)",
                      [&](double type, const Value& x) { return screens::set_ui_entrance(st, type, x), Read(); });
  });
  s.add_section("npcEntrances", [](StandIn& st, const Value& v) {
    return each_keyed(
        v, st.environment().global("g_macro").get("NPC_ENTRANCE"), "g_macro.NPC_ENTRANCE member",
        [](const Value& x) { return x.is_number(); }, "a number (the NPC id)",
        [&](double type, const Value& x) { return screens::set_npc_entrance(st, type, x), Read(); });
  });
  s.add_section("emojiToEntrance", [](StandIn& st, const Value& v) {
    return each_keyed(v, Value(), "item type id", is_object, "an object ({defaultOpen, defaultClick})",
                      [&](double item, const Value& x) { return screens::set_emoji_entrance(st, item, x), Read(); });
  });
  // The type is tested together with the name, so a known field with a value of the wrong type
  // gets the same message as an unknown field.
  s.add_section("roleParts", [](StandIn& st, const Value& v) {
    return each_entry(v, "an object {proLevel, married}", [&](const Value& k, const Value& x) -> Read {
      if (k == Value("proLevel") && x.is_number()) {
        screens::set_pro_level(st, x.number());
      } else if (k == Value("married") && x.is_bool()) {
        screens::set_married(st, x.boolean());
      } else {
        return fail(named(k) + ": expected proLevel (a number) or married (true or false)");
      }
      return {};
    });
  });
}

}  // namespace

std::span<const std::string_view> screen_names() noexcept { return kScreens; }

// An exact, case-sensitive match; "Xianlian" and "XianLianWings" are separate entries with
// different capitals.
bool is_screen_name(std::string_view name) noexcept {
  return std::find(std::begin(kScreens), std::end(kScreens), name) != std::end(kScreens);
}

std::span<const std::string_view> screen_param_keys() noexcept { return kParamKeys; }

namespace screens {

// Returns the same object for a name each time, so fields set by one caller are seen by the next.
// An unknown name gives nil, which callers have to test unless they checked the name first.
Value object(StandIn& s, std::string_view name) {
  if (!is_screen_name(name)) return Value();
  Value objects = state(s, "objects");
  Value obj = objects.get(Value(name));
  if (obj.is_table()) return obj;
  obj = Table::make();
  StandIn* sp = &s;  // the stand-in outlives its objects; the object itself is never captured
  std::string screen(name);
  // Openness is looked up at the call, so an object fetched while the screen was closed reports
  // true once it opens.
  s.method(obj, name, "isInit", [sp, screen](auto) -> Values { return Value(is_open(*sp, screen)); });
  for (const ScreenMethod& m : kScreenMethods)
    if (m.screen == name) s.method(obj, name, m.name, [](auto) { return Values{}; });
  objects.set(Value(name), obj);
  return obj;
}

void set_open(StandIn& s, std::string_view name, bool open) {
  // Closed is stored as nil rather than false, so the table holds just the open screens. Unknown
  // names are ignored, and is_open therefore answers false for them.
  if (is_screen_name(name)) state(s, "open").set(Value(name), open ? Value(true) : Value());
}

bool is_open(StandIn& s, std::string_view name) { return state(s, "open").get(Value(name)).truthy(); }

// The value is stored apart from the method that returns it, so it can be set while the screen is
// closed. With 5 stored, the predicate answers false until the screen opens and 5 from then on.
void set_answer(StandIn& s, std::string_view screen, std::string_view predicate, Value value) {
  Value obj = object(s, screen);
  // Without this, an answer named isInit would replace the method that reports whether the screen
  // is open.
  if (obj.is_nil() || own_method(screen, predicate)) return;
  table_at(state(s, "answers"), screen).set(Value(predicate), std::move(value));
  StandIn* sp = &s;
  std::string sc(screen), pr(predicate);
  s.method(obj, screen, predicate, [sp, sc, pr](auto) -> Values {
    if (!is_open(*sp, sc)) return Value(false);
    return state(*sp, "answers").get(Value(sc)).get(Value(pr));
  });
}

void set_unlocked(StandIn& s, std::string_view function, bool unlocked) {
  // Changes the table in place, which matters because m_stateList holds the same table and scripts
  // may read either one.
  state(s, "unlocked").set(Value(function), unlocked ? Value(true) : Value());
}

// Replaces the field on the manager that install_screens made, where scripts read it directly and
// not through a method.
void set_guide(StandIn& s, Value guide) { s.root().get("m_guideMgr").set("m_guideIDs", std::move(guide)); }

void set_event_open(StandIn& s, std::string_view event, bool open) {
  state(s, "events").set(Value(event), open ? Value(true) : Value());
}

void set_ui_entrance(StandIn& s, double type, Value record) { state(s, "ui").set(Value(type), std::move(record)); }

void set_npc_entrance(StandIn& s, double type, Value npc) { state(s, "npc").set(Value(type), std::move(npc)); }

void set_emoji_entrance(StandIn& s, double item, Value entry) { emoji_map(s).set(Value(item), std::move(entry)); }

void set_pro_level(StandIn& s, double level) { state(s, "player").set("proLevel", level); }

void set_married(StandIn& s, bool married) { state(s, "player").set("married", married); }

void add_role_parts(StandIn& s, const Value& role) {
  if (!role.is_table()) return;
  StandIn* sp = &s;
  s.method(role, "m_role", "getProLevel", [sp](auto) -> Values {
    Value level = state(*sp, "player").get("proLevel");
    // A level that was not set reads as 0, so scripts can compare it without a nil test.
    return level.is_nil() ? Value(0) : level;
  });
  // The part object is fetched or made on the role, so other parts can add their own methods to
  // the same m_marry. An unset flag answers false, not nil.
  s.method(table_at(role, "m_marry"), "m_marry", "hasMarried",
           [sp](auto) -> Values { return Value(state(*sp, "player").get("married").truthy()); });
  s.method(table_at(role, "m_route"), "m_route", "goToNpcByConvenientEntrance", [](auto) { return Values{}; });
}

}  // namespace screens

void install_screens(StandIn& s) {
  const Value& g = s.root();
  StandIn* sp = &s;

  Value activity = Table::make();
  g.set("m_activityMgr", activity);
  // Argument 1 is the screen name and 2 the optional parameters. A name that is not a string does
  // nothing, and an unknown one opens no screen and matches no page field.
  s.method(activity, "m_activityMgr", "showLayerByName", [sp](std::span<const Value> a) -> Values {
    if (Value name = arg(a, 1); name.is_string()) {
      screens::set_open(*sp, name.str(), true);
      guide::show_pages(*sp, name.str(), arg(a, 2));
    }
    return {};
  });
  // Only the open flag goes; a later opening without parameters finds the page fields as they were
  // left.
  s.method(activity, "m_activityMgr", "closeLayerByName", [sp](std::span<const Value> a) -> Values {
    if (Value name = arg(a, 1); name.is_string()) screens::set_open(*sp, name.str(), false);
    return {};
  });
  s.method(activity, "m_activityMgr", "getActivityOpenFuncByType", [](auto) { return Values{}; });
  // Looks in the same table that the "events" section fills by event name, so the argument must be
  // that name; an event not set is closed.
  s.method(activity, "m_activityMgr", "getActivityOpenStateByType",
           [sp](std::span<const Value> a) -> Values { return Value(state(*sp, "events").get(arg(a, 1)).truthy()); });

  Value layers = Table::make();
  g.set("m_layerMgr", layers);
  // Returns the object of a known screen even while it is closed. Scripts have to ask isInit() to
  // learn whether it is open.
  s.method(layers, "m_layerMgr", "queryLayerByName", [sp](std::span<const Value> a) -> Values {
    Value name = arg(a, 1);
    Value obj = name.is_string() ? screens::object(*sp, name.str()) : Value();
    if (obj.is_nil()) return {};
    return obj;
  });

  Value functions = Table::make();
  g.set("m_functionMgr", functions);
  s.method(functions, "m_functionMgr", "checkCfgUnLockByName",
           [sp](std::span<const Value> a) -> Values { return Value(state(*sp, "unlocked").get(arg(a, 1)).truthy()); });
  // Entry 3 is the map of opened functions; it is the unlock state itself, shared.
  functions.set("m_stateList", list(Table::make(), Table::make(), state(s, "unlocked")));

  // 0 stands for no running guide, so scripts find a number here before any guide is set.
  g.set("m_guideMgr", rec({{"m_guideIDs", 0}}));

  Value mgr = g.get("m_tableMgr");
  Value ui = Table::make();
  mgr.set("m_tableUIEntrance", ui);
  s.method(ui, "m_tableUIEntrance", "queryUIEntranceByEntranceName", [sp](std::span<const Value> a) -> Values {
    // The record is returned as it is stored, not as a copy.
    Value r = state(*sp, "ui").get(arg(a, 1));
    if (r.is_nil()) return {};
    return r;
  });
  Value npc = Table::make();
  mgr.set("m_tableNpcEntrance", npc);
  s.method(npc, "m_tableNpcEntrance", "getEntranceNpcByType", [sp](std::span<const Value> a) -> Values {
    Value id = state(*sp, "npc").get(arg(a, 1));
    if (id.is_nil()) return {};
    return id;
  });
  // Called for its side effect: the map then exists, empty, for scripts that index it before any
  // entry is set.
  emoji_map(s);

  s.add_role_part(&screens::add_role_parts);
  install_sections(s);
}

}  // namespace gc::rt
