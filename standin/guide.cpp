/*
 * Gives the game scripts canned answers about the player's tasks, orbs and growth, and turns the
 * matching world sections into those answers. The setters in namespace guide write either to the
 * "guide" part state or straight onto tables of the table manager, and the role's methods look the
 * state up when called, so values set after a role was made still show. A canned answer is found
 * by part, method and an argument key that args_key builds alike for storing and for looking up.
 * install_guide has to run before the setters that reach the manager's tables, because it puts
 * fresh tables there.
 */
#include "standin/guide.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "core/build.h"
#include "core/keytext.h"
#include "runtime/enums.h"
#include "standin/screens.h"
#include "standin/standin.h"

namespace gc::rt {

namespace {

// A page field a screen keeps: set from `param` when it opens, a second-level page only while
// the first-level page is `under`.
struct PageField {
  std::string_view screen, param;
  // Compared with the pageIndex of the same opening, not with the page the screen showed before;
  // empty for a field that is set whenever its parameter is given.
  std::optional<int> under;
  std::string_view field;
};
// Opening NewForge with pageIndex equal to QIANGHUA and secPageIndex 2 sets m_select_flag and
// m_qiangHuaPapeSelect; with another pageIndex the 2 is dropped and only m_select_flag changes.
// The screen names here must also be known to screens::object, or show_pages would have no object
// to write to.
constexpr PageField kPageFields[] = {
    {"MilitaryRank", "pageIndex", {}, "m_menuSelect"},
    {"NewForge", "pageIndex", {}, "m_select_flag"},
    {"NewForge", "secPageIndex", g_client_macro::NewForge::QIANGHUA, "m_qiangHuaPapeSelect"},
    {"RaidActivity", "pageIndex", {}, "m_select_flag"},
    {"RaidActivity", "secPageIndex", g_client_macro::RaidActivity::DANRENFUBEN, "m_danrenPageSelect"},
    {"Xianlian", "pageIndex", {}, "m_pageType"},
};

// The player's methods that answer what the world sets for their arguments (`zero`: 0 unset,
// else false).
struct RoleMethod {
  std::string_view part, name;
  bool zero = false;
};
// This table does two jobs: add_role_parts installs a method for each row, and the "roleAnswers"
// section refuses a part and method that have no row. A new row therefore needs no further code in
// either place.
constexpr RoleMethod kRoleMethods[] = {
    {"m_develop", "getDevelopStar", true},
    {"m_bag", "hasWearedUpEquip"},
    {"m_marry", "canTrainTreeUpLevel"},
    {"m_marry", "canShowSkillDot"},
    {"m_fiveElements", "canUnlockFormation"},
    {"m_fiveElements", "isMaxFormationCanWearStone"},
    {"m_fiveElements", "isMaxFormationCanActive"},
    {"m_equip", "canShowCardEquipDot"},
};

// One table of the part's state (made on first use): "answers", "tasks", "bag", "worn", "strongExp".
Value state(StandIn& s, std::string_view table) { return table_at(s.part_state("guide"), table); }

// The manager is looked up, not made, so it must already stand on the root when install_guide
// runs.
Value table_mgr(StandIn& s) { return s.root().get("m_tableMgr"); }

// The arguments as one key: whole numbers joined by commas; anything else matches no answer.
std::string args_key(std::span<const Value> args) {
  // With no arguments the loop is skipped and the key stays empty, which is a valid key of its
  // own.
  std::string key;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) key += ',';
    if (!args[i].is_number()) return "?";
    char buf[32];
    // Whole numbers come out without a decimal point, so the doubles 1 and 4 give "1,4", the same
    // text a world file would use. Seventeen significant digits keep different doubles apart, and
    // the longest such text fits the buffer.
    std::snprintf(buf, sizeof buf, "%.17g", args[i].number());
    key += buf;
  }
  return key;
}

// The path is answers, then part, then method; the table returned maps argument keys to answers
// and is the stored one, so callers may write to it.
Value answers_of(StandIn& s, std::string_view part, std::string_view method) {
  return table_at(table_at(state(s, "answers"), part), method);
}

void add_role_parts(StandIn& s, const Value& role) {
  if (!role.is_table()) return;
  StandIn* sp = &s;
  for (const RoleMethod& m : kRoleMethods) {
    std::string part(m.part), name(m.name);
    bool zero = m.zero;
    s.method(table_at(role, m.part), m.part, m.name, [sp, part, name, zero](std::span<const Value> a) -> Values {
      // The first argument is the object the method was called on and is dropped before the key is
      // built: canShowSkillDot(3) arrives as {object, 3} and looks up "3".
      Value v = answers_of(*sp, part, name).get(Value(args_key(a.empty() ? a : a.subspan(1))));
      if (v.is_nil()) return zero ? Value(0) : Value(false);
      return v;
    });
  }
  // A deep copy, so a script that sorts or trims the list it got does not alter the stored tasks.
  s.method(table_at(role, "m_mainTask"), "m_mainTask", "getTasks",
           [sp](auto) -> Values { return deep_copy(state(*sp, "tasks")); });
  // The spirit-orb bag is handed out as the stored table, so a script that keeps it sees the items
  // of a later set_spirit_orbs. Another container type gets a new empty one for that call.
  s.method(table_at(role, "m_bag"), "m_bag", "getContainer", [sp](std::span<const Value> a) -> Values {
    if (a.size() > 1 && a[1] == Value(g_macro::CONTAINER_TYPE::SPIRITBALL_BAG)) return state(*sp, "bag");
    return rec({{"items", Table::make()}});  // the other containers hold nothing here
  });
  // With no orb worn for the element, or no element passed, the method returns no value at all.
  s.method(table_at(role, "m_fiveElements"), "m_fiveElements", "getElementBallPart",
           [sp](std::span<const Value> a) -> Values {
             Value part = state(*sp, "worn").get(a.size() > 1 ? a[1] : Value());
             if (part.is_nil()) return {};
             return part;
           });
}

