/*
 * Asks the runtime's table manager for the ratio at each call and keeps no copy; a missing ratio
 * passes through as nullopt.
 */
#include "config/shared/experience.h"

#include <cmath>

#include "core/bind.h"
#include "runtime/env.h"

namespace gc::cfg {

std::optional<double> exp_ratio(double level) {
  if (std::isnan(level)) return std::nullopt;
  Value mgr = rt::g_global().get("m_tableMgr");
  Value ratio = call_method(mgr, "queryExpRatioByIndex", std::floor(level), 1).first();
  if (!ratio.is_number()) return std::nullopt;
  return ratio.number();
}

std::optional<double> exp_ratio_exp(double level, double base) {
  auto ratio = exp_ratio(level);
  if (!ratio) return std::nullopt;
  // Only the product is floored: a ratio of 1.5 on a base of 101 gives 151.
  return std::floor(*ratio * base);
}

Value exp_by_ratio(double base) {
  return fn([base](Finite level) { return exp_ratio_exp(level, base); });
}

}  // namespace gc::cfg
