// Filling a table costs the same whatever keys an outsider (a world file, a tool argument) chooses.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/value.h"

namespace gc {
namespace {

// Inverts the 64-bit mixer a number key was once hashed with, to find keys that an unseeded hash
// sends to one slot: the worst case a hostile file can build.
std::uint64_t inverse_of_odd(std::uint64_t c) {
  std::uint64_t inv = c;
  for (int i = 0; i < 6; ++i) inv *= 2 - c * inv;
  return inv;
}
std::uint64_t unshift(std::uint64_t y, int s) {
  std::uint64_t x = y;
  for (int i = 0; i < 64 / s + 1; ++i) x = y ^ (x >> s);
  return x;
}
std::uint64_t unmix(std::uint64_t h) {
  h = unshift(h, 31);
  h *= inverse_of_odd(0x94d049bb133111ebull);
  h = unshift(h, 27);
  h *= inverse_of_odd(0xbf58476d1ce4e5b9ull);
  return unshift(h, 30);
}

std::vector<double> colliding_keys(std::size_t n) {
  std::vector<double> keys;
  for (std::uint64_t i = 1; keys.size() < n; ++i) {
    const double d = std::bit_cast<double>(unmix(i << 32));  // low 32 bits of every hash zero
    if (std::isfinite(d) && d != 0) keys.push_back(d);
  }
  return keys;
}

std::vector<double> ordinary_keys(std::size_t n) {
  std::vector<double> keys;
  for (std::size_t i = 0; i < n; ++i) keys.push_back(static_cast<double>(i) + 0.5);
  return keys;
}

// The slots that finding every key passes, in all: what the keys cost beyond one probe each,
// counted rather than timed, so that the machine's load cannot move it.
std::size_t probes_after_filling(const std::vector<double>& keys) {
  Value t = Table::make();
  for (double k : keys) t.set(Value(k), Value(1));
  return t.table()->probes();
}

TEST(TableFilling, ChosenNumberKeysCostNoMoreThanOrdinaryOnes) {
  const std::vector<double> chosen = colliding_keys(20000), ordinary = ordinary_keys(20000);
  const std::size_t worst = probes_after_filling(chosen), usual = probes_after_filling(ordinary);
  EXPECT_LT(worst, 2 * usual + chosen.size()) << worst << " probes past home against " << usual;
}

}  // namespace
}  // namespace gc