// An object whose methods answer the fields of `fields` (recorded as "owner:method").
Value answering(StandIn& s, std::string_view owner, std::initializer_list<std::pair<std::string_view, Value>> fields) {
  Value obj = Table::make();
  for (const auto& [name, v] : fields) s.method(obj, owner, name, [v = v](auto) -> Values { return v; });
  return obj;
}

// The key an answer is kept under: a string as itself ("1,4"), a number as args_key writes it.
std::string answer_key(const Value& k) { return k.is_string() ? std::string(k.str()) : args_key({&k, 1}); }

// Each section checks the world's data and then goes through the public setters, so a world file
// and a direct caller end up with the same state.
void install_sections(StandIn& s) {
  s.add_section("mainTasks", [](StandIn& st, const Value& v) -> Read {
    if (!is_list(v)) return fail("must be a list of task ids (numbers)");
    // The whole list is checked before anything is stored, so one bad id leaves the earlier tasks
    // in place.
    for (const Value& id : v.table()->sequence())
      if (!id.is_number()) return fail(named(id) + " is no task id (a number)");
    guide::set_main_tasks(st, v);
    return {};
  });
  s.add_section("taskTargets", [](StandIn& st, const Value& v) {
    return each_keyed(v, Value(), "task id", is_object, "an object {targeType, guideID}",
                      [&](double id, const Value& x) { return guide::set_task_target(st, id, x), Read(); });
  });
  s.add_section("roleAnswers", [](StandIn& st, const Value& v) {
    return each_entry(v, "an object from part to method to answer",
                      [&](const Value& part, const Value& methods) -> Read {
                        if (!part.is_string() || !methods.is_table())
                          return fail(named(part) + " must be an object from method to answer");
                        for (const auto& [name, x] : methods.table()->sorted_pairs()) {
                          bool known = false;
                          for (const RoleMethod& m : kRoleMethods)
                            known |= m.part == part.str() && name == Value(m.name);
                          if (!known) return fail(named(part) + ": " + named(name) + " answers nothing here");
                          // An object answers by its arguments ("3", "1,4"); anything else is the answer without any.
                          if (is_object(x)) {
                            // Maps the normalized key to the key as it was written, so that the
                            // message can show both spellings. A number key 3 and a string key "3"
                            // both normalize to "3"; without this check one answer would silently
                            // replace the other.
                            std::map<std::string, Value> by_args;  // "3" and "#3" are one argument list
                            for (const auto& [args, answer] : x.table()->sorted_pairs())
                              if (const auto [at, fresh] = by_args.emplace(answer_key(args), args); !fresh)
                                return fail(named(part) + "." + key_text(name) + ": " + as_written(at->second) +
                                            " and " + as_written(args) + " are one argument list");
                            // A second pass, so that none of this method's answers is stored until
                            // its argument lists are known to be distinct.
                            for (const auto& [args, answer] : x.table()->sorted_pairs())
                              answers_of(st, part.str(), name.str()).set(Value(answer_key(args)), answer);
                          } else {
                            answers_of(st, part.str(), name.str()).set(Value(""), x);
                          }
                        }
                        return {};
                      });
  });
  s.add_section("spiritOrbs", [](StandIn& st, const Value& v) -> Read {
    Value elements = st.environment().global("g_macro").get("FIVE_ELEMENTS");
    if (!is_list(v)) return fail("must be a list of {level, element}");
    Value orbs = Table::make();
    double at = 0;
    for (const Value& o : v.table()->sequence()) {
      // The element is resolved against FIVE_ELEMENTS; nil means it matched nothing and is
      // reported below.
      Value element = world_key(o.get("element"), elements);
      // Raised before the check, so the message counts orbs from 1: a fault in the second orb is
      // reported as orb 2.
      ++at;
      if (!o.get("level").is_number() || element.is_nil())
        return fail("orb " + named(Value(at)) + " needs a level (a number) and an element (a FIVE_ELEMENTS member)");
      orbs.table()->push(rec({{"level", o.get("level")}, {"element", element}}));
    }
    guide::set_spirit_orbs(st, orbs);
    return {};
  });
  s.add_section("wornOrbs", [](StandIn& st, const Value& v) {
    return each_keyed(
        v, st.environment().global("g_macro").get("FIVE_ELEMENTS"), "FIVE_ELEMENTS member",
        [](const Value& x) { return x.is_number(); }, "a strengthening level (a number)",
        [&](double element, const Value& x) { return guide::set_worn_orb(st, element, x), Read(); });
  });
  s.add_section("fiveElements", [](StandIn& st, const Value& v) {
    return each_entry(v, "an object {maxStrongLevel, strongExp}", [&](const Value& k, const Value& x) -> Read {
      if (k == Value("maxStrongLevel") && x.is_number()) {
        guide::set_max_strong_level(st, x);
        return {};
      }
      // A nested read knows only its own level keys, so its reason is prefixed with the field name
      // to show where in the section it failed.
      if (k == Value("strongExp") && x.is_table()) {
        Read read = each_keyed(
            x, Value(), "level", [](const Value& exp) { return exp.is_number(); }, "experience (a number)",
            [&](double level, const Value& exp) { return guide::set_strong_exp(st, level, exp), Read(); });
        return read ? read : fail("\"strongExp\": " + read.why());
      }
      return fail(named(k) + ": expected maxStrongLevel (a number) or strongExp (an object)");
    });
  });
}

}  // namespace

