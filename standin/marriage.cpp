/*
 * Serves the marriage limits and default maximum values that scripts ask for. The two role limits
 * and the default maxima live in the "marriage" part state and are read when a method is called,
 * while the flower limit is a plain field on a table of the table manager. The world sections
 * check their input and pass it to the setters of namespace marriage. install_marriage has to run
 * before the flower limit is set, since it creates the table that holds it.
 */
#include "standin/marriage.h"

#include <span>
#include <string>

#include "core/build.h"
#include "standin/standin.h"

namespace gc::rt {

namespace {

// Index 0 is the object the method was called on, so a script's first argument is at 1; a missing
// one reads as nil.
Value arg(std::span<const Value> a, std::size_t i) { return i < a.size() ? a[i] : Value(); }

// The limits sit directly in the part's table under the full method names, beside the "defaultMax"
// table.
Value limits(StandIn& s) { return s.part_state("marriage"); }

Value defaults(StandIn& s) {
  Value st = s.part_state("marriage");
  Value t = st.get("defaultMax");
  // Made on first use and stored back at once, so that later calls share the same table.
  if (!t.is_table()) {
    t = Table::make();
    st.set("defaultMax", t);
  }
  return t;
}

Value flower_table(StandIn& s) { return s.root().get("m_tableMgr").get("m_flower").get("m_table"); }

void add_role_limits(StandIn& s, const Value& role) {
  StandIn* sp = &s;
  // The method name doubles as the state key. The setters must spell it the same way, or the
  // method would go on answering 0.
  for (const char* method : {"getMarryMonsterLimitTimes", "getMarryRunLoopLimitTimes"}) {
    std::string key(method);
    s.method(role, "m_role", method, [sp, key](auto) -> Values {
      Value v = limits(*sp).get(Value(key));
      return v.is_number() ? v : Value(0);
    });
  }
}

}  // namespace

namespace marriage {

void set_monster_limit(StandIn& s, double limit) { limits(s).set("getMarryMonsterLimitTimes", limit); }
void set_run_loop_limit(StandIn& s, double limit) { limits(s).set("getMarryRunLoopLimitTimes", limit); }
void set_partner_flower_limit(StandIn& s, Value limit) { flower_table(s).set("dayPartnerFlower", std::move(limit)); }
void set_default_max(StandIn& s, double value_id, Value max) { defaults(s).set(Value(value_id), std::move(max)); }

}  // namespace marriage

void install_marriage(StandIn& s) {
  StandIn* sp = &s;
  s.root().get("m_tableMgr").set("m_flower", rec({{"m_table", Table::make()}}));
  s.method(s.environment().global("g_macro"), "g_macro", "getDefaultMaxValue",
           [sp](std::span<const Value> a) -> Values {
             Value max = defaults(*sp).get(arg(a, 1));
             // No value at all for an unknown id, unlike the role limits, which fall back to 0.
             if (max.is_nil()) return {};
             return max;
           });
  s.add_role_part(&add_role_limits);

  s.add_section("marriage", [](StandIn& st, const Value& v) {
    return each_entry(v, "an object {marryMonsterLimitTimes, marryRunLoopLimitTimes, dayPartnerFlower}",
                      [&](const Value& k, const Value& x) -> Read {
                        // Checked before the name, so the setters below can take x.number()
                        // without a test of their own.
                        if (!x.is_number()) return fail(named(k) + " must be a number");
                        // The section's names lack the "get" of the methods they feed:
                        // marryMonsterLimitTimes 5 makes getMarryMonsterLimitTimes() answer 5.
                        if (k == Value("marryMonsterLimitTimes")) {
                          marriage::set_monster_limit(st, x.number());
                        } else if (k == Value("marryRunLoopLimitTimes")) {
                          marriage::set_run_loop_limit(st, x.number());
                        } else if (k == Value("dayPartnerFlower")) {
                          marriage::set_partner_flower_limit(st, x);
                        } else {
                          return fail(named(k) +
                                      " is no field of the marriage limits (marryMonsterLimitTimes, "
                                      "marryRunLoopLimitTimes, dayPartnerFlower)");
                        }
                        return {};
                      });
  });
  s.add_section("defaultMaxValues", [](StandIn& st, const Value& v) {
    return each_keyed(
        v, st.environment().global("valueIDList"), "valueIDList member", [](const Value& x) { return x.is_number(); },
        "a number (its default maximum)",
        [&](double id, const Value& x) { return marriage::set_default_max(st, id, x), Read(); });
  });
}

}  // namespace gc::rt
