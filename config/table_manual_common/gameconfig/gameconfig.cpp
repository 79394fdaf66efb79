/*
 * Assembles the game constants from three records and answers lookups over the result. The loader
 * starts from the settings record and joins the combat and growth records into it. The lookups
 * keep no state: they take the table as an argument, read it by key and walk its lists in stored
 * order, where the first match wins.
 */
#include "config/table_manual_common/gameconfig.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "core/keytext.h"

namespace gc::cfg {

namespace {

// Adds the keys of `part` to `table`; a key that two parts define is a programming error, reported
// by the first such key in key order, whatever the storage order.
void join(const Value& table, const Value& part) {
  Table& t = *table.table();
  std::optional<std::string> twice;
  part.table()->each([&](const Value& k, const Value& v) {
    if (t.add(k, v) != Table::Added::duplicate) return;
    const std::string name = key_text(k);
    if (!twice || name < *twice) twice = name;
  });
  // Thrown after the walk, so the keys that did not clash are already in the table by then; the
  // caller must drop it.
  if (twice) throw std::logic_error("game constants: key \"" + *twice + "\" defined twice");
}

// Both ends count, and a bound that is no number fails the band. NaN matches nothing.
bool within(const Value& lo, const Value& hi, double x) {
  return lo.is_number() && hi.is_number() && lo.number() <= x && x <= hi.number();
}

}  // namespace

Values TableCommon_LoadGameConfig() {
  Value t = gameconfig::settings();
  join(t, gameconfig::combat());
  join(t, gameconfig::growth());
  return t;
}

// The bands meet at whole levels: 40 falls in 1 to 40 and 41 in the next, but 40.5 is in neither
// and gives nil.
Value load_limit_of_level(const Value& cfg, double level) {
  Value bands = cfg.get("limitLoadRole");
  if (const Table* t = bands.table())
    for (const Value& band : t->sequence())
      if (within(band.get("minLevel"), band.get("maxLevel"), level)) return band.get("limitTime");
  return {};
}

// Rows must stay sorted from the largest diff_level down. A gap of 75 passes over 201 and 101 and
// stops at 71, giving 1.4; a gap of 20 reaches no row.
Value exp_ratio_of_gap(const Value& cfg, double gap) {
  Value rows = cfg.get("worldFlourishConfig").get("diff_level_exp_ratio");
  if (const Table* t = rows.table()) {
    for (const Value& row : t->sequence()) {
      Value at = row.get("diff_level");
      if (at.is_number() && gap >= at.number()) return row.get("exp_ratio");
    }
  }
  return {};
}

Value world_exp_ratio(const Value& cfg, double world_level, double role_level) {
  Value wf = cfg.get("worldFlourishConfig");
  Value min_world = wf.get("min_world_level"), min_role = wf.get("min_level");
  if (!min_world.is_number() || !min_role.is_number()) return {};
  // World level 300 and role level 225 pass both minimums and go on with a gap of 75.
  if (!(world_level >= min_world.number() && role_level >= min_role.number())) return {};
  return exp_ratio_of_gap(cfg, world_level - role_level);
}

Value container_capacity(const Value& cfg, const Value& kind) { return cfg.get("containerCapacity").get(kind); }

Value container_name(const Value& cfg, const Value& kind) { return cfg.get("containerName").get(kind); }

Value damage_formula(const Value& cfg, double attacker_kind, double target_kind, bool monster_siege) {
  constexpr double hero = 1, monster = 3;
  Value formulas = cfg.get("hurt_formulas");
  double key =
      monster_siege && attacker_kind == hero && target_kind == monster ? 10003 : attacker_kind * 1000 + target_kind;
  Value f = formulas.get(Value(key));
  // Pet kind 2 against hero kind 1 makes key 2001, which has no entry, so the default formula is
  // returned.
  return f.is_nil() ? formulas.get("default") : f;
}

Value next_strong_gain_function(const Value& cfg, double strong_level, const Value& value_id) {
  Value bands = cfg.get("equip_next_strong_formula");
  if (const Table* t = bands.table())
    for (const Value& band : t->sequence())
      if (within(band.get("min"), band.get("max"), strong_level)) return band.get("formula").get(value_id);
  return {};
}

}  // namespace gc::cfg