namespace guide {

// Called when showLayerByName opens a screen. A parameter that is absent leaves the field as it
// was, so a page chosen in an earlier opening stays.
void show_pages(StandIn& s, std::string_view screen, const Value& params) {
  if (!params.is_table()) return;
  Value obj = screens::object(s, screen);
  Value page = params.get("pageIndex");
  for (const PageField& f : kPageFields) {
    if (f.screen != screen) continue;
    Value v = params.get(Value(f.param));
    // Without a pageIndex, page is nil and equals no first-level page, so a secPageIndex given
    // alone is ignored.
    if (v.is_nil() || (f.under && !(page == Value(*f.under)))) continue;
    obj.set(Value(f.field), v);
  }
}

void set_main_tasks(StandIn& s, Value task_ids) { s.part_state("guide").set("tasks", deep_copy(task_ids)); }

void set_task_target(StandIn& s, double task, Value target) {
  table_at(table_at(table_mgr(s), "m_tableTask"), "m_taskTarget").set(Value(task), std::move(target));
}

void set_answer(StandIn& s, std::string_view part, std::string_view method, std::span<const double> args,
                Value answer) {
  // Built from the bare arguments, without the receiver that a script call carries in front, so
  // {1, 4} is stored as "1,4" and met by the call's shortened list.
  std::vector<Value> vs(args.begin(), args.end());
  answers_of(s, part, method).set(Value(args_key(vs)), std::move(answer));
}

// Replaces the whole bag content. Orbs that are not a table give an empty bag, and each orb keeps
// the level and element its record had at this moment.
void set_spirit_orbs(StandIn& s, const Value& orbs) {
  Value items = Table::make();
  if (const Table* t = orbs.table())
    for (const Value& o : t->sequence())
      items.table()->push(answering(s, "orb", {{"level", o.get("level")}, {"element", o.get("element")}}));
  state(s, "bag").set("items", items);
}

// A nil level stores nil for the element, after which getElementBallPart returns nothing for it.
void set_worn_orb(StandIn& s, double element, const Value& strong_level) {
  state(s, "worn").set(Value(element),
                       strong_level.is_nil() ? Value() : answering(s, "ballPart", {{"getStrongLevel", strong_level}}));
}

// A plain field on the manager's table, which scripts read directly, unlike the experience values,
// which they get through queryStrongExpByLevel.
void set_max_strong_level(StandIn& s, Value level) {
  table_at(table_mgr(s), "m_tableFiveElements").set("m_maxStrongLevel", std::move(level));
}

void set_strong_exp(StandIn& s, double level, Value exp) { state(s, "strongExp").set(Value(level), std::move(exp)); }

}  // namespace guide

void install_guide(StandIn& s) {
  StandIn* sp = &s;
  Value mgr = table_mgr(s);
  // Written whole, so task targets set before the installation are lost.
  mgr.set("m_tableTask", rec({{"m_taskTarget", Table::make()}}));
  Value five = Table::make();
  mgr.set("m_tableFiveElements", five);
  s.method(five, "m_tableFiveElements", "queryStrongExpByLevel", [sp](std::span<const Value> a) -> Values {
    Value exp = state(*sp, "strongExp").get(a.size() > 1 ? a[1] : Value());
    if (exp.is_nil()) return {};
    return exp;
  });
  // The items list has to exist from the start, because getContainer hands out the bag as it is
  // and scripts read .items from it before any orb is set.
  state(s, "bag").set("items", Table::make());
  // The mount-and-pet screen tells its page kind from the page it was opened on.
  s.method(screens::object(s, "Xianlian"), "Xianlian", "getPageType",
           [](std::span<const Value> a) -> Values { return a.empty() ? Value() : a[0].get("m_pageType"); });
  s.add_role_part(&add_role_parts);
  install_sections(s);
}

}  // namespace gc::rt
