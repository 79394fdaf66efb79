// The demon invasion (`pve`) and its kill experience (`pve_exp`). A dated activity boosts it: while
// that activity runs the invasion shows its monsters with the activity's models, and whenever the
// activity is configured its rate multiplies the kill experience.
#include <cmath>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"
#include "config/shared/enums.h"
#include "runtime/env.h"

namespace gc::cfg::raid {

namespace {

// Asked afresh on every call, so a boost starts and ends with the manager's answer.
Value boost_activity() {
  return call_method(rt::g_global().get("m_DAMgr"), "getActivityConfig", DYNAMIC_ACTIVITY::valentinesDay2).first();
}

// Monster key to model resource id while the boost runs; empty otherwise.
Value model_overrides() {
  Value models = Table::make();
  Value activity = boost_activity();
  if (activity.get("state") != Value(1)) return models;
  if (const Table* cfg = activity.get("monsterCfg").table())
    cfg->each([&](const Value& key, const Value& monster) { models.set(key, monster.get("resID")); });
  return models;
}

Value formulas() {
  return fn([](Finite level, Finite roleCounts) -> std::optional<Value> {
    auto band = twenty_band(level, 45);
    if (!band) return std::nullopt;
    Attrs a = long_twenty.at(*band);
    a.life = a.life / 6 * roleCounts;  // six players meet the list value
    Value t = coefficient_table(a, level);
    t.set("resID", model_overrides());
    return t;
  });
}

// Only the one boss, and its rows pay nothing: each band below an average of 800 holds one empty row.
constexpr BandRows kBossDrops[] = {{0, 7, {}}};

Value drop_order() {
  return fn([](Value awardRoles, Value doInfo) -> std::optional<Value> {
    auto band = award_band(awardRoles, 100);
    auto boss = boss_index(doInfo);
    if (!band || boss != 1.0) return std::nullopt;
    return rows_for_band(kBossDrops, *band);
  });
}

Value exp_formulas() {
  return fn([](Finite level, Value, Finite expConfig) -> std::optional<double> {
    auto exp = exp_ratio_exp(level, expConfig);
    if (!exp) return std::nullopt;
    // The rate counts whether or not the activity runs; the product is paid as it stands.
    Value rate = boost_activity().get("pveExpRate");
    return rate.is_number() ? *exp * rate.number() : *exp;
  });
}

}  // namespace

void add_pve(Table& t) {
  add_entry(t, "pve", rec({{kind::formulas, formulas()}, {kind::dropOrder, drop_order()}}));
  add_entry(t, "pve_exp", rec({{kind::expformulas, exp_formulas()}}));
}

}  // namespace gc::cfg::raid
