#include "standin/fighter.h"

#include <cmath>
#include <cstdlib>

#include "core/build.h"

namespace gc::rt {

namespace {

bool read_fighter(StandIn& s, const Value& name, const Value& f, Value& out, std::string& err) {
  std::string where = "fighter \"" + std::string(name.str()) + "\"";
  if (!f.is_table() || f.table()->length() > 0) return err = where + " must be an object", false;
  Value level = f.get("level"), values = f.get("values");
  bool ok = true;
  f.table()->each([&](const Value& k, const Value&) {
    if (ok && !(k == Value("level") || k == Value("values")))
      ok = false, err = where + ": unknown field \"" + std::string(k.str_or("#number")) + "\"";
  });
  if (!ok) return false;
  if (!level.is_nil() && !level.is_number()) return err = where + ".level must be a number", false;
  Value ids = Table::make();
  if (!values.is_nil()) {
    if (!values.is_table() || values.table()->length() > 0) return err = where + ".values must be an object", false;
    for (const auto& [k, x] : values.table()->sorted_pairs()) {
      std::string key = k.is_string() ? std::string(k.str()) : "#number";
      Value id = StandIn::world_key(k, s.environment().global("valueIDList"));
      if (id.is_nil()) return err = where + ".values: \"" + key + "\" is no value id", false;
      if (!x.is_number()) return err = where + ".values." + key + " must be a number", false;
      ids.set(id, x);
    }
  }
  out = make_fighter(s, level.number_or(1), ids, std::string(name.str()));
  return true;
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
  s.add_section("fighters", [](StandIn& st, const Value& v, std::string& err) {
    if (!v.is_table() || v.table()->length() > 0) return err = "fighters must be an object from name to fighter", false;
    Value all = Table::make();
    for (const auto& [name, f] : v.table()->sorted_pairs()) {
      if (!name.is_string()) return err = "fighters are named by strings", false;
      Value fighter;
      if (!read_fighter(st, name, f, fighter, err)) return false;
      all.set(name, fighter);
    }
    st.root().set("m_fighters", all);
    return true;
  });
}

}  // namespace gc::rt
