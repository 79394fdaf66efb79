// Compares the cost of two inputs of one size, so that a worst-shape input that costs far more than an
// ordinary one of the same size (time growing faster than the input) fails, whatever the machine's speed.
#pragma once

#include <algorithm>
#include <chrono>

namespace gc::testing {

// The best of a few runs, in seconds: the least disturbed by other work on the machine.
template <class F>
double best_seconds(F&& f, int runs = 3) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    f();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// How many times the worst shape costs the ordinary one; a linear reader stays within a small factor.
template <class Worst, class Ordinary>
double cost_ratio(Worst&& worst, Ordinary&& ordinary) {
  const double o = best_seconds(ordinary);
  return best_seconds(worst) / std::max(o, 1e-6);
}

}  // namespace gc::testing
