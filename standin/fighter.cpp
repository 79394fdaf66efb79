#include "standin/fighter.h"

#include <cmath>
#include <cstdlib>

#include "core/build.h"

namespace gc::rt {

namespace {

// A fighter's record {level, values, further plain fields}; the fighter itself into `out`.
Read read_fighter(StandIn& s, const Value& name, const Value& f, Value& out) {
  const std::string where = named(name);
  if (!f.is_table()) return fail(where + " must be an object {level, values, further fields}");
  // Beside level and values (its state, read by its methods), plain fields as the runtime names
  // them (m_typeID), so that a misspelt "lvl" is still refused.
  for (const auto& [k, x] : f.table()->sorted_pairs())
    if (!(k == Value("level") || k == Value("values") || (k.is_string() && k.str().starts_with("m_"))))
      return fail(where + ": " + named(k) + " is no field of a fighter (level, values, or a plain field m_...)");
  Value level = f.get("level"), values = f.get("values");
  if (!level.is_nil() && !level.is_number()) return fail(where + ".level must be a number");
  Value ids = Table::make();
  if (!values.is_nil()) {
    const Value members = s.environment().global("valueIDList");
    Read read = each_keyed(
        values, members, "value id", [](const Value& x) { return x.is_number(); }, "a number",
        [&](double id, const Value& x) { return ids.set(Value(id), x), Read(); });
    if (!read) return fail(where + ".values: " + read.why());
  }
  out = make_fighter(s, level.number_or(1), ids, std::string(name.str()));
  // Plain fields the rules read off the object itself (a monster's m_typeID).
  f.table()->each([&](const Value& k, const Value& x) {
    if (!(k == Value("level") || k == Value("values"))) out.set(k, x);
  });
  return {};
}

}  // namespace

Value make_fighter(StandIn& s, double level, const Value& values, std::string owner) {
  Value own = Table::make();  // a copy: the fighter's values are its own
  if (const Table* t = values.table()) t->each([&](const Value& k, const Value& v) { own.set(k, v); });
  Value state = rec({{"level", level}, {"values", own}});
  s.part_state("fighter").set(Value(owner), state);

  Value fighter = Table::make();
  s.method(fighter, owner, "level", [state](auto) -> Values { return state.table()->get("level"); });
  s.method(fighter, owner, "getValue", [state](std::span<const Value> a) -> Values {
    Value v = state.table()->get("values").get(a.size() > 1 ? a[1] : Value());
    return v.is_nil() ? Value(0) : v;
  });
  return fighter;
}

void install_fighter(StandIn& s) {
  s.root().set("m_fighters", Table::make());
  s.add_section("fighters", [](StandIn& st, const Value& v) -> Read {
    Value all = Table::make();
    Read read = each_entry(v, "an object from name to fighter", [&](const Value& name, const Value& f) -> Read {
      if (!name.is_string()) return fail(named(name) + " is no fighter name (a string)");
      Value fighter;
      if (Read r = read_fighter(st, name, f, fighter); !r) return r;
      all.set(name, fighter);
      return {};
    });
    if (read) st.root().set("m_fighters", all);
    return read;
  });
}

}  // namespace gc::rt
