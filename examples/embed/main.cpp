// A game server's view of the library: it builds the environment, gives it a g_global of its own
// (here only the experience-ratio query of the table manager, which the called formula asks),
// loads every table and calls one formula, as it would for every kill in a dungeon.
#include <cstdio>
#include <optional>

#include "config/world.h"
#include "core/bind.h"
#include "runtime/env.h"

int main() {
  using namespace gc;

  rt::Env env;  // the enumerations; string tables and tables come with the world
  Value g_global = Table::make();
  Value table_mgr = Table::make();
  // m_tableMgr:queryExpRatioByIndex(level, column): this server's ratio grows with the level.
  table_mgr.set("queryExpRatioByIndex", fn([](const Value&, double level, double column) -> std::optional<double> {
                  if (column != 1) return std::nullopt;
                  return 1 + level / 100;
                }));
  g_global.set("m_tableMgr", table_mgr);

  cfg::World world(env, g_global);
  std::printf("loaded %zu modules, %zu load faults\n", world.tables().modules().size(), world.tables().faults().size());

  // Held once and called with numbers at every kill: the number comes back with no Value made.
  const NumberFormula<1> exp(world.lookup("TableCommon_LoadRaidFormulas").get("weddingFeast_exp").get("expformulas"));
  const std::optional<double> at_120 = exp(120);
  if (!at_120) {
    std::fprintf(stderr, "the formula gave no number\n");
    return 1;
  }
  std::printf("wedding feast experience at level 120: %.17g\n", *at_120);
  return 0;
}
